/*
 * Converts between the typed form of an element and its key with an ordinal among equal keys: 7
 * means the first element with key 7, and 7#2 the second. A list is split at blanks and commas,
 * and its items go through the same parser as a single name. The first bad item ends the list and
 * drops the names read before it.
 */
#include "exercise/action_name.h"

#include <charconv>

namespace heapdemo {

namespace {

template <class Number>
std::optional<Number> plainNumber(std::string_view digits) {
  // The first character must be a digit, the number must fit, and nothing may follow it, so "-3",
  // "12x" and an overflowing number all give none.
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  Number value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string ActionName::text() const {
  std::string out = std::to_string(key);
  if (nth != 1) out += '#' + std::to_string(nth);
  return out;
}

std::optional<ActionName> ActionName::read(std::string_view word) {
  const std::size_t hash = word.find('#');
  const auto key = plainNumber<Key>(word.substr(0, hash));
  if (!key) return std::nullopt;
  if (hash == std::string_view::npos) return ActionName{*key, 1};
  const auto nth = plainNumber<std::uint32_t>(word.substr(hash + 1));
  // Ordinals count from 1, so 7#0 is refused.
  if (!nth || *nth == 0) return std::nullopt;
  return ActionName{*key, *nth};
}

ActionName::List ActionName::readList(std::string_view text) {
  List list;
  std::size_t at = 0;
  const auto separator = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',';
  };
  while (at < text.size()) {
    while (at < text.size() && separator(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !separator(text[end])) ++end;
    // Only separators were left, as after the 5 in "5, ".
    if (end == at) break;
    const std::string_view item = text.substr(at, end - at);
    const auto name = read(item);
    if (!name) {
      list.names.clear();
      list.badItem = std::string(item);
      return list;
    }
    list.names.push_back(*name);
    at = end;
  }
  return list;
}

}  // namespace heapdemo
