// The front end as a program: script files, options, pictures and hostile input.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli_process.h"

namespace heapdemo::testing {
namespace {

using namespace std::string_literals;

// Drives the built heapdemo-cli as a separate process and judges it by its exit status, its two
// output streams and the picture files it leaves. Status 0 covers a script that ran to its end, 1
// a failed write and 2 refused arguments or a bad line, and the output of lines before a failure
// must still be there. The picture tests share a fixture that runs a script ending in a render
// command and loads the result back for checks on single pixels.
const std::string kAdded = "Ключ добавлен\n";

TEST(CliRunTest, ReadsAScriptFileInsteadOfTheInput) {
  const ScratchDir dir;
  // The standard input holds another add on purpose: were it read as well, a third kAdded would
  // appear in the output.
  const auto script = dir.write("s.txt", "add 2\nadd 1\nshow\n");
  const CliResult result = runCli({script.string()}, "add 99\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, kAdded + kAdded + "1 (2)\n");
  EXPECT_EQ(result.err, "");
}

TEST(CliRunTest, DashReadsTheInput) {
  const CliResult result = runCli({"-"}, "add 7\nfindmin\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, kAdded + "Ключ найден\n");
}

TEST(CliRunTest, ScriptThatCannotBeOpenedIsNamed) {
  const ScratchDir dir;
  // The name is never created in the fresh directory, so opening it must fail wherever the test
  // runs.
  const std::string missing = (dir.path() / "missing.txt").string();
  const CliResult result = runCli({missing}, "");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("не удаётся открыть сценарий '" + missing + "'"), std::string::npos)
      << result.err;

  // A directory is a case of its own, since on Linux it can be opened for reading and fails only
  // at the first read.
  const CliResult directory = runCli({dir.path().string()}, "");
  EXPECT_EQ(directory.status, 2);
  EXPECT_NE(directory.err.find(dir.path().string()), std::string::npos) << directory.err;
}

TEST(CliRunTest, HelpListsEveryCommand) {
  const CliResult result = runCli({"--help"}, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // The line break and blanks around clear, undo and redo match their own entries in the list, not
  // the same words inside another sentence.
  for (const char* command :
       {"tab KIND", "add [TEXT]", "add KEY KEY ...", "fill N [MAX [SEED]]", "findmin", "deletemin",
        "increase [POS [DELTA]]", "decrease [POS [DELTA]]", "\n  clear ", "\n  undo ", "\n  redo ",
        "show", "array", "render [--textbook] [--positions] FILE", "Код возврата"})
    EXPECT_NE(result.out.find(command), std::string::npos) << command;
  EXPECT_EQ(runCli({"-h"}, "").out, result.out);
}

TEST(CliRunTest, UnknownOptionAndSecondScriptAreRefused) {
  // An empty standard output proves that show never ran, because even an empty heap makes it print
  // a line break.
  const CliResult option = runCli({"--frob"}, "show\n");
  EXPECT_EQ(option.status, 2);
  EXPECT_EQ(option.out, "");
  EXPECT_NE(option.err.find("неизвестный параметр '--frob'"), std::string::npos) << option.err;

  // Neither file is created here, so the message about the number of scripts has to win over one
  // about a file that cannot be opened.
  const CliResult twoScripts = runCli({"a.txt", "b.txt"}, "");
  EXPECT_EQ(twoScripts.status, 2);
  EXPECT_NE(twoScripts.err.find("указано больше одного сценария"), std::string::npos)
      << twoScripts.err;
}

TEST(CliRunTest, OutputThatCannotBeWrittenStopsWithStatusOne) {
  // Every write to /dev/full fails as if the disk were full; systems without that device skip the
  // test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const CliResult result = runCli({}, "add 1\nshow\n", {}, "/dev/full");
  EXPECT_EQ(result.status, 1);
  // Through a file the lines are buffered: the failure shows when they are written out.
  EXPECT_NE(result.err.find("не удаётся записать в стандартный вывод"), std::string::npos)
      << result.err;
  // Written line by line, it is the first line's.
  const CliResult lined = runCli({"--line-buffered"}, "add 1\nshow\n", {}, "/dev/full");
  EXPECT_EQ(lined.status, 1);
  EXPECT_NE(lined.err.find("строка 1: не удаётся записать в стандартный вывод"), std::string::npos)
      << lined.err;
}

// ---- pictures ----

class RenderTest : public ::testing::Test {
 protected:
  // The script must end with a line break or be empty, because the render command is appended
  // directly to it as the last line.
  CliResult render(const std::string& script, const std::string& file) {
    return runCli({}, script + "render " + (dir.path() / file).string() + "\n");
  }
  // A missing or unreadable file gives a null image instead of an error, so tests check for that,
  // or for the expected size, before reading pixels.
  QImage image(const std::string& file) const {
    return QImage(QString::fromStdString((dir.path() / file).string()));
  }
  // GoogleTest builds a new fixture for each test, so no test sees another's pictures, and the
  // files last until the test body has read them.
  ScratchDir dir;
};

TEST_F(RenderTest, OneElementIsTheSmallestPictureWithTheLastResultWhite) {
  const CliResult result = render("add 5\n", "one.png");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, kAdded);
  EXPECT_EQ(result.err, "");
  const QImage picture = image("one.png");
  ASSERT_FALSE(picture.isNull());
  // These are the smallest width and height; the test of an empty heap expects the same size and
  // the seven-key test must exceed both.
  EXPECT_EQ(picture.size(), QSize(120, 75));
  EXPECT_EQ(picture.pixelColor(2, 2), QColor(0xC0, 0xC0, 0xC0));
  // Inside the ellipse, left of its text.
  EXPECT_EQ(picture.pixelColor(42, 25), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(36, 25), QColor(Qt::blue));
}

TEST_F(RenderTest, HighlightFollowsTheLastResultOfAnyTab) {
  // Tab 0 is drawn, but the last key went into tab 1, so the point that is white in the
  // one-element test must be silver here.
  const CliResult result = render("add 5\ntab 1\nadd 6\ntab 0\n", "other.png");
  EXPECT_EQ(result.status, 0) << result.err;
  const QImage picture = image("other.png");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.pixelColor(42, 25), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(RenderTest, EmptyNodeHeapIsPlainSilver) {
  const CliResult result = render("tab 3\n", "empty.png");
  EXPECT_EQ(result.status, 0) << result.err;
  const QImage picture = image("empty.png");
  ASSERT_EQ(picture.size(), QSize(120, 75));
  // ASSERT leaves the test at the first wrong pixel; EXPECT could report up to 120 * 75 = 9000
  // failures.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      ASSERT_EQ(picture.pixelColor(x, y), QColor(0xC0, 0xC0, 0xC0)) << x << "," << y;
}

TEST_F(RenderTest, LargerHeapGivesALargerPicture) {
  const CliResult result = render("add 1\nadd 2\nadd 3\nadd 4\nadd 5\nadd 6\nadd 7\n", "seven.png");
  EXPECT_EQ(result.status, 0) << result.err;
  const QImage picture = image("seven.png");
  EXPECT_GT(picture.width(), 120);
  EXPECT_GT(picture.height(), 75);
}

TEST_F(RenderTest, SvgNameGivesSvg) {
  // The upper-case suffix checks that the format is chosen without regard to case.
  const CliResult result = render("add 5\n", "one.SVG");
  EXPECT_EQ(result.status, 0) << result.err;
  std::ifstream in(dir.path() / "one.SVG");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("<svg"), std::string::npos);
}

TEST_F(RenderTest, UnwritablePathStopsWithStatusOne) {
  // The picture's parent directory does not exist. The script stops at its second line, so the 5
  // that show would print must be absent from the output.
  const CliResult result =
      runCli({}, "add 5\nrender " + (dir.path() / "no-such-dir" / "x.png").string() + "\nshow\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, kAdded);
  EXPECT_NE(result.err.find("heapdemo-cli: строка 2: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("x.png"), std::string::npos) << result.err;
}

// Without a platform named the pictures are drawn off screen.
TEST_F(RenderTest, NeedsNoDisplay) {
  // Calls runCli directly because the fixture's render passes no environment changes.
  const CliResult result = runCli({}, "add 5\nrender " + (dir.path() / "a.png").string() + "\n",
                                  {{"QT_QPA_PLATFORM", std::nullopt},
                                   {"DISPLAY", std::nullopt},
                                   {"WAYLAND_DISPLAY", std::nullopt}});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_FALSE(image("a.png").isNull());
}

// Scripts without pictures do not start the graphics platform at all: a platform that
// does not exist would otherwise end the program.
TEST(CliRunTest, ScriptsWithoutPicturesNeedNoGraphics) {
  const CliResult result = runCli({}, "add 5\nshow\n", {{"QT_QPA_PLATFORM", "no-such-platform"}});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, kAdded + "5\n");
}

// ---- hostile input ----

TEST(CliHostileTest, OverlongLineIsRefusedAfterTheLinesBeforeIt) {
  // The second line has 4 + 1048576 bytes, far above the limit of 65536. It must end the script
  // with status 2 and not a signal, and the show after it must not run.
  const CliResult result = runCli({}, "add 1\nadd " + std::string(1 << 20, '7') + "\nshow\n");
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, kAdded);
  EXPECT_NE(result.err.find("строка 2: строка длиннее 65536 байт"), std::string::npos)
      << result.err.substr(0, 200);
}

TEST(CliHostileTest, LongestLineIsRead) {
  // One word of pasted text: the digits, then letters up to the limit.
  const std::string line = "add 12" + std::string(65536 - 6, 'x');
  ASSERT_EQ(line.size(), 65536u);
  const CliResult result = runCli({}, line + "\narray\n");
  EXPECT_EQ(result.status, 0) << result.err.substr(0, 200);
  EXPECT_EQ(result.out, kAdded + "12\n");
}

TEST(CliHostileTest, HugeNumbersAreReadAsTheFieldReadsThem) {
  // Each line stays below the length limit, so only the size of the number is tested. The second
  // one is 10^30001 + 7, which is 7 modulo 2^32: arithmetic that wrapped around would quietly add
  // the key 7, and the empty array line at the end shows that it did not.
  const CliResult result =
      runCli({}, "add " + std::string(60000, '9') + "\nadd 1" + std::string(30000, '0') +
                     "7\nincrease 1 " + std::string(1000, '9') + "\narray\n");
  EXPECT_EQ(result.status, 0) << result.err;
  // Numbers beyond the unsigned range are no numbers: nothing is added or changed.
  EXPECT_EQ(result.out, "Неверное число\nНеверное число\nНеверное число\n\n");
}

TEST(CliHostileTest, BinaryBytesInArgumentsAreFieldText) {
  // The s suffix makes a std::string of the full length; as a plain literal the text would end at
  // its first zero byte.
  const CliResult result =
      runCli({}, "add 4\x00\x01\xfe\nadd \x00\x80\nadd \xff\xff\xff\narray\n"s);
  EXPECT_EQ(result.status, 0) << result.err;
  // Bytes where the number should start are no number.
  EXPECT_EQ(result.out, kAdded + "Неверное число\nНеверное число\n4\n");
}

TEST(CliHostileTest, ThousandsOfCommands) {
  std::string script;
  // Falling keys make each add the new minimum, so every one climbs to the root of the binary
  // heap.
  for (int i = 5000; i > 0; --i) script += "add " + std::to_string(i) + "\n";
  for (int i = 0; i < 2500; ++i) script += "deletemin\n";
  script += "findmin\n";
  for (const char* kind : {"1", "2", "3"}) {
    script += "tab " + std::string(kind) + "\n";
    // Two adds precede each delete, so these heaps never run empty and each deletemin has a key to
    // take.
    for (int i = 0; i < 5000; ++i)
      script += i % 3 == 2 ? "deletemin\n" : "add " + std::to_string(i) + "\n";
  }
  const CliResult result = runCli({}, script);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  std::size_t lines = 0;
  for (const char c : result.out) lines += c == '\n';
  // Each command prints one line: 7501 for the first heap, then 5001 for each of the three other
  // kinds with its tab command, 22504 in all.
  EXPECT_EQ(lines, 5000u + 2500u + 1u + 3u * 5001u);
  EXPECT_NE(result.out.find("Ключ удалён\nКлюч найден\nГотов к работе\n"), std::string::npos);
}

}  // namespace
}  // namespace heapdemo::testing
