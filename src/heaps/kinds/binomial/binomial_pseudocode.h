#pragma once

#include <cstdint>
#include <span>

#include "heaps/pseudocode.h"

// The binomial heap's pseudocode; insert, delete-min and meld end in the same unite.
namespace heapdemo::binomial_pseudocode {

enum class InsertLine : std::uint8_t { NewTree = 1, Adopt, Unite };
enum class DeleteMinLine : std::uint8_t { Empty = 1, Least, Cut, Unite };
// The unite's lines, counted from the line that begins it (InsertLine::Unite,
// DeleteMinLine::Unite).
enum class UniteLine : std::uint8_t { Begin = 0, Take, Carry, Link, CarryJoins, RootJoins, End };
enum class FindMinLine : std::uint8_t { Empty = 1, Scan, Least };
enum class MeldLine : std::uint8_t { Build = 1, Adopt, Unite };

extern const Pseudocode kInsert;
extern const Pseudocode kDeleteMin;
extern const Pseudocode kFindMin;
extern const Pseudocode kMeld;

// The pseudocode op runs, or find-min's for an operation the kind does not offer; for the
// operations that report no step, whose frames still show their code. O(1).
const Pseudocode& of(CodedOperation op);

// Every pseudocode of the kind, in the order above. O(1).
std::span<const Pseudocode* const> pseudocodes();

}  // namespace heapdemo::binomial_pseudocode
