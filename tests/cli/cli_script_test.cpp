// Scripts run through the built heapdemo-cli: what each prints, and how each kind of bad
// input is reported.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "heaps/heap_kind.h"

namespace heapdemo::testing {
namespace {

// Runs tables of short scripts through the command-line program, one test per row, and compares
// exit status, the whole standard output and a part of standard error. The string constants and
// small helpers build the expected text, so a change of wording in the program is followed in one
// place. Rows fall into normal use of each heap kind, bad lines, changes with undo and redo, and
// bad fill arguments. A separate test at the end needs two runs, because the second reuses a seed
// that the first one printed.
struct ScriptCase {
  std::string name;
  std::string script;
  std::string out;  // the whole of standard output
  std::string err;  // a part of standard error; "" means standard error stays empty
  int status;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in its
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.name;
}

// These are std::string objects, not literals, so that the rows can join them with +. Each ends
// with its line break and stands for one whole printed line.
const std::string kAdded = "Ключ добавлен\n";
const std::string kReady = "Готов к работе\n";
// A word counts as a number when its start reads as one: 12ab gives 12 and -1 gives 4294967295,
// while abc, +5 and values past 32 bits print this line. It is a status and not an error, so the
// script goes on and can still end with 0.
const std::string kNoNumber = "Неверное число\n";
const std::string kDeleted = "Ключ удалён\n";
// Printed for both increase and decrease. Positions count from 1: on 10 20 30, "increase 1 25"
// turns 10 into 35, which sinks below the smaller child and leaves 20 35 30. "decrease 3 29" then
// turns 30 into 1, which rises to the root and gives 1 35 20.
const std::string kChanged = "Ключ изменён\n";
const std::string kCleared = "Куча очищена\n";
// One undo takes back a whole command, whatever number of keys it added: after "add 9" and "add 3
// 1 2" the first undo leaves 9 alone. Clear and fill are single changes in the same way, and each
// tab keeps its own history.
const std::string kUndone = "Действие отменено\n";
const std::string kRedone = "Действие повторено\n";
// Having nothing to undo is an ordinary status: the script continues and exits with 0. An add that
// stored no key, such as "add ,", leaves nothing to undo either.
const std::string kNothingToUndo = "Нечего отменять\n";
// A new change drops the undone ones. After add 1, add 2, undo and add 3, a redo prints this line
// and the array stays 1 3.
const std::string kNothingToRedo = "Нечего повторять\n";

// Used for lists, where one bad item keeps all the others out. A comma is enough to make a list,
// so "add abc," gives this message while "add abc" gives kNoNumber. The item is passed in the form
// the program prints, with a control byte already escaped as \x01.
std::string badItem(const std::string& item) {
  return "Неверное число в списке: «" + item + "»; ключи не добавлены\n";
}

// The program prints both numbers in plain form, so "fill 00002 0 0" is expected as count 2 and
// seed 0. The seed is printed even when the script named it.
std::string filled(const std::string& count, const std::string& seed) {
  return "Случайных ключей добавлено: " + count + ", зерно " + seed + "\n";
}

// What a bad fill argument prints: the argument's name, its bounds and the word.
std::string badFill(const std::string& name, const std::string& bounds, const std::string& word) {
  // The line number is fixed at 2 because each row that uses this helper puts "add 1" before the
  // fill, which also shows that the earlier line's output survives. Fill is stricter than add: 5k
  // is refused here, whereas add reads 12ab as 12.
  return "строка 2: для fill нужно " + name + " " + bounds + ", а не \"" + word + "\"";
}
// Both ends are tested: 10000000 is accepted and 10000001 refused. The row with 4294967301, which
// is 2^32 + 5, catches a value cut to 32 bits, since that would pass as a count of 5.
const std::string kCountBounds = "от 1 до 10000000";
// Shared by MAX and SEED. With MAX at its upper bound the range has 2^32 keys, a number that does
// not fit in 32 bits, so a row with this MAX checks that the draw comes through whole. 4294967296
// is refused and must not wrap to 0.
const std::string kKeyBounds = "от 0 до 4294967295";

// A count of zero or less gives an empty string.
std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Holds no state of its own; the row comes from GetParam and each test starts a new process, so
// rows cannot affect one another.
class ScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// The outputs are compared without stopping at the first difference, so one failing row shows its
// status, output and error text together.
TEST_P(ScriptTest, PrintsTheStatusBarAndReportsBadInput) {
  const ScriptCase& c = GetParam();
  const CliResult result = runCli({}, c.script);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.out, c.out);
  // Needs a branch of its own, because searching for an empty string succeeds in any text and
  // would let unexpected error output pass.
  if (c.err.empty()) {
    EXPECT_EQ(result.err, "");
  } else {
    // Only a part is compared, so rows can leave out the program's name and the end of a long
    // message. The check after it wants the first line break to be the last character, which means
    // exactly one line.
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    // One line naming the problem.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

// Scripts start on tab 0, the binary heap. Show and array order keys differently: 3, 1, 2 are
// stored as 1 3 2, yet show prints 1 (2, 3), because it lists children from last to first. The
// d-ary row agrees: 1 5 8 3 becomes 1 (3, 8, 5). An add without text stores 0, which counts as a
// key. The layout row also checks that commands ignore case, that a carriage return before the
// line break does no harm and that a last line without a break still runs.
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

// Each row ends with status 2 at the bad line, and the expected output holds only what the lines
// before it printed; in the first row the show after frob prints nothing. The first unknown kind
// number is taken from the size of heapKinds(), so it stays just past the end when a kind is
// added. The row with control bytes gives its length explicitly, since a string built from the
// bare literal would stop at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ScriptTest,
    ::testing::Values(
        ScriptCase{"UnknownCommand", "add 1\nshow\nfrob\nshow\n", kAdded + "1\n",
                   "heapdemo-cli: строка 3: неизвестная команда \"frob\"", 2},
        ScriptCase{"MissingArgument", "tab\n", "", "строка 1: не хватает аргумента для tab", 2},
        ScriptCase{"MissingFile", "render\n", "", "строка 1: не хватает аргумента для render", 2},
        ScriptCase{"ExtraArgument", "findmin now\n", "",
                   "строка 1: лишний аргумент \"now\" для findmin", 2},
        ScriptCase{"ExtraUndoArgument", "undo 2\n", "", "лишний аргумент \"2\" для undo", 2},
        ScriptCase{"ExtraClearArgument", "add 1\nclear all\nshow\n", kAdded,
                   "строка 2: лишний аргумент \"all\" для clear", 2},
        ScriptCase{"ExtraChangeArgument", "increase 1 2 3\n", "",
                   "лишний аргумент \"3\" для increase", 2},
        // The first number past the table.
        ScriptCase{
            "UnknownKindNumber", "# kinds\ntab " + std::to_string(heapKinds().size()) + "\n", "",
            "строка 2: неизвестный вид кучи \"" + std::to_string(heapKinds().size()) + "\"", 2},
        ScriptCase{"UnknownKindName", "tab heap\n", "", "неизвестный вид кучи \"heap\"", 2},
        ScriptCase{"IncreaseOnANodeKind", "tab 2\nadd 1\nincrease 1 1\n", kReady + kAdded,
                   "строка 3: команда increase недоступна для вида «биномиальная куча»", 2},
        ScriptCase{"DecreaseOnANodeKind", "tab fibonacci\ndecrease\n", kReady,
                   "строка 2: команда decrease недоступна для вида «куча Фибоначчи»", 2},
        ScriptCase{"ArrayOnANodeKind", "tab 3\narray\n", kReady,
                   "строка 2: куча Фибоначчи: нет массива ключей", 2},
        ScriptCase{"ControlBytesAreShownEscaped", std::string("add 1\n\x01z\x00\xff\n", 10), kAdded,
                   "строка 2: неизвестная команда \"\\x01z\\x00\\xFF\"", 2},
        ScriptCase{"LongWordIsCutInTheMessage", "x" + std::string(5000, 'y') + "\n", "",
                   "неизвестная команда \"xyyy", 2}),
    [](const auto& info) { return info.param.name; });

// Several keys in one add, random fills, clearing, undo and redo.
INSTANTIATE_TEST_SUITE_P(
    Changes, ScriptTest,
    ::testing::Values(
        ScriptCase{"SeveralKeysGoInInOrder", "add 3 1 2\nshow\narray\n",
                   repeat(kAdded, 3) + "1 (2, 3)\n1 3 2\n", "", 0},
        ScriptCase{"CommasAndBlanksSeparateKeys", "add 1,2,3\nadd 4, 5\t6\narray\n",
                   repeat(kAdded, 6) + "1 2 3 4 5 6\n", "", 0},
        ScriptCase{"ListItemsAreReadAsFields", "add 12ab -1 , 007\narray\n",
                   repeat(kAdded, 3) + "7 4294967295 12\n", "", 0},
        ScriptCase{"BadItemAddsNothingAndIsNamed",
                   "add 7\nadd 1 x 3\nadd 4,+5,6\nadd abc,\nadd 1 \x01\narray\nundo\nshow\n",
                   kAdded + badItem("x") + badItem("+5") + badItem("abc") + badItem("\\x01") +
                       "7\n" + kUndone + "\n",
                   "", 0},
        ScriptCase{"ListIsOneChange",
                   "add 9\nadd 3 1 2\narray\nundo\narray\nredo\narray\nundo\nundo\nshow\nundo\n",
                   repeat(kAdded, 4) + "1 2 3 9\n" + kUndone + "9\n" + kRedone + "1 2 3 9\n" +
                       kUndone + kUndone + "\n" + kNothingToUndo,
                   "", 0},
        ScriptCase{
            "SingleWordAddsOneKeyAsBefore",
            "add 5\nadd 12ab\nundo\narray\nadd\nadd abc\nadd -1\narray\n",
            repeat(kAdded, 2) + kUndone + "5\n" + kAdded + kNoNumber + kAdded + "0 5 4294967295\n",
            "", 0},
        ScriptCase{"ListWithoutKeysAddsNothing", "add ,\nadd , ,,\nshow\nundo\n",
                   repeat("Ключей добавлено: 0\n", 2) + "\n" + kNothingToUndo, "", 0},
        // The keys of std::mt19937 seeded with 42, modulo 10: 2 7 6 4 6.
        ScriptCase{"FillDrawsTheKeysOfItsSeed", "fill 5 9 42\narray\n",
                   filled("5", "42") + "2 4 6 7 6\n", "", 0},
        // The first draw of std::mt19937 seeded with 4294967295, kept whole.
        ScriptCase{"FillBoundsAreAccepted",
                   "fill 1 4294967295 4294967295\narray\nfill 10000000 0 1\nfindmin\ntab 2\n"
                   "fill 00002 0 0\nshow\n",
                   filled("1", "4294967295") + "419326371\n" + filled("10000000", "1") +
                       "Ключ найден\n" + kReady + filled("2", "0") + "0 (0)\n",
                   "", 0},
        ScriptCase{"FillIsOneChange", "add 50\nfill 4 0 1\narray\nundo\narray\nredo\narray\n",
                   kAdded + filled("4", "1") + "0 0 0 50 0\n" + kUndone + "50\n" + kRedone +
                       "0 0 0 50 0\n",
                   "", 0},
        ScriptCase{"ClearIsUndone",
                   "add 2\nadd 1\nclear\nshow\nundo\nshow\nredo\nshow\nclear\nundo\nshow\n",
                   repeat(kAdded, 2) + kCleared + "\n" + kUndone + "1 (2)\n" + kRedone + "\n" +
                       kCleared + kUndone + "1 (2)\n",
                   "", 0},
        ScriptCase{"NothingToUndoOrRedoIsAStatus",
                   "undo\nredo\nadd 1\nredo\nundo\nundo\nredo\nredo\nshow\n",
                   kNothingToUndo + kNothingToRedo + kAdded + kNothingToRedo + kUndone +
                       kNothingToUndo + kRedone + kNothingToRedo + "1\n",
                   "", 0},
        ScriptCase{"NewChangeForgetsTheUndoneOnes", "add 1\nadd 2\nundo\nadd 3\nredo\narray\n",
                   repeat(kAdded, 2) + kUndone + kAdded + kNothingToRedo + "1 3\n", "", 0},
        ScriptCase{
            "UndoIsPerTab", "add 1\ntab 1\nadd 2\nundo\nundo\ntab 0\nshow\nundo\nshow\n",
            kAdded + kReady + kAdded + kUndone + kNothingToUndo + kReady + "1\n" + kUndone + "\n",
            "", 0},
        ScriptCase{"UndoGivesBackTheArrayBeforeAChange",
                   "add 10 20 30\nincrease 1 25\narray\nundo\narray\nredo\narray\n",
                   repeat(kAdded, 3) + kChanged + "20 35 30\n" + kUndone + "10 20 30\n" + kRedone +
                       "20 35 30\n",
                   "", 0},
        ScriptCase{"UndoGivesBackTheForestBeforeADelete",
                   "tab 3\nadd 1 2 3 4 5 6 7\nshow\ndeletemin\nshow\nundo\nshow\nredo\nshow\n",
                   kReady + repeat(kAdded, 7) + "7, 5 (6), 1 (3 (4), 2)\n" + kDeleted +
                       "2, 7, 5 (6), 3 (4)\n" + kUndone + "7, 5 (6), 1 (3 (4), 2)\n" + kRedone +
                       "2, 7, 5 (6), 3 (4)\n",
                   "", 0}),
    [](const auto& info) { return info.param.name; });

// Fill takes plain numbers within bounds; anything else is a bad line that ends the script
// after what stood before it.
INSTANTIATE_TEST_SUITE_P(
    BadFill, ScriptTest,
    ::testing::Values(
        ScriptCase{"CountZero", "add 1\nfill 0\nshow\n", kAdded, badFill("N", kCountBounds, "0"),
                   2},
        ScriptCase{"CountAboveTheLargestFill", "add 1\nfill 10000001\n", kAdded,
                   badFill("N", kCountBounds, "10000001"), 2},
        ScriptCase{"CountNegative", "add 1\nfill -5\n", kAdded, badFill("N", kCountBounds, "-5"),
                   2},
        ScriptCase{"CountWithASign", "add 1\nfill +5\n", kAdded, badFill("N", kCountBounds, "+5"),
                   2},
        ScriptCase{"CountWithALetter", "add 1\nfill 5k\n", kAdded, badFill("N", kCountBounds, "5k"),
                   2},
        ScriptCase{"CountBeyond32Bits", "add 1\nfill 4294967301\n", kAdded,
                   badFill("N", kCountBounds, "4294967301"), 2},
        ScriptCase{"LargestBeyond32Bits", "add 1\nfill 5 4294967296\n", kAdded,
                   badFill("MAX", kKeyBounds, "4294967296"), 2},
        ScriptCase{"LargestNegative", "add 1\nfill 5 -1\n", kAdded,
                   badFill("MAX", kKeyBounds, "-1"), 2},
        ScriptCase{"SeedNoNumber", "add 1\nfill 5 9 seed\n", kAdded,
                   badFill("SEED", kKeyBounds, "seed"), 2},
        ScriptCase{"SeedBeyond32Bits", "add 1\nfill 5 9 99999999999999999999\n", kAdded,
                   badFill("SEED", kKeyBounds, "99999999999999999999"), 2},
        ScriptCase{"MissingCount", "fill\n", "",
                   "строка 1: не хватает аргумента для fill (формат: fill N [MAX [SEED]])", 2},
        ScriptCase{"ExtraArgument", "fill 1 2 3 4\n", "",
                   "строка 1: лишний аргумент \"4\" для fill", 2}),
    [](const auto& info) { return info.param.name; });

// The last words of the first line of out that starts with prefix; "" when none does.
std::string after(const std::string& out, const std::string& prefix) {
  // Returns the rest of the line after prefix, so for a line ending in "зерно 17" the result is
  // "17".
  const std::size_t start = out.find(prefix);
  if (start == std::string::npos) return "";
  const std::size_t from = start + prefix.size();
  // Without a line break find gives npos, the count becomes very large and substr shortens it to
  // the end of the text.
  return out.substr(from, out.find('\n', from) - from);
}

// A fill without a seed names the one it drew, which gives the same keys again.
TEST(CliFillTest, SeedFromTheClockIsNamedAndRepeatsTheFill) {
  // Both MAX and SEED are left out, so this run depends on their defaults; the array line after it
  // exposes the keys and their order.
  const CliResult drawn = runCli({}, "fill 40\narray\n");
  ASSERT_EQ(drawn.status, 0) << drawn.err;
  const std::string seed = after(drawn.out, "Случайных ключей добавлено: 40, зерно ");
  // Must stop here: with an empty seed the second run would draw one of its own and the comparison
  // would mean nothing.
  ASSERT_FALSE(seed.empty()) << drawn.out;
  // Skips the status line, whose count and seed would otherwise be mixed with the keys.
  const std::string keys = drawn.out.substr(drawn.out.find('\n') + 1);
  // Keys from 0 to 99 when MAX is missing.
  std::istringstream words(keys);
  std::size_t count = 0;
  // Reading stops at the end or at the first word that is no number, and in the second case the
  // count of 40 below fails.
  for (unsigned long key = 0; words >> key; ++count) EXPECT_LE(key, 99u);
  EXPECT_EQ(count, 40u);

  // Names 99 explicitly, because SEED can only follow MAX; this is also the default, so the same
  // keys are drawn.
  const CliResult again = runCli({}, "fill 40 99 " + seed + "\narray\n");
  EXPECT_EQ(again.status, 0) << again.err;
  // The whole output is compared, which covers the repeated seed as well as the position of each
  // key in the array.
  EXPECT_EQ(again.out, drawn.out);
}

}  // namespace
}  // namespace heapdemo::testing
