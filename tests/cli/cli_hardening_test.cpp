// Where pictures go as shell redirection would put them, the PNG size limit known before
// drawing, scripts from Windows, and the conventions of a command-line program: "--",
// "render -", buffered output, --version.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "cli_process.h"

namespace heapdemo::testing {
namespace {

namespace fs = std::filesystem;

const std::string kAdded = "Ключ добавлен\n";

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isPng(const std::string& bytes) {
  return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

class PictureTargetTest : public ::testing::Test {
 protected:
  CliResult render(const fs::path& target, const std::string& before = "add 5\nadd 3\n") {
    return runCli({}, before + "render " + target.string() + "\n");
  }
  ScratchDir dir;
};

TEST_F(PictureTargetTest, DeviceIsWrittenThroughAndStaysADevice) {
  if (!fs::exists("/dev/null")) GTEST_SKIP() << "no /dev/null";
  const CliResult result = render("/dev/null");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(PictureTargetTest, FullDeviceIsAFailureNamingIt) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const CliResult result = render("/dev/full");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("/dev/full"), std::string::npos) << result.err;
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(PictureTargetTest, FifoGetsThePictureAndStaysAFifo) {
  const fs::path fifo = dir.path() / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = contentsOf(fifo); });
  const CliResult result = render(fifo);
  reader.join();
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(isPng(received));
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(PictureTargetTest, LinkStaysALinkAndItsTargetIsWritten) {
  const fs::path target = dir.path() / "real.png";
  std::ofstream(target) << "old";
  const fs::path link = dir.path() / "link.png";
  fs::create_symlink("real.png", link);
  const CliResult result = render(link);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(isPng(contentsOf(target)));
  // A link to a file not yet there makes the file, as "> link" would.
  const fs::path dangling = dir.path() / "dangling.png";
  fs::create_symlink("made.png", dangling);
  EXPECT_EQ(render(dangling).status, 0);
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_TRUE(isPng(contentsOf(dir.path() / "made.png")));
}

TEST_F(PictureTargetTest, RegularFileIsReplacedWhole) {
  const fs::path file = dir.path() / "heap.png";
  std::ofstream(file) << std::string(100000, 'x');
  EXPECT_EQ(render(file).status, 0);
  const std::string bytes = contentsOf(file);
  EXPECT_TRUE(isPng(bytes));
  EXPECT_FALSE(
      QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))
          .isNull());
  // Nothing is left beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

// Without the folder's permission to write, the file itself is written in place; root
// may write anything, so this shows only for other users.
TEST_F(PictureTargetTest, FileInAFolderThatCannotBeWrittenIsWrittenInPlace) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes any folder";
  const fs::path folder = dir.path() / "locked";
  fs::create_directory(folder);
  const fs::path file = folder / "heap.png";
  std::ofstream(file) << "old";
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const CliResult result = render(file);
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(isPng(contentsOf(file)));
}

struct RefusalCase {
  const char* name;
  std::string (*where)(const fs::path& dir);
  const char* cause;
};

class RefusedTargetTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedTargetTest, NamesTheRealCause) {
  const ScratchDir dir;
  fs::create_directory(dir.path() / "folder");
  const std::string target = GetParam().where(dir.path());
  const CliResult result = runCli({}, "add 5\nrender " + target + "\nshow\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, kAdded);
  EXPECT_NE(result.err.find("строка 2: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(GetParam().cause), std::string::npos) << result.err;
  EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedTargetTest,
    ::testing::Values(RefusalCase{"Folder",
                                  [](const fs::path& d) { return (d / "folder").string(); },
                                  "это папка"},
                      RefusalCase{"MissingFolder",
                                  [](const fs::path& d) { return (d / "none" / "x.png").string(); },
                                  "none\" нет"},
                      RefusalCase{"FileAsFolder",
                                  [](const fs::path& d) {
                                    std::ofstream(d / "plain") << "x";
                                    return (d / "plain" / "x.png").string();
                                  },
                                  "plain\" — не папка"}),
    [](const auto& info) { return std::string(info.param.name); });

// 40,000 keys make a binary heap's picture over a million pixels wide: refused at once,
// with the size, the limit and the way out; SVG of the same heap works.
TEST(PngLimitTest, TooWidePictureIsRefusedBeforeDrawing) {
  const ScratchDir dir;
  const fs::path png = dir.path() / "wide.png";
  const CliResult result = runCli({}, "fill 40000 99 1\nrender " + png.string() + "\nrender " +
                                          (dir.path() / "wide.svg").string() + "\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("1000000"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("SVG"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(" x "), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(png));
  const CliResult svg =
      runCli({}, "fill 40000 99 1\nrender " + (dir.path() / "wide.svg").string() + "\n");
  EXPECT_EQ(svg.status, 0) << svg.err;
  EXPECT_NE(contentsOf(dir.path() / "wide.svg").find("<svg"), std::string::npos);
}

TEST(ScriptFormTest, ByteOrderMarkAndCrlfFromWindowsRead) {
  const ScratchDir dir;
  const fs::path script = dir.write("windows.heap",
                                    "\xEF\xBB\xBF"
                                    "add 4\r\nadd 2\r\nshow\r\n");
  const CliResult result = runCli({script.string()}, "");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, kAdded + kAdded + "2 (4)\n");
  // Only at the very start: elsewhere those bytes are no command.
  const CliResult later = runCli({},
                                 "add 1\n\xEF\xBB\xBF"
                                 "add 2\n");
  EXPECT_EQ(later.status, 2);
}

TEST(ConventionsTest, RenderToStandardOutputSendsTheStatusToStandardError) {
  const CliResult result = runCli({}, "add 4\nadd 7\nrender -\nshow\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(isPng(result.out));
  EXPECT_EQ(result.err, kAdded + kAdded + "4 (7)\n");
  const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(result.out.data()),
                                        static_cast<int>(result.out.size()));
  EXPECT_EQ(image.size(), QSize(120, 91));
}

// With the window's options before the "-" the picture still goes to standard output alone,
// and it is another picture than the plain one.
TEST(ConventionsTest, RenderWithOptionsToStandardOutputSendsTheStatusToStandardError) {
  const std::string keys = "add 1 2 3 4 5 6 7 8 9 10\n";
  const CliResult plain = runCli({}, keys + "render -\n");
  const CliResult textbook = runCli({}, keys + "render --textbook --positions -\nshow\n");
  EXPECT_EQ(textbook.status, 0) << textbook.err;
  EXPECT_TRUE(isPng(textbook.out));
  EXPECT_EQ(textbook.err.substr(textbook.err.rfind('\n', textbook.err.size() - 2) + 1),
            "1 (3 (7, 6), 2 (5 (10), 4 (9, 8)))\n");
  const QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(textbook.out.data()),
                                          static_cast<int>(textbook.out.size()));
  const QImage plainPicture = QImage::fromData(reinterpret_cast<const uchar*>(plain.out.data()),
                                               static_cast<int>(plain.out.size()));
  ASSERT_FALSE(picture.isNull());
  ASSERT_FALSE(plainPicture.isNull());
  // The positions widen every column.
  EXPECT_GT(picture.width(), plainPicture.width());
}

TEST(ConventionsTest, DoubleDashEndsTheOptions) {
  const CliResult input = runCli({"--", "-"}, "add 1\n");
  EXPECT_EQ(input.status, 0);
  EXPECT_EQ(input.out, kAdded);
  // After "--" a word with dashes is a script's name.
  const CliResult named = runCli({"--", "--lang"}, "");
  EXPECT_EQ(named.status, 2);
  EXPECT_NE(named.err.find("'--lang'"), std::string::npos) << named.err;
}

TEST(ConventionsTest, VersionIsPrinted) {
  const CliResult result = runCli({"--version"}, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.rfind("heapdemo-cli ", 0), 0u) << result.out;
  EXPECT_NE(result.out.find('.'), std::string::npos);
}

// Through a pipe the output is buffered and still whole, also up to a failing line.
TEST(ConventionsTest, BufferedOutputLosesNothingBeforeAFailure) {
  std::string script;
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    script += "add " + std::to_string(i) + "\n";
    expected += kAdded;
  }
  const CliResult result = runCli({}, script + "nonsense\nadd 1\n");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, expected);
  EXPECT_NE(result.err.find("строка 20001"), std::string::npos) << result.err;
  const CliResult lined = runCli({"--line-buffered"}, "add 1\nshow\n");
  EXPECT_EQ(lined.out, kAdded + "1\n");
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer reserves terabytes of address space: no limit leaves it room.
constexpr std::size_t kAddressLimit = 0;
#else
// Far more than a script of short lines needs, far less than an endless one would take.
constexpr std::size_t kAddressLimit = std::size_t{1} << 30;
#endif

struct EndlessCase {
  const char* name;
  std::vector<std::string> args;
  const char* input;
};

void PrintTo(const EndlessCase& c, std::ostream* os) {
  *os << c.name;
}

class EndlessInputTest : public ::testing::TestWithParam<EndlessCase> {};

// An input without line breaks is refused at its first long line, not read to its end.
TEST_P(EndlessInputTest, StopsAtTheFirstLongLine) {
  if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
  std::vector<std::string> args = {"--lang", "en"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const CliResult result = runCliFrom(args, GetParam().input, kAddressLimit);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "heapdemo-cli: line 1: line is longer than 65536 bytes\n");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EndlessInputTest,
    ::testing::Values(EndlessCase{"ScriptFile", {"/dev/zero"}, "/dev/null"},
                      EndlessCase{"StandardInput", {}, "/dev/zero"},
                      EndlessCase{"CompareFile", {"compare", "/dev/zero"}, "/dev/null"},
                      EndlessCase{"CompareInput", {"compare", "-"}, "/dev/zero"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines before a long one still run, in a file as from a pipe; compare refuses the
// script before it runs any.
TEST(LongLineTest, LinesBeforeItStand) {
  const ScratchDir dir;
  const fs::path script =
      dir.write("long.heap", "add 1\nadd 2\n" + std::string(70000, 'x') + "\nadd 3\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{script.string()}, std::vector<std::string>{}}) {
    std::vector<std::string> all = {"--lang", "en"};
    all.insert(all.end(), args.begin(), args.end());
    const CliResult result = runCliFrom(all, args.empty() ? script : fs::path("/dev/null"));
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "Key added\nKey added\n");
    EXPECT_EQ(result.err, "heapdemo-cli: line 3: line is longer than 65536 bytes\n");
  }
  const CliResult compared = runCliFrom({"--lang", "en", "compare", script.string()}, "/dev/null");
  EXPECT_EQ(compared.status, 2);
  EXPECT_EQ(compared.out, "");
  EXPECT_EQ(compared.err, "heapdemo-cli: line 3: line is longer than 65536 bytes\n");
}

// Ten million nodes need far more than 200 MB: the allocation that fails is a message and
// status 2, never an abort, and the lines before it stand.
TEST(OutOfMemoryTest, IsAMessageNotAnAbort) {
  if (kAddressLimit == 0) GTEST_SKIP() << "no address space limit under the address sanitizer";
  const ScratchDir dir;
  constexpr std::size_t kLimit = 200'000'000;
  const fs::path script = dir.write("big.heap", "add 1\ntab fibonacci\nfill 10000000 99 1\n");
  const CliResult run = runCliFrom({"--lang", "en", script.string()}, "/dev/null", kLimit);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "Key added\nReady\n");
  EXPECT_EQ(run.err, "heapdemo-cli: line 3: not enough memory to run this line\n");

  const fs::path compare = dir.write("compare.heap", "fill 10000000 99 1\ndeletemin\n");
  const CliResult compared =
      runCliFrom({"--lang", "en", "compare", compare.string()}, "/dev/null", kLimit);
  EXPECT_EQ(compared.signal, 0);
  EXPECT_EQ(compared.status, 2);
  EXPECT_EQ(compared.err, "heapdemo-cli: not enough memory to compare the kinds on this script\n");
}

// A file name is refused whole rather than cut at a NUL byte, and a writer's message shows
// the script's control characters escaped.
TEST_F(PictureTargetTest, HostileNamesAreRefusedOrEscaped) {
  const fs::path cut = dir.path() / "v2.txt";
  for (const char* command : {"render", "steps"}) {
    const CliResult nul =
        runCli({"--lang", "en"}, "add 5\n" + std::string(command) + " " + cut.string() +
                                     std::string(1, '\0') + ".png\nshow\n");
    EXPECT_EQ(nul.status, 2) << command;
    EXPECT_EQ(nul.out, "Key added\n");
    EXPECT_NE(nul.err.find("line 2: the file name \""), std::string::npos) << nul.err;
    EXPECT_NE(nul.err.find("\" for " + std::string(command) + " holds a NUL byte"),
              std::string::npos)
        << nul.err;
    EXPECT_FALSE(fs::exists(cut)) << command;
  }
  const std::string hostile = (dir.path() / "none").string() + "/\x1b]0;owned\x07.png";
  const CliResult shown = runCli({"--lang", "en"}, "add 5\nrender " + hostile + "\n");
  EXPECT_EQ(shown.status, 1);
  EXPECT_EQ(shown.err.find('\x1b'), std::string::npos) << shown.err;
  EXPECT_NE(shown.err.find("/\\x1B]0;owned\\x07.png"), std::string::npos) << shown.err;
}

}  // namespace
}  // namespace heapdemo::testing
