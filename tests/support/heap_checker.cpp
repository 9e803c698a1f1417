/*
 * Finds the verdict on a heap by asking the kinds in turn, and copies out a degree table.
 */
#include "test_support/heap_checker.h"

#include "heaps/heap_kind.h"

namespace heapdemo {

std::string HeapChecker::check(const PriorityHeap& heap) {
  for (const HeapKindInfo& info : heapKinds()) {
    // An empty string inside the optional also ends the search: that kind claimed the heap and
    // found it sound.
    if (std::optional<std::string> fault = info.checkInvariants(heap)) return *fault;
  }
  return checkWalkOrder(heap);
}

std::vector<std::int32_t> HeapChecker::degreeTableOf(const FibonacciHeap& heap) {
  std::vector<std::int32_t> table;
  for (std::uint32_t d = 0; d <= heap.maxDegree + 1; ++d) table.push_back(heap.degreeEntry(d));
  return table;
}

}  // namespace heapdemo
