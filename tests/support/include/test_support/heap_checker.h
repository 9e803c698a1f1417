#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "heaps/array_heap.h"
#include "heaps/binary_tree_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/fibonacci_heap.h"
#include "heaps/lazy_fibonacci_heap.h"
#include "heaps/leftist_heap.h"
#include "heaps/pairing_heap.h"
#include "heaps/priority_heap.h"
#include "heaps/skew_heap.h"

namespace heapdemo {

// Structural invariants of every kind, for tests and fuzzing, and read access to the
// internals they name. Each check answers "" when the heap is sound, else a sentence that
// names the first fault found. O(n) each.
class HeapChecker {
 public:
  // Dispatches on the heap's dynamic kind.
  static std::string check(const PriorityHeap& heap);
  // What every kind must keep, read through the walk alone: no child's key below its
  // parent's, and a walk of at most most elements. The check of a kind whose engine the
  // checker has no own part for. O(n).
  static std::string checkWalkOrder(const HeapWalk& heap, std::size_t most = std::size_t{1} << 26);
  // count <= capacity, capacity 20 * 2^k, heap order, closed sibling rings.
  static std::string check(const ArrayHeap& heap);
  // Node rings and parents, heap order, binomial tree shapes, strictly decreasing root
  // degrees (the 1-bits of n), header null exactly when empty.
  static std::string check(const BinomialHeap& heap);
  // Node rings and parents, heap order, binomial tree shapes, a degree table that
  // matches the root list, maxDegree never below a node's degree, a root index that names
  // the roots in position order (checkRootIndex).
  static std::string check(const FibonacciHeap& heap);
  // The structure of both kinds, sound also between an operation's steps: closed rings with
  // matching next and prev, parents, every element reached once, as many as size(), no free
  // record reached.
  static std::string checkStructure(const LinkedNodeHeap& heap);
  // checkStructure, heap order, degrees equal to child counts, marks only on non-roots, the
  // root count, a minimum pointer at a least root (none exactly when empty), no degree above
  // log_phi n, an empty degree table.
  static std::string check(const LazyFibonacciHeap& heap);
  // checkStructure, heap order, at most one tree under the header, degrees and marks unused.
  static std::string check(const PairingHeap& heap);
  // The structure of both binary-tree kinds, sound also between an operation's steps: at
  // most three roots under the header, each with the header as parent, every child with
  // its parent, every node reached once, as many as size(), heap order within each tree.
  static std::string checkStructure(const BinaryTreeHeap& heap);
  // checkStructure, one tree under the header, a lone child on the left, ranks unused.
  static std::string check(const SkewHeap& heap);
  // checkStructure, one tree under the header, every rank one more than its right child's,
  // and rank(left) >= rank(right) everywhere.
  static std::string check(const LeftistHeap& heap);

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
  // The Fibonacci heap's root index against its root list: slots, counts, positions, the
  // degree lists and the least-key queue.
  static std::string checkRootIndex(const FibonacciHeap& heap);
  // Every element of a LinkedNodeHeap, each after its parent, or the first structural fault.
  struct LinkedForest {
    std::string fault;
    std::vector<const LinkedNode*> nodes;
  };
  static LinkedForest linkedForest(const LinkedNodeHeap& heap);
  // Every node of a BinaryTreeHeap, each after its parent, or the first structural fault.
  struct BinaryForest {
    std::string fault;
    std::vector<const BinaryTreeNode*> nodes;
  };
  static BinaryForest binaryForest(const BinaryTreeHeap& heap);
  // checkStructure and one tree under the header, for both binary-tree kinds.
  static std::string checkOneBinaryTree(const BinaryTreeHeap& heap, BinaryForest& forest);
};

}  // namespace heapdemo
