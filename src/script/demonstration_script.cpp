#include "script/demonstration_script.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "demo/heap_change.h"
#include "heaps/heap_kind.h"
#include "script/script_runner.h"
#include "script/script_version.h"

namespace heapdemo {

namespace {

// The longest add line written: the longest line a script may have.
constexpr std::size_t kMaxListLine = ScriptRunner::kMaxLineLength;

// The add lines of a list: one line unless it would be too long to be read back.
void writeList(std::string& script, std::span<const Key> keys) {
  std::string line;
  for (const Key key : keys) {
    const std::string word = std::to_string(key);
    if (!line.empty() && line.size() + 1 + word.size() > kMaxListLine) {
      script += line + '\n';
      line.clear();
    }
    line += line.empty() ? "add " : " ";
    line += word;
  }
  if (!line.empty()) script += line + '\n';
}

void writeChange(std::string& script, const HeapChange& change) {
  const auto number = [](std::uint32_t value) { return std::to_string(value); };
  switch (change.kind) {
    case HeapChange::Kind::Add:
      script += "add " + number(change.value) + '\n';
      break;
    case HeapChange::Kind::AddList:
      // A list of one key is written "add K", which replays as a single add of the same
      // key: the same heap. An empty list changes nothing and is left out, since "add"
      // alone would add 0.
      writeList(script, change.keys);
      break;
    case HeapChange::Kind::Fill:
      script += "fill " + number(change.count) + ' ' + number(change.delta) + ' ' +
                number(change.seed) + '\n';
      break;
    case HeapChange::Kind::FindMin:
      script += "findmin\n";
      break;
    case HeapChange::Kind::DeleteMin:
      script += "deletemin\n";
      break;
    case HeapChange::Kind::Increase:
      script += "increase " + number(change.value) + ' ' + number(change.delta) + '\n';
      break;
    case HeapChange::Kind::Decrease:
      script += "decrease " + number(change.value) + ' ' + number(change.delta) + '\n';
      break;
    case HeapChange::Kind::DecreaseSelected:
      // A click is written as heapdemo-cli names the element it chose.
      script += "select " + number(change.value) + ' ' + number(change.count) + "\ndecrease " +
                number(change.delta) + '\n';
      break;
    case HeapChange::Kind::DeleteSelected:
      script += "select " + number(change.value) + ' ' + number(change.count) + "\ndelete\n";
      break;
    case HeapChange::Kind::Build: {
      // One line, since a build cannot be split into parts the way a list of adds can.
      std::string line = "build";
      for (const Key key : change.keys) line += ' ' + number(key);
      script += line + '\n';
      break;
    }
    case HeapChange::Kind::Sort:
      script += "sort\n";
      break;
    case HeapChange::Kind::Meld: {
      // One line: a meld split over two lines would be two melds, another heap. The demo
      // takes no more keys than fit one line.
      std::string line = "meld";
      for (const Key key : change.keys) line += ' ' + number(key);
      script += line + '\n';
      break;
    }
    case HeapChange::Kind::Clear:
      script += "clear\n";
      break;
  }
}

// savedAt on the one comment line: a line break in it would start a line of commands.
std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line;
}

}  // namespace

std::string demonstrationScript(const HeapDemo& demo, std::string_view savedAt) {
  std::string script =
      scriptVersionComment() + "\n# heapdemo demonstration, saved " + oneLine(savedAt) + '\n';
  for (const HeapKindInfo& info : heapKinds()) {
    const std::span<const HeapChange> changes = demo.history(info.index()).standing();
    if (changes.empty()) continue;
    script += "tab " + std::string(info.word) + '\n';
    for (const HeapChange& change : changes) writeChange(script, change);
  }
  if (const auto selected = heapKindFromIndex(demo.selectedKind()))
    script += "tab " + std::string(heapKindInfo(*selected).word) + '\n';
  return script;
}

}  // namespace heapdemo
