#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "heaps/array_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/fibonacci_heap.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// Structural invariants of every kind, for tests and fuzzing, and read access to the
// internals they name. Each check answers "" when the heap is sound, else a sentence that
// names the first fault found. O(n) each.
class HeapChecker {
 public:
  // Dispatches on the heap's dynamic kind.
  static std::string check(const PriorityHeap& heap);
  // count <= capacity, capacity 20 * 2^k, heap order, closed sibling rings.
  static std::string check(const ArrayHeap& heap);
  // Node rings and parents, heap order, binomial tree shapes, strictly decreasing root
  // degrees (the 1-bits of n), header null exactly when empty.
  static std::string check(const BinomialHeap& heap);
  // Node rings and parents, heap order, binomial tree shapes, a degree table that
  // matches the root list, maxDegree never below a node's degree.
  static std::string check(const FibonacciHeap& heap);

  static std::uint32_t capacityOf(const ArrayHeap& heap) { return heap.capacity; }
  // Word 0 of the key array (the binary heap's sentinel).
  static Key wordZeroOf(const ArrayHeap& heap) { return heap.keys[0]; }
  // Entries 0 to maxDegree + 1.
  static std::vector<std::int32_t> degreeTableOf(const FibonacciHeap& heap);
  static std::uint32_t maxDegreeOf(const FibonacciHeap& heap) { return heap.maxDegree; }
  static bool hasHeader(const NodeHeap& heap) { return heap.header != nullptr; }
  // The degrees of the roots in walk order.
  static std::vector<std::uint32_t> rootDegrees(const NodeHeap& heap);

 private:
  struct NodeCount {
    std::string fault;
    std::uint64_t nodes = 0;
  };
  static NodeCount checkForest(const NodeHeap& heap);
};

}  // namespace heapdemo
