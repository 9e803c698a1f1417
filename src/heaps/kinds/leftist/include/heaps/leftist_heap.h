#pragma once

#include <cstdint>
#include <span>

#include "heaps/binary_tree_heap.h"
#include "heaps/node_facts.h"

namespace heapdemo {

// The leftist heap (Crane): one heap-ordered binary tree whose every node keeps its rank,
// the length of its right spine (the null-path length: a missing child has rank 0, a leaf
// rank 1), with the left child's rank never below the right's; so the right spine of n
// keys has at most log2(n + 1) nodes. A meld merges the two right spines top-down, then
// walks back up the merge path, swapping the children where the right's rank exceeds the
// left's and setting each rank. Insert melds the tree with a one-node tree; extract-min
// melds the root's two subtrees.
//
// Invariants: heap order; every rank is one more than its right child's; rank(left) >=
// rank(right) at every node (so a node with one child has it on the left); one tree under
// the header between operations.
// Ties: on equal keys the root of the tree already in place stays on the merge path and the
// other tree goes below it; so an inserted key goes below every equal key on its path, and
// extract-min keeps the left subtree's root above the right's. Equal ranks swap nothing.
//
// Steps as the step-through shows them (the step kind each line reports):
//   insert(k)
//     1 make a one-node tree of k (rank 1) beside the tree          AddRoot
//     2 meld the two trees (an empty heap's tree is the new one)
//   extract-min
//     1 if the heap is empty, there is nothing to take              Empty
//     2 the root's two subtrees become trees of their own           ChildrenUp
//     3 remove the root; its key is the answer                      RemoveRoot
//     4 meld the two subtrees
//   meld(tree, tree set aside)
//     1 compare the two roots                                       CompareKeys
//     2 the smaller (the tree's on equal keys) takes the place on
//       the merge path; the other is set aside                      MeldStep
//     3 go on at its right child with the tree set aside, from 1
//     4 when that place is empty, the tree set aside takes it       LinkUnder
//     5 back up the merge path, at each node from the lowest:
//     6   if rank(left) < rank(right), swap the children            SwapChildren
//     7   rank := rank(right) + 1                                   SetRank
//   find-min
//     1 the root's key (nothing on an empty heap)                   Empty
class LeftistHeap : public BinaryTreeHeap, public NodeFacts {
 public:
  LeftistHeap() = default;

  // Melds the tree with a one-node tree of key; returns key. O(log n).
  Key insert(Key key) override;
  // The kind's pseudocode of op. O(1).
  const Pseudocode& pseudocodeOf(CodedOperation op) const override;
  // Removes the root and melds its two subtrees; returns its key, 0 when empty. O(log n).
  Key extractMin() override;
  // Inserts keys one by one into a second tree, silently, and melds it into the tree along
  // the merge path as insert and extract-min meld, restoring the ranks on the way back up.
  // The inserts, then O(log n + log k): the right paths are short by rank.
  bool meldNew(std::span<const Key> keys) override;
  // The node's rank; 0 for the header. O(1).
  std::uint32_t rank(NodeRef node) const override;
  // This heap itself: its ranks. O(1).
  const NodeFacts* facts() const override { return this; }

 private:
  friend class HeapInvariants;

  template <class Sink>
  Key insertWith(Key key, Sink sink);
  template <class Sink>
  Key extractWith(Sink sink);
  template <class Sink>
  void meldNewWith(std::span<const Key> keys, Sink sink);
  // Melds the tree aside into the tree and restores the ranks along the merge path.
  // Its steps run the meld's lines of pseudocode, counted from begin, the line that begins it.
  template <class Sink>
  void meld(BinaryTreeNode* aside, const Pseudocode& pseudocode, std::uint8_t begin, Sink sink);
  // From the lowest node of the merge path up to the root: swaps the children where the
  // right's rank exceeds the left's, and sets the rank. O(length of the merge path).
  template <class Sink>
  void restoreRanks(BinaryTreeNode* lowest, const Pseudocode& pseudocode, std::uint8_t begin,
                    Sink sink);
};

}  // namespace heapdemo
