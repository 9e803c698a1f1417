/*
 * Checks a binomial heap in stages, from header to trees to root degrees, and returns the first
 * fault as text, or an empty string when none is found.
 */
#include "heaps/heap_invariants.h"

#include <cstdint>

#include "heaps/binomial_heap.h"

namespace heapdemo {

std::string HeapInvariants::check(const BinomialHeap& heap) {
  if (heap.header == nullptr) return {};
  if (std::string fault = headerFault(heap.header); !fault.empty()) return fault;
  if (heap.header->child == nullptr) return "header without roots in a non-empty heap";
  const NodeCount forest = checkForest(heap);
  if (!forest.fault.empty()) return forest.fault;
  const std::vector<std::uint32_t> degrees = rootDegrees(heap);
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    if (i > 0 && degrees[i] >= degrees[i - 1]) return "root degrees do not strictly decrease";
    // Keeps the shift below defined: a 64-bit value cannot be shifted by 64.
    if (degrees[i] >= 64) return "root degree out of range";
    bits |= std::uint64_t{1} << degrees[i];
  }
  // Degrees 2 and 0 give 4 + 1, so the forest must hold 5 keys.
  if (bits != forest.nodes) return "root degrees are not the 1-bits of the key count";
  return {};
}

}  // namespace heapdemo
