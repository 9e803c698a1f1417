/*
 * Maps language codes to Language values and back, and settles the interface language from up to
 * three optional sources.
 */
#include "texts/language.h"

namespace heapdemo {

namespace {

// Folds only a, and only A to Z, so b must already be in lower case: "RU" matches "ru", but "ru"
// would not match "RU".
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (c != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Language> languageFromCode(std::string_view code) {
  if (equalsIgnoringCase(code, "ru")) return Language::Russian;
  if (equalsIgnoringCase(code, "en")) return Language::English;
  return std::nullopt;
}

std::string_view languageCode(Language language) {
  return language == Language::English ? "en" : "ru";
}

LanguageChoice chooseLanguage(std::optional<std::string_view> option,
                              std::optional<std::string_view> variable,
                              std::optional<std::string_view> saved) {
  LanguageChoice choice;
  if (option) {
    choice.language = languageFromCode(*option);
    return choice;
  }
  // An empty variable counts as absent and leaves badVariable false. With variable "de" and saved
  // "en" the result is English with badVariable true.
  if (variable && !variable->empty()) {
    if (const auto language = languageFromCode(*variable)) {
      choice.language = language;
      return choice;
    }
    choice.badVariable = true;
  }
  if (saved) {
    if (const auto language = languageFromCode(*saved)) {
      choice.language = language;
      return choice;
    }
  }
  choice.language = Language::Russian;
  return choice;
}

}  // namespace heapdemo
