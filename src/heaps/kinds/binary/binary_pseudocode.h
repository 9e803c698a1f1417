#pragma once

#include <cstdint>
#include <span>

#include "heaps/pseudocode.h"

// The binary heap's own pseudocode: insert with a sentinel in word 0, delete-min by the
// smaller child. Increase, decrease and find-min are the d-ary heap's (dary_pseudocode.h).
namespace heapdemo::binary_pseudocode {

extern const Pseudocode kInsert;
enum class InsertLine : std::uint8_t { Grow = 1, Enter, Sentinel, Compare, Move, Place };

extern const Pseudocode kDeleteMin;
// Numbered as dary_pseudocode::SiftDownLine, which the shared sift-down reports.

// The pseudocode op runs, or find-min's for an operation the kind does not offer; for the
// operations that report no step, whose frames still show their code. O(1).
const Pseudocode& of(CodedOperation op);

// Every pseudocode of the kind, in the order above. O(1).
std::span<const Pseudocode* const> pseudocodes();

}  // namespace heapdemo::binary_pseudocode
