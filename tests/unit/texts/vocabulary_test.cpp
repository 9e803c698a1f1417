// The shared words in both languages, read through the translation files built into the
// program, with no application object, as heapdemo-cli reads them.
#include "texts/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "texts/step_words.h"
#include "texts/translations.h"

namespace heapdemo::testing {
namespace {

// Expected texts are UTF-8 strings, the encoding QString::toStdString produces, so the two compare
// byte for byte.
struct OutcomeWords {
  Outcome outcome;
  std::string russian;
  std::string english;
};

class OutcomeTextTest : public ::testing::TestWithParam<OutcomeWords> {};

TEST_P(OutcomeTextTest, IsTheStatusBarsTextInEachLanguage) {
  {
    // outcomeText takes no language; it speaks the one of the living Translations object. The
    // braces end the Russian object before the English one is built.
    Translations texts(Language::Russian);
    EXPECT_EQ(outcomeText(GetParam().outcome).toStdString(), GetParam().russian);
  }
  Translations texts(Language::English);
  EXPECT_EQ(outcomeText(GetParam().outcome).toStdString(), GetParam().english);
}

// The texts hold blanks and marks that a test name may not contain, so the names come from the row
// index, outcome0 to outcome13. A row inserted in the middle renames the tests after it.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeTextTest,
    ::testing::Values(OutcomeWords{Outcome::Ready, "Готов к работе", "Ready"},
                      OutcomeWords{Outcome::KeyAdded, "Ключ добавлен", "Key added"},
                      OutcomeWords{Outcome::KeyFound, "Ключ найден", "Key found"},
                      OutcomeWords{Outcome::KeyDeleted, "Ключ удалён", "Key deleted"},
                      OutcomeWords{Outcome::HeapEmpty, "Куча пуста!", "Heap is empty!"},
                      OutcomeWords{Outcome::KeyChanged, "Ключ изменён", "Key changed"},
                      OutcomeWords{Outcome::KeyNotFound, "Ключ не найден!", "Key not found!"},
                      OutcomeWords{Outcome::InvalidNumber, "Неверное число", "Invalid number"},
                      OutcomeWords{Outcome::FillCancelled, "Заполнение отменено", "Fill cancelled"},
                      OutcomeWords{Outcome::HeapCleared, "Куча очищена", "Heap cleared"},
                      OutcomeWords{Outcome::Undone, "Действие отменено", "Undone"},
                      OutcomeWords{Outcome::Redone, "Действие повторено", "Redone"},
                      OutcomeWords{Outcome::NothingToUndo, "Нечего отменять", "Nothing to undo"},
                      OutcomeWords{Outcome::NothingToRedo, "Нечего повторять", "Nothing to redo"}),
    [](const auto& info) { return "outcome" + std::to_string(info.index); });

// The texts that name what a list or a fill did.
TEST(OutcomeDetails, CountsSeedsAndItemsAreFilledIn) {
  // One detail serves three outcomes, and each text takes only its own fields: KeysAdded the
  // count, KeysFilled the count and seed, BadListItem the item.
  HeapDemo::Detail detail;
  detail.count = 30;
  detail.seed = 12345;
  detail.item = "abc";
  {
    Translations texts(Language::Russian);
    EXPECT_EQ(outcomeText(Outcome::KeysAdded, detail).toStdString(), "Ключей добавлено: 30");
    EXPECT_EQ(outcomeText(Outcome::KeysFilled, detail).toStdString(),
              "Случайных ключей добавлено: 30, зерно 12345");
    EXPECT_EQ(outcomeText(Outcome::BadListItem, detail).toStdString(),
              "Неверное число в списке: «abc»; ключи не добавлены");
  }
  Translations texts(Language::English);
  EXPECT_EQ(outcomeText(Outcome::KeysAdded, detail).toStdString(), "Keys added: 30");
  EXPECT_EQ(outcomeText(Outcome::KeysFilled, detail).toStdString(),
            "Random keys added: 30, seed 12345");
  EXPECT_EQ(outcomeText(Outcome::BadListItem, detail).toStdString(),
            "Invalid number in the list: \"abc\"; no key added");
}

// The texts of the kinds of the first eight ids, by id.
TEST(KindNames, TabTextsAndTooltipsInEachLanguage) {
  // Both tables run parallel to heapKinds(): entry i belongs to the kind at position i, so
  // reordering the kinds means reordering these as well.
  const std::string russianTabs[] = {
      "Бинарные",          "d-кучи", "Биномиальные", "Фибоначчи",
      "Ленивые Фибоначчи", "Парные", "Косые",        "Левосторонние"};
  const std::string russianTips[] = {
      "Бинарные кучи",          "d-кучи",      "Биномиальные кучи", "Кучи Фибоначчи",
      "Ленивые кучи Фибоначчи", "Парные кучи", "Косые кучи",        "Левосторонние кучи"};
  // Stops the test before the loop could index past the end of heapKinds(). Kinds appended after
  // the first eight pass without a change to the tables.
  ASSERT_GE(heapKinds().size(), std::size(russianTabs));
  {
    Translations texts(Language::Russian);
    for (std::size_t i = 0; i < std::size(russianTabs); ++i) {
      const HeapKind kind = heapKinds()[i].kind;
      EXPECT_EQ(kindDisplayName(kind).toStdString(), russianTabs[i]);
      EXPECT_EQ(kindLongName(kind).toStdString(), russianTips[i]);
    }
  }
  Translations texts(Language::English);
  // English needs no table here: the expected names come from the kind's own entry, so this loop
  // covers every kind, not just the first eight.
  for (const HeapKindInfo& info : heapKinds()) {
    EXPECT_EQ(kindDisplayName(info.kind).toStdString(), std::string(info.displayName));
    EXPECT_EQ(kindHeapName(info.kind).toStdString(), std::string(info.heapName));
  }
}

// Every kind's names have a Russian text, and scripts accept its tab text as a word.
TEST(KindNames, EveryKindIsTranslatedAndItsRussianTabTextIsItsAlias) {
  Translations texts(Language::Russian);
  for (const HeapKindInfo& info : heapKinds()) {
    // Adds the kind's word to each failure inside the loop, where the line alone would not tell
    // which kind failed.
    SCOPED_TRACE(std::string(info.word));
    const std::string tab = kindDisplayName(info.kind).toStdString();
    // A text with no translation falls back to its English source, so being equal to the English
    // name is how a missing Russian entry shows. The same holds for the three checks that follow.
    EXPECT_NE(tab, std::string(info.displayName));
    EXPECT_NE(kindLongName(info.kind).toStdString(), std::string(info.longName));
    EXPECT_NE(kindHeapName(info.kind).toStdString(), std::string(info.heapName));
    EXPECT_NE(heapTitleName(info.kind).toStdString(), std::string(info.stepsName));
    // The alias is the Russian tab text, a blank written as a hyphen.
    std::string alias = tab;
    // "Ленивые Фибоначчи" becomes "Ленивые-Фибоначчи". Replacing single bytes works on UTF-8,
    // since no byte of a multi-byte letter equals a blank. The letter case is kept, so the alias
    // must match that too.
    std::replace(alias.begin(), alias.end(), ' ', '-');
    EXPECT_EQ(info.alias, alias);
  }
}

// A title shows one heap, named as its tab names the kind, and the operation after a colon.
TEST(KindNames, TitlesNameOneHeapAsTheTabDoes) {
  // Singular names, one heap each, in the same order by position as heapKinds(); the tab texts are
  // mostly plural.
  const std::string russian[] = {
      "Бинарная куча",          "d-куча",      "Биномиальная куча", "Куча Фибоначчи",
      "Ленивая куча Фибоначчи", "Парная куча", "Косая куча",        "Левосторонняя куча"};
  const std::string english[] = {
      "Binary heap",         "d-heap",       "Binomial heap", "Fibonacci heap",
      "Lazy Fibonacci heap", "Pairing heap", "Skew heap",     "Leftist heap"};
  ASSERT_GE(heapKinds().size(), std::size(russian));
  // The same record is used for both languages; only the living Translations object changes the
  // wording.
  OperationRecord record;
  record.operation = Operation::Add;
  record.key = 5;
  {
    Translations texts(Language::Russian);
    for (std::size_t i = 0; i < std::size(russian); ++i)
      EXPECT_EQ(heapTitleName(heapKinds()[i].kind).toStdString(), russian[i]);
    // The title is the singular heap name, a colon and the operation with its key. The kind is
    // named directly here, which also ties the fifth table entry to LazyFibonacci.
    EXPECT_EQ(stepsTitle(HeapKind::LazyFibonacci, record).toStdString(),
              "Ленивая куча Фибоначчи: добавить 5");
  }
  Translations texts(Language::English);
  for (std::size_t i = 0; i < std::size(english); ++i)
    EXPECT_EQ(heapTitleName(heapKinds()[i].kind).toStdString(), english[i]);
  // Goes past the table to every kind and holds the title name to the entry's stepsName.
  for (const HeapKindInfo& info : heapKinds())
    EXPECT_EQ(heapTitleName(info.kind).toStdString(), std::string(info.stepsName));
  EXPECT_EQ(stepsTitle(HeapKind::Binary, record).toStdString(), "Binary heap: Add 5");
}

// Instances nest like a stack: building one puts its language in force, and destroying it brings
// back the one around it. They therefore have to end in the reverse order of their creation, which
// block scope ensures here.
TEST(Translations, InnermostInstanceSpeaksAndTheOuterOneReturns) {
  // The language reported with no instance is Russian, although the texts then read in English.
  // The check needs no other instance to be alive; the other tests here keep theirs in local
  // scope.
  EXPECT_EQ(Translations::currentLanguage(), Language::Russian);
  // With no instance the source texts stand.
  EXPECT_EQ(outcomeText(Outcome::KeyAdded).toStdString(), "Key added");
  Translations russian(Language::Russian);
  EXPECT_EQ(outcomeText(Outcome::KeyAdded).toStdString(), "Ключ добавлен");
  {
    // Hides the Russian object without ending it; the closing brace destroys this one, and the
    // checks after it see Russian again.
    Translations english(Language::English);
    EXPECT_EQ(Translations::currentLanguage(), Language::English);
    EXPECT_EQ(outcomeText(Outcome::KeyAdded).toStdString(), "Key added");
  }
  EXPECT_EQ(Translations::currentLanguage(), Language::Russian);
  EXPECT_EQ(outcomeText(Outcome::KeyAdded).toStdString(), "Ключ добавлен");
  // Even with Russian in force, an unknown text comes back as it was asked for, not empty.
  EXPECT_EQ(Translations::text("Outcome", "no such text").toStdString(), "no such text");
}

}  // namespace
}  // namespace heapdemo::testing
