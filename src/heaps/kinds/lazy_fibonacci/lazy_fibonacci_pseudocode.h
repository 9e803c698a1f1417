#pragma once

#include <cstdint>
#include <span>

#include "heaps/pseudocode.h"

// The lazy Fibonacci heap's pseudocode: a root list consolidated at delete-min.
namespace heapdemo::lazy_fibonacci_pseudocode {

enum class InsertLine : std::uint8_t { Add = 1, Minimum };
enum class FindMinLine : std::uint8_t { Empty = 1, Least };
enum class MeldLine : std::uint8_t { Build = 1, Join, Minimum };
enum class DeleteMinLine : std::uint8_t {
  Empty = 1,
  ChildrenUp,
  Remove,
  EachRoot,
  WhileMet,
  Link,
  Note,
  Minimum,
  Return
};
enum class DecreaseLine : std::uint8_t {
  Change = 1,
  Compare,
  Cut,
  Cascade,
  Mark,
  CascadeCut,
  Minimum
};
enum class DeleteLine : std::uint8_t { Name = 1, Cut, Minimum, DeleteMin };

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

}  // namespace heapdemo::lazy_fibonacci_pseudocode
