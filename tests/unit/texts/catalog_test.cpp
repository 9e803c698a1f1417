// The plain catalog says what the Qt build says, in both languages and byte for byte: the
// texts come from the same translation files, the placeholders fill as QString::arg fills
// them, and counted texts take Qt's plural forms.
#include <gtest/gtest.h>

#include "heaps/kinds/dary/dary_pseudocode.h"

#include <string>

#include "texts/catalog.h"
#include "texts/core_words.h"
#include "texts/step_sentences.h"

namespace heapdemo::testing {
namespace {

using texts::arg;
using texts::translate;

TEST(Catalog, StatusTextsInBothLanguages) {
  struct Case {
    Outcome outcome;
    HeapDemo::Detail detail;
    const char* russian;
    const char* english;
  };
  // Only the KeysFilled row uses this detail, and its text shows both numbers.
  HeapDemo::Detail filled;
  filled.count = 20;
  filled.seed = 7;
  HeapDemo::Detail bad;
  bad.item = "x%2";  // filled in once: its own %2 stays as typed
  // Ready and HeapEmpty carry no values, so a default detail is enough for them. The quotation
  // marks around a bad item belong to each language's text, not to the item.
  const Case cases[] = {
      {Outcome::Ready, {}, "Готов к работе", "Ready"},
      {Outcome::HeapEmpty, {}, "Куча пуста!", "Heap is empty!"},
      {Outcome::KeysFilled, filled, "Случайных ключей добавлено: 20, зерно 7",
       "Random keys added: 20, seed 7"},
      {Outcome::BadListItem, bad, "Неверное число в списке: «x%2»; ключи не добавлены",
       "Invalid number in the list: \"x%2\"; no key added"},
  };
  // Each expectation builds its own CoreWords, so the language comes from the constructor and
  // nothing carries over between rows.
  for (const Case& c : cases) {
    EXPECT_EQ(texts::CoreWords(Language::Russian).outcomeText(c.outcome, c.detail), c.russian);
    EXPECT_EQ(texts::CoreWords(Language::English).outcomeText(c.outcome, c.detail), c.english);
  }
  // The two names differ in form: the display name is a plural for a group of heaps, the heap name
  // reads inside a sentence and brings its article.
  EXPECT_EQ(texts::CoreWords(Language::Russian).kindDisplayName(HeapKind::Binomial),
            "Биномиальные");
  EXPECT_EQ(texts::CoreWords(Language::English).kindHeapName(HeapKind::Dary), "the d-ary heap");
}

TEST(Catalog, StepWordsInBothLanguages) {
  const texts::StepSentences russian(Language::Russian);
  const texts::StepSentences english(Language::English);
  // Only the key is set, yet the titles below say "Add 5", so they also rely on Add being the
  // record's default operation.
  OperationRecord add;
  add.key = 5;
  EXPECT_EQ(russian.stepsTitle(HeapKind::Binary, add), "Бинарная куча: добавить 5");
  EXPECT_EQ(english.stepsTitle(HeapKind::Binary, add), "Binary heap: Add 5");
  EXPECT_EQ(russian.stepOfText(3, 12), "шаг 3 из 12");
  // Links and table rebuilds stay at their defaults and must still be printed, as 0.
  StepCounters counters;
  counters.comparisons = 3;
  counters.moves = 2;
  EXPECT_EQ(russian.countersText(counters),
            "сравнений 3 · перемещений 2 · связываний 0 · перестроек таблицы 0");
  EXPECT_EQ(english.countersText(counters), "comparisons 3 · moves 2 · links 0 · table rebuilds 0");
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(russian.pseudocode(dary_pseudocode::kFindMin),
            (texts::Lines{"если count = 0: куча пуста", "наименьший ключ — a[1]"}));
  EXPECT_EQ(english.pseudocode(dary_pseudocode::kFindMin),
            (texts::Lines{"if count = 0: the heap is empty", "the least key is a[1]"}));
}

TEST(Catalog, UnknownTextsAndLanguagesFallBackToTheSource) {
  // The three lookups separate the two ways to miss: an unknown text in a real context, then a
  // known text in an unknown context. The last one finds the same "Ready" once its context is
  // right.
  EXPECT_EQ(translate(Language::Russian, "Steps", "no such text"), "no such text");
  EXPECT_EQ(translate(Language::Russian, "NoSuchContext", "Ready"), "Ready");
  EXPECT_EQ(translate(Language::Russian, "Outcome", "Ready"), "Готов к работе");
}

TEST(Catalog, CountedTextsTakeQtsPluralForms) {
  // This is the lookup key, "key(s)" included. translate fills only %n, so %1 is still there in
  // the expected texts, left for arg.
  const char* title = "%1, %n key(s)";
  // Russian goes by the last digits: 1 and 21 take "ключ", 3 and 24 take "ключа", while 11 and 112
  // end in 11 to 14 and take "ключей". English uses the singular for 1 alone, so 0 takes "keys".
  const struct {
    Language language;
    int n;
    const char* expected;
  } cases[] = {
      {Language::English, 1, "%1, 1 key"},     {Language::English, 0, "%1, 0 keys"},
      {Language::English, 4, "%1, 4 keys"},    {Language::Russian, 1, "%1, 1 ключ"},
      {Language::Russian, 3, "%1, 3 ключа"},   {Language::Russian, 11, "%1, 11 ключей"},
      {Language::Russian, 21, "%1, 21 ключ"},  {Language::Russian, 112, "%1, 112 ключей"},
      {Language::Russian, 24, "%1, 24 ключа"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(translate(c.language, "PictureFile", title, c.n), c.expected) << c.n;
}

TEST(Catalog, PlaceholdersFillAsQStringArgFillsThem) {
  // Arguments go to the distinct numbers found in the pattern, in rising order, and not by the
  // number itself. In "%12 and %1" the numbers are 1 and 12, so "a" fills %1 and "b" fills %12,
  // giving "b and a". A number that repeats gets the same argument each time.
  const struct {
    const char* pattern;
    std::initializer_list<std::string_view> args;
    const char* expected;
  } cases[] = {
      {"%1 and %2", {"a", "b"}, "a and b"},
      {"%2 becomes a child of %1.", {"5", "7"}, "7 becomes a child of 5."},
      {"degree %1, entry %1", {"3"}, "degree 3, entry 3"},
      {"%1 of %2", {"x"}, "x of %2"},          // beyond the arguments: left as it is
      {"%3 then %7", {"a", "b"}, "a then b"},  // the lowest number takes the first
      {"%1", {"%2"}, "%2"},                    // one pass: a filled-in text is not searched again
      {"100% sure, %1", {"a"}, "100% sure, a"},
      {"%12 and %1", {"a", "b"}, "b and a"},  // two digits make one number
      {"trailing %", {"a"}, "trailing %"},
  };
  for (const auto& c : cases) EXPECT_EQ(arg(c.pattern, c.args), c.expected) << c.pattern;
}

}  // namespace
}  // namespace heapdemo::testing
