#include "cli/cli_program.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <new>

#include "cli/comparison_script.h"
#include "cli/exercise_command.h"
#include "cli/lazy_picture_writer.h"
#include "costs/cost_csv.h"
#include "costs/cost_table.h"
#include "script/script_runner.h"
#include "texts/language.h"
#include "texts/translations.h"
#include "texts/version.h"

namespace heapdemo {

namespace {

char fallbackName[] = "heapdemo-cli";

std::string message(const char* source, std::initializer_list<std::string> args = {}) {
  QString text = Translations::text("CliProgram", source);
  for (const std::string& arg : args) text = text.arg(QString::fromStdString(arg));
  return text.toStdString();
}

// The message for memory that ran out, in the current language when there is memory enough
// to translate it.
std::string outOfMemory(const char* source) {
  try {
    return message(source);
  } catch (const std::bad_alloc&) {
    return source;
  }
}

// Writes "costs FILE.csv" whole or not at all: a failed write leaves an older file as it was.
std::string writeCosts(const std::filesystem::path& path, const CostTable& table) {
  const std::string csv = costCsv(table.rows());
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) ||
      !file.commit())
    return message(QT_TRANSLATE_NOOP("CliProgram", "cannot write the costs \"%1\": %2"),
                   {path.string(), file.errorString().toStdString()});
  return {};
}

// The rows of a tab's costs, for every plot of costs heapdemo-cli writes.
CostRowsSource cliCostRows() {
  return [](const HeapDemo& demo, std::int32_t kind) {
    const CostTable table = CostTable::of(demo, kind);
    return std::vector<CostRow>(table.rows().begin(), table.rows().end());
  };
}

}  // namespace

CliProgram::CliProgram(int argc, char** argv)
    : program(argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName) {
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
}

// The options by Qt's parser: --help, --version, --lang, --line-buffered, --time, --tab; "--" ends
// them, and "-" is a script name (standard input).
CliProgram::Options CliProgram::parse() const {
  Options options;
  QStringList arguments{QStringLiteral("heapdemo-cli")};
  for (const std::string_view arg : args)
    arguments << QString::fromLocal8Bit(arg.data(), static_cast<qsizetype>(arg.size()));
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("language"));
  const QCommandLineOption lineBuffered(QStringLiteral("line-buffered"));
  const QCommandLineOption time(QStringLiteral("time"));
  const QCommandLineOption tab(QStringLiteral("tab"), QString(), QStringLiteral("kind"));
  parser.addOptions({help, version, lang, lineBuffered, time, tab});
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
      // Only the last word can lack its value: the parser takes whatever follows as one.
      options.problem =
          !args.empty() && args.back() == "--tab"
              ? message(QT_TRANSLATE_NOOP("CliProgram", "--tab needs a tab (usage: --tab KIND)"))
              : message(QT_TRANSLATE_NOOP("CliProgram", "--lang needs a language (ru or en)"));
    } else {
      const QString name = unknown.front();
      options.problem = message(QT_TRANSLATE_NOOP("CliProgram", "unknown option '%1'"),
                                {((name.size() == 1 ? "-" : "--") + name).toStdString()});
    }
    return options;
  }
  options.help = parser.isSet(help);
  options.version = parser.isSet(version);
  options.lineBuffered = parser.isSet(lineBuffered);
  options.timed = parser.isSet(time);
  if (parser.isSet(tab)) {
    const QByteArray word = parser.value(tab).toLocal8Bit();
    options.tab = ScriptRunner::kindFromWord(std::string_view(word.constData(), word.size()),
                                             Translations::textLanguage());
    if (!options.tab)
      options.problem =
          message(QT_TRANSLATE_NOOP("CliProgram", "unknown kind %1 for --tab (%2 or a tab text)"),
                  {ScriptRunner::quoted(word.toStdString()),
                   ScriptRunner::kindWords(Translations::textLanguage())});
  }
  QStringList scripts = parser.positionalArguments();
  // "compare" is the command only before "--": after it, a script of that name.
  const auto ending = std::find(args.begin(), args.end(), std::string_view("--"));
  const auto first = std::find(args.begin(), ending, std::string_view("compare"));
  if (!scripts.isEmpty() && scripts.front() == QStringLiteral("compare") && first != ending) {
    options.compare = true;
    scripts.removeFirst();
    if (scripts.isEmpty())
      options.problem = message(QT_TRANSLATE_NOOP("CliProgram", "compare needs a script"));
  }
  if (options.timed && !options.compare && options.problem.empty())
    options.problem = message(QT_TRANSLATE_NOOP("CliProgram", "--time goes with compare only"));
  if (parser.isSet(tab) && !options.compare && options.problem.empty())
    options.problem = message(QT_TRANSLATE_NOOP("CliProgram", "--tab goes with compare only"));
  if (scripts.size() > 1) {
    options.problem = message(QT_TRANSLATE_NOOP("CliProgram", "more than one script given"));
  } else if (!scripts.isEmpty()) {
    options.script = scripts.front().toLocal8Bit().toStdString();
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
    return badUsage(
        message(QT_TRANSLATE_NOOP("CliProgram", "unknown language '%1' for --lang (ru or en)"),
                {std::string(*lang)}));
  if (choice.badVariable) {
    std::cerr << "heapdemo-cli: "
              << message(QT_TRANSLATE_NOOP(
                             "CliProgram",
                             "HEAPDEMO_LANG names no language: '%1' (ru or en); Russian is used"),
                         {variable})
              << '\n';
  }
  // Whatever runs out of memory ends the program with a message, never an abort.
  try {
    return runOptions();
  } catch (const std::bad_alloc&) {
    std::cout << std::flush;
    std::cerr << "heapdemo-cli: "
              << outOfMemory(QT_TRANSLATE_NOOP("CliProgram", "not enough memory to go on")) << '\n';
    return ScriptRunner::kBadInput;
  }
}

int CliProgram::runOptions() {
  // "exercise" as the first word (after --lang) is a command of its own, with its own options.
  std::size_t first = 0;
  while (first < args.size() && (args[first] == "--lang" || args[first].starts_with("--lang=")))
    first += args[first] == "--lang" ? 2 : 1;
  if (first < args.size() && args[first] == "exercise") {
    std::vector<std::string_view> rest(args.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                                       args.end());
    return ExerciseCommand(std::move(rest), Translations::textLanguage()).run(std::cout, std::cerr);
  }
  const Options options = parse();
  if (!options.problem.empty()) return badUsage(options.problem);
  if (options.help) {
    std::cout << ScriptRunner::usage(Translations::textLanguage())
              << ExerciseCommand::usage(Translations::textLanguage()) << std::flush;
    return std::cout ? ScriptRunner::kSuccess : ScriptRunner::kWriteFailed;
  }
  if (options.version) {
    std::cout << "heapdemo-cli " << kVersion << '\n' << std::flush;
    return std::cout ? ScriptRunner::kSuccess : ScriptRunner::kWriteFailed;
  }
  return runScript(options);
}

int CliProgram::badUsage(const std::string& text) const {
  std::cerr << "heapdemo-cli: " << text << '\n'
            << message(QT_TRANSLATE_NOOP("CliProgram", "Try 'heapdemo-cli --help'.")) << '\n';
  return ScriptRunner::kBadInput;
}

namespace {

// Whether a line of the script is "render -" (options before the "-" allowed), which sends
// the picture to standard output.
bool rendersToOutput(std::string_view line) {
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  const ScriptRunner::Words words = ScriptRunner::splitWords(line);
  if (words.size() < 2 || words.back() != "-" || words[0].size() != 6) return false;
  std::string command(words[0]);
  for (char& c : command) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return command == "render";
}

// The rest of a stream, read in large blocks, up to the first line longer than a script line
// may be: the text then ends with that line's first kMaxLineLength + 1 bytes, which the
// script's reader refuses as too long after the lines before it, so that an endless input
// (/dev/zero) is never held whole. O(text).
std::string readAll(std::istream& in) {
  constexpr std::size_t kLimit = ScriptRunner::kMaxLineLength;
  std::string text;
  std::array<char, 1 << 16> block;
  std::size_t lineLength = 0;  // of the current line, so far
  while (in.read(block.data(), block.size()) || in.gcount() > 0) {
    const std::string_view part(block.data(), static_cast<std::size_t>(in.gcount()));
    std::size_t from = 0;
    while (from < part.size()) {
      const std::size_t lineEnd = part.find('\n', from);
      const std::size_t end = lineEnd == std::string_view::npos ? part.size() : lineEnd;
      lineLength += end - from;
      if (lineLength > kLimit) {
        text.append(part.substr(0, end - (lineLength - kLimit - 1)));
        return text;
      }
      if (lineEnd == std::string_view::npos) break;
      lineLength = 0;
      from = lineEnd + 1;
    }
    text.append(part);
  }
  return text;
}

bool anyRendersToOutput(std::string_view script) {
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find('\n', start);
    if (end == std::string_view::npos) end = script.size();
    std::string_view line = script.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (rendersToOutput(line)) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<std::string> CliProgram::readScript(const Options& options) const {
  const std::string_view script = options.script;
  std::string text;
  if (script.empty() || script == "-") return readAll(std::cin);
  const std::filesystem::path path{std::string(script)};
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    std::cerr << "heapdemo-cli: "
              << message(QT_TRANSLATE_NOOP("CliProgram", "cannot read script '%1': is a directory"),
                         {path.string()})
              << '\n';
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    const std::string reason = std::strerror(errno);
    std::cerr << "heapdemo-cli: "
              << Translations::text("CliProgram",
                                    QT_TRANSLATE_NOOP("CliProgram", "cannot open script '%1': %2"))
                     .arg(QString::fromStdString(path.string()), QString::fromStdString(reason))
                     .toStdString()
              << '\n';
    return std::nullopt;
  }
  text = readAll(file);
  if (file.bad()) {
    std::cerr << "heapdemo-cli: "
              << message(QT_TRANSLATE_NOOP("CliProgram", "cannot read script '%1'"),
                         {path.string()})
              << '\n';
    return std::nullopt;
  }
  return text;
}

int CliProgram::runComparison(const Options& options) {
  const std::optional<std::string> text = readScript(options);
  if (!text) return ScriptRunner::kBadInput;
  // A fill that names no seed takes one drawn once, the same for every kind.
  std::string error;
  auto reading = ComparisonScript::read(*text, ScriptRunner::clockSeed(), options.tab, error);
  if (!reading) {
    std::cerr << "heapdemo-cli: " << error << '\n';
    return ScriptRunner::kBadInput;
  }
  const std::string skipped = ComparisonScript::skippedLine(*reading);
  KindComparison comparison(std::move(reading->operations));
  std::vector<CostWatch> costs;
  try {
    costs = ComparisonScript::run(comparison, options.timed);
  } catch (const std::bad_alloc&) {
    std::cerr << "heapdemo-cli: "
              << outOfMemory(QT_TRANSLATE_NOOP(
                     "CliProgram", "not enough memory to compare the kinds on this script"))
              << '\n';
    return ScriptRunner::kBadInput;
  }
  std::cout << ComparisonScript::table(comparison, options.timed, costs) << skipped << std::flush;
  if (!std::cout) return ScriptRunner::kWriteFailed;
  return comparison.disagreement() ? kDisagreed : ScriptRunner::kSuccess;
}

int CliProgram::runScript(const Options& options) {
  if (options.compare) return runComparison(options);
  const std::string_view script = options.script;
  const bool fromInput = script.empty() || script == "-";
  const bool interactive = fromInput && isatty(STDIN_FILENO);
  std::string text;
  if (!fromInput) {
    const std::optional<std::string> read = readScript(options);
    if (!read) return ScriptRunner::kBadInput;
    text = *read;
  } else if (!interactive && !options.lineBuffered) {
    // Read whole first, so that a "render -" anywhere in it is known before the first line
    // prints. A reader that answers line by line asks for --line-buffered.
    text = readAll(std::cin);
  }
  const bool streamed = fromInput && (interactive || options.lineBuffered);
  // With the picture on standard output, the status and text lines go to standard error.
  const bool pictureOut = !streamed && anyRendersToOutput(text);
  std::ostream& out = pictureOut ? std::cerr : std::cout;
  LazyPictureWriter pictures(program);
  ScriptRunner runner(
      out, std::cerr, Translations::textLanguage(), std::ref(pictures),
      [&pictures](const std::filesystem::path& path, OperationTrace& trace, int framesPerPage) {
        return pictures.handout(path, trace, framesPerPage);
      });
  runner.setCostsWriter(writeCosts);
  runner.setCostsPlotWriter([&pictures, rows = cliCostRows()](const std::filesystem::path& path,
                                                              const HeapDemo& demo,
                                                              std::int32_t kind) {
    return pictures.costsPlot(path, demo, kind, rows);
  });
  // Lines are flushed one by one to a terminal and when asked; through a pipe, buffered.
  runner.setFlushEachLine(options.lineBuffered || isatty(STDOUT_FILENO) || pictureOut);
  if (streamed) return runner.run(std::cin, interactive ? "> " : "");
  return runner.runText(text);
}

}  // namespace heapdemo
