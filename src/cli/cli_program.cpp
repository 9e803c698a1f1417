#include "cli/cli_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/lazy_picture_writer.h"
#include "cli/script_runner.h"
#include "texts/language.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

char fallbackName[] = "heapdemo-cli";

std::string message(const char* source, const std::string& arg = {}) {
  QString text = Translations::text("CliProgram", source);
  if (!arg.empty()) text = text.arg(QString::fromStdString(arg));
  return text.toStdString();
}

}  // namespace

CliProgram::CliProgram(int argc, char** argv)
    : program(argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName) {
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
}

// Options in order, as far as the first that ends the reading: --help, or a problem.
CliProgram::Options CliProgram::parse() const {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "-h" || arg == "--help") {
      options.help = true;
      return options;
    }
    if (arg == "--lang") {
      if (i + 1 == args.size()) {
        options.problem = message("--lang needs a language (ru or en)");
        return options;
      }
      options.lang = args[++i];
    } else if (arg.starts_with("--lang=")) {
      options.lang = arg.substr(7);
    } else if (arg.size() > 1 && arg.front() == '-') {
      options.problem = message("unknown option '%1'", std::string(arg));
      return options;
    } else if (!options.script.empty()) {
      options.problem = message("more than one script given");
      return options;
    } else {
      options.script = arg;
    }
  }
  return options;
}

// The language the options name, wherever --lang stands; none when they name none.
std::optional<std::string_view> CliProgram::langOption() const {
  std::optional<std::string_view> lang;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--lang" && i + 1 < args.size())
      lang = args[++i];
    else if (args[i].starts_with("--lang="))
      lang = args[i].substr(7);
  }
  return lang;
}

int CliProgram::run() {
  const std::optional<std::string_view> lang = langOption();
  const char* variable = std::getenv("HEAPDEMO_LANG");
  const LanguageChoice choice =
      chooseLanguage(lang, variable ? std::optional<std::string_view>(variable) : std::nullopt);
  Translations texts(choice.language.value_or(Language::Russian));
  if (!choice.language)
    return badUsage(message("unknown language '%1' for --lang (ru or en)", std::string(*lang)));
  if (choice.badVariable) {
    std::cerr << "heapdemo-cli: "
              << message("HEAPDEMO_LANG names no language: '%1' (ru or en); Russian is used",
                         variable)
              << '\n';
  }
  const Options options = parse();
  if (options.help) {
    std::cout << ScriptRunner::usage();
    return ScriptRunner::kSuccess;
  }
  if (!options.problem.empty()) return badUsage(options.problem);
  return runScript(options.script);
}

int CliProgram::badUsage(const std::string& text) const {
  std::cerr << "heapdemo-cli: " << text << '\n' << message("Try 'heapdemo-cli --help'.") << '\n';
  return ScriptRunner::kBadInput;
}

int CliProgram::runScript(std::string_view script) {
  LazyPictureWriter pictures(program);
  ScriptRunner runner(std::cout, std::cerr, std::ref(pictures),
                      [&pictures](const std::filesystem::path& path, OperationTrace& trace) {
                        return pictures.handout(path, trace);
                      });
  if (script.empty() || script == "-")
    return runner.run(std::cin, isatty(STDIN_FILENO) ? "> " : "");

  const std::filesystem::path path{std::string(script)};
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    std::cerr << "heapdemo-cli: "
              << message("cannot read script '%1': is a directory", path.string()) << '\n';
    return ScriptRunner::kBadInput;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    const std::string reason = std::strerror(errno);
    std::cerr << "heapdemo-cli: "
              << Translations::text("CliProgram", "cannot open script '%1': %2")
                     .arg(QString::fromStdString(path.string()), QString::fromStdString(reason))
                     .toStdString()
              << '\n';
    return ScriptRunner::kBadInput;
  }
  return runner.run(file);
}

}  // namespace heapdemo
