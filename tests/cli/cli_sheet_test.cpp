#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <fstream>
#include <sstream>

#include "cli_process.h"
#include "exercise/exercise.h"
#include "exercise/exercise_task.h"
#include "render/steps_handout.h"

namespace heapdemo::testing {
namespace {

// The page text with its blanks taken out, since the PDF text breaks lines where the page
// wraps them.
QString flat(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("\\s+")));
}

QString flat(const std::string& text) {
  return flat(QString::fromStdString(text));
}

// Every page as paper shows it, 1 pixel a unit (96 a inch).
std::vector<QImage> pagesOf(QPdfDocument& pdf) {
  std::vector<QImage> pages;
  for (int p = 0; p < pdf.pageCount(); ++p) {
    const QSizeF points = pdf.pagePointSize(p);
    const QImage drawn = pdf.render(p, QSize(static_cast<int>(points.width() * 96 / 72),
                                             static_cast<int>(points.height() * 96 / 72)));
    QImage page(drawn.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, drawn);
    pages.push_back(page);
  }
  return pages;
}

// Whether anything but white lies within edge pixels of the page's border: ink there is ink
// cut at the paper's edge, or close to it.
bool inkAtEdge(const QImage& page, int edge) {
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      if (x >= edge && x < page.width() - edge && y >= edge && y < page.height() - edge) continue;
      if (qGray(page.pixel(x, y)) < 250) return true;
    }
  return false;
}

// Ink somewhere in the page's middle third of its height: the tree or the frames.
bool inkInMiddle(const QImage& page) {
  for (int y = page.height() / 3; y < 2 * page.height() / 3; ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 200) return true;
  return false;
}

struct SheetCase {
  std::string kind;
  std::string task;
  std::string keys;
  std::string count;
  std::string language;
  const char* heading;   // the heading of exercise 1 with seed 7, as printed
  const char* solution;  // the answer key's word before the solution
};

class ExerciseSheets : public ::testing::TestWithParam<SheetCase> {};

// The sheet has one page an exercise, each naming its number, seed and task, with the tree
// drawn and nothing at the paper's edge; the answer key has the handout's pages of every
// exercise, each headed by its exercise's number, seed, task and solution.
TEST_P(ExerciseSheets, PagesHoldEveryExerciseWithNothingCut) {
  const SheetCase& c = GetParam();
  ScratchDir dir;
  const std::filesystem::path sheet = dir.path() / "sheet.pdf";
  const std::filesystem::path answers = dir.path() / "answers.pdf";
  const std::vector<std::string> base = {"--lang", c.language, "exercise", c.kind,
                                         c.task,   "--keys",   c.keys,     "--seed",
                                         "7",      "--count",  c.count};
  std::vector<std::string> args = base;
  args.insert(args.end(), {"--sheet", sheet.string(), "--answers", answers.string()});
  const CliResult made = runCli(args, "");
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.err, "");
  // The printed exercises are those of a run without files.
  EXPECT_EQ(made.out, runCli(base, "").out);
  std::vector<std::string> solutionArgs = base;
  solutionArgs.push_back("--solution");
  std::istringstream solutionLines(runCli(solutionArgs, "").out);
  std::istringstream printed(made.out);
  const int count = std::stoi(c.count);
  std::vector<std::string> headings, tasks, solutions;
  for (std::string line; std::getline(printed, line);) {
    if (line.empty()) continue;
    if (headings.size() == tasks.size()) {
      headings.push_back(line);
    } else if (line.find(':') != std::string::npos && line.find('(') == std::string::npos &&
               line.rfind(headings.back(), 0) != 0 &&
               (line.find("Task") == 0 || line.find("Задание") == 0)) {
      tasks.push_back(line);
    }
  }
  for (std::string line; std::getline(solutionLines, line);) solutions.push_back(line);
  ASSERT_EQ(headings.size(), static_cast<std::size_t>(count));
  ASSERT_EQ(tasks.size(), headings.size());
  ASSERT_EQ(solutions.size(), headings.size());
  EXPECT_EQ(headings[0], c.heading);

  QPdfDocument sheetPdf;
  ASSERT_EQ(sheetPdf.load(QString::fromStdString(sheet.string())), QPdfDocument::Error::None);
  ASSERT_EQ(sheetPdf.pageCount(), count);
  const std::vector<QImage> sheetPages = pagesOf(sheetPdf);
  for (int p = 0; p < count; ++p) {
    const QImage& page = sheetPages[p];
    EXPECT_LT(page.width(), page.height()) << "the sheet is portrait";
    EXPECT_NEAR(page.width(), 794, 2) << "A4";
    EXPECT_FALSE(inkAtEdge(page, 24)) << "sheet page " << p;
    EXPECT_TRUE(inkInMiddle(page)) << "sheet page " << p;
    const QString text = flat(sheetPdf.getAllText(p).text());
    EXPECT_TRUE(text.contains(flat(headings[p]))) << "sheet page " << p;
    EXPECT_TRUE(text.contains(flat(tasks[p]))) << "sheet page " << p;
  }

  // The answer key's pages, exercise by exercise, as the handout sets the frames.
  ExerciseTask task = *TaskRules::fromWord(c.task);
  std::vector<std::size_t> pagesOfExercise;
  for (int e = 0; e < count; ++e) {
    ExerciseSetup setup;
    setup.kind = c.kind == "binary"           ? HeapKind::Binary
                 : c.kind == "binomial"       ? HeapKind::Binomial
                 : c.kind == "lazy-fibonacci" ? HeapKind::LazyFibonacci
                                              : HeapKind::Pairing;
    setup.task = task;
    setup.size = static_cast<std::uint32_t>(std::stoi(c.keys));
    setup.seed = 7 + static_cast<std::uint32_t>(e);
    ExerciseProblem problem;
    const auto exercise = Exercise::make(setup, problem);
    ASSERT_TRUE(exercise);
    EXPECT_FALSE(exercise->actions().empty());
    pagesOfExercise.push_back(StepsHandout::pageCount(exercise->trace().frameCount(), 4));
  }
  QPdfDocument answersPdf;
  ASSERT_EQ(answersPdf.load(QString::fromStdString(answers.string())), QPdfDocument::Error::None);
  std::size_t total = 0;
  for (std::size_t pages : pagesOfExercise) total += pages;
  ASSERT_EQ(static_cast<std::size_t>(answersPdf.pageCount()), total);
  const std::vector<QImage> answerPages = pagesOf(answersPdf);
  int p = 0;
  for (int e = 0; e < count; ++e) {
    for (std::size_t k = 0; k < pagesOfExercise[e]; ++k, ++p) {
      const QImage& page = answerPages[p];
      EXPECT_GT(page.width(), page.height()) << "the answer key is landscape";
      EXPECT_FALSE(inkAtEdge(page, 24)) << "answer page " << p;
      const QString text = flat(answersPdf.getAllText(p).text());
      EXPECT_TRUE(text.contains(flat(headings[e]))) << "answer page " << p;
      EXPECT_TRUE(text.contains(flat(tasks[e]))) << "answer page " << p;
      EXPECT_TRUE(text.contains(flat(std::string(c.solution) + solutions[e])))
          << "answer page " << p << " lacks " << solutions[e];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndLanguages, ExerciseSheets,
    ::testing::Values(
        SheetCase{"binary", "deletemin", "10", "3", "en", "Exercise 1, seed 7", "Solution: "},
        SheetCase{"binomial", "add", "10", "2", "en", "Exercise 1, seed 7", "Solution: "},
        SheetCase{"lazy-fibonacci", "decrease", "12", "2", "ru", "Упражнение 1, зерно 7",
                  "Решение: "},
        SheetCase{"binary", "build", "15", "2", "en", "Exercise 1, seed 7", "Solution: "},
        SheetCase{"binomial", "meld", "9", "2", "ru", "Упражнение 1, зерно 7", "Решение: "},
        // A wide heap: the tree fitted into the page, never cut.
        SheetCase{"pairing", "delete", "120", "1", "en", "Exercise 1, seed 7", "Solution: "}),
    [](const ::testing::TestParamInfo<SheetCase>& info) {
      std::string name = info.param.kind + "_" + info.param.task + "_" + info.param.language;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file that cannot be written is named in one line with exit status 1; nothing is printed,
// nothing is left half written, and a file already there stays as it was.
TEST(ExerciseSheetFiles, FailedWritesNameTheFileAndLeaveNothingBehind) {
  ScratchDir dir;
  const std::filesystem::path missing = dir.path() / "no-such-folder" / "sheet.pdf";
  const std::filesystem::path kept = dir.write("answers.pdf", "kept");
  struct Case {
    std::vector<std::string> files;
    std::string message;
  };
  const Case cases[] = {
      {{"--sheet", missing.string()}, "cannot write the sheet \"" + missing.string() + "\": "},
      {{"--answers", missing.string()},
       "cannot write the answer key \"" + missing.string() + "\": "},
      // The sheet fails after nothing else: the answer key asked with it is not written.
      {{"--answers", (dir.path() / "new.pdf").string(), "--sheet", missing.string()},
       "cannot write the sheet"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--lang", "en", "exercise", "binary", "deletemin"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const CliResult result = runCli(args, "");
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("heapdemo-cli: " + c.message, 0), 0U) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "new.pdf"));
  // Past 500 pages the answer key is refused before anything is drawn.
  const CliResult large = runCli({"--lang", "en", "exercise", "pairing", "deletemin", "--keys",
                                  "200", "--count", "300", "--answers", kept.string()},
                                 "");
  EXPECT_EQ(large.status, 1);
  EXPECT_EQ(large.out, "");
  EXPECT_NE(large.err.find("the answer key \"" + kept.string() + "\" would have "),
            std::string::npos)
      << large.err;
  EXPECT_NE(large.err.find("pages, more than 500"), std::string::npos) << large.err;
  EXPECT_EQ(contents(kept), "kept");
  // --sheet and --answers need a file.
  const CliResult bare = runCli({"--lang", "en", "exercise", "binary", "deletemin", "--sheet"}, "");
  EXPECT_EQ(bare.status, 2);
  EXPECT_NE(bare.err.find("--sheet needs a value"), std::string::npos) << bare.err;
}

}  // namespace
}  // namespace heapdemo::testing

// Rendering the pages needs a QGuiApplication; without a display the offscreen platform serves.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
