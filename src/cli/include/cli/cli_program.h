#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "heaps/heap_kind.h"

namespace heapdemo {

// heapdemo-cli as a whole: reads the options, chooses the language, and runs the script
// from its file or from standard input.
class CliProgram {
 public:
  CliProgram(int argc, char** argv);
  // The exit status: 0 done, 1 a file or the output could not be written, 2 bad input, 3
  // the kinds of a comparison disagreed (a fault of an engine).
  int run();
  static constexpr int kDisagreed = 3;

 private:
  struct Options {
    bool help = false;
    bool version = false;
    bool lineBuffered = false;
    // "compare SCRIPT": every kind on the script, as one table; with timed, the times too.
    bool compare = false;
    bool timed = false;
    // "--tab KIND": the tab whose lines compare runs; none for the script's last tab line.
    std::optional<HeapKind> tab;
    std::string script;
    std::string problem;  // what was wrong with the options, "" when nothing
  };
  Options parse() const;
  std::optional<std::string_view> langOption() const;
  // run() once the language is chosen, without its guard against a failed allocation.
  int runOptions();
  int badUsage(const std::string& message) const;
  int runScript(const Options& options);
  int runComparison(const Options& options);
  // The script's text, from its file or standard input; none after a message on failure.
  std::optional<std::string> readScript(const Options& options) const;

  std::vector<std::string_view> args;
  char* program;
};

}  // namespace heapdemo
