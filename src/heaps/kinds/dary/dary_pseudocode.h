#pragma once

#include <cstdint>
#include <span>

#include "heaps/pseudocode.h"

// The pseudocode of the d-ary heap, whose increase, decrease and find-min the binary heap
// shares. The climb and the sift-down are numbered alike in every pseudocode that runs them.
namespace heapdemo::dary_pseudocode {

// Insert and decrease: a start (the new last position, or the changed key), then the climb.
enum class SiftUpLine : std::uint8_t { Refuse = 1, Start, Compare, Move, Place };
// Delete-min and increase (and the binary heap's delete-min): a start, then the sift-down.
enum class SiftDownLine : std::uint8_t {
  Refuse = 1,
  Start,
  Loop,
  CompareChildren,
  CompareHeld,
  Move,
  Place
};
enum class FindMinLine : std::uint8_t { Empty = 1, Least };
// The bottom-up build and the heap sort run the sift-down as delete-min does, so their lines
// 2 to 7 are numbered as SiftDownLine; line 1 loads the keys (build) or finds the heap empty
// (sort), and the sort's line 8 reverses the array.
enum class SortLine : std::uint8_t { Reverse = 8 };

extern const Pseudocode kInsert;
extern const Pseudocode kDeleteMin;
extern const Pseudocode kIncrease;
extern const Pseudocode kDecrease;
extern const Pseudocode kFindMin;
extern const Pseudocode kBuild;
extern const Pseudocode kSort;

// The pseudocode op runs, or find-min's for an operation the kind does not offer; for the
// operations that report no step, whose frames still show their code. O(1).
const Pseudocode& of(CodedOperation op);

// Every pseudocode of the kind, in the order above. O(1).
std::span<const Pseudocode* const> pseudocodes();

}  // namespace heapdemo::dary_pseudocode
