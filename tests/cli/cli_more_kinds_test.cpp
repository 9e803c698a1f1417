// The kinds beyond the course's in heapdemo-cli: their tabs, "select", "decrease [DELTA]" and
// "delete" with their refusals, the course's kinds keeping their commands, and "compare".
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "heaps/heap_kind.h"

namespace heapdemo::testing {
namespace {

const std::string kReady = "Готов к работе\n";
const std::string kAdded = "Ключ добавлен\n";
const std::string kSelected = "Ключ выбран\n";
const std::string kNone = "Ключ не выбран!\n";
const std::string kChanged = "Ключ изменён\n";
const std::string kDeleted = "Ключ удалён\n";
const std::string kNotFound = "Ключ не найден!\n";

struct Case {
  const char* name;
  std::string script;
  std::string out;  // the statuses, after the tab line and the adds of 5 3 8
};

class SelectionLines : public ::testing::TestWithParam<Case> {};

TEST_P(SelectionLines, PrintTheirStatuses) {
  for (const char* tab : {"lazy-fibonacci", "pairing", "5", "Ленивые-Фибоначчи"}) {
    const CliResult r = runCli({}, std::string("tab ") + tab + "\nadd 5 3 8\n" + GetParam().script);
    EXPECT_EQ(r.status, 0) << tab << "\n" << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kReady + kAdded + kAdded + kAdded + GetParam().out) << tab;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionLines,
    ::testing::Values(Case{"DecreaseThenShow", "select 8\ndecrease 6\nfindmin\n",
                           kSelected + kChanged + "Ключ найден\n"},
                      Case{"DeleteTheSelected", "select 3 1\ndelete\nfindmin\n",
                           kSelected + kDeleted + "Ключ найден\n"},
                      Case{"MissingElement", "select 9\nselect 5 2\ndelete\n",
                           kNotFound + kNotFound + kNone},
                      Case{"NothingSelectedAfterAnOperation", "select 5\nfindmin\ndecrease 1\n",
                           kSelected + "Ключ найден\n" + kNone},
                      Case{"KeyNotAboveTheDelta", "select 3\ndecrease 3\n", kSelected + kNotFound},
                      Case{"IncreaseIsRefused", "increase 1 1\n", kNotFound},
                      Case{"BadDeltaIsAnInvalidNumber", "select 5\ndecrease x\n",
                           kSelected + "Неверное число\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliMoreKinds, TheMeldingKindsRefuseTheSelection) {
  const CliResult r =
      runCli({}, "tab skew\nadd 4\nselect 4\ndecrease 1\ndelete\ntab leftist\nshow\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kReady + kAdded + kNotFound + kNotFound + kNotFound + kReady + "\n");
}

TEST(CliMoreKinds, TheCourseKindsKeepTheirCommands) {
  struct Line {
    const char* script;
    const char* error;
  };
  for (const Line& line : {Line{"select 1\n", "select"}, Line{"delete\n", "delete"}}) {
    const CliResult r = runCli({"--lang", "en"}, std::string("add 1\n") + line.script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(
        r.err.find(std::string("line 2: ") + line.error + " is not offered for the binary heap"),
        std::string::npos)
        << r.err;
  }
  // decrease keeps its position and delta on the binary heap, and its error on a node kind.
  EXPECT_EQ(runCli({}, "add 9\ndecrease 1 4\nshow\n").out, kAdded + kChanged + "5\n");
  const CliResult binomial = runCli({"--lang", "en"}, "tab binomial\ndecrease 1 1\n");
  EXPECT_EQ(binomial.status, 2);
  EXPECT_NE(binomial.err.find("decrease is not offered for the binomial heap"), std::string::npos);
}

TEST(CliMoreKinds, CompareRunsEveryKindAndPrintsItsTable) {
  ScratchDir dir;
  const auto script = dir.write("c.heap",
                                "# a comparison\nadd 5 3 8\nfill 20 99 7\nfindmin\n"
                                "deletemin\ndeletemin\nclear\nadd 1\ndeletemin\n");
  const CliResult r = runCli({"compare", script.string(), "--time", "--lang", "en"}, "");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const HeapKindInfo& info : heapKinds())
    EXPECT_NE(r.out.find("\n" + std::string(info.word) + " "), std::string::npos) << info.word;
  EXPECT_NE(r.out.find("time ms"), std::string::npos);
  // A script without tab lines that leaves nothing out prints the table alone.
  EXPECT_TRUE(r.out.ends_with("\nevery kind gave the same answers (4)\n")) << r.out;
  // From standard input, untimed.
  const CliResult piped = runCli({"compare", "-", "--lang", "en"}, "add 2 1\ndeletemin\n");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out.find("time ms"), std::string::npos);
}

// The whole table of a small script, runs of single adds among lists and a line not every
// kind runs: the counts follow the steps window's rule (on the array tabs every sift ends
// with the held key written into the hole, one move: 7 inserts and a delete-min, 8 of the
// binary tab's 15 moves), and the add lines run together still count one line each.
TEST(CliMoreKinds, CompareCountsAsTheStepsWindow) {
  const CliResult r =
      runCli({"compare", "-", "--lang", "en"},
             "tab binary\nadd 5\nadd 7\nadd 9\nadd 3\nshow\nadd 8,1\ndeletemin\nadd 2\nfindmin\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // The eight kinds' rows by id; a kind beyond them has its row, in tab order, before the
  // summary. The actual cost is the four counts' sum, and for the course Fibonacci heap its
  // degree table's rebuilds too (14 here); the largest amortized cost is one operation's.
  const std::vector<std::string> rows = {
      "binary                     15           15            0            0           30           "
      "   6  1 2",
      "dary                       12           14            0            0           26           "
      "   6  1 2",
      "binomial                    2            0            5            0            7           "
      "   1  1 2",
      "fibonacci                   2            1            5            0           22           "
      "   5  1 2",
      "lazy-fibonacci             10            0            3            0           13           "
      "   3  1 2",
      "pairing                     6            0            6            0           12          "
      "7.170  1 2",
      "skew                        6            6            6            0           18           "
      "   5  1 2",
      "leftist                     6            4            6            0           16           "
      "   3  1 2"};
  std::vector<std::string> lines;
  std::istringstream out(r.out);
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), heapKinds().size() + 3) << r.out;
  EXPECT_EQ(
      lines.front(),
      "kind              comparisons        moves        links         cuts       actual  max "
      "amortized  answers");
  for (std::size_t i = 0; i < heapKinds().size(); ++i) {
    if (i < rows.size())
      EXPECT_EQ(lines[1 + i], rows[i]);
    else
      EXPECT_TRUE(lines[1 + i].starts_with(std::string(heapKinds()[i].word) + " ")) << lines[1 + i];
  }
  EXPECT_EQ(lines[heapKinds().size() + 1], "every kind gave the same answers (2)");
  EXPECT_EQ(lines.back(),
            "lines compared from tab binary: 8; left out: 0 of other tabs, 1 that not every kind "
            "runs");
  EXPECT_TRUE(r.out.ends_with("runs\n"));
}

// A build and a meld run as what they amount to where a kind lacks them (a clear and
// inserts, inserts): the cost columns come from that same run, so a kind's actual cost is
// still the sum of its counts.
TEST(CliMoreKinds, CompareCostsComeFromTheRunOfEachKind) {
  // Timed, the costs follow a run of their own: the same figures.
  for (const bool timed : {false, true}) {
    std::vector<std::string> args = {"compare", "-", "--lang", "en"};
    if (timed) args.push_back("--time");
    const CliResult r = runCli(args,
                               "tab binary\nadd 5 3\nmeld 8 1 9 6\nbuild 4 2 7 11 0\ndeletemin\n"
                               "meld 12 10\ndeletemin\ndeletemin\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream out(r.out);
    std::string line;
    std::getline(out, line);
    std::size_t kinds = 0;
    while (std::getline(out, line) && kinds < heapKinds().size()) {
      std::istringstream row(line);
      std::string word;
      std::uint64_t comparisons = 0, moves = 0, links = 0, cuts = 0, actual = 0;
      double largest = 0;
      row >> word >> comparisons >> moves >> links >> cuts >> actual >> largest;
      ASSERT_TRUE(row) << line;
      ++kinds;
      // The course Fibonacci heap's degree table rebuilds are in its actual cost alone.
      if (word == "fibonacci") {
        EXPECT_GE(actual, comparisons + moves + links + cuts) << line;
      } else {
        EXPECT_EQ(actual, comparisons + moves + links + cuts) << line;
      }
      EXPECT_GT(largest, 0.0) << line;
    }
    EXPECT_EQ(kinds, heapKinds().size()) << r.out;
    EXPECT_NE(r.out.find("every kind gave the same answers (3)"), std::string::npos) << r.out;
  }
}

TEST(CliMoreKinds, CompareRefusesOtherLinesAndOptions) {
  struct Bad {
    std::vector<std::string> args;
    std::string input;
    std::string message;
  };
  for (const Bad& bad : std::vector<Bad>{
           {{"compare", "-"}, "add 1\nshow\nfrob\n", "line 3: unknown command \"frob\""},
           // The script's words reach the terminal escaped, as in any message.
           {{"compare", "-"},
            "add \x1b]0;owned\x07\n",
            "line 1: add needs a number, not \"\\x1B]0;owned\\x07\""},
           {{"compare", "-"}, "add 1,\x1b[2J\n", "line 1: add needs numbers, not \"\\x1B[2J\""},
           {{"compare", "-"}, "\x1b[2J\n", "line 1: unknown command \"\\x1B[2J\""},
           {{"compare", "-"}, "fill 0\n", "line 1: fill needs N from 1 to 10000000, not \"0\""},
           {{"compare", "-"}, "add x\n", "line 1: add needs a number, not \"x\""},
           {{"compare", "-"}, "findmin 3\n", "line 1: findmin takes no argument"},
           // Tab lines are checked before any other line, in any case and indentation.
           {{"compare", "-"}, "add x\n  TAB nosuch\n", "line 2: unknown kind \"nosuch\""},
           {{"compare", "-"}, "add 1\n\tTab\n", "line 2: tab needs one kind"},
           {{"compare"}, "", "compare needs a script"},
           {{"--time", "-"}, "", "--time goes with compare only"},
       }) {
    std::vector<std::string> args = bad.args;
    args.insert(args.end(), {"--lang", "en"});
    const CliResult r = runCli(args, bad.input);
    EXPECT_EQ(r.status, 2) << bad.message;
    EXPECT_NE(r.err.find(bad.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
  }
  // After "--", compare is a script's name.
  ScratchDir dir;
  dir.write("compare", "add 4\n");
  const CliResult named = runCli({"--", (dir.path() / "compare").string()}, "");
  EXPECT_EQ(named.status, 0);
  EXPECT_EQ(named.out, kAdded);
}

}  // namespace
}  // namespace heapdemo::testing

namespace heapdemo::testing {
namespace {

// meld on every kind: the union on the kinds that meld, taken back and made again whole by
// undo and redo; refused on the others with the status of a refused change, the heap as it
// was; an item that is no number melds nothing and is named.
TEST(CliMeld, MeldsOnTheMergeableKindsAndIsRefusedElsewhere) {
  for (const HeapKindInfo& info : heapKinds()) {
    const CliResult r =
        runCli({"--lang", "en"}, "tab " + std::string(info.word) +
                                     "\nadd 5 3\nmeld 4 1 4\nshow\nundo\nshow\nredo\nmeld 2 x\n"
                                     "meld\ndeletemin\ndeletemin\ndeletemin\ndeletemin\ndeletemin\n"
                                     "findmin\n");
    ASSERT_EQ(r.status, 0) << info.word << r.err;
    if (info.melds) {
      EXPECT_NE(r.out.find("Melded with a heap of keys: 3\n"), std::string::npos) << info.word;
      EXPECT_NE(r.out.find("Undone\n"), std::string::npos);
      // After redo the five keys come out in order, then the heap is empty.
      EXPECT_TRUE(
          r.out.ends_with("Invalid number in the list: \"x\"; no key added\n"
                          "Melded with a heap of keys: 0\n"
                          "Key deleted\nKey deleted\nKey deleted\nKey deleted\n"
                          "Key deleted\nHeap is empty!\n"))
          << info.word << r.out;
    } else {
      EXPECT_EQ(r.out.find("Melded"), std::string::npos) << info.word;
      // Two keys, so the third delete-min finds the heap empty.
      EXPECT_NE(r.out.find("Key not found!\n"), std::string::npos) << info.word;
      EXPECT_TRUE(
          r.out.ends_with("Key deleted\nKey deleted\nHeap is empty!\nHeap is empty!\n"
                          "Heap is empty!\nHeap is empty!\n"))
          << info.word << r.out;
    }
  }
}

// The lazy Fibonacci meld's one step, both forms, in the default language, and the title and
// the last frame that name the second heap's size.
TEST(CliMeld, StepsTellTheJoinOfTheRootLists) {
  const CliResult r = runCli({}, "tab lazy-fibonacci\nadd 5\nmeld 4 2\nsteps\nmeld 3\nsteps\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\tКорни второй кучи (2), начиная с 4, встают в конец списка корней; её "
                       "минимум — 2.\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\tЕдинственный корень второй кучи 3 встаёт в конец списка корней.\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\tГотово: Слито с кучей ключей: 2\n"), std::string::npos) << r.out;
}

// compare runs a meld on every kind, as inserts where there is no union: the same answers.
TEST(CliMeld, CompareRunsMeldOnEveryKind) {
  const CliResult r = runCli({"compare", "-", "--lang", "en"},
                             "add 5 3 8\nmeld 7 1 1 9\ndeletemin\ndeletemin\nmeld 0\nfindmin\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_TRUE(r.out.ends_with("\nevery kind gave the same answers (3)\n")) << r.out;
  const CliResult bad = runCli({"compare", "-", "--lang", "en"}, "meld 1 y\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("meld needs numbers, not \"y\""), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace heapdemo::testing
