/*
 * Writes and reads the comment line that states a script's version, and words the message for a
 * command that needs a later one. The reader takes words off the front one by one, so spacing is
 * free. Both functions spell out the same words, so they must change together.
 */
#include "script/script_version.h"

#include <array>
#include <cstddef>

#include "heaps/translate_marker.h"
#include "texts/catalog.h"

namespace heapdemo {

namespace {

// Nine digits reach at most 999999999, which fits 32 bits, so the sum in scriptVersionOf can't
// wrap.
constexpr std::size_t kMostVersionDigits = 9;

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The next blank-separated word of rest, taken off its front; empty at the end.
std::string_view nextWord(std::string_view& rest) {
  std::size_t i = 0;
  while (i < rest.size() && isBlank(rest[i])) ++i;
  std::size_t end = i;
  while (end < rest.size() && !isBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(i, end - i);
  rest.remove_prefix(end);
  return word;
}

}  // namespace

std::string scriptVersionComment() {
  return "# heapdemo script " + std::to_string(kScriptVersion);
}

std::optional<std::uint32_t> scriptVersionOf(std::string_view line) {
  // A carriage return is no blank to nextWord; left on, it would stick to the number and fail the
  // digit check.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  static constexpr std::array<std::string_view, 3> kWords = {"#", "heapdemo", "script"};
  for (const std::string_view expected : kWords)
    if (nextWord(line) != expected) return std::nullopt;
  const std::string_view number = nextWord(line);
  // The last nextWord must come back empty: "script 2 x" gives no version.
  if (number.empty() || number.size() > kMostVersionDigits || !nextWord(line).empty())
    return std::nullopt;
  std::uint32_t version = 0;
  for (const char c : number) {
    if (c < '0' || c > '9') return std::nullopt;
    version = version * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return version;
}

std::string laterVersionMessage(Language language, std::string_view quotedCommand,
                                std::uint32_t version) {
  return texts::arg(
      texts::translate(language, "ScriptRunner",
                       QT_TRANSLATE_NOOP("ScriptRunner",
                                         "command %1 needs script version %2; this program "
                                         "reads version %3")),
      {quotedCommand, std::to_string(version), std::to_string(kScriptVersion)});
}

}  // namespace heapdemo
