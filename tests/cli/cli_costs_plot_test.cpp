// "costs FILE.svg" and "costs FILE.pdf": the plot of a tab's costs written as render writes
// its picture, and names that are no such file refused with the line's number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli_process.h"

namespace heapdemo::testing {
namespace {

std::string contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(CliCosts, WritesThePlotAsSvgOrPdfByTheName) {
  const ScratchDir dir;
  const auto svg = dir.path() / "costs.svg";
  const auto pdf = dir.path() / "costs.PDF";
  const CliResult result =
      runCli({"--lang", "en"}, "tab lazy-fibonacci\nfill 20 99 1\ncosts " + svg.string() +
                                   "\ncosts " + pdf.string() + "\nfindmin\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // Nothing printed for the plots; the next line runs.
  EXPECT_NE(result.out.find("Key found"), std::string::npos) << result.out;
  const std::string text = contents(svg);
  EXPECT_TRUE(text.starts_with("<?xml")) << text.substr(0, 80);
  EXPECT_NE(text.find("<title>The lazy Fibonacci heap: "), std::string::npos);
  EXPECT_TRUE(contents(pdf).starts_with("%PDF-"));
}

TEST(CliCosts, BadNamesAreRefusedAndChangeNothing) {
  const ScratchDir dir;
  const auto kept = dir.write("kept.svg", "kept");
  std::filesystem::create_directory(dir.path() / "folder.svg");
  struct Case {
    std::string line;
    int status;
    std::string message;
  } cases[] = {
      {"costs " + (dir.path() / "c.png").string(), 2, "must end in .csv, .svg or .pdf"},
      {"costs " + (dir.path() / ".svg").string(), 2, "must end in .csv, .svg or .pdf"},
      {"costs a.svg b.svg", 2, "unexpected argument"},
      {"costs " + (dir.path() / "no-such-dir" / "c.svg").string(), 1, "no-such-dir"},
      {"costs " + (dir.path() / "folder.svg").string(), 1, "folder.svg"},
  };
  for (const auto& c : cases) {
    const CliResult result = runCli({"--lang", "en"}, "add 5\n" + c.line + "\nadd 6\n");
    EXPECT_EQ(result.status, c.status) << c.line;
    EXPECT_NE(result.err.find("line 2: "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // The line before stands; the script ends at the bad line.
    EXPECT_EQ(result.out, "Key added\n") << c.line;
  }
  EXPECT_EQ(contents(kept), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(CliCosts, HelpNamesTheCommand) {
  const CliResult result = runCli({"--lang", "en", "--help"}, "");
  EXPECT_NE(result.out.find("costs FILE.svg"), std::string::npos);
  EXPECT_NE(result.out.find("costs FILE.pdf"), std::string::npos);
}

}  // namespace
}  // namespace heapdemo::testing
