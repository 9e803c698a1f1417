#include "script/script_runner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <istream>
#include <limits>
#include <new>
#include <optional>
#include <ostream>
#include <streambuf>
#include <utility>

#include "costs/cost_csv.h"
#include "costs/cost_table.h"
#include "demo/operation_trace.h"
#include "demo/working_structures.h"
#include "heaps/heap_text.h"
#include "heaps/position_changing_heap.h"
#include "heaps/translate_marker.h"
#include "script/place_changes.h"
#include "script/script_version.h"
#include "texts/catalog.h"
#include "texts/core_words.h"
#include "texts/step_sentences.h"
#include "texts/work_words.h"

namespace heapdemo {

namespace {

constexpr std::string_view kProgram = "heapdemo-cli";
// Words longer than this are cut in messages so that a hostile line cannot flood them.
constexpr std::size_t kMaxQuotedBytes = 48;

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

void wordsOf(std::string_view line, ScriptRunner::Words& words) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
}

// Length of the well-formed UTF-8 sequence at text[i], 0 when there is none.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points above U+10FFFF.
  if (lead == 0xE0 && byte(i + 1) < 0xA0) return 0;
  if (lead == 0xED && byte(i + 1) > 0x9F) return 0;
  if (lead == 0xF0 && byte(i + 1) < 0x90) return 0;
  if (lead == 0xF4 && byte(i + 1) > 0x8F) return 0;
  return length;
}

// The text fit for a one-line message: control bytes and bytes that are not UTF-8 shown as
// \xNN, and quotes and backslashes too when quoting, so that the quotes around a word end
// it; a text longer than limit bytes cut short.
std::string escapedText(std::string_view word, bool quoting, std::size_t limit) {
  std::string text;
  std::size_t i = 0;
  while (i < word.size() && i < limit) {
    const auto c = static_cast<unsigned char>(word[i]);
    if (c >= 0x80) {
      const std::size_t length = utf8SequenceAt(word, i);
      if (length > 0) {
        text.append(word.substr(i, length));
        i += length;
        continue;
      }
    }
    if (c < 0x20 || c >= 0x7F || (quoting && (c == '"' || c == '\\'))) {
      std::array<char, 5> escape{};
      std::snprintf(escape.data(), escape.size(), "\\x%02X", c);
      text += escape.data();
    } else {
      text += static_cast<char>(c);
    }
    ++i;
  }
  if (i < word.size()) text += "...";
  return text;
}

// The word fit for a one-line message, a long word cut short.
std::string escaped(std::string_view word) {
  return escapedText(word, true, kMaxQuotedBytes);
}

// The word in double quotes, escaped as above.
std::string quoted(std::string_view word) {
  return "\"" + escaped(word) + "\"";
}

constexpr char kContext[] = "ScriptRunner";

// The message in language with %1, %2, ... replaced by args one after another, each in the
// text the one before left, as the messages have always been filled.
std::string message(Language language, const char* source,
                    std::initializer_list<std::string> args = {}) {
  std::string text = texts::translate(language, kContext, source);
  for (const std::string& arg : args) text = texts::arg(text, {arg});
  return text;
}

// "0 to 7": the indexes of the kind table.
std::string indexRange(Language language) {
  return message(language, QT_TRANSLATE_NOOP("ScriptRunner", "%1 to %2"),
                 {"0", std::to_string(heapKinds().size() - 1)});
}

// A kind by its index, its word (any case), its alias or its tab text in language.
std::optional<HeapKind> kindFromWord(std::string_view word, Language language) {
  if (const auto kind = heapKindFromWord(word)) return kind;
  const texts::CoreWords words(language);
  for (const HeapKindInfo& info : heapKinds()) {
    if (word == words.kindDisplayName(info.kind)) return info.kind;
  }
  return std::nullopt;
}

// "0 to 3, binary, dary, binomial, fibonacci", from the kind table.
std::string kindWords(Language language) {
  std::string words = indexRange(language);
  for (const HeapKindInfo& info : heapKinds()) words += ", " + std::string(info.word);
  return words;
}

// The number of characters of UTF-8 text: its bytes that start one.
std::size_t characterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string_view wordOr(std::span<const std::string_view> args, std::size_t index) {
  return index < args.size() ? args[index] : std::string_view{};
}

constexpr std::uint32_t kLargestKey = std::numeric_limits<std::uint32_t>::max();
// The largest key of a fill that names none: two-digit keys keep the picture readable.
constexpr std::uint32_t kDefaultFillLargest = 99;

// A word of decimal digits only, up to kLargestKey; none for anything else. Fill counts,
// bounds and seeds are plain numbers, not fields: a sign or a trailing letter is a mistake.
std::optional<std::uint32_t> plainNumber(std::string_view word) {
  if (word.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > kLargestKey) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// Whether the status text of outcome names the demo's latest detail.
bool namesDetail(Outcome outcome) {
  return outcome == Outcome::KeysAdded || outcome == Outcome::BadListItem ||
         outcome == Outcome::KeysFilled || outcome == Outcome::HeapBuilt ||
         outcome == Outcome::HeapSorted || outcome == Outcome::HeapsMelded ||
         outcome == Outcome::TooManyKeys;
}

// Reads one line of at most limit bytes without its line break into line. Answers false
// at the end of the input with nothing read; sets tooLong and stops reading when the line
// does not fit.
bool readLine(std::istream& in, std::string& line, std::size_t limit, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) return false;
  bool any = false;
  for (;;) {
    const auto c = buffer->sbumpc();
    if (std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof())) {
      in.setstate(std::ios::eofbit);
      return any;
    }
    any = true;
    if (std::char_traits<char>::to_char_type(c) == '\n') return true;
    if (line.size() == limit) {
      tooLong = true;
      return true;
    }
    line += std::char_traits<char>::to_char_type(c);
  }
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err, Language language,
                           PictureWriter writePicture, HandoutWriter writeHandout)
    : ScriptRunner(std::make_unique<HeapDemo>(), nullptr, out, err, language,
                   std::move(writePicture), std::move(writeHandout)) {
  demo_.selectKind(static_cast<std::int32_t>(HeapKind::Binary));
}

ScriptRunner::ScriptRunner(HeapDemo& demo, std::ostream& out, std::ostream& err, Language language,
                           PictureWriter writePicture, HandoutWriter writeHandout)
    : ScriptRunner(nullptr, &demo, out, err, language, std::move(writePicture),
                   std::move(writeHandout)) {}

ScriptRunner::ScriptRunner(std::unique_ptr<HeapDemo> owned, HeapDemo* external, std::ostream& out,
                           std::ostream& err, Language language, PictureWriter writePicture,
                           HandoutWriter writeHandout)
    : owned_(std::move(owned)),
      demo_(external != nullptr ? *external : *owned_),
      out_(out),
      err_(err),
      language_(language),
      writePicture_(std::move(writePicture)),
      writeHandout_(std::move(writeHandout)) {
  const texts::CoreWords words(language_);
  for (const Outcome outcome : kAllOutcomes)
    outcomeTexts_[static_cast<std::size_t>(outcome)] = words.outcomeText(outcome);
}

const std::vector<ScriptRunner::Command>& ScriptRunner::commands() {
  static const std::vector<Command> table = {
      {"tab", "KIND", 1, 1, &ScriptRunner::tab},
      // Any number of keys: the line's length is the only bound.
      {"add", "[TEXT | KEY KEY ...]", 0, kMaxLineLength, &ScriptRunner::add},
      {"fill", "N [MAX [SEED]]", 1, 3, &ScriptRunner::fill},
      {"meld", "[KEY KEY ...]", 0, kMaxLineLength, &ScriptRunner::meld},
      {"findmin", "", 0, 0, &ScriptRunner::findMin},
      {"deletemin", "", 0, 0, &ScriptRunner::deleteMin},
      {"increase", "[POS [DELTA]]", 0, 2, &ScriptRunner::increase},
      {"decrease", "[POS [DELTA]] | [DELTA]", 0, 2, &ScriptRunner::decrease},
      {"select", "K [N]", 1, 2, &ScriptRunner::select},
      {"delete", "", 0, 0, &ScriptRunner::remove},
      {"build", "KEY KEY ...", 0, kMaxLineLength, &ScriptRunner::build},
      {"sort", "", 0, 0, &ScriptRunner::sort},
      {"clear", "", 0, 0, &ScriptRunner::clear},
      {"undo", "", 0, 0, &ScriptRunner::undo},
      {"redo", "", 0, 0, &ScriptRunner::redo},
      {"show", "", 0, 0, &ScriptRunner::show},
      {"array", "", 0, 0, &ScriptRunner::array},
      // Two options, "--" and the file.
      {"render", "[--textbook] [--positions] FILE", 1, 4, &ScriptRunner::render},
      {"steps", "[FILE [FRAMES-PER-PAGE] [--all]]", 0, 3, &ScriptRunner::steps},
      {"costs", "[FILE]", 0, 1, &ScriptRunner::costs},
  };
  return table;
}

std::string ScriptRunner::lowerAscii(std::string_view word) {
  std::string lower(word);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::uint32_t ScriptRunner::clockSeed() {
  const auto ticks =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

std::optional<HeapChange> ScriptRunner::readFill(std::span<const std::string_view> args,
                                                 std::uint32_t seed, std::string& error,
                                                 Language language) {
  struct Bounds {
    const char* name;
    std::uint32_t least;
    std::uint32_t most;
  };
  static constexpr std::array<Bounds, 3> kBounds = {
      {{"N", 1, HeapDemo::kMaxFill}, {"MAX", 0, kLargestKey}, {"SEED", 0, kLargestKey}}};
  std::array<std::uint32_t, 3> values = {0, kDefaultFillLargest, seed};
  for (std::size_t i = 0; i < args.size() && i < kBounds.size(); ++i) {
    const Bounds& bounds = kBounds[i];
    const auto value = plainNumber(args[i]);
    if (!value || *value < bounds.least || *value > bounds.most) {
      error = message(language,
                      QT_TRANSLATE_NOOP("ScriptRunner", "fill needs %1 from %2 to %3, not %4"),
                      {bounds.name, std::to_string(bounds.least), std::to_string(bounds.most),
                       quoted(args[i])});
      return std::nullopt;
    }
    values[i] = *value;
  }
  HeapChange fill = HeapChange::of(HeapChange::Kind::Fill, 0, values[1]);
  fill.count = values[0];
  fill.seed = values[2];
  return fill;
}

ScriptRunner::Words ScriptRunner::splitWords(std::string_view line) {
  Words words;
  wordsOf(line, words);
  return words;
}

void ScriptRunner::splitWords(std::string_view line, Words& words) {
  wordsOf(line, words);
}

int ScriptRunner::run(std::istream& in, std::string_view prompt) {
  lastError_.clear();
  std::string line;
  bool tooLong = false;
  for (;;) {
    if (!prompt.empty()) out_ << prompt << std::flush;
    if (!readLine(in, line, kMaxLineLength, tooLong)) break;
    if (tooLong) {
      ++lineNumber_;
      return fail(message(language_,
                          QT_TRANSLATE_NOOP("ScriptRunner", "line is longer than %1 bytes"),
                          {std::to_string(kMaxLineLength)}));
    }
    const int status = runLine(line);
    if (status != kSuccess) return status;
  }
  if (!prompt.empty()) out_ << '\n';
  if (in.bad()) {
    ++lineNumber_;
    return fail(message(language_, QT_TRANSLATE_NOOP("ScriptRunner", "cannot read the script")));
  }
  return finish();
}

int ScriptRunner::runText(std::string_view text) {
  lastError_.clear();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (line.size() > kMaxLineLength) {
      ++lineNumber_;
      return fail(message(language_,
                          QT_TRANSLATE_NOOP("ScriptRunner", "line is longer than %1 bytes"),
                          {std::to_string(kMaxLineLength)}));
    }
    const int status = runLine(line);
    if (status != kSuccess) return status;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return finish();
}

int ScriptRunner::finish() {
  // Buffered lines reach the output here at the latest, and a failure to write them counts;
  // it belongs to no one line.
  out_ << std::flush;
  if (!out_) {
    lastError_ =
        message(language_, QT_TRANSLATE_NOOP("ScriptRunner", "cannot write the standard output"));
    err_ << kProgram << ": " << lastError_ << '\n' << std::flush;
    return kWriteFailed;
  }
  return kSuccess;
}

int ScriptRunner::runLine(std::string_view line) {
  ++lineNumber_;
  // A line that needs more memory than there is ends the script as a bad line does, with a
  // message rather than an abort; what the lines before it did stands.
  try {
    return runCommand(line);
  } catch (const std::bad_alloc&) {
    return fail(message(language_,
                        QT_TRANSLATE_NOOP("ScriptRunner", "not enough memory to run this line")));
  }
}

int ScriptRunner::runCommand(std::string_view line) {
  // Editors on Windows start UTF-8 files with a byte-order mark; it is no part of the command.
  if (lineNumber_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  // Scripts written with CRLF line breaks read the same.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Only the first line names the version, as the program writes it there.
  if (lineNumber_ == 1) declaredVersion_ = scriptVersionOf(line);
  wordsOf(line, words_);
  const Words& words = words_;
  if (words.empty() || words.front().front() == '#') return kSuccess;
  const std::string name = lowerAscii(words.front());
  const Args args = Args(words).subspan(1);
  for (const Command& command : commands()) {
    if (command.name != name) continue;
    // Made only for a message: a long script passes here once a line.
    const auto usageText = [&command] {
      return std::string(command.name) +
             (command.arguments.empty() ? "" : " " + std::string(command.arguments));
    };
    if (args.size() < command.minArgs)
      return fail(message(language_,
                          QT_TRANSLATE_NOOP("ScriptRunner", "missing argument for %1 (usage: %2)"),
                          {std::string(command.name), usageText()}));
    if (args.size() > command.maxArgs)
      return fail(message(
          language_, QT_TRANSLATE_NOOP("ScriptRunner", "unexpected argument %1 for %2 (usage: %3)"),
          {quoted(args[command.maxArgs]), std::string(command.name), usageText()}));
    // A caller's demo may have no tab selected; only tab then has something to act on.
    if (command.handler != &ScriptRunner::tab && demo_.selectedHeap() == nullptr)
      return fail(message(
          language_, QT_TRANSLATE_NOOP("ScriptRunner",
                                       "no heap is selected: select a tab with tab KIND first")));
    return (this->*command.handler)(args);
  }
  // A later version's command: the message says why, so that a demonstration saved by a
  // newer program fails clearly rather than as a typing error.
  if (declaredVersion_ && *declaredVersion_ > kScriptVersion)
    return fail(laterVersionMessage(language_, quoted(words.front()), *declaredVersion_));
  return fail(message(language_, QT_TRANSLATE_NOOP("ScriptRunner", "unknown command %1"),
                      {quoted(words.front())}));
}

HeapKind ScriptRunner::selectedKind() const {
  return static_cast<HeapKind>(demo_.selectedKind());
}

int ScriptRunner::tab(Args args) {
  const auto kind = kindFromWord(args[0], language_);
  if (!kind)
    return fail(message(language_,
                        QT_TRANSLATE_NOOP("ScriptRunner", "unknown kind %1 (%2 or a tab text)"),
                        {quoted(args[0]), kindWords(language_)}));
  demo_.selectKind(static_cast<std::int32_t>(*kind));
  return print(Outcome::Ready);
}

int ScriptRunner::add(Args args) {
  // One word without a comma is the key field as the window reads it, so "add 12ab" adds
  // 12 and "add abc" is no number; more words, or a comma, make a list.
  if (args.size() <= 1 && wordOr(args, 0).find(',') == std::string_view::npos) {
    const auto key = HeapDemo::fieldValue(wordOr(args, 0));
    return print(key ? demo_.addKey(*key) : demo_.invalidNumber());
  }
  std::string text;
  for (const std::string_view word : args) {
    text += word;
    text += ' ';
  }
  const HeapDemo::KeyList list = HeapDemo::readKeyList(text);
  // The item is shown escaped: the status line stays one short line whatever was pasted.
  if (list.badItem) return print(demo_.badListItem(escaped(*list.badItem)));
  const Outcome outcome = demo_.addKeys(list.keys);
  // A list that holds no key prints the controller's count of none.
  if (outcome != Outcome::KeysAdded || list.keys.empty()) return print(outcome);
  // One line per key, as that many adds would print, though undo takes the list back whole.
  for (std::size_t i = 0; i < list.keys.size(); ++i)
    if (const int status = print(Outcome::KeyAdded); status != kSuccess) return status;
  return kSuccess;
}

int ScriptRunner::meld(Args args) {
  std::string text;
  for (const std::string_view word : args) {
    text += word;
    text += ' ';
  }
  const HeapDemo::KeyList list = HeapDemo::readKeyList(text);
  if (list.badItem) return print(demo_.badListItem(escaped(*list.badItem)));
  // On a kind without a meld the status line says the change is refused, as for increase.
  return print(demo_.meldKeys(list.keys));
}

int ScriptRunner::fill(Args args) {
  std::string error;
  // The seed is drawn only for a line that names none, so that the status line names it.
  const auto numbers = readFill(args, args.size() < 3 ? clockSeed() : 0, error, language_);
  if (!numbers) return fail(error);
  return print(demo_.fill(numbers->count, numbers->delta, numbers->seed));
}

int ScriptRunner::build(Args args) {
  std::string text;
  for (const std::string_view word : args) {
    text += word;
    text += ' ';
  }
  const HeapDemo::KeyList list = HeapDemo::readKeyList(text);
  if (list.badItem) return print(demo_.badListItem(escaped(*list.badItem)));
  return print(demo_.buildFrom(list.keys));
}

int ScriptRunner::sort(Args) {
  const Outcome outcome = demo_.sortHeap();
  if (const int status = print(outcome); status != kSuccess) return status;
  if (outcome != Outcome::HeapSorted) return kSuccess;
  return array({});
}

int ScriptRunner::clear(Args) {
  return print(demo_.clear());
}

int ScriptRunner::undo(Args) {
  return print(demo_.undo());
}

int ScriptRunner::redo(Args) {
  return print(demo_.redo());
}

int ScriptRunner::findMin(Args) {
  return print(demo_.findMinKey());
}

int ScriptRunner::deleteMin(Args) {
  return print(demo_.deleteMinKey());
}

std::optional<int> ScriptRunner::changeFields(std::string_view command, Args args,
                                              std::uint32_t& position, std::uint32_t& delta) {
  const KindOffers offers = HeapDemo::offers(demo_.selectedKind());
  if (!(command == "increase" ? offers.increase : offers.decrease))
    return fail(
        message(language_, QT_TRANSLATE_NOOP("ScriptRunner", "%1 is not offered for %2"),
                {std::string(command), texts::CoreWords(language_).kindHeapName(selectedKind())}));
  const auto readPosition = HeapDemo::fieldValue(wordOr(args, 0));
  const auto readDelta = HeapDemo::fieldValue(wordOr(args, 1));
  // Not a script error: the window says so in its status bar and goes on.
  if (!readPosition || !readDelta) return print(demo_.invalidNumber());
  position = *readPosition;
  delta = *readDelta;
  return std::nullopt;
}

bool ScriptRunner::changesByPosition() const {
  return heapKindInfo(selectedKind()).scriptChanges == ScriptChanges::ByPosition;
}

int ScriptRunner::increase(Args args) {
  // The other kinds change no key by position: refused as the window would refuse it.
  if (!changesByPosition()) return print(demo_.increaseKeyAt(0, 0));
  std::uint32_t position = 0;
  std::uint32_t delta = 0;
  if (const auto done = changeFields("increase", args, position, delta)) return *done;
  return print(demo_.increaseKeyAt(position, delta));
}

int ScriptRunner::decrease(Args args) {
  if (!changesByPosition()) {
    // The selected element, by the delta field alone.
    if (args.size() > 1)
      return fail(message(
          language_, QT_TRANSLATE_NOOP("ScriptRunner", "unexpected argument %1 for %2 (usage: %3)"),
          {quoted(args[1]), "decrease", "decrease [DELTA]"}));
    const auto delta = HeapDemo::fieldValue(wordOr(args, 0));
    if (!delta) return print(demo_.invalidNumber());
    return print(demo_.decreaseSelected(*delta));
  }
  std::uint32_t position = 0;
  std::uint32_t delta = 0;
  if (const auto done = changeFields("decrease", args, position, delta)) return *done;
  return print(demo_.decreaseKeyAt(position, delta));
}

int ScriptRunner::select(Args args) {
  if (changesByPosition())
    return fail(message(language_, QT_TRANSLATE_NOOP("ScriptRunner", "%1 is not offered for %2"),
                        {"select", texts::CoreWords(language_).kindHeapName(selectedKind())}));
  const auto key = HeapDemo::fieldValue(args[0]);
  const auto nth = args.size() > 1 ? plainNumber(args[1]) : std::optional<std::uint32_t>(1);
  if (!key || !nth) return print(demo_.invalidNumber());
  return print(demo_.selectKey(*key, *nth));
}

int ScriptRunner::remove(Args) {
  if (changesByPosition())
    return fail(message(language_, QT_TRANSLATE_NOOP("ScriptRunner", "%1 is not offered for %2"),
                        {"delete", texts::CoreWords(language_).kindHeapName(selectedKind())}));
  return print(demo_.deleteSelected());
}

int ScriptRunner::show(Args) {
  return print(heapText(*demo_.selectedHeap(), selectedKind()));
}

int ScriptRunner::array(Args) {
  const PositionChangingHeap* heap = demo_.selectedHeap()->byPosition();
  if (heap == nullptr)
    return fail(message(language_, QT_TRANSLATE_NOOP("ScriptRunner", "%1 has no key array"),
                        {texts::CoreWords(language_).kindHeapName(selectedKind())}));
  std::string text;
  for (std::uint32_t position = 1; position <= heap->size(); ++position) {
    if (position > 1) text += ' ';
    text += std::to_string(heap->keyAtPosition(position));
  }
  return print(text);
}

// A name with a NUL byte would reach the system cut at the NUL, naming another file.
int ScriptRunner::refuseNul(std::string_view command, std::string_view file) {
  return fail(message(
      language_,
      QT_TRANSLATE_NOOP("ScriptRunner",
                        "the file name %1 for %2 holds a NUL byte, which no file name may hold"),
      {quoted(file), std::string(command)}));
}

int ScriptRunner::render(Args args) {
  // The window's options as words before the file; "--" ends them, for a file whose name
  // starts with two dashes. The selection's ring is drawn as the window draws it.
  constexpr std::string_view kUsage = "render [--textbook] [--positions] FILE";
  PictureOptions options;
  options.selected = demo_.selection();
  std::size_t i = 0;
  for (; i < args.size() && args[i].starts_with("--"); ++i) {
    const std::string_view word = args[i];
    if (word == "--") {
      ++i;
      break;
    }
    if (word == "--textbook") {
      options.textbook = true;
    } else if (word == "--positions") {
      options.positions = true;
    } else if (i + 1 == args.size()) {
      break;  // The file, named with two dashes as before.
    } else {
      return fail(message(language_,
                          QT_TRANSLATE_NOOP("ScriptRunner", "unknown option %1 for %2 (usage: %3)"),
                          {quoted(word), "render", std::string(kUsage)}));
    }
  }
  if (i >= args.size())
    return fail(message(language_,
                        QT_TRANSLATE_NOOP("ScriptRunner", "missing argument for %1 (usage: %2)"),
                        {"render", std::string(kUsage)}));
  if (i + 1 < args.size()) {
    return fail(message(
        language_, QT_TRANSLATE_NOOP("ScriptRunner", "unexpected argument %1 for %2 (usage: %3)"),
        {quoted(args[i + 1]), "render", std::string(kUsage)}));
  }
  if (args[i].find('\0') != std::string_view::npos) return refuseNul("render", args[i]);
  if (!writePicture_) {
    skipped_.push_back(lineNumber_);
    return kSuccess;
  }
  const std::string error =
      writePicture_(std::filesystem::path(std::string(args[i])), demo_.selectedHeap(),
                    selectedKind(), demo_.lastResult(), options);
  // The writer's message names the file as the script wrote it.
  if (!error.empty()) return fail(printable(error), kWriteFailed);
  return kSuccess;
}

namespace {

// The number of elements the walk shows: the header of the node kinds left out. O(n).
std::size_t elementCount(const HeapWalk& walk, HeapKind kind) {
  if (walk.root() == 0) return 0;
  std::vector<NodeRef> pending{walk.root()};
  std::size_t count = heapKindInfo(kind).rootIsHeader ? 0 : 1;
  while (!pending.empty()) {
    const NodeRef x = pending.back();
    pending.pop_back();
    forEachChild(walk, x, [&](NodeRef child) {
      pending.push_back(child);
      ++count;
      return true;
    });
  }
  return count;
}

// One line of the compact form, after its frame's line.
std::string placeLine(Language language, const PlaceChange& change) {
  const std::string key = std::to_string(change.key);
  switch (change.to) {
    case PlaceChange::To::Parent:
      return message(language, QT_TRANSLATE_NOOP("ScriptRunner", "key %1: child of %2"),
                     {key, std::to_string(change.parent)});
    case PlaceChange::To::Root:
      return message(language, QT_TRANSLATE_NOOP("ScriptRunner", "key %1: a root"), {key});
    case PlaceChange::To::Removed:
      return message(language, QT_TRANSLATE_NOOP("ScriptRunner", "key %1: removed"), {key});
    case PlaceChange::To::ChildrenToRoots:
      return message(language, QT_TRANSLATE_NOOP("ScriptRunner", "children of %1: roots"), {key});
    case PlaceChange::To::ChildrenSwapped:
      return message(language, QT_TRANSLATE_NOOP("ScriptRunner", "children of %1: swapped"), {key});
  }
  return {};
}

}  // namespace

namespace {

// The line of a fill or a list above the rows of its keys: the line a script would hold,
// a long list cut short.
std::string groupLine(const HeapChange& change) {
  constexpr std::size_t kShownKeys = 10;
  if (change.kind == HeapChange::Kind::Fill)
    return "fill " + std::to_string(change.count) + ' ' + std::to_string(change.delta) + ' ' +
           std::to_string(change.seed);
  std::string line = "add";
  for (std::size_t i = 0; i < change.keys.size() && i < kShownKeys; ++i)
    line += ' ' + std::to_string(change.keys[i]);
  if (change.keys.size() > kShownKeys) line += " \u2026";
  return line;
}

}  // namespace

int ScriptRunner::costs(Args args) {
  if (!args.empty()) {
    const std::string_view file = args[0];
    if (file.find('\0') != std::string_view::npos) return refuseNul("costs", file);
    std::string extension = std::filesystem::path(std::string(file)).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".csv" && extension != ".svg" && extension != ".pdf")
      return fail(message(language_,
                          QT_TRANSLATE_NOOP("ScriptRunner",
                                            "cannot write the costs to %1: the file name must end "
                                            "in .csv, .svg or .pdf"),
                          {quoted(file)}));
    // The table goes to a CSV file, its plot to SVG or PDF; without the writer, as without a
    // picture writer, the line is skipped.
    const std::filesystem::path path{std::string(file)};
    const bool plot = extension != ".csv";
    if (plot ? !writeCostsPlot_ : !writeCosts_) {
      skipped_.push_back(lineNumber_);
      return kSuccess;
    }
    const std::string error = plot ? writeCostsPlot_(path, demo_, demo_.selectedKind())
                                   : writeCosts_(path, CostTable::of(demo_, demo_.selectedKind()));
    if (!error.empty()) return fail(printable(error), kWriteFailed);
    return kSuccess;
  }
  // One line per row, tab-separated under a header line; a fill's or a list's rows indented
  // under the line that made them.
  const CostTable table = CostTable::of(demo_, demo_.selectedKind());
  const auto name = [&](const char* source) { return message(language_, source, {}); };
  std::string text = "#\t" + name(QT_TRANSLATE_NOOP("ScriptRunner", "operation")) + "\tn\t" +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "actual")) + '\t' +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "comparisons")) + '\t' +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "moves")) + '\t' +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "links")) + '\t' +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "cuts")) + '\t' +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "\u03a6 before")) + '\t' +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "\u03a6 after")) + '\t' +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "amortized")) + '\t' +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "\u03a3 actual")) + '\t' +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "\u03a3 amortized")) + '\t' +
                     name(QT_TRANSLATE_NOOP("ScriptRunner", "bound"));
  const auto standing = demo_.history(demo_.selectedKind()).standing();
  for (const CostRow& row : table.rows()) {
    if (row.part == std::size_t{0}) text += '\n' + groupLine(standing[row.change]);
    const WorkCounts& w = row.work;
    text += '\n' + std::to_string(row.index + 1) + '\t' + (row.part ? "  " : "") + row.words +
            '\t' + std::to_string(row.sizeBefore) + '\t' + std::to_string(row.actual) + '\t' +
            std::to_string(w.comparisons) + '\t' + std::to_string(w.moves) + '\t' +
            std::to_string(w.links) + '\t' + std::to_string(w.cuts) + '\t' +
            costNumber(row.potentialBefore, 3) + '\t' + costNumber(row.potentialAfter, 3) + '\t' +
            costNumber(row.amortized, 3) + '\t' + std::to_string(row.actualSum) + '\t' +
            costNumber(row.amortizedSum, 3) + '\t' +
            (row.bound ? costNumber(*row.bound, 3) : std::string("-"));
  }
  return print(text);
}

int ScriptRunner::steps(Args args) {
  constexpr std::string_view kUsage = "steps [FILE [FRAMES-PER-PAGE] [--all]]";
  if (!args.empty() && args[0].find('\0') != std::string_view::npos)
    return refuseNul("steps", args[0]);
  // After FILE: a number of frames a page and --all, in either order, each at most once.
  bool all = false;
  std::optional<int> perPage;
  for (std::size_t k = 1; k < args.size(); ++k) {
    const std::string_view word = args[k];
    if (word == "--all" && !all) {
      all = true;
      continue;
    }
    const bool number =
        !word.empty() && word.size() <= 9 &&
        std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (word.starts_with('-') || word == "--all")
      return fail(message(language_,
                          QT_TRANSLATE_NOOP("ScriptRunner", "unknown option %1 for %2 (usage: %3)"),
                          {quoted(word), "steps", std::string(kUsage)}));
    if (perPage)
      return fail(message(
          language_, QT_TRANSLATE_NOOP("ScriptRunner", "unexpected argument %1 for %2 (usage: %3)"),
          {quoted(word), "steps", std::string(kUsage)}));
    const int value = number ? std::stoi(std::string(word)) : 0;
    if (!number || value < 1 || value > kMostFramesPerPage)
      return fail(message(language_,
                          QT_TRANSLATE_NOOP("ScriptRunner",
                                            "bad number of frames a page %1 for steps: a whole "
                                            "number from 1 to %2 (usage: %3)"),
                          {quoted(word), std::to_string(kMostFramesPerPage), std::string(kUsage)}));
    perPage = value;
  }
  std::string extension = args.empty()
                              ? std::string()
                              : std::filesystem::path(std::string(args[0])).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool svg = extension == ".svg";
  if (svg && perPage)
    return fail(message(language_,
                        QT_TRANSLATE_NOOP("ScriptRunner",
                                          "%1 writes one SVG file a frame and takes no number of "
                                          "frames a page (usage: %2)"),
                        {quoted(args[0]), std::string(kUsage)}));
  if (!args.empty() && !writeHandout_) {
    skipped_.push_back(lineNumber_);
    return kSuccess;
  }
  const OperationRecord* record = demo_.lastOperation(demo_.selectedKind());
  if (record == nullptr) return kSuccess;
  OperationTrace trace(*demo_.selectedHeap(), selectedKind(), *record);
  if (!args.empty()) {
    // Refused before anything is drawn, as a PNG over its size limit is: a handout of
    // thousands of pages is no handout, and would take minutes to write.
    const int cells = perPage.value_or(1);
    const std::size_t pages = (trace.frameCount() + cells - 1) / static_cast<std::size_t>(cells);
    if (!all && pages > kMostHandoutPages) {
      const std::string again =
          escaped(args[0]) + (perPage ? " " + std::to_string(*perPage) : std::string());
      return fail(
          svg ? message(language_,
                        QT_TRANSLATE_NOOP("ScriptRunner",
                                          "the frames %1 would be %2 SVG files, more than %3; to "
                                          "write them anyway: steps %4 --all"),
                        {quoted(args[0]), std::to_string(pages), std::to_string(kMostHandoutPages),
                         again})
              : message(language_,
                        QT_TRANSLATE_NOOP("ScriptRunner",
                                          "the handout %1 would have %2 pages, more than %3; to "
                                          "write it anyway: steps %4 --all"),
                        {quoted(args[0]), std::to_string(pages), std::to_string(kMostHandoutPages),
                         again}),
          kWriteFailed);
    }
    const std::string error =
        writeHandout_(std::filesystem::path(std::string(args[0])), trace, cells);
    if (!error.empty()) return fail(printable(error), kWriteFailed);
    return kSuccess;
  }
  const std::size_t last = trace.frameCount() - 1;
  const HeapKind kind = selectedKind();
  // Beyond this size the frames between the first and the last name only what their step
  // moved, so that the text grows with the steps, not with the steps times the heap.
  trace.show(0);
  const std::size_t before = elementCount(trace.structure(), kind);
  trace.show(last);
  // The further kinds show the heap after the operation at every frame of a large heap, so
  // the elements it removed are counted from its steps.
  const auto removed = static_cast<std::size_t>(
      std::count_if(record->steps.begin(), record->steps.end(), [](const HeapStep& step) {
        return step.kind == StepKind::RemoveRoot || step.kind == StepKind::TakeLast ||
               step.kind == StepKind::DropRoot || step.kind == StepKind::CutRoot;
      }));
  const bool compact =
      std::max(before, elementCount(trace.structure(), kind) + removed) > kFullTextElements;
  const PositionChangingHeap* arrayHeap = demo_.selectedHeap()->byPosition();
  PlaceChanges changes(arrayHeap != nullptr ? arrayHeap->arityOf() : 0);
  const texts::StepSentences sentences(language_);
  WorkingStructures work(trace);
  const texts::WorkWords workWords(language_);
  // Each working structure of the frame on a line of its own under it, its name first. On a
  // large heap only the structures the frame changes, so that the text grows with the
  // changes rather than with the frames times the structures (a pairing root's children).
  const auto printWork = [&](std::size_t i) {
    work.show(i);
    if (!compact || i == 0) {
      for (const std::string& line : workWords.lines(work))
        if (const int status = print(line); status != kSuccess) return status;
      return kSuccess;
    }
    for (const std::size_t r : work.changedAt(i))
      if (const WorkRow& row = work.rows()[r]; row.active)
        if (const int status = print(workWords.line(row)); status != kSuccess) return status;
    return kSuccess;
  };
  for (std::size_t i = 0; i <= last; ++i) {
    trace.show(i);
    const std::string number = std::to_string(i) + "/" + std::to_string(last) + "\t";
    const std::string sentence = "\t" + sentences.frameSentence(trace, i);
    if (!compact || i == 0 || i == last) {
      if (const int status = print(number + heapText(trace.structure(), kind) + sentence);
          status != kSuccess)
        return status;
      if (const int status = printWork(i); status != kSuccess) return status;
      continue;
    }
    if (const int status = print(number + std::string(kElided) + sentence); status != kSuccess)
      return status;
    for (const PlaceChange& change : changes.at(trace, i))
      if (const int status = print("  " + placeLine(language_, change)); status != kSuccess)
        return status;
    if (const int status = printWork(i); status != kSuccess) return status;
  }
  return kSuccess;
}

int ScriptRunner::print(Outcome outcome) {
  lastOutcome_ = outcome;
  if (namesDetail(outcome))
    return print(texts::CoreWords(language_).outcomeText(outcome, demo_.lastDetail()));
  return print(outcomeTexts_[static_cast<std::size_t>(outcome)]);
}

int ScriptRunner::print(std::string_view text) {
  out_ << text << '\n';
  // Through a pipe the lines are buffered, which makes long scripts several times faster;
  // a terminal, or a reader that wants each line at once, gets every line as it comes.
  if (flushEachLine_) out_ << std::flush;
  if (!out_)
    return fail(
        message(language_, QT_TRANSLATE_NOOP("ScriptRunner", "cannot write the standard output")),
        kWriteFailed);
  return kSuccess;
}

int ScriptRunner::fail(const std::string& text, int status) {
  out_ << std::flush;
  lastError_ = heapdemo::message(language_, QT_TRANSLATE_NOOP("ScriptRunner", "line %1: %2"),
                                 {std::to_string(lineNumber_), text});
  err_ << kProgram << ": " << lastError_ << '\n' << std::flush;
  return status;
}

std::string ScriptRunner::quoted(std::string_view word) {
  return heapdemo::quoted(word);
}

std::string ScriptRunner::printable(std::string_view text) {
  return escapedText(text, false, std::string_view::npos);
}

std::optional<HeapKind> ScriptRunner::kindFromWord(std::string_view word, Language language) {
  return heapdemo::kindFromWord(word, language);
}

std::string ScriptRunner::kindWords(Language language) {
  return heapdemo::kindWords(language);
}

bool ScriptRunner::isCommand(std::string_view name) {
  for (const Command& command : commands())
    if (command.name == name) return true;
  return false;
}

// The text of --help in the current language; the kinds come from the kind table.
std::string ScriptRunner::usage(Language language) {
  const std::string text = texts::translate(
      language, kContext,
      QT_TRANSLATE_NOOP("ScriptRunner", R"(Usage: heapdemo-cli [OPTIONS] [--] [SCRIPT]
       heapdemo-cli compare [--time] [--tab KIND] SCRIPT
       heapdemo-cli exercise KIND TASK [OPTIONS] (see Exercises below)

Runs the heap demonstration from a script: the commands in the file SCRIPT, or in
standard input when SCRIPT is missing or "-" (with a "> " prompt at a terminal;
other standard input is read whole before the first line runs, unless
--line-buffered is given).
One command a line; blank lines and lines starting with # are skipped. Words are
separated by blanks; the command word may be written in any case. Each command acts
like the window's control of the same purpose and prints what its status bar would
show. The Binary tab is selected at start.

Commands:
  tab KIND               select a tab by its index, its word or its tab text:
                         %1;
                         prints "%2"
  add [TEXT]             type TEXT (nothing when missing) in the key field and press
                         "Add key"
  add KEY KEY ...        add the keys in order, as one change; for each
                         prints "%4". Blanks or commas separate them
                         ("add 1,2,3"), each read as a field; when one is no
                         number, nothing is added and the status line names it
  fill N [MAX [SEED]]    add N random keys from 0 to MAX (99 when missing),
                         drawn from SEED (from the clock when missing), as one
                         change; prints the count and the seed, so that
                         "fill N MAX SEED" adds the same keys again. N is from
                         1 to 10000000, MAX and SEED from 0 to 4294967295, in
                         plain digits
  meld [KEY KEY ...]     build a second heap of the tab's kind from the keys, added
                         in order, and meld it into the heap with the kind's union,
                         as "Meld with a new heap of keys…" does: one change, and
                         one operation for steps; on the binomial, lazy-fibonacci,
                         pairing, skew and leftist tabs, refused on the others as
                         increase is; an item that is no number melds nothing and
                         the status line names it
  findmin                press "Find min key"
  deletemin              press "Delete min key"
  increase [POS [DELTA]] type POS in the key field and DELTA in the delta field, press
  decrease [POS [DELTA]] "Increase key value" or "Decrease key value"; only for the
                         binary and d-ary heaps, whose tabs show these controls: for
                         the binomial and Fibonacci heaps the command is an error
  select K [N]           click the N-th element (1 when missing) holding key K, in
                         the order show lists keys, on the lazy-fibonacci and pairing
                         tabs; a missing element prints "%5"
  decrease [DELTA]       on the tabs from lazy-fibonacci on: type DELTA in the delta
                         field and press "Decrease key value" for the selected element
  delete                 press "Delete key" for the selected element; with nothing
                         selected both print "%6"; on the skew and leftist tabs,
                         and for increase, the status line says the change is
                         refused. select and delete are errors on the first four tabs
  build KEY KEY ...      on the binary and d-ary tabs: make the heap the keys,
                         built bottom-up (placed in the order given, then each
                         position with a child sifted down from the last to the
                         root), as one change; prints the count. An item that is
                         no number builds nothing and is named; on the other tabs
                         the status line says the change is refused
  sort                   on the binary and d-ary tabs: heap-sort the array in place
                         and print the status, then the sorted keys on one line as
                         array prints them; they stay the tab's heap
  clear                  empty the heap
  undo                   take back the tab's latest change (an add, a list, a
                         fill, a delete, an increase or decrease, a clear): the
                         heap is exactly what it was, nothing highlighted
  redo                   make the tab's latest undone change again; a new
                         change forgets the undone ones
  show                   print the heap as its picture shows it, each key followed by
                         its children in parentheses; on the lazy-fibonacci tab a
                         marked node's key is followed by *
  array                  print the key array of the binary or d-ary heap, positions 1
                         to the count; an error for the node kinds
  render [--textbook] [--positions] FILE
                         write the picture of the heap, elements holding the last
                         result highlighted, to FILE: SVG when its name ends in .svg,
                         PDF when it ends in .pdf, else PNG; prints nothing. FILE is
                         written as "> FILE" would write it: a device or FIFO
                         straight through, a symbolic link's target, a regular file
                         replaced whole. A PNG holds at most 1000000 pixels a side;
                         larger pictures are refused at once: write them as SVG.
                         --textbook draws the textbook layout, --positions the
                         array positions of the binary and d-ary heaps, as the
                         window's "Textbook layout" and "Show positions" do; the
                         marks and rings of the tabs from lazy-fibonacci on are
                         drawn as the window draws them; -- ends the options
  render [--textbook] [--positions] -
                         write the picture as PNG to standard output; a script that
                         holds such a line prints its status and text lines on
                         standard error, so that standard output carries the
                         picture alone
  steps [FILE [FRAMES-PER-PAGE] [--all]]
                         print the frames of the tab's latest operation, one line each:
                         "i/n", the heap at frame i as show writes it, and what happens,
                         separated by tabs (nothing before the tab's first operation).
                         On a heap of more than 1000 elements only the first and the
                         last frame show the heap; the others have "…" in its place
                         and are followed by a line for each element the step moved,
                         indented by two blanks: "key K: child of P", "key K: a root",
                         "key K: removed", "children of K: roots", "children of K:
                         swapped". Under each frame, a line for each working structure
                         of the step, its name and a colon first: "hole:", "a[0]:", "queue
                         of the heap:", "carry:", "result:", "degree table:", "degree array
                         A[0..D]:", "pairs of pass 1:", "merge path:" and the like, "—" for
                         an empty slot (beyond 1000 elements, only the structures the
                         frame changes). With FILE, write them instead: a name ending in .svg
                         as one SVG picture a frame, FILE-1.svg to FILE-N.svg, as the
                         steps window shows them; any other as a PDF handout of
                         FRAMES-PER-PAGE frames a page (1 to 6, default 1; 4 or 6 fit
                         an A4 page readably), each with its picture, key array or
                         degree table, legend, sentence, pseudocode and counters. More
                         than 500 pages or files are refused at once unless --all is
                         given
  costs [FILE]           print the costs of the tab's history (after undo and redo),
                         one line per operation, a fill's or a list's keys each on
                         a line of its own under the fill's line; tab-separated
                         under a header line: the operation, the size n before it,
                         its actual cost (the units of work of its steps) and its
                         comparisons, moves, links and cuts, the kind's potential
                         before and after, the amortized cost (actual + change of
                         the potential), the running sums, and the kind's bound at
                         n ("-" where it has none). With FILE ending in .csv, write
                         the table there as CSV with a header row instead; any
                         other name than .csv, .svg or .pdf is a bad line

A field's text is read as the window reads it: leading blanks skipped, an optional
minus, digits up to the first other character; a number from 0 to 4294967295 is
itself, a negative one down to -2147483648 wraps (-1 is 4294967295). An empty field
reads 0; any other text without such a number at its start ("abc", "+5", a larger
number) prints "%3" and changes nothing. So "add" alone adds 0 and "add 12ab" adds 12.
TEXT, POS, DELTA and FILE are single words; add with more words, or with
a comma in its word, reads a list of keys.

The first bad line (unknown command, missing or extra argument, unknown kind,
increase, decrease or array on a node kind, a fill number out of its bounds, a
line over 65536 bytes) ends the script with a message on standard error naming
its line number; the output of the lines before it stands. A field or a list
item without a number and nothing to undo or redo are no bad lines: the status
line says so and the script goes on.

compare SCRIPT runs the add, build, fill, meld, findmin, deletemin and clear lines of one
tab of a script on a fresh heap of every kind and prints a row per kind: the comparisons,
moves, links and cuts its steps report, its actual cost in all and the largest amortized
cost of one operation (as costs gives them), with --time its time in ms, and the answers
of its find-mins and delete-mins; then whether every kind gave the same answers. A build
line runs on the kinds without a bottom-up build as a clear and adds of the same keys, a
meld line on the kinds without a meld as adds of its keys. The tab is
the one --tab names, else that of the script's last tab line (binary when it has
none), so that a script the window saved compares as it stands. A kind without a
union runs a meld as adds of its keys. The other tabs' lines
and the tab's lines that not every kind runs (increase, select, show, render, ...) are
left out, and a last line counts them. An unknown command or kind is a bad line. A
fill without a seed takes one seed for every kind.

The status and text lines reach a terminal line by line; through a pipe or into a
file they are buffered and written out before a prompt, before an error message and
at the end, so that long scripts run several times faster.

Exit status: 0 done, 1 a file or standard output could not be written, 2 bad input
(a bad line, a script that cannot be read, a bad option) or too little memory, 3 the
kinds of a comparison disagreed (a fault of an engine).

Options:
  -h, --help             print this text
  --version              print the version
  --lang LANGUAGE        ru (the default) or en: the language of the status texts and
                         messages; without it the variable HEAPDEMO_LANG, else ru
  --line-buffered        write every status line at once and read standard input
                         line by line, for a program that answers each line
  --time                 with compare: time every kind as well
  --tab KIND             with compare: compare the lines of this tab, KIND as for tab
  --                     end the options: what follows is the script's name
)"));
  // The kinds' words wrapped under the command's column, as the rest of the text is.
  std::string words = indexRange(language);
  // Columns count characters, not bytes: "от 0 до 7" is nine.
  std::size_t column = 25 + characterCount(words);
  for (const HeapKindInfo& info : heapKinds()) {
    const std::string word(info.word);
    if (column + 2 + word.size() > 82) {
      words += ",\n                         " + word;
      column = 25 + word.size();
    } else {
      words += ", " + word;
      column += 2 + word.size();
    }
  }
  const texts::CoreWords outcomes(language);
  // The costs' pictures, a section of their own after the options.
  const std::string costsText =
      texts::translate(language, kContext, QT_TRANSLATE_NOOP("ScriptRunner", R"(
Costs of a tab's history:
  costs FILE.svg         write the plot of the costs of the tab's standing history to
  costs FILE.pdf         FILE, as the window's costs view (Ctrl+G) draws it: a bar of
                         actual cost per operation, the amortized cost as a line, the
                         potential shaded, the running sums below and the kind's bound
                         for reference; prints nothing. FILE is written as render
                         writes it; any other name is a bad line
)"));
  return texts::arg(
      text + costsText,
      {words, outcomes.outcomeText(Outcome::Ready), outcomes.outcomeText(Outcome::InvalidNumber),
       outcomes.outcomeText(Outcome::KeyAdded), outcomes.outcomeText(Outcome::KeyNotFound),
       outcomes.outcomeText(Outcome::NoKeySelected)});
}

}  // namespace heapdemo
