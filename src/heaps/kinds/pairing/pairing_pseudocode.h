#pragma once

#include <cstdint>
#include <span>

#include "heaps/pseudocode.h"

// The pairing heap's pseudocode: melds, and the two passes of delete-min.
namespace heapdemo::pairing_pseudocode {

enum class InsertLine : std::uint8_t { Add = 1, Meld };
enum class FindMinLine : std::uint8_t { Empty = 1, Least };
enum class MeldLine : std::uint8_t { Build = 1, Meld };
enum class DeleteMinLine : std::uint8_t {
  Empty = 1,
  ChildrenUp,
  Remove,
  FirstPass,
  SecondPass,
  Return
};
enum class DecreaseLine : std::uint8_t { Change = 1, NotRoot, Cut, Meld };
enum class DeleteLine : std::uint8_t { Name = 1, Root, Cut, ChildrenUp, Passes, Meld };

extern const Pseudocode kInsert;
extern const Pseudocode kFindMin;
extern const Pseudocode kDeleteMin;
extern const Pseudocode kDecrease;
extern const Pseudocode kDelete;
extern const Pseudocode kMeld;

// The pseudocode op runs, or find-min's for an operation the kind does not offer; for the
// operations that report no step, whose frames still show their code. O(1).
const Pseudocode& of(CodedOperation op);

// Every pseudocode of the kind, in the order above. O(1).
std::span<const Pseudocode* const> pseudocodes();

}  // namespace heapdemo::pairing_pseudocode
