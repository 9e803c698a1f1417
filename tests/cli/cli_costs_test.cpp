// "costs": the table of the current tab's history printed, and written as CSV.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"

namespace heapdemo::testing {
namespace {

// getline drops the line breaks, so a newline at the end adds no empty line, and an empty text
// gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Binary mode keeps the \r\n of the CSV rows as written. A file that cannot be opened reads as an
// empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A single add, a fill and an add of several keys, which the table groups under a heading, and a
// delete-min that is undone and made again.
constexpr const char* kHistory =
    "tab lazy-fibonacci\nadd 5\nfill 3 99 7\nadd 3 1\ndeletemin\nundo\ndeletemin\n";

TEST(CliCosts, PrintsOneLinePerRowUnderAHeaderWithFillsGrouped) {
  const CliResult r = runCli({"--lang", "en"}, std::string(kHistory) + "costs\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = linesOf(r.out);
  // The commands before costs print their own status lines, so the table is taken from its header
  // to the end of the output; costs has to stay the last command.
  const auto header = std::find(lines.begin(), lines.end(),
                                "#\toperation\tn\tactual\tcomparisons\tmoves\tlinks\tcuts\t"
                                "\u03a6 before\t\u03a6 after\tamortized\t\u03a3 actual\t"
                                "\u03a3 amortized\tbound");
  ASSERT_NE(header, lines.end()) << r.out;
  const std::vector<std::string> table(header + 1, lines.end());
  // Amortized is actual plus the change of potential. Row 2: 1 + 4 - 2 = 3, which brings the sums
  // to 1 and 2 + 3 = 5. In row 7 the actual 7 is 4 comparisons and 3 links, and 7 + 4 - 12 = -1
  // takes the amortized sum from 17 to 16.
  const std::vector<std::string> expected = {
      "1\tadd 5\t0\t0\t0\t0\t0\t0\t0\t2\t2\t0\t2\t3", "fill 3 99 7",
      "2\t  add 15\t1\t1\t1\t0\t0\t0\t2\t4\t3\t1\t5\t3",
      "3\t  add 92\t2\t1\t1\t0\t0\t0\t4\t6\t3\t2\t8\t3",
      "4\t  add 21\t3\t1\t1\t0\t0\t0\t6\t8\t3\t3\t11\t3", "add 3 1",
      "5\t  add 3\t4\t1\t1\t0\t0\t0\t8\t10\t3\t4\t14\t3",
      "6\t  add 1\t5\t1\t1\t0\t0\t0\t10\t12\t3\t5\t17\t3",
      // The delete-min undone and made again: one row. Its links are paid by the roots.
      "7\tdeletemin\t6\t7\t4\t0\t3\t0\t12\t4\t-1\t12\t16\t11.170"};
  EXPECT_EQ(table, expected) << r.out;
}

TEST(CliCosts, SpeaksTheLanguageOfTheRun) {
  const CliResult r = runCli({"--lang", "ru"}, "add 4\ncosts\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("#\tоперация\tn\tфактическая\t"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\tграница\n1\tadd 4\t0\t"), std::string::npos) << r.out;
}

// The ending is accepted in capitals too. Both keys of "add 2 1" share change 1 as parts 1 and 2,
// while the delete-min, a change with one row, leaves its part empty. Row 2 adds up as 2 + 2 - 0 =
// 4.
TEST(CliCosts, WritesCsvWithAHeaderRow) {
  const ScratchDir dir;
  const auto file = dir.path() / "Costs.CSV";
  const CliResult r =
      runCli({"--lang", "en"}, "tab pairing\nadd 2 1\ndeletemin\ncosts " + file.string() + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readFile(file),
            "index,change,part,operation,size,comparisons,moves,links,cuts,rebuilds,actual,"
            "potential_before,potential_after,amortized,actual_sum,amortized_sum,bound\r\n"
            "1,1,1,add 2,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n"
            "2,1,2,add 1,1,1,0,1,0,0,2,0,2,4,2,4,4\r\n"
            "3,2,,deletemin,2,0,0,0,0,0,0,2,0,-2,2,2,13.509775004\r\n");
}

// A bad name, or a file that cannot be written, is named; the lines before it stand, the
// script stops there and nothing is written.
TEST(CliCosts, BadFileNamesAreNamedAndNothingIsWritten) {
  const ScratchDir dir;
  struct Case {
    std::string file;
    int status;
    std::string message;
  };
  // A wrong ending is refused as bad input with status 2; a good name whose folder is missing
  // fails at the writing, with status 1.
  const std::vector<Case> cases = {
      {(dir.path() / "costs.txt").string(), 2, "the file name must end in .csv, .svg or .pdf"},
      {(dir.path() / "costs").string(), 2, "the file name must end in .csv, .svg or .pdf"},
      {(dir.path() / "missing" / "costs.csv").string(), 1, "cannot write the costs \""},
  };
  for (const Case& c : cases) {
    const CliResult r = runCli({"--lang", "en"}, "add 3\ncosts " + c.file + "\nshow\n");
    EXPECT_EQ(r.status, c.status) << c.file;
    EXPECT_NE(r.err.find("line 2: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
    // The heap holds only 3, so a show that still ran would print it on a line of its own.
    EXPECT_EQ(r.out.find("\n3\n"), std::string::npos) << "the script went on: " << r.out;
    EXPECT_FALSE(std::filesystem::exists(c.file));
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace heapdemo::testing
