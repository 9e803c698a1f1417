// Scripts run through the built heapdemo-cli: what each prints, and how each kind of bad
// input is reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"

namespace heapdemo::testing {
namespace {

struct ScriptCase {
  std::string name;
  std::string script;
  std::string out;  // the whole of standard output
  std::string err;  // a part of standard error; "" means standard error stays empty
  int status;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kAdded = "Ключ добавлен\n";
const std::string kReady = "Готов к работе\n";
const std::string kNoNumber = "Неверное число\n";

std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

class ScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTest, PrintsTheStatusBarAndReportsBadInput) {
  const ScriptCase& c = GetParam();
  const CliResult result = runCli({}, c.script);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.out, c.out);
  if (c.err.empty()) {
    EXPECT_EQ(result.err, "");
  } else {
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    // One line naming the problem.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Heaps, ScriptTest,
    ::testing::Values(
        ScriptCase{"BinaryShowAndArray", "add 3\nadd 1\nadd 2\nshow\narray\n",
                   repeat(kAdded, 3) + "1 (2, 3)\n1 3 2\n", "", 0},
        ScriptCase{"DaryShowAndArray", "tab dary\nadd 5\nadd 3\nadd 8\nadd 1\nshow\narray\n",
                   kReady + repeat(kAdded, 4) + "1 (3, 8, 5)\n1 5 8 3\n", "", 0},
        ScriptCase{"BinomialShow", "tab 2\nadd 4\nadd 7\nadd 2\nadd 9\nadd 1\nadd 8\nadd 3\nshow\n",
                   kReady + repeat(kAdded, 7) + "2 (4 (7), 9), 1 (8), 3\n", "", 0},
        ScriptCase{"FibonacciShow",
                   "tab Фибоначчи\nadd 1\nadd 2\nadd 3\nadd 4\nadd 5\nadd 6\nadd 7\nshow\n",
                   kReady + repeat(kAdded, 7) + "7, 5 (6), 1 (3 (4), 2)\n", "", 0},
        ScriptCase{"EmptyHeapShowsNothing", "show\narray\ntab binomial\nshow\n",
                   "\n\n" + kReady + "\n", "", 0},
        ScriptCase{"FindAndDelete",
                   "findmin\ndeletemin\nadd 9\nadd 4\nfindmin\ndeletemin\nshow\ndeletemin\n"
                   "deletemin\n",
                   "Куча пуста!\nКуча пуста!\n" + repeat(kAdded, 2) +
                       "Ключ найден\nКлюч удалён\n9\nКлюч удалён\nКуча пуста!\n",
                   "", 0},
        ScriptCase{"StoredZeroIsAKey", "tab 3\nadd\nfindmin\ndeletemin\nfindmin\n",
                   kReady + kAdded + "Ключ найден\nКлюч удалён\nКуча пуста!\n", "", 0},
        ScriptCase{"FieldsReadLikeTheWindow",
                   "add 12ab\nadd -1\nadd 2147483648\nadd 99999999999999999999\narray\n",
                   repeat(kAdded, 3) + kNoNumber + "12 4294967295 2147483648\n", "", 0},
        ScriptCase{"TextsWithoutANumberAreNoScriptErrors",
                   "add abc\nadd +5\nadd 3\nincrease 1 x\ndecrease - 1\nincrease 1 2\narray\n",
                   repeat(kNoNumber, 2) + kAdded + repeat(kNoNumber, 2) + "Ключ изменён\n5\n", "",
                   0},
        ScriptCase{"ChangesOnTheArrayKinds",
                   "add 10\nadd 20\nadd 30\nincrease 1 25\narray\ndecrease 3 29\narray\n"
                   "decrease 1 1\ndecrease 1\nincrease\nincrease 4 1\ndecrease 2 100\n",
                   repeat(kAdded, 3) + "Ключ изменён\n20 35 30\nКлюч изменён\n1 35 20\n" +
                       "Ключ не найден!\nКлюч изменён\nКлюч не найден!\nКлюч не найден!\n" +
                       "Ключ не найден!\n",
                   "", 0},
        ScriptCase{"HeapsKeptAcrossTabs",
                   "add 5\ntab 1\nadd 6\ntab 2\nadd 7\ntab 3\nadd 8\ntab 0\nshow\ntab 1\nshow\n"
                   "tab 2\nshow\ntab 3\nshow\n",
                   kAdded + repeat(kReady + kAdded, 3) + kReady + "5\n" + kReady + "6\n" + kReady +
                       "7\n" + kReady + "8\n",
                   "", 0},
        ScriptCase{"TabNamesAndTexts",
                   "tab Бинарные\ntab d-кучи\ntab Биномиальные\ntab BINOMIAL\ntab Fibonacci\n",
                   repeat(kReady, 5), "", 0},
        ScriptCase{"LayoutOfTheScript",
                   "# a comment\n\n   \t\n  # indented comment\nADD 4\n\tFindMin  \r\n"
                   "DeleteMin\n  add\t 3  \nshow",
                   kAdded + "Ключ найден\nКлюч удалён\n" + kAdded + "3\n", "", 0}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    BadInput, ScriptTest,
    ::testing::Values(
        ScriptCase{"UnknownCommand", "add 1\nshow\nfrob\nshow\n", kAdded + "1\n",
                   "heapdemo-cli: line 3: unknown command \"frob\"", 2},
        ScriptCase{"MissingArgument", "tab\n", "", "line 1: missing argument for tab", 2},
        ScriptCase{"MissingFile", "render\n", "", "line 1: missing argument for render", 2},
        ScriptCase{"ExtraArgument", "findmin now\n", "",
                   "line 1: unexpected argument \"now\" for findmin", 2},
        ScriptCase{"ExtraAddArgument", "add 1 2\n", "", "unexpected argument \"2\" for add", 2},
        ScriptCase{"ExtraChangeArgument", "increase 1 2 3\n", "",
                   "unexpected argument \"3\" for increase", 2},
        ScriptCase{"UnknownKindNumber", "# kinds\ntab 4\n", "", "line 2: unknown kind \"4\"", 2},
        ScriptCase{"UnknownKindName", "tab heap\n", "", "unknown kind \"heap\"", 2},
        ScriptCase{"IncreaseOnANodeKind", "tab 2\nadd 1\nincrease 1 1\n", kReady + kAdded,
                   "line 3: increase is not offered for the binomial heap", 2},
        ScriptCase{"DecreaseOnANodeKind", "tab fibonacci\ndecrease\n", kReady,
                   "line 2: decrease is not offered for the Fibonacci heap", 2},
        ScriptCase{"ArrayOnANodeKind", "tab 3\narray\n", kReady,
                   "line 2: the Fibonacci heap has no key array", 2},
        ScriptCase{"ControlBytesAreShownEscaped", std::string("add 1\n\x01z\x00\xff\n", 10), kAdded,
                   "line 2: unknown command \"\\x01z\\x00\\xFF\"", 2},
        ScriptCase{"LongWordIsCutInTheMessage", "x" + std::string(5000, 'y') + "\n", "",
                   "unknown command \"xyyy", 2}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace heapdemo::testing
