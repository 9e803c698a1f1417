#pragma once

#include <cstdint>
#include <span>

#include "heaps/pseudocode.h"

// The Fibonacci heap's pseudocode, with its table of roots by degree.
namespace heapdemo::fibonacci_pseudocode {

enum class InsertLine : std::uint8_t {
  NewRoot = 1,
  FirstLookup,
  FirstLink,
  FirstRebuild,
  Lookup,
  Link,
  Rebuild,
  LastRebuild
};
enum class DeleteMinLine : std::uint8_t { Empty = 1, Least, ChildrenUp, Drop, Rebuild };
enum class FindMinLine : std::uint8_t { Empty = 1, Scan, Least };

extern const Pseudocode kInsert;
extern const Pseudocode kDeleteMin;
extern const Pseudocode kFindMin;

// The pseudocode op runs, or find-min's for an operation the kind does not offer; for the
// operations that report no step, whose frames still show their code. O(1).
const Pseudocode& of(CodedOperation op);

// Every pseudocode of the kind, in the order above. O(1).
std::span<const Pseudocode* const> pseudocodes();

}  // namespace heapdemo::fibonacci_pseudocode
