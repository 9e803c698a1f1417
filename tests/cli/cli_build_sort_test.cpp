// heapdemo-cli's build and sort: what they print on the array tabs and on the others, saved
// scripts that write them and replay to the same heaps, and compare, which runs a build on
// every kind.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include <fstream>
#include <sstream>
#include <string>

#include "cli_process.h"
#include "demo/heap_demo.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "script/demonstration_script.h"
#include "script/script_runner.h"

namespace heapdemo::testing {
namespace {

struct BuildSortCase {
  std::string name;
  std::string script;
  std::string out;  // the whole of standard output, in English
};

void PrintTo(const BuildSortCase& c, std::ostream* os) {
  *os << c.name;
}

class CliBuildSortTest : public ::testing::TestWithParam<BuildSortCase> {};

TEST_P(CliBuildSortTest, PrintsTheStatusAndTheSortedKeys) {
  const BuildSortCase& c = GetParam();
  const CliResult result = runCli({"--lang", "en"}, c.script);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliBuildSortTest,
    ::testing::Values(
        // Each position with a child sifted from the last to the root: 8 then 3 then 5.
        BuildSortCase{"BinaryBuildThenSortThenUndo",
                      "add 100\nbuild 5 3 8 1 9 2 7\narray\nsort\nundo\narray\nundo\narray\n",
                      "Key added\nHeap built bottom-up from 7 keys\n1 3 2 5 9 8 7\n"
                      "Heap sorted: 7 keys in ascending order\n1 2 3 5 7 8 9\nUndone\n"
                      "1 3 2 5 9 8 7\nUndone\n100\n"},
        // Three children: 1 at position 7 climbs to 2; then 9 sinks past 1 and, of the equal
        // children 2 at positions 5 and 6, the first in ring order (5) moves up.
        BuildSortCase{"DaryBuildWithTies", "tab dary\nbuild 9 4 5 2 2 2 1\narray\nsort\n",
                      "Ready\nHeap built bottom-up from 7 keys\n1 2 5 2 9 2 4\n"
                      "Heap sorted: 7 keys in ascending order\n1 2 2 2 4 5 9\n"},
        BuildSortCase{"BadItemBuildsNothing", "add 4\nbuild 3 x 1\nbuild 3,1,,2\narray\n",
                      "Key added\nInvalid number in the list: \"x\"; no key added\n"
                      "Heap built bottom-up from 3 keys\n1 3 2\n"},
        BuildSortCase{"EmptyListAndEmptyHeap", "build\nsort\nadd 1\nbuild\narray\n",
                      "Keys added: 0\nHeap is empty!\nKey added\nKeys added: 0\n1\n"},
        BuildSortCase{"RefusedOnTheNodeKinds", "tab binomial\nadd 2\nbuild 1 2\nsort\nshow\n",
                      "Ready\nKey added\nKey not found!\nKey not found!\n2\n"},
        BuildSortCase{"RedoBuildsAgain", "build 3 2 1\nundo\nredo\narray\n",
                      "Heap built bottom-up from 3 keys\nUndone\nRedone\n1 2 3\n"}),
    [](const auto& info) { return info.param.name; });

// A saved demonstration writes the build and the sort as lines that replay to the same heaps.
TEST(CliBuildSortScript, SavedScriptReplaysBuildAndSort) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::Dary));
  ASSERT_EQ(demo.addKeys({7, 7}), Outcome::KeysAdded);
  ASSERT_EQ(demo.buildFrom({6, 2, 9, 2, 0, 4294967295u}), Outcome::HeapBuilt);
  ASSERT_EQ(demo.sortHeap(), Outcome::HeapSorted);
  ASSERT_EQ(demo.addKey(3), Outcome::KeyAdded);
  const std::string script = demonstrationScript(demo, "now");
  EXPECT_NE(script.find("\nbuild 6 2 9 2 0 4294967295\nsort\n"), std::string::npos) << script;
  HeapDemo again;
  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner(again, out, err, Language::English, {});
  std::istringstream in(script);
  ASSERT_EQ(runner.run(in), ScriptRunner::kSuccess) << err.str();
  for (const HeapKindInfo& info : heapKinds()) {
    demo.selectKind(info.index());
    again.selectKind(info.index());
    EXPECT_EQ(heapText(*again.selectedHeap(), info.kind),
              heapText(*demo.selectedHeap(), info.kind));
  }
}

// compare runs a build on the node kinds as a clear and inserts: every kind answers alike, and
// the sort, which not every kind runs, is counted as left out.
TEST(CliBuildSortCompare, EveryKindAgreesAfterABuild) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("build-sort-compare-" + std::to_string(::getpid()));
  {
    std::ofstream out(file);
    out << "add 50 60\nbuild 9 3 7 3 1\nsort\ndeletemin\ndeletemin\nfindmin\n";
  }
  const CliResult result = runCli({"--lang", "en", "compare", file.string()}, "");
  std::filesystem::remove(file);
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  for (const HeapKindInfo& info : heapKinds()) {
    const std::size_t row = result.out.find("\n" + std::string(info.word) + " ");
    ASSERT_NE(row, std::string::npos) << info.word << "\n" << result.out;
    const std::size_t end = result.out.find('\n', row + 1);
    EXPECT_NE(result.out.substr(row, end - row).find("1 3 3"), std::string::npos)
        << result.out.substr(row, end - row);
  }
  EXPECT_NE(result.out.find("1 that not every kind runs"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace heapdemo::testing
