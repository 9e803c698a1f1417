#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "texts/language.h"

namespace heapdemo {

// The version of the script format: which commands a script may use. A later version adds
// commands; every script this program writes names its version on its first line, so that
// a reader of a lower version can say why it refuses a command it does not know.
inline constexpr std::uint32_t kScriptVersion = 1;

// The first line of every script this program writes: "# heapdemo script 1". A comment to
// every reader, so that a script with it runs wherever one without it runs.
std::string scriptVersionComment();

// The version a line names when it is a version comment: the words "#", "heapdemo",
// "script" and a number of one to nine digits, separated by blanks, a carriage return at
// the end allowed; none for any other line, plain comments included. O(line).
std::optional<std::uint32_t> scriptVersionOf(std::string_view line);

// The message for a command this program does not know in a script whose version comment
// names version, a later one, in language: "command "x" needs script version 3; this
// program reads version 1". quotedCommand is the command word as messages quote it. O(1).
std::string laterVersionMessage(Language language, std::string_view quotedCommand,
                                std::uint32_t version);

}  // namespace heapdemo
