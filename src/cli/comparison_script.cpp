#include "cli/comparison_script.h"

#include <cstdio>
#include <span>

#include "cli/script_runner.h"
#include "demo/heap_demo.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

std::string message(const char* source, std::initializer_list<std::string> args = {}) {
  QString text = Translations::text("ComparisonScript", source);
  for (const std::string& arg : args) text = text.arg(QString::fromStdString(arg));
  return text.toStdString();
}

std::optional<ComparedOperation> addOf(const ScriptRunner::Words& words, std::string& error) {
  std::string text;
  for (std::size_t i = 1; i < words.size(); ++i) {
    text += words[i];
    text += ' ';
  }
  // One word without a comma is a field: "add" alone adds 0, as in any script.
  ComparedOperation add;
  if (words.size() <= 2 && text.find(',') == std::string::npos) {
    const auto key = HeapDemo::fieldValue(words.size() == 2 ? words[1] : std::string_view{});
    if (!key) {
      error = message("add needs a number, not \"%1\"", {std::string(words[1])});
      return std::nullopt;
    }
    add.keys = {*key};
    return add;
  }
  HeapDemo::KeyList list = HeapDemo::readKeyList(text);
  if (list.badItem) {
    error = message("add needs numbers, not \"%1\"", {*list.badItem});
    return std::nullopt;
  }
  add.keys = std::move(list.keys);
  return add;
}

std::optional<ComparedOperation> fillOf(const ScriptRunner::Words& words, std::uint32_t seed,
                                        std::string& error) {
  if (words.size() < 2 || words.size() > 4) {
    error = message("usage: fill N [MAX [SEED]]");
    return std::nullopt;
  }
  const auto numbers = ScriptRunner::readFill(std::span(words).subspan(1), seed, error);
  if (!numbers) return std::nullopt;
  ComparedOperation fill;
  fill.kind = ComparedOperation::Kind::Fill;
  fill.count = numbers->count;
  fill.largest = numbers->largest;
  fill.seed = numbers->seed;
  return fill;
}

}  // namespace

std::optional<std::vector<ComparedOperation>> ComparisonScript::read(std::string_view text,
                                                                     std::uint32_t seed,
                                                                     std::string& error) {
  std::vector<ComparedOperation> operations;
  std::size_t number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const ScriptRunner::Words words = ScriptRunner::splitWords(line);
    if (words.empty() || words.front().front() == '#') continue;
    const std::string command = ScriptRunner::lowerAscii(words.front());
    std::optional<ComparedOperation> operation;
    std::string problem;
    if (command == "add") {
      operation = addOf(words, problem);
    } else if (command == "fill") {
      operation = fillOf(words, seed, problem);
    } else if (command == "findmin" || command == "deletemin" || command == "clear") {
      if (words.size() > 1) {
        problem = message("%1 takes no argument", {command});
      } else {
        operation.emplace();
        operation->kind = command == "findmin"     ? ComparedOperation::Kind::FindMin
                          : command == "deletemin" ? ComparedOperation::Kind::DeleteMin
                                                   : ComparedOperation::Kind::Clear;
      }
    } else {
      problem =
          message("compare runs add, fill, findmin, deletemin and clear lines only, not \"%1\"",
                  {std::string(words.front())});
    }
    if (!operation) {
      error = message("line %1: %2", {std::to_string(number), problem});
      return std::nullopt;
    }
    operations.push_back(std::move(*operation));
  }
  return operations;
}

std::string ComparisonScript::table(const KindComparison& comparison, bool timed) {
  constexpr std::size_t kShown = 8;
  std::string out;
  char line[256];
  std::snprintf(line, sizeof line, "%-16s %12s %12s %12s %12s", "kind", "comparisons", "moves",
                "links", "cuts");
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
    out += message("fault: answer %1 differs: %2 gave %3, %4 gave %5",
                   {std::to_string(d->answer + 1), std::string(heapKindInfo(d->first).word),
                    std::to_string(d->firstAnswer), std::string(heapKindInfo(d->other).word),
                    std::to_string(d->otherAnswer)});
  } else {
    out += message("every kind gave the same %1 answers", {std::to_string(answers)});
  }
  out += '\n';
  return out;
}

}  // namespace heapdemo
