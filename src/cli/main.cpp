// heapdemo-cli: runs the heap demonstration from a script, without a window.
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "cli/script_runner.h"
#include "render/picture_file.h"

namespace {

using heapdemo::ScriptRunner;

// Pictures need fonts and so a QGuiApplication; it is made on the first render only, so
// that scripts without pictures start at once and need no display.
// Standard error carries the script's errors; the platform's notes (a missing runtime
// folder, font fallbacks) would only bury them.
void reportSeriousOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "heapdemo-cli: " << message.toStdString() << '\n' << std::flush;
}

class LazyPictureWriter {
 public:
  explicit LazyPictureWriter(char* program) : argv_{program, nullptr} {}

  std::string operator()(const std::filesystem::path& path, const heapdemo::PriorityHeap* heap,
                         heapdemo::HeapKind kind, heapdemo::Key lastResult) {
    if (!app_) {
      if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      qInstallMessageHandler(reportSeriousOnly);
      app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    return heapdemo::writeHeapPicture(path, heap, kind, lastResult);
  }

 private:
  // QGuiApplication keeps references to both for its whole life.
  int argc_ = 1;
  char* argv_[2];
  std::unique_ptr<QGuiApplication> app_;
};

int badUsage(const std::string& message) {
  std::cerr << "heapdemo-cli: " << message << "\nTry 'heapdemo-cli --help'.\n";
  return ScriptRunner::kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view script;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::cout << ScriptRunner::usage();
      return ScriptRunner::kSuccess;
    }
    if (arg.size() > 1 && arg.front() == '-')
      return badUsage("unknown option '" + std::string(arg) + "'");
    if (!script.empty()) return badUsage("more than one script given");
    script = arg;
  }

  static char fallbackName[] = "heapdemo-cli";
  LazyPictureWriter pictures(argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName);
  ScriptRunner runner(std::cout, std::cerr, std::ref(pictures));
  if (script.empty() || script == "-")
    return runner.run(std::cin, isatty(STDIN_FILENO) ? "> " : "");

  const std::filesystem::path path{std::string(script)};
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    std::cerr << "heapdemo-cli: cannot read script '" << path.string() << "': is a directory\n";
    return ScriptRunner::kBadInput;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "heapdemo-cli: cannot open script '" << path.string()
              << "': " << std::strerror(errno) << '\n';
    return ScriptRunner::kBadInput;
  }
  return runner.run(file);
}
