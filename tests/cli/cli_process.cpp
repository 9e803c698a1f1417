/*
 * Runs the command-line program at HEAPDEMO_CLI_PATH as a child process and hands its exit status
 * or signal and its output back to the tests. Standard streams are files in a scratch directory
 * rather than pipes, so a child with much output cannot block on a parent that is only waiting.
 * One route spawns with an edited environment and input given as text; the other forks, so that a
 * memory limit can be set between fork and exec. Both read the files after the wait and before the
 * directory is removed on return.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace heapdemo::testing {

namespace {

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A name in changes loses its inherited entry; it comes back only if it has a value. So
// HEAPDEMO_LANG mapped to nullopt is absent in the child, while mapped to "en" it appears once, as
// HEAPDEMO_LANG=en.
std::vector<std::string> environmentWith(
    const std::map<std::string, std::optional<std::string>>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
  }
  for (const auto& [name, value] : changes)
    if (value) entries.push_back(name + "=" + *value);
  return entries;
}

// The pointers borrow the strings' own buffers, so texts must outlive them and stay unmodified
// until the child has started. The closing null is the end mark that exec and spawn require.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "heapdemo-cli-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place, hence the mutable string, which
  // afterwards holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ / name;
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

CliResult runCli(const std::vector<std::string>& args, const std::string& input,
                 const std::map<std::string, std::optional<std::string>>& env,
                 const std::filesystem::path& output) {
  const ScratchDir io;
  const std::filesystem::path in = io.write("stdin", input);
  // With an output path given, the child writes there and result.out is left unfilled.
  const std::filesystem::path out = output.empty() ? io.path() / "stdout" : output;
  const std::filesystem::path err = io.path() / "stderr";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<std::string> argv = {HEAPDEMO_CLI_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp = environmentWith(env);
  std::vector<char*> argvPointers = pointersTo(argv);
  std::vector<char*> envPointers = pointersTo(envp);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(),
                                  envPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number instead of setting errno; the actions are already
  // destroyed, so the throw leaks nothing.
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);

  int wstatus = 0;
  // A signal can interrupt the wait before the child ends, so EINTR alone repeats it.
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  CliResult result;
  if (output.empty()) result.out = readAll(out);
  result.err = readAll(err);
  if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) result.signal = WTERMSIG(wstatus);
  return result;
}

CliResult runCliFrom(const std::vector<std::string>& args, const std::filesystem::path& input,
                     std::size_t addressSpace) {
  const ScratchDir io;
  const std::filesystem::path out = io.path() / "stdout";
  const std::filesystem::path err = io.path() / "stderr";
  std::vector<std::string> argv = {HEAPDEMO_CLI_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argvPointers = pointersTo(argv);
  // Everything the child needs is made before the fork: after it, only system calls.
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot fork");
  if (pid == 0) {
    const int in = open(input.c_str(), O_RDONLY);
    const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || outFile < 0 || errFile < 0) _exit(127);
    dup2(in, STDIN_FILENO);
    dup2(outFile, STDOUT_FILENO);
    dup2(errFile, STDERR_FILENO);
    // Zero means no limit. Set in the child, the limit spares the test process and stays in force
    // across execv.
    if (addressSpace != 0) {
      const rlimit limit{addressSpace, addressSpace};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    execv(argvPointers[0], argvPointers.data());
    // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from the
    // parent; the caller sees status 127.
    _exit(127);
  }
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  CliResult result;
  result.out = readAll(out);
  result.err = readAll(err);
  if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) result.signal = WTERMSIG(wstatus);
  return result;
}

}  // namespace heapdemo::testing
