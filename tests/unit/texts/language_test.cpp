// Where the language comes from: the option, the variable, a saved choice, Russian.
#include "texts/language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace heapdemo::testing {
namespace {

using Words = std::optional<std::string_view>;

struct ChoiceCase {
  std::string name;
  // These views point into string literals, which last for the whole run, so GoogleTest may copy
  // and keep the cases.
  Words option;
  Words variable;
  Words saved;
  // Empty when an option is given but names no language: a bad option ends the search, even with a
  // good variable behind it.
  std::optional<Language> language;
  // True only for a variable that has text but names no language; an empty one counts as unset.
  bool badVariable;
};

class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoiceTest, FirstSourceThatNamesALanguageWins) {
  const ChoiceCase& c = GetParam();
  const LanguageChoice choice = chooseLanguage(c.option, c.variable, c.saved);
  EXPECT_EQ(choice.language, c.language);
  EXPECT_EQ(choice.badVariable, c.badVariable);
}

constexpr auto ru = Language::Russian;
constexpr auto en = Language::English;

// {} is a source that is absent, "" one that is present but empty. For the option the difference
// decides the result: absent moves on to the variable, empty yields no language.
// "BadVariableIsPassedOver" skips "fr", takes the saved "en" and still reports the bad variable.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    ::testing::Values(ChoiceCase{"Nothing", {}, {}, {}, ru, false},
                      ChoiceCase{"Option", "en", "ru", "ru", en, false},
                      ChoiceCase{"OptionAnyCase", "EN", {}, {}, en, false},
                      ChoiceCase{"BadOption", "english", "en", {}, std::nullopt, false},
                      ChoiceCase{"EmptyOption", "", {}, {}, std::nullopt, false},
                      ChoiceCase{"Variable", {}, "en", "ru", en, false},
                      ChoiceCase{"EmptyVariableIsUnset", {}, "", "en", en, false},
                      ChoiceCase{"BadVariableIsPassedOver", {}, "fr", "en", en, true},
                      ChoiceCase{"BadVariableAlone", {}, "fr", {}, ru, true},
                      ChoiceCase{"Saved", {}, {}, "en", en, false},
                      ChoiceCase{"BadSavedIsPassedOver", {}, {}, "xx", ru, false}),
    [](const auto& info) { return info.param.name; });

TEST(LanguageCode, RoundTrips) {
  for (const Language language : {ru, en})
    EXPECT_EQ(languageFromCode(languageCode(language)), language);
  // The whole code has to match, so a longer word that starts like a language is refused.
  EXPECT_EQ(languageFromCode("rus"), std::nullopt);
  EXPECT_EQ(languageFromCode(""), std::nullopt);
}

}  // namespace
}  // namespace heapdemo::testing
