#include "cli/comparison_script.h"

#include <cstdio>
#include <span>

#include "costs/cost_csv.h"
#include "demo/heap_demo.h"
#include "script/script_runner.h"
#include "script/script_version.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

std::string message(const char* source, std::initializer_list<std::string> args = {}) {
  QString text = Translations::text("ComparisonScript", source);
  for (const std::string& arg : args) text = text.arg(QString::fromStdString(arg));
  return text.toStdString();
}

std::optional<HeapChange> addOf(const ScriptRunner::Words& words, std::string& error) {
  std::string text;
  for (std::size_t i = 1; i < words.size(); ++i) {
    text += words[i];
    text += ' ';
  }
  // One word without a comma is a field: "add" alone adds 0, as in any script. Either way
  // a list, so that a run of adds joins into one.
  HeapChange add = HeapChange::of(HeapChange::Kind::AddList);
  if (words.size() <= 2 && text.find(',') == std::string::npos) {
    const auto key = HeapDemo::fieldValue(words.size() == 2 ? words[1] : std::string_view{});
    if (!key) {
      error = message(QT_TRANSLATE_NOOP("ComparisonScript", "add needs a number, not %1"),
                      {ScriptRunner::quoted(words[1])});
      return std::nullopt;
    }
    add.keys = {*key};
    return add;
  }
  HeapDemo::KeyList list = HeapDemo::readKeyList(text);
  if (list.badItem) {
    error = message(QT_TRANSLATE_NOOP("ComparisonScript", "add needs numbers, not %1"),
                    {ScriptRunner::quoted(*list.badItem)});
    return std::nullopt;
  }
  add.keys = std::move(list.keys);
  return add;
}

// A build's or a meld's keys, as the tab's build and meld read them: every word a list item.
std::optional<HeapChange> keysOf(HeapChange::Kind kind, const ScriptRunner::Words& words,
                                 std::string& error) {
  std::string text;
  for (std::size_t i = 1; i < words.size(); ++i) {
    text += words[i];
    text += ' ';
  }
  HeapDemo::KeyList list = HeapDemo::readKeyList(text);
  if (list.badItem) {
    error = kind == HeapChange::Kind::Build
                ? message(QT_TRANSLATE_NOOP("ComparisonScript", "build needs numbers, not %1"),
                          {ScriptRunner::quoted(*list.badItem)})
                : message(QT_TRANSLATE_NOOP("ComparisonScript", "meld needs numbers, not %1"),
                          {ScriptRunner::quoted(*list.badItem)});
    return std::nullopt;
  }
  HeapChange change = HeapChange::of(kind);
  change.keys = std::move(list.keys);
  return change;
}

std::optional<HeapChange> fillOf(const ScriptRunner::Words& words, std::uint32_t seed,
                                 std::string& error) {
  if (words.size() < 2 || words.size() > 4) {
    error = message(QT_TRANSLATE_NOOP("ComparisonScript", "usage: fill N [MAX [SEED]]"));
    return std::nullopt;
  }
  return ScriptRunner::readFill(std::span(words).subspan(1), seed, error,
                                Translations::textLanguage());
}

}  // namespace

namespace {

std::string lineError(std::size_t number, const std::string& problem) {
  return message(QT_TRANSLATE_NOOP("ComparisonScript", "line %1: %2"),
                 {std::to_string(number), problem});
}

// The lines of a script, each with its number, without the byte-order mark of the first
// and the carriage return of a CRLF break, until visit answers false. A line longer than a
// script's line may be stops them with the message in error, as when the script runs.
template <typename Visit>
bool forEachLine(std::string_view text, std::string& error, Visit visit) {
  std::size_t number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (line.size() > ScriptRunner::kMaxLineLength) {
      error = lineError(
          number, message(QT_TRANSLATE_NOOP("ComparisonScript", "line is longer than %1 bytes"),
                          {std::to_string(ScriptRunner::kMaxLineLength)}));
      return false;
    }
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!visit(number, line)) return false;
  }
  return true;
}

// Whether the first word of line may be "tab" in any case: a cheap test that spares the
// first pass splitting every line of a long script into words.
bool mayBeTabLine(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return line.size() - i >= 3 && (line[i] | 0x20) == 't' && (line[i + 1] | 0x20) == 'a' &&
         (line[i + 2] | 0x20) == 'b';
}

std::string unknownKind(std::string_view word) {
  return message(
      QT_TRANSLATE_NOOP("ComparisonScript", "unknown kind %1 (%2 or a tab text)"),
      {ScriptRunner::quoted(word), ScriptRunner::kindWords(Translations::textLanguage())});
}

}  // namespace

std::optional<ComparisonScript::Reading> ComparisonScript::read(std::string_view text,
                                                                std::uint32_t seed,
                                                                std::optional<HeapKind> tab,
                                                                std::string& error) {
  Reading reading;
  // The first pass finds the tab of the last tab line, on which a saved demonstration ends
  // with the tab that was selected, and refuses an unknown kind before any line is read.
  std::optional<HeapKind> lastTab;
  const bool kindsKnown = forEachLine(text, error, [&](std::size_t number, std::string_view line) {
    if (!mayBeTabLine(line)) return true;
    const ScriptRunner::Words words = ScriptRunner::splitWords(line);
    if (words.empty() || ScriptRunner::lowerAscii(words.front()) != "tab") return true;
    if (words.size() != 2) {
      error = lineError(number, message(QT_TRANSLATE_NOOP("ComparisonScript",
                                                          "tab needs one kind (usage: tab KIND)")));
      return false;
    }
    lastTab = ScriptRunner::kindFromWord(words[1], Translations::textLanguage());
    if (!lastTab) error = lineError(number, unknownKind(words[1]));
    return lastTab.has_value();
  });
  if (!kindsKnown) return std::nullopt;
  reading.hasTabLines = lastTab.has_value();
  reading.tab = tab.value_or(lastTab.value_or(HeapKind::Binary));

  HeapKind current = HeapKind::Binary;
  std::optional<std::uint32_t> version;
  ScriptRunner::Words words;
  const bool read = forEachLine(text, error, [&](std::size_t number, std::string_view line) {
    if (number == 1) version = scriptVersionOf(line);
    ScriptRunner::splitWords(line, words);
    if (words.empty() || words.front().front() == '#') return true;
    const std::string command = ScriptRunner::lowerAscii(words.front());
    if (command == "tab") {
      current = *ScriptRunner::kindFromWord(words[1], Translations::textLanguage());
      return true;
    }
    // The compared commands first: a long script is mostly these, and the search through
    // every command is then left for the rest.
    const bool compared = command == "add" || command == "deletemin" || command == "fill" ||
                          command == "findmin" || command == "clear" || command == "build" ||
                          command == "meld";
    if (!compared && !ScriptRunner::isCommand(command)) {
      // As the script would be refused when run.
      if (version && *version > kScriptVersion) {
        error = lineError(number, laterVersionMessage(Translations::textLanguage(),
                                                      ScriptRunner::quoted(words[0]), *version));
        return false;
      }
      error = lineError(number, message(QT_TRANSLATE_NOOP("ComparisonScript", "unknown command %1"),
                                        {ScriptRunner::quoted(words[0])}));
      return false;
    }
    if (current != reading.tab) {
      ++reading.otherTabLines;
      return true;
    }
    std::optional<HeapChange> operation;
    std::string problem;
    if (command == "add") {
      operation = addOf(words, problem);
    } else if (command == "fill") {
      operation = fillOf(words, seed, problem);
    } else if (command == "build") {
      operation = keysOf(HeapChange::Kind::Build, words, problem);
    } else if (command == "meld") {
      operation = keysOf(HeapChange::Kind::Meld, words, problem);
    } else if (command == "findmin" || command == "deletemin" || command == "clear") {
      if (words.size() > 1) {
        problem = message(QT_TRANSLATE_NOOP("ComparisonScript", "%1 takes no argument"), {command});
      } else {
        operation = HeapChange::of(command == "findmin"     ? HeapChange::Kind::FindMin
                                   : command == "deletemin" ? HeapChange::Kind::DeleteMin
                                                            : HeapChange::Kind::Clear);
      }
    } else {
      // A change of one element, a listing or a picture: not every kind has it.
      ++reading.notEveryKindLines;
      return true;
    }
    if (!operation) {
      error = lineError(number, problem);
      return false;
    }
    ++reading.comparedLines;
    // A long run of adds, the way a class fills a heap, becomes one list of keys rather
    // than one allocation an add: the kinds insert the keys in the same order either way.
    if (operation->kind == HeapChange::Kind::AddList && !reading.operations.empty() &&
        reading.operations.back().kind == HeapChange::Kind::AddList) {
      std::vector<Key>& keys = reading.operations.back().keys;
      keys.insert(keys.end(), operation->keys.begin(), operation->keys.end());
      return true;
    }
    reading.operations.push_back(std::move(*operation));
    return true;
  });
  if (!read) return std::nullopt;
  return reading;
}

std::string ComparisonScript::skippedLine(const Reading& reading) {
  if (!reading.hasTabLines && reading.otherTabLines == 0 && reading.notEveryKindLines == 0)
    return "";
  return message(
             QT_TRANSLATE_NOOP(
                 "ComparisonScript",
                 "lines compared from tab %1: %2; left out: %3 of other tabs, %4 that not every "
                 "kind runs"),
             {std::string(heapKindInfo(reading.tab).word), std::to_string(reading.comparedLines),
              std::to_string(reading.otherTabLines), std::to_string(reading.notEveryKindLines)}) +
         '\n';
}

std::vector<CostWatch> ComparisonScript::run(KindComparison& comparison, bool timed) {
  std::vector<CostWatch> costs;
  costs.reserve(heapKinds().size());
  for (const HeapKindInfo& info : heapKinds()) costs.emplace_back(info.kind);
  const auto watchOf = [&costs](HeapKind kind) -> KindRunWatch* {
    for (CostWatch& watch : costs)
      if (watch.kind() == kind) return &watch;
    return nullptr;
  };
  // Following the potential reports every step through an observer, several times the
  // kinds' own time on the pairing and skew heaps: a timed run stays unwatched, so that its
  // times compare the kinds, and the costs follow an untimed run of the same operations.
  if (!timed) {
    comparison.run(false, watchOf);
    return costs;
  }
  comparison.run(true);
  KindComparison(comparison.compared()).run(false, watchOf);
  return costs;
}

std::string ComparisonScript::table(const KindComparison& comparison, bool timed,
                                    std::span<const CostWatch> costs) {
  constexpr std::size_t kShown = 8;
  std::string out;
  char line[256];
  std::snprintf(line, sizeof line, "%-16s %12s %12s %12s %12s %12s %14s", "kind", "comparisons",
                "moves", "links", "cuts", "actual", "max amortized");
  out += line;
  if (timed) out += "      time ms";
  out += "  answers\n";
  for (const KindResult& result : comparison.results()) {
    const WorkCounts& w = result.work;
    std::snprintf(
        line, sizeof line, "%-16s %12llu %12llu %12llu %12llu",
        std::string(heapKindInfo(result.kind).word).c_str(),
        static_cast<unsigned long long>(w.comparisons), static_cast<unsigned long long>(w.moves),
        static_cast<unsigned long long>(w.links), static_cast<unsigned long long>(w.cuts));
    out += line;
    // The costs of the same run, one row an operation: their sum is the work above, rebuilds
    // of the course Fibonacci heap's table included.
    const CostWatch* watch = nullptr;
    for (const CostWatch& c : costs)
      if (c.kind() == result.kind) watch = &c;
    const std::uint64_t actual = watch != nullptr ? watch->actualSum() : 0;
    const double largest = watch != nullptr ? watch->largestAmortized() : 0;
    std::snprintf(line, sizeof line, " %12llu %14s", static_cast<unsigned long long>(actual),
                  costNumber(largest, 3).c_str());
    out += line;
    if (timed) {
      const double ms = result.time ? static_cast<double>(result.time->count()) / 1e6 : 0.0;
      std::snprintf(line, sizeof line, " %12.3f", ms);
      out += line;
    }
    out += " ";
    for (std::size_t i = 0; i < result.answers.size() && i < kShown; ++i)
      out += ' ' + std::to_string(result.answers[i]);
    if (result.answers.size() > kShown) out += " … (" + std::to_string(result.answers.size()) + ")";
    out += '\n';
  }
  const std::size_t answers =
      comparison.results().empty() ? 0 : comparison.results().front().answers.size();
  if (const auto d = comparison.disagreement()) {
    out += message(
        QT_TRANSLATE_NOOP("ComparisonScript", "fault: answer %1 differs: %2 gave %3, %4 gave %5"),
        {std::to_string(d->answer + 1), std::string(heapKindInfo(d->first).word),
         std::to_string(d->firstAnswer), std::string(heapKindInfo(d->other).word),
         std::to_string(d->otherAnswer)});
  } else {
    out += message(QT_TRANSLATE_NOOP("ComparisonScript", "every kind gave the same answers (%1)"),
                   {std::to_string(answers)});
  }
  out += '\n';
  return out;
}

}  // namespace heapdemo
