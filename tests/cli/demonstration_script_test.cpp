// The script that saves a demonstration: its lines, and a replay of it, in the program
// and through heapdemo-cli, giving the same heap on every tab.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "demo/heap_demo.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "script/demonstration_script.h"
#include "script/script_runner.h"
#include "test_support/random_demonstration.h"

namespace heapdemo::testing {
namespace {

constexpr auto kBinary = static_cast<std::int32_t>(HeapKind::Binary);
constexpr auto kDary = static_cast<std::int32_t>(HeapKind::Dary);
constexpr auto kBinomial = static_cast<std::int32_t>(HeapKind::Binomial);
constexpr auto kFibonacci = static_cast<std::int32_t>(HeapKind::Fibonacci);
constexpr char kSavedAt[] = "2026-12-24 10:15";

// What show prints on every tab, in tab order; the selection is left as it was.
std::vector<std::string> shows(HeapDemo& demo) {
  const std::int32_t selected = demo.selectedKind();
  std::vector<std::string> texts;
  for (const HeapKindInfo& info : heapKinds()) {
    demo.selectKind(info.index());
    texts.push_back(heapText(*demo.selectedHeap(), info.kind));
  }
  demo.selectKind(selected);
  return texts;
}

// Runs script on a demo in the state heapdemo-cli starts in, as a fresh runner does.
void replay(const std::string& script, HeapDemo& fresh) {
  fresh.selectKind(kBinary);
  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner(fresh, out, err, Language::English, {});
  std::istringstream in(script);
  ASSERT_EQ(runner.run(in), ScriptRunner::kSuccess) << err.str() << "\n" << script;
  EXPECT_EQ(err.str(), "");
}

TEST(DemonstrationScriptTest, WritesTheStandingChangesOfEachTabInOrder) {
  HeapDemo demo;
  demo.selectKind(kBinary);
  demo.addKey(5);
  demo.addKeys({1, 2, 3});
  demo.addKeys({9});
  demo.fill(3, 50, 7);
  demo.deleteMinKey();
  ASSERT_EQ(demo.increaseKeyAt(1, 4), Outcome::KeyChanged);
  ASSERT_EQ(demo.decreaseKeyAt(2, 1), Outcome::KeyChanged);
  demo.clear();
  demo.addKey(8);
  demo.addKey(6);
  demo.undo();
  // A tab whose changes are all undone has nothing to write.
  demo.selectKind(kDary);
  demo.addKey(1);
  demo.undo();
  demo.selectKind(kFibonacci);
  demo.addKey(4);
  demo.deleteMinKey();
  demo.selectKind(kBinomial);

  EXPECT_EQ(demonstrationScript(demo, kSavedAt),
            "# heapdemo script 1\n"
            "# heapdemo demonstration, saved 2026-12-24 10:15\n"
            "tab binary\n"
            "add 5\n"
            "add 1 2 3\n"
            "add 9\n"
            "fill 3 50 7\n"
            "deletemin\n"
            "increase 1 4\n"
            "decrease 2 1\n"
            "clear\n"
            "add 8\n"
            "tab fibonacci\n"
            "add 4\n"
            "deletemin\n"
            "tab binomial\n");
}

TEST(DemonstrationScriptTest, EmptyDemonstrationIsItsCommentLinesOnly) {
  HeapDemo demo;
  // A line break in the time would start a line of commands.
  EXPECT_EQ(demonstrationScript(demo, "today\nclear"),
            "# heapdemo script 1\n# heapdemo demonstration, saved today clear\n");
  demo.selectKind(kDary);
  EXPECT_EQ(demonstrationScript(demo, ""),
            "# heapdemo script 1\n# heapdemo demonstration, saved \ntab dary\n");
}

class RandomDemonstrationTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomDemonstrationTest, ReplayGivesTheSameHeapOnEveryTab) {
  HeapDemo demo;
  playRandomly(demo, GetParam());
  const std::string script = demonstrationScript(demo, kSavedAt);

  HeapDemo replayed;
  replay(script, replayed);
  EXPECT_EQ(shows(replayed), shows(demo)) << script;
  EXPECT_EQ(replayed.selectedKind(), demo.selectedKind());
  // Every line made the change it was written from, so the replay saves to the same script.
  EXPECT_EQ(demonstrationScript(replayed, kSavedAt), script);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomDemonstrationTest, ::testing::Values(1u, 2u, 3u, 4u, 5u));

TEST(DemonstrationScriptTest, HeapdemoCliReplaysItToTheSameHeaps) {
  HeapDemo demo;
  playRandomly(demo, 11);
  std::string script = demonstrationScript(demo, kSavedAt);
  for (const HeapKindInfo& info : heapKinds())
    script += "tab " + std::string(info.word) + "\nshow\n";

  const CliResult result = runCli({"--lang", "en"}, script);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // The output ends with "Ready" and the show of each tab in turn.
  std::string expected;
  for (const std::string& text : shows(demo)) expected += "Ready\n" + text + "\n";
  ASSERT_GE(result.out.size(), expected.size());
  EXPECT_EQ(result.out.substr(result.out.size() - expected.size()), expected);
}

TEST(DemonstrationScriptTest, ListTooLongForOneLineIsSplitIntoReadableLines) {
  HeapDemo demo;
  demo.selectKind(kDary);
  std::mt19937 random(3);
  std::vector<Key> keys(20000);
  for (Key& key : keys) key = static_cast<Key>(random());
  demo.addKeys(keys);
  const std::string script = demonstrationScript(demo, kSavedAt);

  std::istringstream lines(script);
  std::size_t addLines = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), ScriptRunner::kMaxLineLength);
    addLines += line.starts_with("add ");
  }
  EXPECT_GT(addLines, 1u);

  HeapDemo replayed;
  replay(script, replayed);
  EXPECT_EQ(shows(replayed), shows(demo));
}

// The answers column of each kind's row of a compare table, and its other lines.
struct CompareOutput {
  std::vector<std::string> answers;  // in kind order
  std::vector<std::string> notes;    // the lines after the rows
};

CompareOutput compareOutput(const std::string& out) {
  CompareOutput parsed;
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);  // the heading
  for (std::size_t row = 0; row < heapKinds().size() && std::getline(lines, line); ++row) {
    // The answers follow the kind's word, the four counts' columns and the two of the
    // costs, each answer after a blank.
    constexpr std::size_t kAnswers = 16 + 5 * 13 + 15 + 1;
    const std::string answers = line.size() > kAnswers ? line.substr(kAnswers + 1) : "";
    parsed.answers.push_back(answers);
  }
  while (std::getline(lines, line)) parsed.notes.push_back(line);
  return parsed;
}

// A demonstration over two tabs that ends on the textbook Fibonacci tab, with a click's
// decrease there: every line the window writes for it.
std::string twoTabDemonstration() {
  HeapDemo demo;
  demo.selectKind(kBinary);
  demo.addKeys({5, 3, 8});
  demo.deleteMinKey();
  demo.selectKind(static_cast<std::int32_t>(HeapKind::LazyFibonacci));
  demo.addKeys({9, 4, 7});
  demo.selectKey(7, 1);
  demo.decreaseSelected(6);
  demo.deleteMinKey();
  demo.deleteMinKey();
  return demonstrationScript(demo, kSavedAt);
}

struct TabCase {
  const char* name;
  std::vector<std::string> tabOption;
  std::string answers;  // of every kind
  std::string note;
};

void PrintTo(const TabCase& c, std::ostream* os) {
  *os << c.name;
}

class CompareSavedScriptTest : public ::testing::TestWithParam<TabCase> {};

// The saved script compares as it stands: by default on the tab it ends on, where the
// click's select and decrease are left out (so 7 stays 7), or on the tab --tab names, by
// the tab command's words.
TEST_P(CompareSavedScriptTest, ComparesTheLinesOfOneTab) {
  const TabCase& c = GetParam();
  const ScratchDir dir;
  const auto saved = dir.write("lecture.heap", twoTabDemonstration());
  std::vector<std::string> args = {"--lang", "en", "compare"};
  args.insert(args.end(), c.tabOption.begin(), c.tabOption.end());
  args.push_back(saved.string());
  const CliResult result = runCli(args, "");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const CompareOutput output = compareOutput(result.out);
  EXPECT_EQ(output.answers, std::vector<std::string>(heapKinds().size(), c.answers)) << result.out;
  ASSERT_EQ(output.notes.size(), 2u) << result.out;
  EXPECT_EQ(output.notes[1], c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, CompareSavedScriptTest,
    ::testing::Values(TabCase{"LastTabLine",
                              {},
                              "4 7",
                              "lines compared from tab lazy-fibonacci: 3; left out: 2 of "
                              "other tabs, 2 that not every kind runs"},
                      TabCase{"ByWord",
                              {"--tab", "binary"},
                              "3",
                              "lines compared from tab binary: 2; left out: 5 of other tabs, "
                              "0 that not every kind runs"},
                      TabCase{"ByNumber",
                              {"--tab=4"},
                              "4 7",
                              "lines compared from tab lazy-fibonacci: 3; left out: 2 of "
                              "other tabs, 2 that not every kind runs"},
                      TabCase{"ByTabText",
                              {"--tab", "d-heaps"},
                              "",
                              "lines compared from tab dary: 0; left out: 7 of other "
                              "tabs, 0 that not every kind runs"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompareSavedScript, BadTabsAreNamed) {
  const ScratchDir dir;
  const auto saved = dir.write("lecture.heap", twoTabDemonstration());
  struct Bad {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string pastTheTable = std::to_string(heapKinds().size());
  const std::string lastNumber = std::to_string(heapKinds().size() - 1);
  for (const Bad& bad : std::vector<Bad>{
           {{"compare", "--tab", "frob", saved.string()},
            "unknown kind \"frob\" for --tab (0 to " + lastNumber + ", binary, dary"},
           {{"compare", "--tab", pastTheTable, saved.string()},
            "unknown kind \"" + pastTheTable + "\" for --tab"},
           {{"compare", saved.string(), "--tab"}, "--tab needs a tab (usage: --tab KIND)"},
           {{"--tab", "binary", saved.string()}, "--tab goes with compare only"},
       }) {
    std::vector<std::string> args = {"--lang", "en"};
    args.insert(args.end(), bad.args.begin(), bad.args.end());
    const CliResult result = runCli(args, "");
    EXPECT_EQ(result.status, 2) << bad.message;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(bad.message), std::string::npos) << result.err;
  }
  // A tab line of a kind that does not exist is a bad line wherever it stands.
  const CliResult kind = runCli({"--lang", "en", "compare", "-"}, "add 1\ntab 3\ntab frob\n");
  EXPECT_EQ(kind.status, 2);
  EXPECT_NE(kind.err.find("line 3: unknown kind \"frob\""), std::string::npos) << kind.err;
}

}  // namespace
}  // namespace heapdemo::testing
