// The version comment: what counts as one, and that the program writes what it reads.
#include "script/script_version.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace heapdemo::testing {
namespace {

// Both directions are checked together: the written text is pinned word for word, and reading it
// back must give kScriptVersion. A change of version therefore has to change the literal here too.
TEST(ScriptVersionTest, TheWrittenCommentReadsAsThisVersion) {
  EXPECT_EQ(scriptVersionComment(), "# heapdemo script 1");
  EXPECT_EQ(scriptVersionOf(scriptVersionComment()), kScriptVersion);
}

// Blanks and tabs may stand before the "#", between the words and after the number, and a trailing
// carriage return is accepted. At least one blank must follow the "#", case counts, and nothing
// else may follow the number. The number has at most nine digits, leading zeros included:
// 000000004 reads as 4, while 1234567890 is refused although it would fit in 32 bits.
TEST(ScriptVersionTest, OnlyTheExactWordsAndANumberAreAVersionComment) {
  struct Case {
    std::string line;
    std::optional<std::uint32_t> version;
  };
  for (const Case& c : {
           Case{"# heapdemo script 2", 2},
           Case{"  #\theapdemo   script 10 ", 10},
           Case{"# heapdemo script 3\r", 3},
           Case{"# heapdemo script 000000004", 4},
           Case{"# heapdemo script 999999999", 999999999},
           Case{"# heapdemo script", std::nullopt},
           Case{"# heapdemo script 1234567890", std::nullopt},
           Case{"# heapdemo script 2a", std::nullopt},
           Case{"# heapdemo script -2", std::nullopt},
           Case{"# heapdemo script 2 saved today", std::nullopt},
           Case{"#heapdemo script 2", std::nullopt},
           Case{"# Heapdemo Script 2", std::nullopt},
           Case{"# heapdemo demonstration, saved 2026-12-24", std::nullopt},
           Case{"heapdemo script 2", std::nullopt},
           Case{"", std::nullopt},
       })
    EXPECT_EQ(scriptVersionOf(c.line), c.version) << c.line;
}

// The command is passed in with its quotes already on, and the message takes it over as it stands.
TEST(ScriptVersionTest, TheRefusalNamesBothVersionsInEitherLanguage) {
  EXPECT_EQ(laterVersionMessage(Language::English, "\"frob\"", 3),
            "command \"frob\" needs script version 3; this program reads version 1");
  EXPECT_EQ(laterVersionMessage(Language::Russian, "\"frob\"", 3),
            "команде \"frob\" нужна версия сценария 3; эта программа читает версию 1");
}

}  // namespace
}  // namespace heapdemo::testing
