#pragma once

#include <array>
#include <cstddef>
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

// The lines of a pseudocode that ends in lines it shares with another (a unite, a meld): its
// own lines, then the shared ones, so that each shared line is written once. Compile time.
template <std::size_t N, std::size_t M>
constexpr std::array<const char*, N + M> joinLines(const std::array<const char*, N>& own,
                                                   const std::array<const char*, M>& shared) {
  std::array<const char*, N + M> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = own[i];
  for (std::size_t i = 0; i < M; ++i) all[N + i] = shared[i];
  return all;
}

// The operations a kind shows pseudocode for, as the front ends offer them: insert, find-min,
// delete-min, the change of the key at an array position, the decrease and delete of a
// chosen element, and the meld with a second heap.
enum class CodedOperation : std::uint8_t {
  Insert,
  FindMin,
  DeleteMin,
  IncreaseAt,
  DecreaseAt,
  DecreaseNode,
  DeleteNode,
  Meld,
};

}  // namespace heapdemo
