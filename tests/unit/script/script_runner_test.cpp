// ScriptRunner called in the program, as the window replays a script: on the caller's
// HeapDemo, without picture or handout writers, and with what the run ended on.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "costs/cost_table.h"
#include "demo/heap_demo.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "script/script_runner.h"

namespace heapdemo::testing {
namespace {

constexpr auto kDary = static_cast<std::int32_t>(HeapKind::Dary);
constexpr auto kFibonacci = static_cast<std::int32_t>(HeapKind::Fibonacci);

// A fresh directory, removed with what it holds at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    std::string name = (std::filesystem::temp_directory_path() / "script-test-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string textOf(HeapDemo& demo, std::int32_t kind) {
  const std::int32_t selected = demo.selectedKind();
  demo.selectKind(kind);
  std::string text = heapText(*demo.selectedHeap(), static_cast<HeapKind>(kind));
  demo.selectKind(selected);
  return text;
}

// A caller's demo and the runner's streams; the runners speak English, the source texts.
class ReplayTest : public ::testing::Test {
 protected:
  int run(ScriptRunner& runner, const std::string& script) {
    std::istringstream in(script);
    return runner.run(in);
  }
  // A runner on demo without writers, as the window replays a script.
  ScriptRunner replayer() { return ScriptRunner(demo, out, err, Language::English, {}); }

  HeapDemo demo;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ReplayTest, CallersDemoGetsTheChangesAndKeepsItsTab) {
  demo.selectKind(kFibonacci);
  demo.addKey(4);
  demo.selectKind(kDary);
  ScriptRunner runner = replayer();
  EXPECT_EQ(demo.selectedKind(), kDary);

  EXPECT_EQ(run(runner, "add 3 1\nfill 2 9 5\ntab 3\nadd 8\n"), ScriptRunner::kSuccess)
      << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(demo.selectedKind(), kFibonacci);

  HeapDemo expected;
  expected.selectKind(kDary);
  expected.addKeys({3, 1});
  expected.fill(2, 9, 5);
  expected.selectKind(kFibonacci);
  expected.addKey(4);
  expected.addKey(8);
  EXPECT_EQ(textOf(demo, kDary), textOf(expected, kDary));
  EXPECT_EQ(textOf(demo, kFibonacci), textOf(expected, kFibonacci));

  // The lines are the caller's own changes: undo takes back the fill, then the list.
  EXPECT_EQ(demo.history(kDary).standing().size(), 2u);
  demo.selectKind(kDary);
  EXPECT_EQ(demo.undo(), Outcome::Undone);
  EXPECT_EQ(textOf(demo, kDary), "1 (3)");
}

TEST_F(ReplayTest, WithoutASelectedHeapOnlyTabRuns) {
  ScriptRunner runner = replayer();
  EXPECT_EQ(run(runner, "# nothing selected yet\nshow\n"), ScriptRunner::kBadInput);
  EXPECT_EQ(runner.lastError(), "line 2: no heap is selected: select a tab with tab KIND first");
  EXPECT_EQ(demo.selectedKind(), -1);

  // A later run goes on counting the lines and forgets the error.
  EXPECT_EQ(run(runner, "tab 1\nadd 2\nshow\n"), ScriptRunner::kSuccess) << err.str();
  EXPECT_EQ(runner.lastError(), "");
  EXPECT_EQ(out.str(), "Ready\nKey added\n2\n");

  demo.releaseHeaps();
  EXPECT_EQ(run(runner, "add 5\n"), ScriptRunner::kBadInput);
  EXPECT_EQ(runner.lastError(), "line 6: no heap is selected: select a tab with tab KIND first");
}

TEST_F(ReplayTest, FileLinesWithoutWritersAreSkippedAndListed) {
  const ScratchDir dir;
  const std::string a = (dir.path() / "a.png").string();
  const std::string handout = (dir.path() / "s.pdf").string();
  const std::string b = (dir.path() / "b.svg").string();
  // The first steps FILE comes before any operation, when there is nothing to write.
  const std::string script = "steps " + handout + "\nadd 2\nrender " + a + "\nsteps " + handout +
                             "\nsteps\nRENDER " + b + "\nshow\n";
  demo.selectKind(0);
  ScriptRunner runner = replayer();
  EXPECT_EQ(run(runner, script), ScriptRunner::kSuccess) << err.str();
  EXPECT_EQ(runner.skippedLines(), (std::vector<std::size_t>{1, 3, 4, 6}));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  // steps without a file prints its frames; the lines after the skipped ones run.
  EXPECT_NE(out.str().find("0/"), std::string::npos) << out.str();
  EXPECT_TRUE(out.str().ends_with("\n2\n")) << out.str();

  // With writers the same lines are written, none skipped.
  std::vector<std::string> written;
  HeapDemo other;
  other.selectKind(0);
  std::ostringstream otherOut;
  ScriptRunner writing(
      other, otherOut, err, Language::English,
      [&written](const std::filesystem::path& path, const PriorityHeap*, HeapKind, Key,
                 const PictureOptions&) {
        written.push_back(path.string());
        return std::string();
      },
      [&written](const std::filesystem::path& path, OperationTrace&, int) {
        written.push_back(path.string());
        return std::string();
      });
  EXPECT_EQ(run(writing, script), ScriptRunner::kSuccess) << err.str();
  EXPECT_EQ(writing.skippedLines(), std::vector<std::size_t>{});
  EXPECT_EQ(written, (std::vector<std::string>{a, handout, b}));
}

// "costs FILE" writes through the costs writer alone: a replay without one skips the line,
// as the window's safe replay of a script from outside must.
TEST_F(ReplayTest, CostsFilesWithoutAWriterAreSkipped) {
  const ScratchDir dir;
  const std::string file = (dir.path() / "costs.csv").string();
  const std::string script = "add 2 1\ncosts " + file + "\ncosts\n";
  demo.selectKind(0);
  ScriptRunner runner = replayer();
  EXPECT_EQ(run(runner, script), ScriptRunner::kSuccess) << err.str();
  EXPECT_EQ(runner.skippedLines(), std::vector<std::size_t>{2});
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_NE(out.str().find("\n#\toperation\tn\t"), std::string::npos) << out.str();

  std::vector<std::size_t> written;
  HeapDemo other;
  other.selectKind(0);
  std::ostringstream otherOut;
  ScriptRunner writing(other, otherOut, err, Language::English, {});
  writing.setCostsWriter([&written](const std::filesystem::path&, const CostTable& table) {
    written.push_back(table.rows().size());
    return std::string();
  });
  EXPECT_EQ(run(writing, script), ScriptRunner::kSuccess) << err.str();
  EXPECT_EQ(written, std::vector<std::size_t>{2});
}

// A script the window replays writes no costs plot either; with a writer, the plot gets the
// demo and the selected tab.
TEST_F(ReplayTest, CostsPlotLinesWithoutAWriterAreSkipped) {
  const ScratchDir dir;
  const std::string svg = (dir.path() / "c.svg").string();
  const std::string pdf = (dir.path() / "c.PDF").string();
  const std::string script = "add 2\ncosts " + svg + "\ncosts " + pdf + "\nshow\n";
  demo.selectKind(4);
  ScriptRunner runner = replayer();
  EXPECT_EQ(run(runner, script), ScriptRunner::kSuccess) << err.str();
  EXPECT_EQ(runner.skippedLines(), (std::vector<std::size_t>{2, 3}));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  std::vector<std::string> written;
  HeapDemo other;
  other.selectKind(4);
  std::ostringstream otherOut;
  ScriptRunner writing(other, otherOut, err, Language::English, {});
  writing.setCostsPlotWriter(
      [&](const std::filesystem::path& path, const HeapDemo& shown, std::int32_t kind) {
        EXPECT_EQ(&shown, &other);
        EXPECT_EQ(kind, 4);
        written.push_back(path.string());
        return std::string();
      });
  EXPECT_EQ(run(writing, script), ScriptRunner::kSuccess) << err.str();
  EXPECT_EQ(writing.skippedLines(), std::vector<std::size_t>{});
  EXPECT_EQ(written, (std::vector<std::string>{svg, pdf}));
  // A writer's failure is the line's, with the status of a failed write.
  writing.setCostsPlotWriter([](const std::filesystem::path&, const HeapDemo&, std::int32_t) {
    return std::string("cannot write picture \"x.svg\": full");
  });
  EXPECT_EQ(run(writing, "costs x.svg\n"), ScriptRunner::kWriteFailed);
  // The line numbers run on from the script before.
  EXPECT_EQ(writing.lastError(), "line 5: cannot write picture \"x.svg\": full");
}

struct BadLineCase {
  std::string name;
  std::string script;
  std::string error;     // what lastError() gives
  std::string standing;  // the binary heap afterwards
  Outcome lastOutcome;
  int status;
};

void PrintTo(const BadLineCase& c, std::ostream* os) {
  *os << c.name;
}

class BadLineTest : public ReplayTest, public ::testing::WithParamInterface<BadLineCase> {};

TEST_P(BadLineTest, EndsTheRunAndIsNamedWhileTheLinesBeforeStand) {
  const BadLineCase& c = GetParam();
  demo.selectKind(0);
  ScriptRunner runner(
      demo, out, err, Language::English,
      [](const std::filesystem::path& path, auto...) { return "cannot write " + path.string(); });
  EXPECT_EQ(run(runner, c.script), c.status);
  EXPECT_EQ(runner.lastError(), c.error);
  EXPECT_EQ(err.str(), "heapdemo-cli: " + c.error + "\n");
  EXPECT_EQ(textOf(demo, 0), c.standing);
  EXPECT_EQ(runner.lastOutcome(), c.lastOutcome);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLineTest,
    ::testing::Values(BadLineCase{"UnknownCommand", "add 1\nadd 2\nfrob\nadd 3\n",
                                  "line 3: unknown command \"frob\"", "1 (2)", Outcome::KeyAdded,
                                  ScriptRunner::kBadInput},
                      BadLineCase{"BadFill", "add 1 2\nundo\nfill 0\nadd 3\n",
                                  "line 3: fill needs N from 1 to 10000000, not \"0\"", "",
                                  Outcome::Undone, ScriptRunner::kBadInput},
                      BadLineCase{"ChangeOnANodeKind", "add 4 5\ntab 2\nincrease\n",
                                  "line 3: increase is not offered for the binomial heap", "4 (5)",
                                  Outcome::Ready, ScriptRunner::kBadInput},
                      BadLineCase{"PictureNotWritten", "add 6\nrender x.png\nadd 7\n",
                                  "line 2: cannot write x.png", "6", Outcome::KeyAdded,
                                  ScriptRunner::kWriteFailed},
                      // A later version's command is named as such; the lines before stand.
                      BadLineCase{"CommandOfALaterVersion",
                                  "# heapdemo script 3\nadd 1\nFrob 2\nadd 3\n",
                                  "line 3: command \"Frob\" needs script version 3; this program "
                                  "reads version 1",
                                  "1", Outcome::KeyAdded, ScriptRunner::kBadInput},
                      BadLineCase{"LaterVersionAfterAByteOrderMarkAndWithCrlf",
                                  "\xEF\xBB\xBF# heapdemo  script\t12\r\nadd 1\r\nfrob\r\n",
                                  "line 3: command \"frob\" needs script version 12; this "
                                  "program reads version 1",
                                  "1", Outcome::KeyAdded, ScriptRunner::kBadInput},
                      // This version's own, or no version comment: the plain message.
                      BadLineCase{"UnknownCommandOfThisVersion", "# heapdemo script 1\nfrob\n",
                                  "line 2: unknown command \"frob\"", "", Outcome::Ready,
                                  ScriptRunner::kBadInput},
                      BadLineCase{"VersionCommentNotOnTheFirstLine",
                                  "add 1\n# heapdemo script 3\nfrob\n",
                                  "line 3: unknown command \"frob\"", "1", Outcome::KeyAdded,
                                  ScriptRunner::kBadInput}),
    [](const auto& info) { return info.param.name; });

// "от 0 до 7, binary, dary, ...": the kinds a tab line names, from the table.
std::string kindWordsInRussian() {
  std::string words = "от 0 до " + std::to_string(heapKinds().size() - 1);
  for (const HeapKindInfo& info : heapKinds()) words += ", " + std::string(info.word);
  return words;
}

// The window shows lastError() in its "Open script" dialog: in the Russian window the
// script's messages are Russian too, the script's own words kept and escaped.
TEST_F(ReplayTest, BadLinesAreNamedInTheWindowsLanguage) {
  struct Case {
    std::string script;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{
           {"add 1\nfrob\n", "строка 2: неизвестная команда \"frob\""},
           {"# heapdemo script 2\nfrob\n",
            "строка 2: команде \"frob\" нужна версия сценария 2; эта программа читает версию 1"},
           {"tab \x1b[2J\n", "строка 1: неизвестный вид кучи \"\\x1B[2J\" (" +
                                 kindWordsInRussian() +
                                 " или "
                                 "текст вкладки)"},
           {"findmin 1\n", "строка 1: лишний аргумент \"1\" для findmin (формат: findmin)"},
           {"tab\n", "строка 1: не хватает аргумента для tab (формат: tab KIND)"},
           {"tab 3\narray\n", "строка 2: куча Фибоначчи: нет массива ключей"},
           {std::string(ScriptRunner::kMaxLineLength + 1, 'x') + "\n",
            "строка 1: строка длиннее 65536 байт"},
           {std::string("render a\0b.png\n", 15),
            "строка 1: имя файла \"a\\x00b.png\" для render содержит байт NUL, недопустимый в "
            "именах файлов"},
       }) {
    HeapDemo fresh;
    fresh.selectKind(0);
    std::ostringstream ignored;
    ScriptRunner runner(fresh, ignored, ignored, Language::Russian, {});
    std::istringstream in(c.script);
    EXPECT_EQ(runner.run(in), ScriptRunner::kBadInput) << c.error;
    EXPECT_EQ(runner.lastError(), c.error);
  }
}

struct RenderWordsCase {
  const char* name;
  const char* line;
  // The file and options the writer is handed; no file when the line is bad.
  const char* file;
  bool textbook;
  bool positions;
  std::string error;
};

class RenderWordsTest : public ReplayTest, public ::testing::WithParamInterface<RenderWordsCase> {};

// render's options are words before the file, in any order; "--" ends them, and a last word
// with two dashes that names no option is still a file, as it was.
TEST_P(RenderWordsTest, HandTheWriterTheFileAndTheOptions) {
  const RenderWordsCase& c = GetParam();
  demo.selectKind(0);
  std::vector<std::pair<std::string, PictureOptions>> written;
  ScriptRunner runner(demo, out, err, Language::English,
                      [&written](const std::filesystem::path& path, const PriorityHeap*, HeapKind,
                                 Key, const PictureOptions& options) {
                        written.emplace_back(path.string(), options);
                        return std::string();
                      });
  const int status = run(runner, std::string("add 3 1 2\n") + c.line + "\n");
  if (c.file == nullptr) {
    EXPECT_EQ(status, ScriptRunner::kBadInput);
    EXPECT_EQ(runner.lastError(), c.error);
    EXPECT_TRUE(written.empty());
    return;
  }
  EXPECT_EQ(status, ScriptRunner::kSuccess) << err.str();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].first, c.file);
  EXPECT_EQ(written[0].second.textbook, c.textbook);
  EXPECT_EQ(written[0].second.positions, c.positions);
  EXPECT_FALSE(written[0].second.ranks);
}

const std::string kRenderUsage = "(usage: render [--textbook] [--positions] FILE)";

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderWordsTest,
    ::testing::Values(
        RenderWordsCase{"FileAlone", "render a.png", "a.png", false, false, ""},
        RenderWordsCase{"Textbook", "render --textbook a.svg", "a.svg", true, false, ""},
        RenderWordsCase{"Both", "render --positions --textbook -", "-", true, true, ""},
        RenderWordsCase{"Twice", "render --positions --positions a.png", "a.png", false, true, ""},
        RenderWordsCase{"DashedFile", "render --textbook --odd.png", "--odd.png", true, false, ""},
        RenderWordsCase{"AfterDoubleDash", "render -- --textbook", "--textbook", false, false, ""},
        RenderWordsCase{"UnknownOption", "render --colour a.png", nullptr, false, false,
                        "line 2: unknown option \"--colour\" for render " + kRenderUsage},
        RenderWordsCase{"OptionWithoutFile", "render --textbook", nullptr, false, false,
                        "line 2: missing argument for render " + kRenderUsage},
        RenderWordsCase{"TwoFiles", "render a.png b.png", nullptr, false, false,
                        "line 2: unexpected argument \"b.png\" for render " + kRenderUsage},
        RenderWordsCase{"NothingAfterDoubleDash", "render -- ", nullptr, false, false,
                        "line 2: missing argument for render " + kRenderUsage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplayTest, LastOutcomeIsThatOfTheLatestStatusLine) {
  demo.selectKind(0);
  ScriptRunner runner = replayer();
  EXPECT_EQ(runner.lastOutcome(), Outcome::Ready);
  const std::vector<std::pair<std::string, Outcome>> lines = {{"add 1 2", Outcome::KeyAdded},
                                                              {"show", Outcome::KeyAdded},
                                                              {"undo", Outcome::Undone},
                                                              {"undo", Outcome::NothingToUndo},
                                                              {"redo", Outcome::Redone},
                                                              {"add 1,x", Outcome::BadListItem},
                                                              {"fill 2 9 1", Outcome::KeysFilled},
                                                              {"add ,", Outcome::KeysAdded},
                                                              {"clear", Outcome::HeapCleared},
                                                              {"redo", Outcome::NothingToRedo},
                                                              {"add x", Outcome::InvalidNumber},
                                                              {"deletemin", Outcome::HeapEmpty},
                                                              {"tab 1", Outcome::Ready}};
  for (const auto& [line, outcome] : lines) {
    EXPECT_EQ(runner.runLine(line), ScriptRunner::kSuccess) << line;
    EXPECT_EQ(runner.lastOutcome(), outcome) << line;
  }
}

// A later version's comment refuses only what this program does not know: a script whose
// commands are all known runs as it would without the comment.
TEST_F(ReplayTest, LaterVersionRunsTheCommandsThisVersionKnows) {
  demo.selectKind(0);
  ScriptRunner runner = replayer();
  EXPECT_EQ(run(runner, "# heapdemo script 7\nadd 2 1\nshow\n"), ScriptRunner::kSuccess)
      << err.str();
  EXPECT_EQ(out.str(), "Key added\nKey added\n1 (2)\n");
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace heapdemo::testing
