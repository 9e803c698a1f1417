#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/language.h"

// The program's texts in plain C++, from the same translation files Qt Linguist edits and
// Qt's translator reads, so that every front end, with Qt or without, says the same words.
namespace heapdemo::texts {

// The text for source in context in the language: the source text itself in English (or
// its English plural form), the Russian from the translation file; the source text when the
// file has none. With n >= 0 the plural form for n is chosen and %n replaced by n, as Qt's
// translator does. Cost: a binary search over the messages, O(log m) comparisons.
std::string translate(Language language, std::string_view context, std::string_view source,
                      int n = -1);

// The pattern with its placeholders %1 … %99 filled as QString::arg with several arguments
// fills them: the lowest number present takes the first argument, the next the second, and
// so on, in one pass (a filled-in text is not searched again); placeholders beyond the
// arguments stay as they are. Cost: linear in the pattern and the arguments.
std::string arg(std::string_view pattern, std::initializer_list<std::string_view> args);

// A translated text waiting for its arguments, so that the words read as with QString:
// phrase.arg(a, b) fills %1 and %2 at once.
class Phrase {
 public:
  explicit Phrase(std::string text) : text_(std::move(text)) {}

  template <typename... Args>
  Phrase arg(const Args&... args) const {
    return Phrase(texts::arg(text_, {std::string_view(args)...}));
  }
  // Numbers in decimal, as QString::number writes them.
  Phrase arg(std::uint64_t value) const { return arg(std::to_string(value)); }
  Phrase arg(std::int64_t value) const { return arg(std::to_string(value)); }
  Phrase arg(int value) const { return arg(std::to_string(value)); }
  Phrase arg(unsigned value) const { return arg(std::to_string(value)); }

  const std::string& str() const& { return text_; }
  std::string str() && { return std::move(text_); }
  operator std::string() const& { return text_; }
  operator std::string() && { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace heapdemo::texts
