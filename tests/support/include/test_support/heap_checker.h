#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "heaps/array_heap.h"
#include "heaps/binary_tree_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/fibonacci_heap.h"
#include "heaps/heap_invariants.h"
#include "heaps/lazy_fibonacci_heap.h"
#include "heaps/leftist_heap.h"
#include "heaps/pairing_heap.h"
#include "heaps/priority_heap.h"
#include "heaps/skew_heap.h"

namespace heapdemo {

// Structural invariants of every kind, for tests and fuzzing, and read access to the
// internals they name. Each check answers "" when the heap is sound, else a sentence that
// names the first fault found. O(n) each. The rules themselves are the kinds' own
// (HeapInvariants, reached through each kind's description); this class keeps the names the
// tests call them by.
class HeapChecker {
 public:
  // The check of the kind whose description claims the heap; the walk order for a heap no
  // kind claims (a test's own engine).
  static std::string check(const PriorityHeap& heap);
  // What every kind must keep, read through the walk alone: no child's key below its
  // parent's, and a walk of at most most elements. The check of a kind whose engine the
  // checker has no own part for. O(n).
  static std::string checkWalkOrder(const HeapWalk& heap, std::size_t most = std::size_t{1} << 26) {
    return HeapInvariants::checkWalkOrder(heap, most);
  }
  // count <= capacity, capacity 20 * 2^k, heap order, closed sibling rings.
  static std::string check(const ArrayHeap& heap) { return HeapInvariants::check(heap); }
  // Node rings and parents, heap order, binomial tree shapes, strictly decreasing root
  // degrees (the 1-bits of n), header null exactly when empty.
  static std::string check(const BinomialHeap& heap) { return HeapInvariants::check(heap); }
  // Node rings and parents, heap order, binomial tree shapes, a degree table that
  // matches the root list, maxDegree never below a node's degree, a root index that names
  // the roots in position order (checkRootIndex).
  static std::string check(const FibonacciHeap& heap) { return HeapInvariants::check(heap); }
  // The structure of both kinds, sound also between an operation's steps: closed rings with
  // matching next and prev, parents, every element reached once, as many as size(), no free
  // record reached.
  static std::string checkStructure(const LinkedNodeHeap& heap) {
    return HeapInvariants::checkStructure(heap);
  }
  // checkStructure, heap order, degrees equal to child counts, marks only on non-roots, the
  // root count, a minimum pointer at a least root (none exactly when empty), no degree above
  // log_phi n, an empty degree table.
  static std::string check(const LazyFibonacciHeap& heap) { return HeapInvariants::check(heap); }
  // checkStructure, heap order, at most one tree under the header, degrees and marks unused.
  static std::string check(const PairingHeap& heap) { return HeapInvariants::check(heap); }
  // The structure of both binary-tree kinds, sound also between an operation's steps: at
  // most three roots under the header, each with the header as parent, every child with
  // its parent, every node reached once, as many as size(), heap order within each tree.
  static std::string checkStructure(const BinaryTreeHeap& heap) {
    return HeapInvariants::checkStructure(heap);
  }
  // checkStructure, one tree under the header, a lone child on the left, ranks unused.
  static std::string check(const SkewHeap& heap) { return HeapInvariants::check(heap); }
  // checkStructure, one tree under the header, every rank one more than its right child's,
  // and rank(left) >= rank(right) everywhere.
  static std::string check(const LeftistHeap& heap) { return HeapInvariants::check(heap); }

  static std::uint32_t capacityOf(const ArrayHeap& heap) { return heap.capacity; }
  // Word 0 of the key array (the binary heap's sentinel).
  static Key wordZeroOf(const ArrayHeap& heap) { return heap.keys[0]; }
  // Entries 0 to maxDegree + 1.
  static std::vector<std::int32_t> degreeTableOf(const FibonacciHeap& heap);
  static std::uint32_t maxDegreeOf(const FibonacciHeap& heap) { return heap.maxDegree; }
  static bool hasHeader(const NodeHeap& heap) { return heap.header != nullptr; }
  // The degrees of the roots in walk order.
  static std::vector<std::uint32_t> rootDegrees(const NodeHeap& heap) {
    return HeapInvariants::rootDegrees(heap);
  }
};

}  // namespace heapdemo
