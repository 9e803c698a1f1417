#pragma once

#include <cstdint>
#include <span>

namespace heapdemo {

// The pseudocode of one operation of one kind, as the steps window, the handouts and the
// help pages show it: English lines, each marked for the "Pseudocode" context of the
// translations, indented by four blanks a level. Each kind keeps its own in its folder; a
// step names its pseudocode by address, so no list of all of them exists.
struct Pseudocode {
  std::span<const char* const> lines;
  // The line the comparisons of a scan for the least root run (1-based; 0: no scan). The
  // trace expands a LeastRoot step into those comparisons, which no engine reports.
  std::uint8_t scanLine = 0;
};

}  // namespace heapdemo
