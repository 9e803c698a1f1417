#pragma once

#include <optional>
#include <string_view>

namespace heapdemo {

// The languages of the interface; Russian is the default.
enum class Language { Russian, English };

// "ru" or "en" in any case; none for anything else.
std::optional<Language> languageFromCode(std::string_view code);

// The two-letter code: "ru" or "en".
std::string_view languageCode(Language language);

// Where the language comes from, first match wins: the --lang option, the HEAPDEMO_LANG
// variable, a saved choice, Russian. Each may be absent (empty). A value that names no
// language is an error for the option; for the others it is passed over, and badVariable
// (when given) is set so that the caller can say so.
struct LanguageChoice {
  std::optional<Language> language;  // none: the option named no language
  bool badVariable = false;
};
LanguageChoice chooseLanguage(std::optional<std::string_view> option,
                              std::optional<std::string_view> variable,
                              std::optional<std::string_view> saved = std::nullopt);

}  // namespace heapdemo
