#pragma once

#include <cstdint>
#include <span>

#include "heaps/pseudocode.h"

// The skew heap's pseudocode: insert, delete-min and the meld with a
// new heap end in the same meld.
namespace heapdemo::skew_pseudocode {

enum class InsertLine : std::uint8_t { Add = 1, Meld };
enum class DeleteMinLine : std::uint8_t { Empty = 1, ChildrenUp, Remove, Meld };
// The meld's lines, counted from the line that begins it (InsertLine::Meld, DeleteMinLine::Meld).
enum class MeldLine : std::uint8_t { Compare = 1, Take, Swap, Attach };
enum class FindMinLine : std::uint8_t { Empty = 1, Least };
enum class MeldNewLine : std::uint8_t { Build = 1, Meld };

extern const Pseudocode kInsert;
extern const Pseudocode kDeleteMin;
extern const Pseudocode kFindMin;
extern const Pseudocode kMeldNew;

// The pseudocode op runs, or find-min's for an operation the kind does not offer; for the
// operations that report no step, whose frames still show their code. O(1).
const Pseudocode& of(CodedOperation op);

// Every pseudocode of the kind, in the order above. O(1).
std::span<const Pseudocode* const> pseudocodes();

}  // namespace heapdemo::skew_pseudocode
