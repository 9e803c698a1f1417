// The language of heapdemo-cli: --lang, HEAPDEMO_LANG, Russian by default, and every text of
// a run in the chosen language.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "cli_process.h"
#include "heaps/heap_kind.h"

namespace heapdemo::testing {
namespace {

// Every outcome once, and a tab change by the English tab text.
const std::string kScript =
    "tab d-heaps\nadd 5\nfindmin\nincrease 9 1\ndecrease 1 1\ndeletemin\ndeletemin\n";
const std::string kEnglish =
    "Ready\nKey added\nKey found\nKey not found!\nKey changed\nKey deleted\nHeap is empty!\n";
const std::string kRussianAfterTab =
    "Ключ добавлен\nКлюч найден\nКлюч не найден!\nКлюч изменён\nКлюч удалён\nКуча пуста!\n";

// The help with the breaks of its wrapped lines made blanks: a line that goes on is indented
// under the commands' column.
std::string unwrapped(std::string help) {
  const std::string brokenLine = "\n" + std::string(25, ' ');
  for (std::size_t at = help.find(brokenLine); at != std::string::npos;
       at = help.find(brokenLine, at + 1))
    help.replace(at, brokenLine.size(), " ");
  return help;
}

// The tab command's kinds as the help lists them: the range of indexes in the words given,
// then every kind's word, from the table.
std::string kindList(const std::string& from, const std::string& to) {
  std::string list = from + " " + std::to_string(heapKinds().front().index()) + " " + to + " " +
                     std::to_string(heapKinds().back().index());
  for (const HeapKindInfo& info : heapKinds()) list += ", " + std::string(info.word);
  return list + ";";
}

bool hasCyrillic(const std::string& text) {
  // Cyrillic letters are U+0400 to U+04FF: lead bytes 0xD0 to 0xD3 in UTF-8.
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xD0 && byte <= 0xD3) return true;
  }
  return false;
}

using Env = std::map<std::string, std::optional<std::string>>;

struct LanguageCase {
  std::string name;
  std::vector<std::string> args;
  Env env;
  bool english;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, GivesTheStatusTextsOfTheLanguage) {
  const LanguageCase& c = GetParam();
  Env env = c.env;
  if (!env.count("HEAPDEMO_LANG")) env["HEAPDEMO_LANG"] = std::nullopt;
  // The Russian run names the tab by its word: "d-heaps" is the English tab text.
  const std::string script = c.english ? kScript : "tab dary\n" + kScript.substr(12);
  const CliResult result = runCli(c.args, script, env);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, c.english ? kEnglish : "Готов к работе\n" + kRussianAfterTab);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(
        LanguageCase{"RussianByDefault", {}, {}, false},
        LanguageCase{"OptionEnglish", {"--lang", "en"}, {}, true},
        LanguageCase{"OptionWithEquals", {"--lang=EN"}, {}, true},
        LanguageCase{"Variable", {}, {{"HEAPDEMO_LANG", "en"}}, true},
        LanguageCase{"OptionBeatsVariable", {"--lang", "ru"}, {{"HEAPDEMO_LANG", "en"}}, false},
        LanguageCase{"OptionAfterTheScript", {"-", "--lang", "en"}, {}, true}),
    [](const auto& info) { return info.param.name; });

TEST(CliLanguage, EnglishMessagesAndHelpHaveNoRussianWord) {
  const Env env{{"HEAPDEMO_LANG", std::nullopt}};
  const CliResult help = runCli({"--lang", "en", "--help"}, "", env);
  EXPECT_EQ(help.status, 0);
  EXPECT_FALSE(hasCyrillic(help.out)) << help.out;
  for (const char* words : {"\"Add key\"", "\"Decrease key value\"", "prints \"Ready\"",
                            "prints \"Key added\"", "\"Delete key\"", "print \"No key selected!\"",
                            "compare [--time] [--tab KIND] SCRIPT", "--lang", "--tab KIND"})
    EXPECT_NE(help.out.find(words), std::string::npos) << words;
  EXPECT_NE(unwrapped(help.out).find(kindList("", "to").substr(1)), std::string::npos) << help.out;

  const CliResult bad = runCli({"--lang", "en"}, "tab 1\nadd 1\nincrease\nfrob\n", env);
  EXPECT_EQ(bad.status, 2);
  EXPECT_FALSE(hasCyrillic(bad.out + bad.err)) << bad.out << bad.err;
  EXPECT_NE(bad.err.find("line 4: unknown command \"frob\""), std::string::npos) << bad.err;

  // The statuses of lists and undo and the message of a bad fill, in English as well.
  const CliResult fill = runCli({"--lang", "en"}, "add 1 2\nadd 3,x\nundo\nfill 0\n", env);
  EXPECT_EQ(fill.status, 2);
  EXPECT_EQ(fill.out,
            "Key added\nKey added\nInvalid number in the list: \"x\"; no key added\nUndone\n");
  EXPECT_NE(fill.err.find("line 4: fill needs N from 1 to 10000000, not \"0\""), std::string::npos)
      << fill.err;
}

// The help follows the language like every other text: Russian prose around the window's
// Russian captions and the commands' words, the same whichever way Russian is chosen.
TEST(CliLanguage, HelpFollowsTheLanguage) {
  const CliResult help = runCli({"--help"}, "", {{"HEAPDEMO_LANG", std::nullopt}});
  EXPECT_EQ(help.status, 0);
  for (const char* words :
       {"Использование: heapdemo-cli [ПАРАМЕТРЫ] [--] [SCRIPT]\n", "\nКоманды:\n", "\nПараметры:\n",
        "\nКод возврата: 0 — выполнено", "печатает \"Готов к работе\"\n", "\"Удалить ключ\"",
        "печатают \"Ключ не выбран!\"", "\"Добавить ключ\"", "\"Найти мин. ключ\"",
        "\"Удалить мин. ключ\"", "\"Увеличить значение ключа\" или \"Уменьшить значение ключа\";",
        "печатает \"Ключ добавлен\"", "fill N [MAX [SEED]]", "--lang LANGUAGE", "--tab KIND"})
    EXPECT_NE(help.out.find(words), std::string::npos) << words;
  EXPECT_NE(unwrapped(help.out).find("тексту вкладки: " + kindList("от", "до")), std::string::npos)
      << help.out;
  for (const char* english : {"Usage", "Commands:", "Options:", "Exit status", " the ", " or "})
    EXPECT_EQ(help.out.find(english), std::string::npos) << english;

  EXPECT_EQ(runCli({"--lang", "ru", "--help"}, "", {{"HEAPDEMO_LANG", "en"}}).out, help.out);
  EXPECT_EQ(runCli({"--help"}, "", {{"HEAPDEMO_LANG", "ru"}}).out, help.out);
  const CliResult english = runCli({"--help"}, "", {{"HEAPDEMO_LANG", "en"}});
  EXPECT_EQ(english.out, runCli({"--lang", "en", "--help"}, "").out);
  EXPECT_EQ(english.out.rfind("Usage: heapdemo-cli [OPTIONS] [--] [SCRIPT]\n", 0), 0u);
}

TEST(CliLanguage, BadLanguagesAreNamed) {
  const CliResult option = runCli({"--lang", "de"}, "add 1\n", {{"HEAPDEMO_LANG", std::nullopt}});
  EXPECT_EQ(option.status, 2);
  EXPECT_EQ(option.out, "");
  EXPECT_NE(option.err.find("неизвестный язык 'de' для --lang (ru или en)"), std::string::npos)
      << option.err;

  const CliResult missing = runCli({"--lang"}, "add 1\n", {{"HEAPDEMO_LANG", std::nullopt}});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("для --lang нужен язык"), std::string::npos) << missing.err;

  // A variable that names no language is said once, and the run goes on in Russian.
  const CliResult variable = runCli({}, "add 1\n", {{"HEAPDEMO_LANG", "klingon"}});
  EXPECT_EQ(variable.status, 0);
  EXPECT_EQ(variable.out, "Ключ добавлен\n");
  EXPECT_NE(variable.err.find("HEAPDEMO_LANG не называет язык: 'klingon'"), std::string::npos)
      << variable.err;
}

// A demonstration saved by a later version fails at the command this one does not know, in
// the run and in compare, in either language; the lines before it stand.
TEST(ScriptVersionRefusal, NamesTheLineAndBothVersions) {
  const std::string script = "# heapdemo script 2\nadd 4\nshow\nfrob 1\nshow\n";
  struct Case {
    std::vector<std::string> args;
    std::string out;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{
           {{"--lang", "en", "-"},
            "Key added\n4\n",
            "heapdemo-cli: line 4: command \"frob\" needs script version 2; this program reads "
            "version 1\n"},
           {{"--lang", "ru", "-"},
            "Ключ добавлен\n4\n",
            "heapdemo-cli: строка 4: команде \"frob\" нужна версия сценария 2; эта программа "
            "читает версию 1\n"},
           {{"--lang", "en", "compare", "-"},
            "",
            "heapdemo-cli: line 4: command \"frob\" needs script version 2; this program reads "
            "version 1\n"},
       }) {
    const CliResult result = runCli(c.args, script);
    EXPECT_EQ(result.status, 2) << c.args[1];
    EXPECT_EQ(result.out, c.out) << c.args[1];
    EXPECT_EQ(result.err, c.err) << c.args[1];
  }
  // This version's comment, or none: the message of any unknown command.
  const CliResult own = runCli({"--lang", "en"}, "# heapdemo script 1\nfrob\n");
  EXPECT_EQ(own.err, "heapdemo-cli: line 2: unknown command \"frob\"\n");
}

}  // namespace
}  // namespace heapdemo::testing
