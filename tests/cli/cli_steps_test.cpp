// The frames heapdemo-cli prints for the examples of the help pages, each whole: the text
// form at every frame, and the sentence saying what happens; the PDF handout and the
// one-page PDF picture; the sentences in Russian.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"

namespace heapdemo::testing {
namespace {

// One row of the table that StepsTable runs. A single script may call steps several times; the
// expected frames of those calls are then joined with nothing between them, so each new block is
// seen by its numbering going back to 0.
struct StepsCase {
  // The name becomes the suffix of the generated test's name, so it has to be unique within the
  // table and hold just the letters, digits and underscores that GoogleTest accepts there.
  std::string name;
  std::string script;
  std::string frames;  // the lines of every steps command, in order
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. With it a failing row is reported by its name instead of by a dump of the struct's
// bytes.
void PrintTo(const StepsCase& c, std::ostream* os) {
  *os << c.name;
}

// The lines that steps printed: "i/n", a tab, the text form, a tab, the sentence.
std::string stepLines(const std::string& out) {
  // The whole output of a run goes through this filter, so status lines such as "Key added",
  // working structures and indented key lines fall away and the expected text needs to hold frames
  // alone.
  std::istringstream in(out);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    const auto slash = line.find('/');
    // Both finds can give npos. A line made of digits and slashes with no tab would otherwise pass
    // the last test below, because find_first_not_of would give npos too and the two would be
    // equal.
    const auto tab = line.find('\t');
    // A frame line has a slash before its first tab and nothing but digits and slashes up to that
    // tab. "10/13", a tab and a text form passes; "carry: 6 (degree 0)" fails because it has no
    // tab.
    if (slash != std::string::npos && tab != std::string::npos && slash < tab &&
        line.find_first_not_of("0123456789/") == tab)
      kept += line + "\n";
  }
  // The string is empty when no frame was printed, and each kept line ends in a newline, so
  // counting newlines in the result gives the number of frames. The grid and SVG tests further
  // down count that way.
  return kept;
}

// The fixture adds nothing of its own; it ties the StepsCase rows to the test body. Frames are
// numbered from 0, the heap before the operation, to n, the outcome, so a block marked "/7" holds
// eight lines.
class StepsTable : public ::testing::TestWithParam<StepsCase> {};

// The comparison covers the whole text at once, so a missing, extra or reordered frame fails as
// surely as a changed word. A change to any sentence or to the text form therefore has to be made
// in the rows as well.
TEST_P(StepsTable, PrintsEveryFrame) {
  const CliResult result =
      runCli({"--lang", "en"}, GetParam().script, {{"HEAPDEMO_LANG", std::nullopt}});
  // A run that failed would give a long and useless difference of frames, so the test stops here
  // and shows the program's error text instead.
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(stepLines(result.out), GetParam().frames);
}

// In the array heaps a key's children are written from the last position to the first: "3 (8, 5
// (1))" has 5 at position 2, 8 at position 3 and 1 at position 4. Fibonacci roots run from
// position 1 on, with position 0 last: "5 (10 (20), 7), 9, 3 (8)" has 5 at 1, 9 at 2 and 3 at 0.
// "increase 1 -1" reaches the sum as 4294967295, so 7 plus it overflows 32 bits and is refused.
// The binomial add starts from seven keys in trees of degree 2, 1 and 0, so the eighth key links
// at each degree and leaves one tree.
INSTANTIATE_TEST_SUITE_P(
    Examples, StepsTable,
    ::testing::Values(
        StepsCase{"BinaryInsertClimbsPastTheSentinel",
                  "add 5\n"
                  "add 3\n"
                  "add 8\n"
                  "add 1\n"
                  "steps\n",
                  "0/9\t3 (8, 5)\tThe heap before the operation.\n"
                  "1/9\t3 (8, 5 (1))\t1 comes in at position 4, the new last position: the hole is "
                  "there.\n"
                  "2/9\t3 (8, 5 (1))\t1 is copied to a[0] as a sentinel: the climb cannot pass the "
                  "root.\n"
                  "3/9\t3 (8, 5 (1))\t1 at position 4 is compared with its parent 5 at position 2: "
                  "the parent is greater and moves down.\n"
                  "4/9\t3 (8, 1 (5))\t5 moves from position 2 to position 4; the hole moves to "
                  "position 2.\n"
                  "5/9\t3 (8, 1 (5))\t1 at position 2 is compared with its parent 3 at position 1: "
                  "the parent is greater and moves down.\n"
                  "6/9\t1 (8, 3 (5))\t3 moves from position 1 to position 2; the hole moves to "
                  "position 1.\n"
                  "7/9\t1 (8, 3 (5))\t1 at position 1 is compared with its own copy in a[0]: the "
                  "climb stops at the root.\n"
                  "8/9\t1 (8, 3 (5))\t1 is put into the hole at position 1.\n"
                  "9/9\t1 (8, 3 (5))\tDone: Key added\n"},
        StepsCase{
            "DaryDeleteMinChoosesTheLeastChildInRingOrder",
            "tab dary\n"
            "add 5\n"
            "add 9\n"
            "add 7\n"
            "add 8\n"
            "add 6\n"
            "deletemin\n"
            "steps\n",
            "0/7\t5 (8, 7, 6 (9))\tThe heap before the operation.\n"
            "1/7\t9 (8, 7, 6)\t5 leaves the root; the last key, 9 from position 5, is held for the "
            "hole at position 1.\n"
            "2/7\t9 (8, 7, 6)\tChild 6 at position 2 is compared with child 8 at position 4: 6 "
            "stays the least so far.\n"
            "3/7\t9 (8, 7, 6)\tChild 6 at position 2 is compared with child 7 at position 3: 6 "
            "stays the least so far.\n"
            "4/7\t9 (8, 7, 6)\tThe least child 6 at position 2 is smaller than 9: it moves up.\n"
            "5/7\t6 (8, 7, 9)\t6 moves from position 2 to position 1; the hole moves to position "
            "2.\n"
            "6/7\t6 (8, 7, 9)\t9 is put into the hole at position 2.\n"
            "7/7\t6 (8, 7, 9)\tDone: Key deleted\n"},
        StepsCase{
            "DaryIncreaseSinksTheKey",
            "tab dary\n"
            "add 5\n"
            "add 9\n"
            "add 7\n"
            "add 8\n"
            "add 6\n"
            "deletemin\n"
            "increase 1 10\n"
            "steps\n",
            "0/7\t6 (8, 7, 9)\tThe heap before the operation.\n"
            "1/7\t16 (8, 7, 9)\tThe key at position 1 changes from 6 to 16 and is held there.\n"
            "2/7\t16 (8, 7, 9)\tChild 9 at position 2 is compared with child 8 at position 4: 8 is "
            "smaller and is the least so far.\n"
            "3/7\t16 (8, 7, 9)\tChild 8 at position 4 is compared with child 7 at position 3: 7 is "
            "smaller and is the least so far.\n"
            "4/7\t16 (8, 7, 9)\tThe least child 7 at position 3 is smaller than 16: it moves up.\n"
            "5/7\t7 (8, 16, 9)\t7 moves from position 3 to position 1; the hole moves to position "
            "3.\n"
            "6/7\t7 (8, 16, 9)\t16 is put into the hole at position 3.\n"
            "7/7\t7 (8, 16, 9)\tDone: Key changed\n"},
        StepsCase{"RefusedChangesHaveTheirFrames",
                  "tab dary\n"
                  "add 7\n"
                  "add 9\n"
                  "decrease 2 9\n"
                  "steps\n"
                  "increase 3 1\n"
                  "steps\n"
                  "increase 1 -1\n"
                  "steps\n",
                  "0/2\t7 (9)\tThe heap before the operation.\n"
                  "1/2\t7 (9)\t9 is not greater than 9: the change is refused.\n"
                  "2/2\t7 (9)\tDone: Key not found!\n"
                  "0/2\t7 (9)\tThe heap before the operation.\n"
                  "1/2\t7 (9)\tPosition 3 is not between 1 and 2: the change is refused.\n"
                  "2/2\t7 (9)\tDone: Key not found!\n"
                  "0/2\t7 (9)\tThe heap before the operation.\n"
                  "1/2\t7 (9)\t7 + 4294967295 does not fit in 32 bits: the change is refused.\n"
                  "2/2\t7 (9)\tDone: Key not found!\n"},
        StepsCase{
            "TwentyFirstKeyGrowsTheArray",
            "add 20\n"
            "add 19\n"
            "add 18\n"
            "add 17\n"
            "add 16\n"
            "add 15\n"
            "add 14\n"
            "add 13\n"
            "add 12\n"
            "add 11\n"
            "add 10\n"
            "add 9\n"
            "add 8\n"
            "add 7\n"
            "add 6\n"
            "add 5\n"
            "add 4\n"
            "add 3\n"
            "add 2\n"
            "add 1\n"
            "add 21\n"
            "steps\n",
            "0/6\t1 (7 (8 (9, 16), 10 (15, 19)), 2 (3 (13, 12 (18)), 4 (5 (6, 17), 11 (14, "
            "20))))\tThe heap before the operation.\n"
            "1/6\t1 (7 (8 (9, 16), 10 (15, 19)), 2 (3 (13, 12 (18)), 4 (5 (6, 17), 11 (14, "
            "20))))\tThe array is full: its capacity doubles from 20 to 40.\n"
            "2/6\t1 (7 (8 (9, 16), 10 (15, 19)), 2 (3 (13, 12 (21, 18)), 4 (5 (6, 17), 11 (14, "
            "20))))\t21 comes in at position 21, the new last position: the hole is there.\n"
            "3/6\t1 (7 (8 (9, 16), 10 (15, 19)), 2 (3 (13, 12 (21, 18)), 4 (5 (6, 17), 11 (14, "
            "20))))\t21 is copied to a[0] as a sentinel: the climb cannot pass the root.\n"
            "4/6\t1 (7 (8 (9, 16), 10 (15, 19)), 2 (3 (13, 12 (21, 18)), 4 (5 (6, 17), 11 (14, "
            "20))))\t21 at position 21 is compared with its parent 12 at position 10: the order "
            "holds, the key stays.\n"
            "5/6\t1 (7 (8 (9, 16), 10 (15, 19)), 2 (3 (13, 12 (21, 18)), 4 (5 (6, 17), 11 (14, "
            "20))))\t21 is put into the hole at position 21.\n"
            "6/6\t1 (7 (8 (9, 16), 10 (15, 19)), 2 (3 (13, 12 (21, 18)), 4 (5 (6, 17), 11 (14, "
            "20))))\tDone: Key added\n"},
        StepsCase{
            "BinomialAddLinksThroughEveryDegree",
            "tab binomial\n"
            "add 4\n"
            "add 7\n"
            "add 2\n"
            "add 9\n"
            "add 1\n"
            "add 8\n"
            "add 3\n"
            "add 5\n"
            "steps\n",
            "0/13\t2 (4 (7), 9), 1 (8), 3\tThe heap before the operation.\n"
            "1/13\t2 (4 (7), 9), 1 (8), 3, 5\tA heap of one tree holding 5 is made.\n"
            "2/13\t2 (4 (7), 9), 1 (8), 3, 5\tThe two heaps are united: their roots are taken in "
            "the order of their degrees.\n"
            "3/13\t2 (4 (7), 9), 1 (8), 5, 3\t3 (degree 0) is taken from the heap's roots: the "
            "degrees are equal, and the heap's roots go first.\n"
            "4/13\t2 (4 (7), 9), 1 (8), 5, 3\tThere is no carry: 3 (degree 0) becomes the carry.\n"
            "5/13\t2 (4 (7), 9), 1 (8), 5, 3\t5 (degree 0) is taken from the other heap's roots: "
            "its degree is the smaller.\n"
            "6/13\t2 (4 (7), 9), 1 (8), 3 (5)\t3 and 5 both have degree 0: they are linked, and 3, "
            "the smaller key, is the parent.\n"
            "7/13\t2 (4 (7), 9), 1 (8), 3 (5)\t1 (degree 1) is taken from the heap's roots, the "
            "only ones left.\n"
            "8/13\t2 (4 (7), 9), 1 (3 (5), 8)\t1 and 3 both have degree 1: they are linked, and 1, "
            "the smaller key, is the parent.\n"
            "9/13\t2 (4 (7), 9), 1 (3 (5), 8)\t2 (degree 2) is taken from the heap's roots, the "
            "only ones left.\n"
            "10/13\t1 (2 (4 (7), 9), 3 (5), 8)\t1 and 2 both have degree 2: they are linked, and "
            "1, the smaller key, is the parent.\n"
            "11/13\t1 (2 (4 (7), 9), 3 (5), 8)\tBoth queues are used up: the carry 1 joins the "
            "result.\n"
            "12/13\t1 (2 (4 (7), 9), 3 (5), 8)\tThe result becomes the heap.\n"
            "13/13\t1 (2 (4 (7), 9), 3 (5), 8)\tDone: Key added\n"},
        StepsCase{
            "BinomialDeleteMinUnitesTheChildren",
            "tab binomial\n"
            "add 4\n"
            "add 7\n"
            "add 2\n"
            "add 9\n"
            "add 1\n"
            "add 8\n"
            "add 3\n"
            "deletemin\n"
            "steps\n",
            "0/15\t2 (4 (7), 9), 1 (8), 3\tThe heap before the operation.\n"
            "1/15\t2 (4 (7), 9), 1 (8), 3\tRoot 1 is compared with the least so far, 2: 1 is "
            "smaller and is the least so far.\n"
            "2/15\t2 (4 (7), 9), 1 (8), 3\tRoot 3 is compared with the least so far, 1: 1 stays "
            "the least so far.\n"
            "3/15\t2 (4 (7), 9), 1 (8), 3\t1 is the first root holding the least key.\n"
            "4/15\t2 (4 (7), 9), 3, 8\t1 leaves the roots; its child forms a heap of its own.\n"
            "5/15\t2 (4 (7), 9), 3, 8\tThe two heaps are united: their roots are taken in the "
            "order of their degrees.\n"
            "6/15\t2 (4 (7), 9), 8, 3\t3 (degree 0) is taken from the heap's roots: the degrees "
            "are equal, and the heap's roots go first.\n"
            "7/15\t2 (4 (7), 9), 8, 3\tThere is no carry: 3 (degree 0) becomes the carry.\n"
            "8/15\t2 (4 (7), 9), 8, 3\t8 (degree 0) is taken from the other heap's roots: its "
            "degree is the smaller.\n"
            "9/15\t2 (4 (7), 9), 3 (8)\t3 and 8 both have degree 0: they are linked, and 3, the "
            "smaller key, is the parent.\n"
            "10/15\t2 (4 (7), 9), 3 (8)\t2 (degree 2) is taken from the heap's roots, the only "
            "ones left.\n"
            "11/15\t2 (4 (7), 9), 3 (8)\tThe carry 3 has degree 1, the smaller one: it joins the "
            "result.\n"
            "12/15\t2 (4 (7), 9), 3 (8)\t2 (degree 2) becomes the carry.\n"
            "13/15\t2 (4 (7), 9), 3 (8)\tBoth queues are used up: the carry 2 joins the result.\n"
            "14/15\t2 (4 (7), 9), 3 (8)\tThe result becomes the heap.\n"
            "15/15\t2 (4 (7), 9), 3 (8)\tDone: Key deleted\n"},
        StepsCase{"FibonacciAddConsolidatesThroughTheTable",
                  "tab fibonacci\n"
                  "add 10\n"
                  "add 20\n"
                  "add 5\n"
                  "add 7\n"
                  "add 3\n"
                  "add 8\n"
                  "add 1\n"
                  "add 9\n"
                  "steps\n",
                  "0/13\t1, 3 (8), 5 (10 (20), 7)\tThe heap before the operation.\n"
                  "1/13\t9, 1, 3 (8), 5 (10 (20), 7)\t9 comes in as a new root at position 1.\n"
                  "2/13\t9, 1, 3 (8), 5 (10 (20), 7)\tTable entry 0 names position 1: a root of "
                  "degree 0 is there.\n"
                  "3/13\t1 (9), 3 (8), 5 (10 (20), 7)\t1 at position 2 and 9 at position 1 are "
                  "linked: 1 has the smaller key and is the parent.\n"
                  "4/13\t1 (9), 3 (8), 5 (10 (20), 7)\tThe table is rebuilt from the roots, "
                  "leaving out the carry at position 1.\n"
                  "5/13\t1 (9), 3 (8), 5 (10 (20), 7)\tTable entry 1 names position 2: a root of "
                  "degree 1 is there.\n"
                  "6/13\t1 (3 (8), 9), 5 (10 (20), 7)\t1 at position 1 and 3 at position 2 are "
                  "linked: 1 has the smaller key and is the parent.\n"
                  "7/13\t1 (3 (8), 9), 5 (10 (20), 7)\tThe table is rebuilt from the roots, "
                  "leaving out the carry at position 1.\n"
                  "8/13\t1 (3 (8), 9), 5 (10 (20), 7)\tTable entry 2 names position 0: a root of "
                  "degree 2 is there.\n"
                  "9/13\t1 (5 (10 (20), 7), 3 (8), 9)\t1 at position 1 and 5 at position 0 are "
                  "linked: 1 has the smaller key and is the parent.\n"
                  "10/13\t1 (5 (10 (20), 7), 3 (8), 9)\tThe table is rebuilt from the roots, "
                  "leaving out the carry at position 0.\n"
                  "11/13\t1 (5 (10 (20), 7), 3 (8), 9)\tTable entry 3 is -1: there is no other "
                  "root of degree 3.\n"
                  "12/13\t1 (5 (10 (20), 7), 3 (8), 9)\tThe table is rebuilt from the roots.\n"
                  "13/13\t1 (5 (10 (20), 7), 3 (8), 9)\tDone: Key added\n"},
        StepsCase{
            "FibonacciDeleteMinMovesTheChildrenUp",
            "tab fibonacci\n"
            "add 10\n"
            "add 20\n"
            "add 5\n"
            "add 7\n"
            "add 3\n"
            "add 8\n"
            "add 1\n"
            "add 9\n"
            "deletemin\n"
            "steps\n"
            "deletemin\n"
            "steps\n",
            "0/7\t1 (5 (10 (20), 7), 3 (8), 9)\tThe heap before the operation.\n"
            "1/7\t1 (5 (10 (20), 7), 3 (8), 9)\t1 at position 0 is the first root holding the "
            "least key.\n"
            "2/7\t9, 1 (3 (8), 5 (10 (20), 7))\t9, a child of 1, moves to the roots at position "
            "1.\n"
            "3/7\t5 (10 (20), 7), 9, 1 (3 (8))\t5, a child of 1, moves to the roots at position "
            "1.\n"
            "4/7\t3 (8), 5 (10 (20), 7), 9, 1\t3, a child of 1, moves to the roots at position 1.\n"
            "5/7\t5 (10 (20), 7), 9, 3 (8)\t1 leaves the roots.\n"
            "6/7\t5 (10 (20), 7), 9, 3 (8)\tThe table is rebuilt from the roots.\n"
            "7/7\t5 (10 (20), 7), 9, 3 (8)\tDone: Key deleted\n"
            "0/7\t5 (10 (20), 7), 9, 3 (8)\tThe heap before the operation.\n"
            "1/7\t5 (10 (20), 7), 9, 3 (8)\tRoot 5 at position 1 is compared with the least so "
            "far, 3 at position 0: 3 stays the least so far.\n"
            "2/7\t5 (10 (20), 7), 9, 3 (8)\tRoot 9 at position 2 is compared with the least so "
            "far, 3 at position 0: 3 stays the least so far.\n"
            "3/7\t5 (10 (20), 7), 9, 3 (8)\t3 at position 0 is the first root holding the least "
            "key.\n"
            "4/7\t8, 5 (10 (20), 7), 9, 3\t8, a child of 3, moves to the roots at position 1.\n"
            "5/7\t5 (10 (20), 7), 9, 8\t3 leaves the roots.\n"
            "6/7\t5 (10 (20), 7), 9, 8\tThe table is rebuilt from the roots.\n"
            "7/7\t5 (10 (20), 7), 9, 8\tDone: Key deleted\n"},
        StepsCase{"EmptyHeapsSayTheyAreEmpty",
                  "tab fibonacci\n"
                  "findmin\n"
                  "steps\n"
                  "tab 0\n"
                  "deletemin\n"
                  "steps\n",
                  "0/2\t\tThe heap before the operation.\n"
                  "1/2\t\tThe heap is empty.\n"
                  "2/2\t\tDone: Heap is empty!\n"
                  "0/2\t\tThe heap before the operation.\n"
                  "1/2\t\tThe heap is empty.\n"
                  "2/2\t\tDone: Heap is empty!\n"}),
    [](const auto& info) { return info.param.name; });

// The sentences of the frames alone, one a line.
std::vector<std::string> sentences(const std::string& out) {
  // Going through stepLines first means that each line here surely has a tab, so the search for
  // the last one below cannot fail.
  std::istringstream in(stepLines(out));
  std::vector<std::string> kept;
  // The sentence is what follows the last tab. Cutting there drops the frame number and the text
  // form together, which lets runs be compared although their heaps are written differently or
  // replaced by "…".
  for (std::string line; std::getline(in, line);) kept.push_back(line.substr(line.rfind('\t') + 1));
  return kept;
}

// Steps of the further kinds on heaps just within and just beyond the size up to which the
// heap is copied at every step: beyond it, the frames show the heap after the operation, and
// the sentences must still name the keys each step involved.
struct LargeStepsCase {
  // The name is used as the generated test's suffix, under the same limits as in StepsCase.
  std::string name;
  // The placeholder must be the first capital N in the script, since just that one is replaced;
  // the commands are in lower case for this reason to hold.
  std::string script;                        // with N for the number of keys filled
  // When this is false the two runs are not compared with each other, and the row rests on the
  // sentences listed below alone.
  bool sameAtBothSizes;                      // the 1001st key does not change the operation's steps
  // Each of these has to appear somewhere among the sentences; their order and number are not
  // checked.
  std::vector<std::string> sentencesBeyond;  // sentences printed at 1001 keys
};

// This gives failing rows their names in the report, as the overload for StepsCase does.
void PrintTo(const LargeStepsCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture holds the one helper that both sizes share, so the two runs differ in nothing but
// the number put into the script.
class LargeStepsTable : public ::testing::TestWithParam<LargeStepsCase> {
 protected:
  // The function returns a value, and GoogleTest's ASSERT macros work just in functions returning
  // void. The checks inside are therefore EXPECT, and a failed run still hands back whatever
  // sentences it printed.
  static std::vector<std::string> run(const std::string& count) {
    std::string script = GetParam().script;
    // A script without an N would make find give npos, and replace would then throw
    // std::out_of_range, so a row that lacks the placeholder fails loudly instead of testing one
    // size twice.
    script.replace(script.find('N'), 1, count);
    const CliResult result = runCli({"--lang", "en"}, script, {{"HEAPDEMO_LANG", std::nullopt}});
    // The signal is checked apart from the status, so that a run ended by a signal is reported as
    // such, together with what the program wrote to its error output.
    EXPECT_EQ(result.signal, 0) << result.err;
    EXPECT_EQ(result.status, 0) << result.err;
    return sentences(result.out);
  }
};

// The 1000-key run acts as the model for the 1001-key run. Where one more key leaves the
// operation's steps alone, the two lists must match sentence by sentence and in order, although
// the frames are built in different ways on the two sides of the limit.
TEST_P(LargeStepsTable, SentencesNameTheKeysOfEachStep) {
  const std::vector<std::string> within = run("1000");
  const std::vector<std::string> beyond = run("1001");
  if (GetParam().sameAtBothSizes) {
    // This check alone would pass if both runs lost the same sentence or both printed nothing. The
    // literal sentences looked up below close that gap.
    EXPECT_EQ(beyond, within);
  }
  // The lookup is done in the larger run, because that is where the frames do not hold a copy of
  // the heap at each step and the keys in the sentences have to come from elsewhere.
  for (const std::string& wanted : GetParam().sentencesBeyond)
    EXPECT_NE(std::find(beyond.begin(), beyond.end(), wanted), beyond.end()) << wanted;
}

// The long keys follow from the fixed arguments of fill, so these rows also depend on fill giving
// the same keys each time; a change in how it makes them changes the numbers here. In the first
// row "select 5" and "decrease 1" give 5 - 1 = 4, and the next sentence compares that 4 with the
// minimum 0. The two rows marked false are delete-mins whose steps differ when the heap has one
// more key.
INSTANTIATE_TEST_SUITE_P(
    FurtherKinds, LargeStepsTable,
    ::testing::Values(
        LargeStepsCase{"LazyFibonacciDecrease",
                       "tab lazy-fibonacci\nfill N 9 100\nselect 5\ndecrease 1\nsteps\n",
                       true,
                       {"The key 5 is lowered to 4.", "0 and 4 are compared: 0 is smaller."}},
        LargeStepsCase{"PairingDelete",
                       "tab pairing\nfill N 4294967295 1\nselect 1791095845\ndelete\nsteps\n",
                       true,
                       {"1791095845 is cut from its parent 491263 and becomes a root.",
                        "The children of 1791095845 become trees of their own.",
                        "491263 and 3093770124 are compared: 491263 is smaller.",
                        "3093770124 becomes a child of 491263."}},
        LargeStepsCase{"LeftistDeleteMin",
                       "tab leftist\nfill N 4294967295 7\ndeletemin\nsteps\n",
                       true,
                       {"The children of 6128400 become trees of their own.",
                        "30680140 and 7009528 are melded: 7009528 is the root."}},
        LargeStepsCase{"SkewDeleteMin",
                       "tab skew\nfill N 4294967295 7\ndeletemin\nsteps\n",
                       false,
                       {"The children of 6128400 become trees of their own.",
                        "18298199 and 7009528 are melded: 7009528 is the root.",
                        "The children of 7009528 change places."}},
        // The last step names the minimum that find-min then shows.
        LargeStepsCase{"LazyFibonacciDeleteMin",
                       "tab lazy-fibonacci\nfill N 4294967295 7\ndeletemin\nsteps\n",
                       false,
                       {"6128400 leaves the heap.", "Now min points to 7009528."}}),
    [](const auto& info) { return info.param.name; });

// The script asks for steps in four situations: before any operation, on a second tab that has had
// none, and again on the first tab after the second was used. Just the last of them may print
// frames, and they must be those of the first tab's own add.
TEST(CliSteps, NothingBeforeTheTabsFirstOperationAndEachTabKeepsItsOwn) {
  const CliResult result =
      runCli({"--lang", "en"}, "steps\nadd 4\ntab 1\nsteps\nadd 6\ntab 0\nsteps\n",
             {{"HEAPDEMO_LANG", std::nullopt}});
  // The status also shows that asking for steps with nothing to show is not an error.
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string lines = stepLines(result.out);
  // The binary tab's add of 4, not the d-ary tab's add of 6.
  EXPECT_NE(lines.find("4 comes in at position 1"), std::string::npos) << lines;
  // The add of 6 was the latest operation of the whole run, so a record shared by the tabs would
  // show up here.
  EXPECT_EQ(lines.find("6 comes in"), std::string::npos) << lines;
  // An add to an empty binary heap has six frames, 0 to 5: before, the key comes in, the sentinel,
  // the comparison with a[0], the placing, the outcome. Each level climbed adds a comparison and a
  // move, so one level ends at 7 and two levels end at 9, as in the other tests.
  EXPECT_EQ(lines.substr(0, 4), "0/5\t");
}

// Neither --lang nor a value for HEAPDEMO_LANG is given, so this also pins Russian as the language
// the program falls back to. Adding 3 over 5 climbs one level, which is why the frames end at 7.
TEST(CliSteps, SentencesInRussian) {
  const CliResult result = runCli({}, "add 5\nadd 3\nsteps\n", {{"HEAPDEMO_LANG", std::nullopt}});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string lines = stepLines(result.out);
  // These are pieces of lines, not whole frames: the first and the last pin the number, the text
  // form and the line end, and the two between pin the sentences that carry keys and positions.
  for (const char* words :
       {"0/7\t5\tКуча до операции.\n", "3 встаёт на позицию 2, новую последнюю: там дыра.",
        "3 на позиции 2 сравнивается с родителем 5 на позиции 1: родитель "
        "больше и опускается.",
        "7/7\t3 (5)\tГотово: Ключ добавлен\n"})
    EXPECT_NE(lines.find(words), std::string::npos) << words << "\n" << lines;
}

// The working structures steps prints under each frame, each line after the number of its
// frame: "5/10 carry: 6 (degree 0)".
std::string workLines(const std::string& out) {
  // The lines are read in order and the number of the latest frame is carried along, because a
  // structure's line does not say itself which frame it belongs to.
  std::istringstream in(out);
  std::string kept;
  // This stays empty until the first frame is met, which keeps out the status lines that the
  // commands before steps print. It is not cleared after the last frame, so a script used with
  // this function should end with steps; a later status line would be taken for a structure.
  std::string frame;
  for (std::string line; std::getline(in, line);) {
    const auto tab = line.find('\t');
    if (tab != std::string::npos && line.find_first_not_of("0123456789/") == tab) {
      // The frame's own line gives the number and is then dropped, since stepLines covers its
      // content.
      frame = line.substr(0, tab);
      continue;
    }
    // Lines that begin with a space are the key lines of the large form and are left out, as are
    // empty ones. What remains is structures alone.
    if (!frame.empty() && !line.empty() && line[0] != ' ') kept += frame + " " + line + "\n";
  }
  return kept;
}

// One row for WorkTable. Unlike StepsCase it carries its own language, because the labels of the
// structures are translated and rows of both languages stand in one table.
struct WorkCase {
  std::string name;
  // This is passed as the value of --lang, so it is "en" or "ru" in the rows below.
  std::string language;
  std::string script;
  // Frames that show no structure simply have no line here: the first row starts at 2/10 and stops
  // at 8/10.
  std::string lines;  // every working structure line, after its frame's number
};

// This names a failing row in the report, as the overloads above do.
void PrintTo(const WorkCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture is empty; it exists to give these rows a suite apart from StepsTable, whose filter
// would drop the very lines tested here.
class WorkTable : public ::testing::TestWithParam<WorkCase> {};

// The same output is read twice through the two filters. workLines must give exactly the expected
// structures, and stepLines must give frames with no structure among them, so that a reader of the
// tab-separated frames is not disturbed by the added lines.
TEST_P(WorkTable, EachStructureOnALineOfItsOwnUnderItsFrame) {
  const CliResult result =
      runCli({"--lang", GetParam().language}, GetParam().script, {{"HEAPDEMO_LANG", std::nullopt}});
  ASSERT_EQ(result.status, 0) << result.err;
  // Equality of the whole text also proves the silence of the frames that are not listed, since a
  // structure printed under one of them would add a line.
  EXPECT_EQ(workLines(result.out), GetParam().lines);
  // The frames' own lines stay as they were: the structures are lines of their own.
  for (const std::string& line : {std::string("\ncarry:"), std::string("\nперенос:")})
    EXPECT_EQ(stepLines(result.out).find(line), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Structures, WorkTable,
    ::testing::Values(
        // The unite of an add: the queues empty, the carry and the result fill.
        WorkCase{"BinomialAddUnitesTwoQueues", "en", "tab binomial\nadd 4\nadd 2\nadd 6\nsteps\n",
                 "2/10 queue of the heap: 2 (degree 1)\n"
                 "2/10 queue of the other heap: 6 (degree 0)\n"
                 "2/10 root taken: \u2014\n2/10 carry: \u2014\n2/10 result: \u2014\n"
                 "3/10 queue of the heap: 2 (degree 1)\n"
                 "3/10 queue of the other heap: \u2014\n"
                 "3/10 root taken: 6 (degree 0)\n3/10 carry: \u2014\n3/10 result: \u2014\n"
                 "4/10 queue of the heap: 2 (degree 1)\n"
                 "4/10 queue of the other heap: \u2014\n"
                 "4/10 root taken: \u2014\n4/10 carry: 6 (degree 0)\n4/10 result: \u2014\n"
                 "5/10 queue of the heap: \u2014\n5/10 queue of the other heap: \u2014\n"
                 "5/10 root taken: 2 (degree 1)\n5/10 carry: 6 (degree 0)\n"
                 "5/10 result: \u2014\n"
                 "6/10 queue of the heap: \u2014\n6/10 queue of the other heap: \u2014\n"
                 "6/10 root taken: 2 (degree 1)\n6/10 carry: \u2014\n"
                 "6/10 result: 6 (degree 0)\n"
                 "7/10 queue of the heap: \u2014\n7/10 queue of the other heap: \u2014\n"
                 "7/10 root taken: \u2014\n7/10 carry: 2 (degree 1)\n"
                 "7/10 result: 6 (degree 0)\n"
                 "8/10 queue of the heap: \u2014\n8/10 queue of the other heap: \u2014\n"
                 "8/10 root taken: \u2014\n8/10 carry: \u2014\n"
                 "8/10 result: 2 (degree 1), 6 (degree 0)\n"},
        WorkCase{"BinomialInRussian", "ru", "tab binomial\nadd 4\nadd 6\nsteps\n",
                 "2/9 очередь кучи: 4 (степень 0)\n"
                 "2/9 очередь другой кучи: 6 (степень 0)\n"
                 "2/9 взятый корень: \u2014\n"
                 "2/9 перенос: \u2014\n"
                 "2/9 результат: \u2014\n"
                 "3/9 очередь кучи: \u2014\n"
                 "3/9 очередь другой кучи: 6 (степень 0)\n"
                 "3/9 взятый корень: 4 (степень 0)\n"
                 "3/9 перенос: \u2014\n"
                 "3/9 результат: \u2014\n"
                 "4/9 очередь кучи: \u2014\n"
                 "4/9 очередь другой кучи: 6 (степень 0)\n"
                 "4/9 взятый корень: \u2014\n"
                 "4/9 перенос: 4 (степень 0)\n"
                 "4/9 результат: \u2014\n"
                 "5/9 очередь кучи: \u2014\n"
                 "5/9 очередь другой кучи: \u2014\n"
                 "5/9 взятый корень: 6 (степень 0)\n"
                 "5/9 перенос: 4 (степень 0)\n"
                 "5/9 результат: \u2014\n"
                 "6/9 очередь кучи: \u2014\n"
                 "6/9 очередь другой кучи: \u2014\n"
                 "6/9 взятый корень: \u2014\n"
                 "6/9 перенос: 4 (степень 1)\n"
                 "6/9 результат: \u2014\n"
                 "7/9 очередь кучи: \u2014\n"
                 "7/9 очередь другой кучи: \u2014\n"
                 "7/9 взятый корень: \u2014\n"
                 "7/9 перенос: \u2014\n"
                 "7/9 результат: 4 (степень 1)\n"},
        // A[d] holds the root of degree d met so far; the scan for the least root empties it.
        WorkCase{"LazyFibonacciConsolidationFillsTheDegreeArray", "en",
                 "tab lazy-fibonacci\nadd 4\nadd 2\nadd 6\nadd 1\nadd 9\ndeletemin\nsteps\n",
                 "1/9 degree array A[0..2]: 0: \u2014, 1: \u2014, 2: \u2014\n"
                 "2/9 degree array A[0..2]: 0: 4, 1: \u2014, 2: \u2014\n"
                 "3/9 degree array A[0..2]: 0: \u2014, 1: \u2014, 2: \u2014\n"
                 "4/9 degree array A[0..2]: 0: 6, 1: 2, 2: \u2014\n"
                 "5/9 degree array A[0..2]: 0: \u2014, 1: 2, 2: \u2014\n"
                 "6/9 degree array A[0..2]: 0: \u2014, 1: 2, 2: \u2014\n"
                 "7/9 degree array A[0..2]: 0: \u2014, 1: \u2014, 2: \u2014\n"
                 "8/9 degree array A[0..2]: 0: \u2014, 1: \u2014, 2: 2\n"},
        WorkCase{"DegreeTableNamesRootsNotPositions", "ru",
                 "tab fibonacci\nadd 4\nadd 2\nadd 6\ndeletemin\nsteps\n",
                 "0/6 таблица степеней: 0: 6, 1: 2, 2: \u2014\n"
                 "1/6 таблица степеней: 0: 6, 1: 2, 2: \u2014\n"
                 "2/6 таблица степеней: 0: 6, 1: 2, 2: \u2014\n"
                 "3/6 таблица степеней: 0: 6, 1: 2, 2: \u2014\n"
                 "4/6 таблица степеней: 0: 6, 1: 2, 2: \u2014\n"
                 "5/6 таблица степеней: 0: 4, 1: \u2014, 2: \u2014\n"
                 "6/6 таблица степеней: 0: 4, 1: \u2014, 2: \u2014\n"},
        WorkCase{"PairingPassesInRussian", "ru",
                 "tab pairing\nadd 1\nadd 4\nadd 2\nadd 6\nadd 3\ndeletemin\nsteps\n",
                 "3/11 пары прохода 1: (3, 6), (2, 4)\n"
                 "4/11 пары прохода 1: (3, 6), (2, 4)\n"
                 "5/11 пары прохода 1: (3, 6), (2, 4)\n"
                 "6/11 пары прохода 1: (3, 6), (2, 4)\n"
                 "7/11 пары прохода 1: (3, 6), (2, 4)\n"
                 "8/11 пары прохода 1: (3, 6), (2, 4)\n"
                 "8/11 слияния прохода 2 по порядку: 2, 3\n"
                 "9/11 пары прохода 1: (3, 6), (2, 4)\n"
                 "9/11 слияния прохода 2 по порядку: 2, 3\n"
                 "10/11 пары прохода 1: (3, 6), (2, 4)\n"
                 "10/11 слияния прохода 2 по порядку: 2, 3\n"},
        WorkCase{"SkewMeldMergesTwoRightPaths", "en",
                 "tab skew\nadd 5\nadd 3\nadd 8\nadd 1\nadd 9\nadd 2\nadd 7\nadd 4\nsteps\n",
                 "2/9 right path of the first tree: 1, 2\n"
                 "2/9 right path of the second tree: 4\n"
                 "2/9 merge path: \u2014\n"
                 "3/9 right path of the first tree: 1, 2\n"
                 "3/9 right path of the second tree: 4\n"
                 "3/9 merge path: 1\n"
                 "4/9 right path of the first tree: 1, 2\n"
                 "4/9 right path of the second tree: 4\n"
                 "4/9 merge path: 1\n"
                 "5/9 right path of the first tree: 1, 2\n"
                 "5/9 right path of the second tree: 4\n"
                 "5/9 merge path: 1\n"
                 "6/9 right path of the first tree: 1, 2\n"
                 "6/9 right path of the second tree: 4\n"
                 "6/9 merge path: 1, 2\n"
                 "7/9 right path of the first tree: 1, 2\n"
                 "7/9 right path of the second tree: 4\n"
                 "7/9 merge path: 1, 2\n"
                 "8/9 right path of the first tree: 1, 2\n"
                 "8/9 right path of the second tree: 4\n"
                 "8/9 merge path: 1, 2, 4\n"},
        WorkCase{"BinaryAddWritesTheSentinel", "en", "add 5\nadd 3\nsteps\n",
                 "1/7 hole: position 2, holding 3\n"
                 "1/7 a[0]: 5, not part of the heap: an earlier add's sentinel, never read here\n"
                 "2/7 hole: position 2, holding 3\n"
                 "2/7 a[0]: 3, the sentinel this add copied there: the climb stops at the root\n"
                 "3/7 hole: position 2, holding 3\n"
                 "3/7 a[0]: 3, the sentinel this add copied there: the climb stops at the root\n"
                 "4/7 hole: position 1, holding 3\n"
                 "4/7 a[0]: 3, the sentinel this add copied there: the climb stops at the root\n"
                 "5/7 hole: position 1, holding 3\n"
                 "5/7 a[0]: 3, the sentinel this add copied there: the climb stops at the root\n"
                 "6/7 a[0]: 3, the sentinel this add copied there: the climb stops at the root\n"},
        WorkCase{"BinaryDeleteMinLeavesAStaleSentinel", "ru", "add 5\nadd 3\ndeletemin\nsteps\n",
                 "1/3 дыра: позиция 1, удерживается 5\n"
                 "1/3 a[0]: 3, не часть кучи: ограничитель прежней вставки, здесь не читается\n"
                 "2/3 a[0]: 3, не часть кучи: ограничитель прежней вставки, здесь не читается\n"}),
    [](const auto& info) { return info.param.name; });

// Beyond 1000 elements a structure's line comes only where the frame changes it: each line
// differs from the one printed before it for the same structure.
TEST(CliSteps, LargeHeapsPrintAStructureWhereItChanges) {
  // Both languages are run because the structure's name is read from the printed label, and the
  // count of names has to come out the same in each.
  for (const char* language : {"en", "ru"}) {
    const CliResult result =
        runCli({"--lang", language}, "tab binomial\nfill 3000 100000 5\ndeletemin\nsteps\n",
               {{"HEAPDEMO_LANG", std::nullopt}});
    // An ASSERT inside the loop ends the whole test, so a failure in English also skips the
    // Russian run.
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream in(workLines(result.out));
    // This maps a structure's name to the text last printed for it, across all frames and not just
    // the frame before, since an unchanged structure may stay silent for many frames.
    std::map<std::string, std::string> last;
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
      // The text starts after the first space, which removes the frame's number. Without this step
      // two equal lines under different frames would look different and the check below would
      // prove nothing.
      const std::string text = line.substr(line.find(' ') + 1);
      const std::string name = text.substr(0, text.find(':'));
      // For a name not met before, the map creates an empty string, which differs from any printed
      // line, so the first line of each structure passes without a special case.
      EXPECT_NE(last[name], text) << language << ": " << line;
      last[name] = text;
    }
    // The exact count catches both a structure that was not printed at all and a label that was
    // read wrongly into a sixth name.
    EXPECT_EQ(last.size(), 5u) << language << ": the queues, the root taken, carry and result";
    // The loop above passes on no input, so a lower bound on the lines makes sure that something
    // was compared.
    EXPECT_GT(lines, 20u);
  }
}

// The file is read as raw bytes, so that sizes and signatures are those on the disk. A file that
// cannot be opened gives an empty string, which then fails the caller's check of the first bytes
// or of the page count.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// PDF page objects are written "/Type /Page" (pages) and "/Type /Pages" (their tree).
std::size_t pageCount(const std::string& pdf) {
  // The count works on the plain bytes of the file, so it holds as long as the page objects are
  // written uncompressed and with exactly one space between the two names.
  std::size_t pages = 0;
  // The shorter name is the beginning of the longer one, so this search also stops at the page
  // tree. The comparison of 12 characters, the length of "/Type /Pages", then leaves the tree out
  // of the count.
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

// One run writes a handout with steps and a picture with render, then prints the frames as text,
// so the three outputs come from the same four adds and can be held against each other.
TEST(CliSteps, HandoutHasOnePageAFrameAndRenderWritesOnePage) {
  const ScratchDir dir;
  const auto handout = dir.path() / "steps.pdf";
  // The capital letters are deliberate input: the check of the file's first bytes below shows that
  // such an ending also gives a PDF.
  const auto picture = dir.path() / "heap.PDF";
  const CliResult result = runCli({},
                                  "add 5\nadd 3\nadd 8\nadd 1\nsteps " + handout.string() +
                                      "\nrender " + picture.string() + "\nsteps\n",
                                  {{"HEAPDEMO_LANG", std::nullopt}});
  ASSERT_EQ(result.status, 0) << result.err;
  // The handout leaves the frames as they were: the text steps still prints them all.
  EXPECT_EQ(stepLines(result.out).substr(0, 4), "0/9\t");
  // The signature is checked before the pages are counted, so that a file missing or of another
  // kind is reported as that and not as a wrong number of pages.
  const std::string pdf = readFile(handout);
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  // The frames run from 0/9 to 9/9, which makes ten pages at one frame a page.
  EXPECT_EQ(pageCount(pdf), 10u);
  const std::string one = readFile(picture);
  ASSERT_EQ(one.substr(0, 5), "%PDF-");
  // The picture holds the heap as it stands, so the number of frames of the last operation must
  // not influence it.
  EXPECT_EQ(pageCount(one), 1u);
}

// The failing command stands between two adds, which makes it possible to see both that the first
// one was carried out and that the run did not go on to the other.
TEST(CliSteps, HandoutThatCannotBeWrittenStopsWithStatusOne) {
  const CliResult result = runCli({}, "add 1\nsteps /nonexistent-folder/steps.pdf\nadd 2\n",
                                  {{"HEAPDEMO_LANG", std::nullopt}});
  EXPECT_EQ(result.status, 1);
  // Equality, and not a search, is what shows the stop: a second "Ключ добавлен" from the add of 2
  // would make the output longer.
  EXPECT_EQ(result.out, "Ключ добавлен\n");
  // The message has to name the script's line as well as the file, so that the user of a long
  // script can find the command.
  EXPECT_NE(
      result.err.find(
          "строка 2: не удаётся записать раздаточный материал \"/nonexistent-folder/steps.pdf\""),
      std::string::npos)
      << result.err;
}

}  // namespace
}  // namespace heapdemo::testing

namespace heapdemo::testing {
namespace {

// Beyond 1000 elements the frames between the first and the last name only what their step
// moved: the text form's column holds "…", and indented lines follow that no reader can
// take for a frame or a text form.
TEST(CliSteps, LargeHeapsNameWhatEachStepMoved) {
  // The fill leaves 1000 keys, still within the limit, and the add brings the heap to 1001, so
  // this is the smallest case in which an add gives the large form.
  const CliResult result = runCli({"--lang", "en"}, "fill 1000 4294967295 7\nadd 0\nsteps\n",
                                  {{"HEAPDEMO_LANG", std::nullopt}});
  ASSERT_EQ(result.status, 0) << result.err;
  std::istringstream in(result.out);
  // The lines are kept unfiltered, because the indented key lines that stepLines drops are what
  // this test is about.
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The fill's status, the add's, then the frames.
  ASSERT_GE(lines.size(), 4u);
  const std::vector<std::string> frames(lines.begin() + 2, lines.end());
  EXPECT_TRUE(frames.front().starts_with("0/")) << frames.front();
  EXPECT_NE(frames.front().find("\tThe heap before the operation."), std::string::npos);
  // A thousand keys, each with its separator, take far more than 5000 characters, while a line
  // with "…" in place of the heap stays short. The size therefore tells the two forms apart
  // without writing the heap out.
  EXPECT_GT(frames.front().size(), 5000u);  // the whole heap
  EXPECT_NE(frames.back().find("\tDone: Key added"), std::string::npos);
  EXPECT_GT(frames.back().size(), 5000u);
  // 0 enters at position 1001 and climbs nine levels to the root (1001, 500, 250, ... 3), one move
  // a level.
  const std::vector<std::string> wanted = {
      "1/", "\t…\t0 comes in at position 1001, the new last position: the hole is there.",
      "  key 0: child of "};
  // The entry frame is pinned through its number and its sentence, and the line after it must tell
  // under which parent the new key hangs, which is what replaces the drawing of the whole tree.
  EXPECT_EQ(frames[1].substr(0, 2), wanted[0]);
  EXPECT_NE(frames[1].find(wanted[1]), std::string::npos) << frames[1];
  EXPECT_EQ(frames[2].substr(0, wanted[2].size()), wanted[2]) << frames[2];
  std::size_t moves = 0;
  // The loop leaves out the first and the last line, which hold the whole heap. As it stops one
  // short of the end, the look at frames[i + 1] inside stays within the vector.
  for (std::size_t i = 1; i + 1 < frames.size(); ++i) {
    const std::string& line = frames[i];
    // Two leading spaces mark a detail of the frame above. Such a line has no tab check to pass,
    // but it must be a line about a key and nothing else.
    if (line.starts_with("  ")) {
      EXPECT_TRUE(line.starts_with("  key ")) << line;
      continue;
    }
    // The working structures of the frame, each on a line of its own after its moves.
    if (line.starts_with("hole: ") || line.starts_with("a[0]: ")) continue;
    // What is left at this point is a frame line, and its middle column must hold just the sign
    // for an omitted heap.
    EXPECT_NE(line.find("\t…\t"), std::string::npos) << line;
    if (line.find(" moves from position ") != std::string::npos) {
      ++moves;
      // A move changes where a key hangs, so its frame has to be followed at once by the line that
      // says so.
      EXPECT_TRUE(frames[i + 1].starts_with("  key ")) << line;
    }
  }
  // Halving 1001 and dropping the remainder gives 500, 250, 125, 62, 31, 15, 7, 3 and 1, nine
  // steps, and each of them is one move.
  EXPECT_EQ(moves, 9u);
  // The last move puts the key from the root under 0; the place puts 0 at the top.
  EXPECT_NE(result.out.find("  key 0: a root\n"), std::string::npos);
}

// The heap goes from 1001 keys to 1000 here, the opposite way from the add above, and the short
// form is still expected; the size before the operation counts too.
TEST(CliSteps, LargeFormInRussian) {
  const CliResult result =
      runCli({}, "fill 1001 99 7\ndeletemin\nsteps\n", {{"HEAPDEMO_LANG", std::nullopt}});
  ASSERT_EQ(result.status, 0) << result.err;
  // The search includes the newline and the two spaces, so it finds the words just where they
  // stand as an indented line of their own.
  EXPECT_NE(result.out.find("\n  ключ 0: удалён\n"), std::string::npos);
  EXPECT_NE(result.out.find("\t…\t"), std::string::npos);
}

// A handout of more than 500 pages is refused before anything is drawn, unless --all.
TEST(CliSteps, LongHandoutIsRefusedUnlessAll) {
  // The same script is run three times with different endings: refused, forced by --all, and with
  // an unknown option. The page count read from the refusal is then held against the file that
  // --all writes.
  const ScratchDir dir;
  const auto handout = dir.path() / "long.pdf";
  const std::string script = "tab pairing\nfill 300 4294967295 3\ndeletemin\n";
  const CliResult refused = runCli({"--lang", "en"}, script + "steps " + handout.string() + "\n",
                                   {{"HEAPDEMO_LANG", std::nullopt}});
  EXPECT_EQ(refused.status, 1);
  // A file here would mean that the pages were counted after the drawing had begun.
  EXPECT_FALSE(std::filesystem::exists(handout));
  const std::string prefix =
      "heapdemo-cli: line 4: the handout \"" + handout.string() + "\" would have ";
  // The two lines that follow depend on this stop: substr throws when the text is shorter than the
  // prefix, and stoul throws when no digit comes next.
  ASSERT_EQ(refused.err.substr(0, prefix.size()), prefix) << refused.err;
  // stoul reads digits up to the space before "pages", so the test takes the number from the
  // program and does not fix how many steps this operation has.
  const std::size_t pages = std::stoul(refused.err.substr(prefix.size()));
  EXPECT_GT(pages, 500u);
  // The rest of the message is compared exactly, including the command that would get past the
  // refusal, since a user is meant to copy it.
  EXPECT_EQ(refused.err.substr(prefix.size() + std::to_string(pages).size()),
            " pages, more than 500; to write it anyway: steps " + handout.string() + " --all\n");

  const CliResult all =
      runCli({"--lang", "en"}, script + "steps " + handout.string() + " --all\nsteps\n",
             {{"HEAPDEMO_LANG", std::nullopt}});
  ASSERT_EQ(all.status, 0) << all.err;
  // The number announced in the refusal has to be the true one, not an estimate.
  EXPECT_EQ(pageCount(readFile(handout)), pages);
  // Frames are numbered from 0, so the last number is one less than the pages. The 3 added to the
  // digits covers "0/" and the tab.
  EXPECT_EQ(stepLines(all.out).substr(0, std::to_string(pages - 1).size() + 3),
            "0/" + std::to_string(pages - 1) + "\t");

  const CliResult wrong = runCli({"--lang", "en"}, script + "steps " + handout.string() + " -a\n",
                                 {{"HEAPDEMO_LANG", std::nullopt}});
  // A word that the command does not know gives status 2, while the refusal of a well-formed
  // command above gives 1; scripts can tell the two apart.
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find(
                "unknown option \"-a\" for steps (usage: steps [FILE [FRAMES-PER-PAGE] [--all]])"),
            std::string::npos)
      << wrong.err;
}

// "steps FILE.pdf N" sets N frames a page: the pages are the frames divided by N, rounded up;
// the 500-page refusal counts pages, so that a long operation fits at 6 a page.
TEST(CliSteps, HandoutSetsFramesIntoAGrid) {
  // The number of frames is taken from a text run of the same script, so the expected pages follow
  // from the program's own output and the test survives a change in the steps of the delete-min.
  const ScratchDir dir;
  const std::string script = "add 5\nadd 3\nadd 8\nadd 1\nadd 9\nadd 2\nadd 7\ndeletemin\n";
  const CliResult text =
      runCli({"--lang", "en"}, script + "steps\n", {{"HEAPDEMO_LANG", std::nullopt}});
  const std::string lines = stepLines(text.out);
  const auto frames = static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
  // With more than six frames even the largest grid needs a second page, so none of the sizes
  // below can pass by putting everything on one page.
  ASSERT_GT(frames, 6u);
  // The values are the two ends of the allowed range and one between them. Each gets a file of its
  // own, so a count cannot come from an earlier round.
  for (const int perPage : {1, 4, 6}) {
    const auto handout = dir.path() / ("grid" + std::to_string(perPage) + ".pdf");
    const CliResult result =
        runCli({"--lang", "en"},
               script + "steps " + handout.string() + " " + std::to_string(perPage) + "\n",
               {{"HEAPDEMO_LANG", std::nullopt}});
    ASSERT_EQ(result.status, 0) << result.err;
    // Adding perPage - 1 before the division rounds up: ten frames would give 10 pages at 1, 13 /
    // 4 = 3 pages at 4, and 15 / 6 = 2 pages at 6.
    EXPECT_EQ(pageCount(readFile(handout)), (frames + perPage - 1) / perPage) << perPage;
  }

  const auto longOne = dir.path() / "long.pdf";
  // This is the script that LongHandoutIsRefusedUnlessAll shows to need more than 500 pages at one
  // frame a page.
  const std::string pairing = "tab pairing\nfill 300 4294967295 3\ndeletemin\n";
  const CliResult six = runCli({"--lang", "en"}, pairing + "steps " + longOne.string() + " 6\n",
                               {{"HEAPDEMO_LANG", std::nullopt}});
  ASSERT_EQ(six.status, 0) << six.err;
  const std::size_t pages = pageCount(readFile(longOne));
  // The integer division gives 83. More than 500 frames at six a page need at least 84 pages, so
  // this bound fails if frames were dropped to fit.
  EXPECT_GT(pages, 500u / 6);
  EXPECT_LE(pages, 500u);
}

// One row for StepsArguments: what follows the word steps, file name included, and the message it
// must bring.
struct StepsArgumentCase {
  std::string args;
  std::string message;
};

// The table below has no name generator, so its tests are numbered. This output is what tells
// which words a failing number stands for.
void PrintTo(const StepsArgumentCase& c, std::ostream* os) {
  *os << c.args;
}

class StepsArguments : public ::testing::TestWithParam<StepsArgumentCase> {};

// A bad word after FILE is a bad line naming it; nothing is written.
TEST_P(StepsArguments, AreRefusedNamingTheWord) {
  // The folder is fresh and empty, which is what lets the last check read any file in it as one
  // written by the refused command.
  const ScratchDir dir;
  // The folder's path is joined with the whole text of args, so "h.pdf 0" becomes a path inside
  // the folder followed by a second word. The commands before it give steps an operation to show,
  // so the refusal cannot come from there being none.
  const CliResult result = runCli(
      {"--lang", "en"}, "add 1\ndeletemin\nsteps " + (dir.path() / GetParam().args).string() + "\n",
      {{"HEAPDEMO_LANG", std::nullopt}});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("line 3: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Every message in the table ends with this text. Keeping it in one place means that a change to
// the usage of steps needs one change here; the test of the long handout spells the same usage out
// on its own.
constexpr const char* kStepsUsage = " (usage: steps [FILE [FRAMES-PER-PAGE] [--all]])";

// The numbers 0 and 7 lie just outside the range from 1 to 6. "four" and "1.5" show that the whole
// word must be a whole number: a reader that stops at the first odd character would take "1.5" for
// 1. The next two rows have a good number followed by a word too many, and in the last one the
// number itself is fine but the file's ending makes it meaningless.
INSTANTIATE_TEST_SUITE_P(
    Words, StepsArguments,
    ::testing::Values(
        StepsArgumentCase{
            "h.pdf 0",
            std::string("bad number of frames a page \"0\" for steps: a whole number from 1 to 6") +
                kStepsUsage},
        StepsArgumentCase{
            "h.pdf 7",
            std::string("bad number of frames a page \"7\" for steps: a whole number from 1 to 6") +
                kStepsUsage},
        StepsArgumentCase{
            "h.pdf four",
            std::string(
                "bad number of frames a page \"four\" for steps: a whole number from 1 to 6") +
                kStepsUsage},
        StepsArgumentCase{
            "h.pdf 1.5",
            std::string(
                "bad number of frames a page \"1.5\" for steps: a whole number from 1 to 6") +
                kStepsUsage},
        StepsArgumentCase{"h.pdf 4 4",
                          std::string("unexpected argument \"4\" for steps") + kStepsUsage},
        StepsArgumentCase{"h.pdf 4 -a",
                          std::string("unknown option \"-a\" for steps") + kStepsUsage},
        StepsArgumentCase{
            "h.svg 4",
            std::string("writes one SVG file a frame and takes no number of frames a page") +
                kStepsUsage}));

// "steps FILE.svg" writes FILE-1.svg ... FILE-N.svg, a picture of every frame with its elements
// as ellipses and keys as text; a folder that cannot be written is one line and status 1.
TEST(CliSteps, SvgFramesOneFileEach) {
  // The folder will hold nothing but the files of this run, so its listing can be compared as a
  // whole; a file too many fails as well as one too few.
  const ScratchDir dir;
  const std::string script = "add 5\nadd 3\nadd 8\nadd 1\ndeletemin\n";
  const CliResult result =
      runCli({"--lang", "en"}, script + "steps " + (dir.path() / "f.svg").string() + "\nsteps\n",
             {{"HEAPDEMO_LANG", std::nullopt}});
  ASSERT_EQ(result.status, 0) << result.err;
  // The text steps at the end of the script tells how many frames there are, so the expected
  // number of files is not written into the test.
  const std::string lines = stepLines(result.out);
  const auto frames = static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  std::vector<std::string> wanted;
  // The files count from 1 while the frames count from 0, so f-1.svg shows frame 0, the heap
  // before the delete-min.
  for (std::size_t i = 1; i <= frames; ++i) wanted.push_back("f-" + std::to_string(i) + ".svg");
  // The wanted names are built in number order but must be in the order of text, where "f-10.svg"
  // comes before "f-2.svg". Without this sort the lists would differ as soon as there are ten
  // frames.
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(names, wanted);
  // The first frame: the heap before, 1 (3, 8 (5))... every key an ellipse and a text.
  const std::string first = readFile(dir.path() / "f-1.svg");
  EXPECT_EQ(first.substr(0, 5), "<?xml");
  // The bracket before the key and the closing tag after it make the match cover the whole text
  // element, so a 1 inside a longer number or a coordinate does not count.
  for (const std::string key : {"1", "3", "5", "8"})
    EXPECT_NE(first.find(">" + key + "</text>"), std::string::npos) << key;
  std::size_t ellipses = 0;
  for (auto at = first.find("<ellipse"); at != std::string::npos;
       at = first.find("<ellipse", at + 1))
    ++ellipses;
  // The heap has four keys, one ellipse each. It is a lower bound, so the picture may hold further
  // ellipses.
  EXPECT_GE(ellipses, 4u);

  const CliResult nowhere = runCli({"--lang", "en"}, script + "steps /nonexistent-folder/f.svg\n",
                                   {{"HEAPDEMO_LANG", std::nullopt}});
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_NE(nowhere.err.find("line 6: cannot write handout \"/nonexistent-folder/f-1.svg\""),
            std::string::npos)
      << nowhere.err;
  // One newline means one message: the command gives up at the first file instead of complaining
  // about each frame.
  EXPECT_EQ(std::count(nowhere.err.begin(), nowhere.err.end(), '\n'), 1);
}

// A heap of 10^5 keys drawn on a few pages stays a small file.
TEST(CliSteps, HandoutOfALargeHeapStaysSmall) {
  // findmin is chosen because it takes few steps whatever the size of the heap, so the size of the
  // file depends on how a tree of 100000 keys is stored on a page.
  const ScratchDir dir;
  const auto handout = dir.path() / "large.pdf";
  const CliResult result = runCli(
      {"--lang", "en"}, "fill 100000 4294967295 7\nfindmin\nsteps " + handout.string() + "\n",
      {{"HEAPDEMO_LANG", std::nullopt}});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string pdf = readFile(handout);
  // The frames are the heap before, the single step and the outcome, each on its own page.
  EXPECT_EQ(pageCount(pdf), 3u);
  // As vectors every page held the whole tree, about 6.6 MB a page.
  EXPECT_LT(pdf.size(), 3u * 100'000u);
}

}  // namespace
}  // namespace heapdemo::testing
