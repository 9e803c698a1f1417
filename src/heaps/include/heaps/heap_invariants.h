#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "heaps/array_heap.h"
#include "heaps/binary_tree_heap.h"
#include "heaps/linked_node_heap.h"
#include "heaps/node_heap.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

class BinomialHeap;
class FibonacciHeap;
class LazyFibonacciHeap;
class LeftistHeap;
class PairingHeap;
class SkewHeap;

// The structural rules of every kind: each check answers "" when the heap keeps them, else a
// sentence naming the first broken rule. O(n) each. The rules an engine family shares are
// defined beside the shared engines; a kind's own rules in its folder (<word>_invariants.cpp),
// since they are part of the kind's description. One class, so that the engines grant one
// friend the reading of their internals.
class HeapInvariants {
 public:
  // What every kind must keep, read through the walk alone: no child's key below its
  // parent's, and a walk of at most most elements. O(n).
  static std::string checkWalkOrder(const HeapWalk& heap, std::size_t most = std::size_t{1} << 26);
  // count <= capacity, capacity 20 * 2^k, heap order, closed sibling rings.
  static std::string check(const ArrayHeap& heap);
  // Node rings and parents, heap order, binomial tree shapes, strictly decreasing root
  // degrees (the 1-bits of n), header null exactly when empty.
  static std::string check(const BinomialHeap& heap);
  // Node rings and parents, heap order, binomial tree shapes, a degree table that matches the
  // root list, maxDegree never below a node's degree, a root index that names the roots in
  // position order.
  static std::string check(const FibonacciHeap& heap);
  // The structure of both linked kinds, sound also between an operation's steps: closed rings
  // with matching next and prev, parents, every element reached once, as many as size(), no
  // free record reached.
  static std::string checkStructure(const LinkedNodeHeap& heap);
  // checkStructure, heap order, degrees equal to child counts, marks only on non-roots, the
  // root count, a minimum pointer at a least root (none exactly when empty), no degree above
  // log_phi n, an empty degree table.
  static std::string check(const LazyFibonacciHeap& heap);
  // checkStructure, heap order, at most one tree under the header, degrees and marks unused.
  static std::string check(const PairingHeap& heap);
  // The structure of both binary-tree kinds, sound also between an operation's steps: at most
  // three roots under the header, each with the header as parent, every child with its
  // parent, every node reached once, as many as size(), heap order within each tree.
  static std::string checkStructure(const BinaryTreeHeap& heap);
  // checkStructure, one tree under the header, a lone child on the left, ranks unused.
  static std::string check(const SkewHeap& heap);
  // checkStructure, one tree under the header, every rank one more than its right child's,
  // and rank(left) >= rank(right) everywhere.
  static std::string check(const LeftistHeap& heap);
  // The degrees of the roots in walk order, bounded by the root count. O(roots).
  static std::vector<std::uint32_t> rootDegrees(const NodeHeap& heap);

 private:
  struct NodeCount {
    std::string fault;
    std::uint64_t nodes = 0;
  };
  static NodeCount checkForest(const NodeHeap& heap);
  static std::string headerFault(const HeapNode* header);
  // The Fibonacci heap's root index against its root list: slots, counts, positions, the
  // degree lists and the least-key queue.
  static std::string checkRootIndex(const FibonacciHeap& heap);
  // Every element of a LinkedNodeHeap, each after its parent, or the first structural fault.
  struct LinkedForest {
    std::string fault;
    std::vector<const LinkedNode*> nodes;
  };
  static LinkedForest linkedForest(const LinkedNodeHeap& heap);
  static std::string linkedName(const LinkedNode* node);
  // Heap order below every parent that is not the header.
  static std::string linkedHeapOrder(const std::vector<const LinkedNode*>& nodes,
                                     const LinkedNode* header);
  // Every node of a BinaryTreeHeap, each after its parent, or the first structural fault.
  struct BinaryForest {
    std::string fault;
    std::vector<const BinaryTreeNode*> nodes;
  };
  static BinaryForest binaryForest(const BinaryTreeHeap& heap);
  // checkStructure and one tree under the header, for both binary-tree kinds.
  static std::string checkOneBinaryTree(const BinaryTreeHeap& heap, BinaryForest& forest);
  static std::string binaryName(const BinaryTreeNode* node);
  static std::uint32_t binaryRank(const BinaryTreeNode* node);
  static NodeRef binaryRef(const BinaryTreeNode* node);
};

}  // namespace heapdemo
