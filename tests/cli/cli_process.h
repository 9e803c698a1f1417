#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace heapdemo::testing {

// What one run of the command-line front end gave.
struct CliResult {
  std::string out;
  std::string err;
  int status = -1;  // the exit status; -1 when the process did not exit normally
  int signal = 0;   // the signal that ended it, 0 when none
};

// A fresh directory under the system's temporary folder, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir();
  const std::filesystem::path& path() const { return path_; }
  // Writes bytes to a file in the directory and returns its path.
  std::filesystem::path write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// Runs the built heapdemo-cli with args, input on its standard input, and the test's own
// environment changed by env (a value of nullopt removes the variable), its standard
// output going to output when that is given (CliResult::out then stays empty).
CliResult runCli(const std::vector<std::string>& args, const std::string& input,
                 const std::map<std::string, std::optional<std::string>>& env = {},
                 const std::filesystem::path& output = {});

// Runs the built heapdemo-cli with args and its standard input read from the file input (a
// device such as /dev/zero too), its address space limited to addressSpace bytes when that
// is not 0, as "prlimit --as" would limit it.
CliResult runCliFrom(const std::vector<std::string>& args, const std::filesystem::path& input,
                     std::size_t addressSpace = 0);

}  // namespace heapdemo::testing
