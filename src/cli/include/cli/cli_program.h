#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace heapdemo {

// heapdemo-cli as a whole: reads the options, chooses the language, and runs the script
// from its file or from standard input.
class CliProgram {
 public:
  CliProgram(int argc, char** argv);
  // The exit status: 0 done, 1 a file or the output could not be written, 2 bad input.
  int run();

 private:
  struct Options {
    bool help = false;
    bool version = false;
    bool lineBuffered = false;
    std::string script;
    std::string problem;  // what was wrong with the options, "" when nothing
  };
  Options parse() const;
  std::optional<std::string_view> langOption() const;
  int badUsage(const std::string& message) const;
  int runScript(const Options& options);

  std::vector<std::string_view> args;
  char* program;
};

}  // namespace heapdemo
