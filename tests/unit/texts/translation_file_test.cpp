// The hand-kept translation files against the program's texts: every text the code asks for
// has its Russian, every Russian message is complete, keeps its placeholders and doubles no
// word ("степень 2) степень" reads as a slip).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

namespace heapdemo::testing {
namespace {

struct Message {
  QString context;
  QString source;
  QStringList forms;  // one translation, or the plural forms
  bool numerus = false;
  bool unfinished = false;
};

std::vector<Message> readTs(const QString& name) {
  QFile file(QStringLiteral(HEAPDEMO_SOURCE_DIR "/res/translations/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Message> out;
  QString context;
  Message m;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      m = Message{context, QString(), QStringList(),
                  xml.attributes().value("numerus") == QLatin1String("yes"), false};
      out.push_back(m);
    } else if (name == QLatin1String("source")) {
      out.back().source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      out.back().unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
      if (!out.back().numerus) out.back().forms << xml.readElementText();
    } else if (name == QLatin1String("numerusform")) {
      out.back().forms << xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
  return out;
}

QSet<QString> placeholders(const QString& text) {
  static const QRegularExpression mark(QStringLiteral("%[1-9n]"));
  QSet<QString> out;
  for (const QRegularExpressionMatch& m : mark.globalMatch(text)) out << m.captured(0);
  return out;
}

// A word repeated across nothing but blanks, brackets, numbers and placeholders. Words in
// capitals are the usage text's metavariables ("add KEY KEY ...").
QStringList doubledWords(const QString& text) {
  static const QRegularExpression twice(
      QStringLiteral("(?<![\\w-])(\\p{L}+)((?:\\s|\\(|\\)|%n|%\\d|\\d)+)\\1(?![\\w-])"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  QStringList out;
  for (const QRegularExpressionMatch& m : twice.globalMatch(text)) {
    if (m.captured(1) == m.captured(1).toUpper()) continue;
    if (m.captured(2).contains(QRegularExpression(QStringLiteral("\\s")))) out << m.captured(0);
  }
  return out;
}

TEST(TranslationFile, EveryRussianMessageIsCompleteAndKeepsItsPlaceholders) {
  const std::vector<Message> messages = readTs(QStringLiteral("heapdemo_ru.ts"));
  ASSERT_FALSE(messages.empty());
  for (const Message& m : messages) {
    const std::string where = m.context.toStdString() + ": " + m.source.toStdString();
    EXPECT_FALSE(m.unfinished) << where;
    // Russian has three plural forms: 1 операция, 2 операции, 5 операций.
    ASSERT_EQ(m.forms.size(), m.numerus ? 3 : 1) << where;
    for (const QString& form : m.forms) {
      EXPECT_FALSE(form.trimmed().isEmpty()) << where;
      EXPECT_EQ(placeholders(form), placeholders(m.source)) << where << " → " << form.toStdString();
    }
  }
}

TEST(TranslationFile, EnglishPluralsHaveTheirTwoForms) {
  for (const Message& m : readTs(QStringLiteral("heapdemo_en.ts"))) {
    const std::string where = m.context.toStdString() + ": " + m.source.toStdString();
    ASSERT_TRUE(m.numerus) << where << ": English needs only its plurals";
    ASSERT_EQ(m.forms.size(), 2) << where;
    for (const QString& form : m.forms) EXPECT_EQ(placeholders(form), placeholders(m.source));
  }
}

// "The 4 operation(s)" is how a text without its plural forms reads.
TEST(TranslationFile, CountedTextsTakeTheirPluralForms) {
  const char* intro =
      "This tab's history: %n operation(s) that every kind offers, each kind running them on a "
      "fresh heap.";
  QTranslator english, russian;
  ASSERT_TRUE(english.load(QStringLiteral(":/i18n/heapdemo_en.qm")));
  ASSERT_TRUE(russian.load(QStringLiteral(":/i18n/heapdemo_ru.qm")));
  const auto say = [&](const QTranslator& t, int n) {
    return t.translate("heapdemo::CompareDialog", intro, nullptr, n)
        .replace(QStringLiteral("%n"), QString::number(n));
  };
  EXPECT_TRUE(say(english, 1).startsWith("This tab's history: 1 operation that"))
      << say(english, 1).toStdString();
  EXPECT_TRUE(say(english, 4).startsWith("This tab's history: 4 operations that"));
  EXPECT_TRUE(say(russian, 1).startsWith(QString::fromUtf8("История вкладки: 1 операция,")));
  EXPECT_TRUE(say(russian, 3).startsWith(QString::fromUtf8("История вкладки: 3 операции,")));
  EXPECT_TRUE(say(russian, 11).startsWith(QString::fromUtf8("История вкладки: 11 операций,")));
  EXPECT_TRUE(say(russian, 21).startsWith(QString::fromUtf8("История вкладки: 21 операция,")));
}

TEST(TranslationFile, NoWordIsDoubled) {
  for (const QString& name : {QStringLiteral("heapdemo_ru.ts"), QStringLiteral("heapdemo_en.ts")}) {
    for (const Message& m : readTs(name)) {
      const QStringList texts = QStringList(m.forms) << m.source;
      for (const QString& text : texts)
        EXPECT_TRUE(doubledWords(text).isEmpty())
            << name.toStdString() << ": " << doubledWords(text).join(" | ").toStdString();
    }
  }
}

TEST(TranslationFile, TheDoubledWordCheckSeesASlip) {
  EXPECT_EQ(doubledWords(QStringLiteral("У переноса %1 (степень %2) степень меньше")),
            QStringList{QStringLiteral("степень %2) степень")});
  EXPECT_TRUE(doubledWords(QStringLiteral("count ← count + 1; hole ← count")).isEmpty());
  EXPECT_TRUE(doubledWords(QStringLiteral("add KEY KEY ...")).isEmpty());
}

// The string literals of a C++ source that follow one of the calls, adjacent literals joined.
struct CodeText {
  QString call;
  QString context;  // from the call's first argument, when it names one
  QString text;
};

QString readLiteral(const QString& code, qsizetype& i) {
  QString out;
  for (;;) {
    while (i < code.size() && code[i].isSpace()) ++i;
    if (i >= code.size() || code[i] != '"') return out;
    for (++i; i < code.size() && code[i] != '"'; ++i) {
      if (code[i] == '\\' && i + 1 < code.size()) {
        ++i;
        out += code[i] == 'n' ? QChar('\n') : code[i];
      } else {
        out += code[i];
      }
    }
    ++i;
  }
}

std::vector<CodeText> codeTexts(const QString& code) {
  static const QRegularExpression call(QStringLiteral(
      "(?<![\\w.>])(tr|QT_TR_NOOP|QT_TRANSLATE_NOOP|steps|code|Translations::text)\\("));
  std::vector<CodeText> out;
  for (const QRegularExpressionMatch& m : call.globalMatch(code)) {
    qsizetype i = m.capturedEnd();
    CodeText t{m.captured(1), QString(), readLiteral(code, i)};
    const bool named = t.call == "QT_TRANSLATE_NOOP" || t.call == "Translations::text";
    if (named) {
      while (i < code.size() && code[i].isSpace()) ++i;
      if (i >= code.size() || code[i] != ',') continue;  // a context held in a variable
      ++i;
      t.context = t.text;
      t.text = readLiteral(code, i);
    }
    if (!t.text.isEmpty()) out.push_back(t);
  }
  return out;
}

// Every text the window, the handouts and the shared words ask for stands in the Russian file,
// in the context it is asked in; else the Russian window shows it in English.
TEST(TranslationFile, EveryTextTheCodeAsksForHasItsRussian) {
  std::map<QString, QSet<QString>> known;
  for (const Message& m : readTs(QStringLiteral("heapdemo_ru.ts"))) known[m.context] << m.source;
  const QString root = QStringLiteral(HEAPDEMO_SOURCE_DIR "/src/");
  static const QRegularExpression shortcut(QStringLiteral("^(?:(?:Ctrl|Alt|Shift|Meta)\\+)+.+$"));
  int seen = 0;
  for (const QString folder : {"ui", "render", "texts", "cli"}) {
    QDirIterator files(root + folder, {QStringLiteral("*.cpp")}, QDir::Files);
    while (files.hasNext()) {
      const QString path = files.next();
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
      const QString code = QString::fromUtf8(file.readAll());
      // tr() speaks in its class's context, which the file is named after.
      QString cls;
      for (const QString& part : QFileInfo(path).baseName().split('_'))
        cls += part.left(1).toUpper() + part.mid(1);
      for (const CodeText& t : codeTexts(code)) {
        // A shortcut reads the same in both languages; a missing entry changes nothing.
        if (shortcut.match(t.text).hasMatch()) continue;
        QStringList contexts;
        if (t.call == "steps")
          contexts = {"Steps"};
        else if (t.call == "code")
          contexts = {"Pseudocode"};
        else if (!t.context.isEmpty())
          contexts = {t.context};
        else
          contexts = {"heapdemo::" + cls, cls};
        bool found = false;
        for (const QString& c : contexts) found = found || known[c].contains(t.text);
        EXPECT_TRUE(found) << QFileInfo(path).fileName().toStdString() << ": "
                           << contexts.join(" or ").toStdString() << ": \"" << t.text.toStdString()
                           << '"';
        ++seen;
      }
    }
  }
  // The scan found the program's texts at all.
  EXPECT_GT(seen, 100);
}

}  // namespace
}  // namespace heapdemo::testing
