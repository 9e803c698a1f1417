// The pseudocode reads as one language: its variables keep their Latin names in Russian, as
// the Russian editions of the algorithm textbooks keep them, and every other word is Russian.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <string>

#include "test_support/every_pseudocode.h"
#include "texts/step_words.h"
#include "texts/translations.h"

namespace heapdemo::testing {
namespace {

// The pseudocode's variables and the functions it calls, the same in both languages: the
// array a with its count, the hole and the key held for it, the child compared, the result
// and the last key of a delete-min, the position pos (δ is the amount), the parent and rank
// functions with their left and right children, the least root found so far, the roots m and
// N, the carry c, the nodes x, y, z and r, and the minimum pointer min.
const QSet<QString>& identifiers() {
  static const QSet<QString> names = {"a",   "count",  "hole", "key",  "child", "result", "last",
                                      "pos", "parent", "rank", "left", "right", "least",  "m",
                                      "N",   "c",      "x",    "y",    "z",     "r",      "min"};
  return names;
}

QStringList allLines(Language language) {
  Translations texts(language);
  QStringList out;
  for (const Pseudocode* code : everyPseudocode()) out += pseudocode(*code);
  return out;
}

// The names a line uses as code: assigned (the owner for "x's key ←"), indexing or indexed,
// and the arguments of a call.
QStringList codeNames(const QString& line) {
  static const QRegularExpression assigned(
      QStringLiteral("(?:(\\p{L}+)'s\\s+)?(\\p{L}+)(?:\\[[^\\]]*\\])?\\s*←"));
  static const QRegularExpression indexed(QStringLiteral("(\\p{L}+)\\[([^\\]]*)\\]"));
  static const QRegularExpression called(QStringLiteral("(\\p{L}+)\\(([^)]*)\\)"));
  static const QRegularExpression word(QStringLiteral("\\p{L}+"));
  QStringList names;
  for (const QRegularExpressionMatch& m : assigned.globalMatch(line))
    names << (m.hasCaptured(1) && !m.captured(1).isEmpty() ? m.captured(1) : m.captured(2));
  for (const QRegularExpression* form : {&indexed, &called}) {
    for (const QRegularExpressionMatch& m : form->globalMatch(line)) {
      names << m.captured(1);
      for (const QRegularExpressionMatch& w : word.globalMatch(m.captured(2)))
        names << w.captured(0);
    }
  }
  return names;
}

QSet<QString> words(const QString& line) {
  static const QRegularExpression word(QStringLiteral("\\p{L}+"));
  QSet<QString> out;
  for (const QRegularExpressionMatch& m : word.globalMatch(line)) out << m.captured(0);
  return out;
}

TEST(PseudocodeWords, EveryNameUsedAsCodeIsAVariableInBothLanguages) {
  for (const Language language : {Language::English, Language::Russian}) {
    for (const QString& line : allLines(language)) {
      for (const QString& name : codeNames(line))
        EXPECT_TRUE(identifiers().contains(name))
            << name.toStdString() << " in \"" << line.toStdString() << '"';
    }
  }
}

TEST(PseudocodeWords, RussianLinesUseNoOtherLatinWord) {
  static const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
  for (const QString& line : allLines(Language::Russian)) {
    for (const QRegularExpressionMatch& m : latin.globalMatch(line))
      EXPECT_TRUE(identifiers().contains(m.captured(0)))
          << m.captured(0).toStdString() << " in \"" << line.toStdString() << '"';
  }
}

// A variable translated on one line and kept on another would read as two things.
TEST(PseudocodeWords, RussianLinesKeepTheEnglishLinesVariables) {
  const QStringList english = allLines(Language::English);
  const QStringList russian = allLines(Language::Russian);
  ASSERT_EQ(english.size(), russian.size());
  for (qsizetype i = 0; i < english.size(); ++i) {
    const QSet<QString> present = words(russian[i]);
    for (const QString& name : codeNames(english[i]))
      EXPECT_TRUE(present.contains(name))
          << name.toStdString() << " of \"" << english[i].toStdString() << "\" is missing in \""
          << russian[i].toStdString() << '"';
  }
}

// A line the Russian file leaves out would show in English in the Russian window.
TEST(PseudocodeWords, EveryLineHasItsRussian) {
  QTranslator russian;
  ASSERT_TRUE(russian.load(QStringLiteral(":/i18n/heapdemo_ru.qm")));
  for (const QString& line : allLines(Language::English)) {
    const QByteArray source = line.toUtf8();
    EXPECT_FALSE(russian.translate("Pseudocode", source.constData()).isEmpty())
        << source.constData();
  }
}

}  // namespace
}  // namespace heapdemo::testing
