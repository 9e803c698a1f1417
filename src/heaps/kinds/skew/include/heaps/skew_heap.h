#pragma once

#include <span>

#include "heaps/binary_tree_heap.h"

namespace heapdemo {

// The skew heap (Sleator and Tarjan): one heap-ordered binary tree that keeps no balance
// information. Every meld merges the two right spines top-down and swaps the children of
// each node on the merge path, unconditionally; that keeps right spines short on average.
// Insert melds the tree with a one-node tree; extract-min melds the root's two subtrees.
//
// Invariants: heap order (a parent's key is at most its children's); one tree under the
// header between operations; a node with one child has it on the left.
// Ties: on equal keys the root of the tree already in place stays on the merge path and the
// other tree goes below it; so an inserted key goes below every equal key, and extract-min
// keeps the left subtree's root above the right's.
//
// Steps as the step-through shows them (the step kind each line reports):
//   insert(k)
//     1 make a one-node tree of k beside the tree                   AddRoot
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
//     3 swap its children                                           SwapChildren
//     4 go on at its left child (its former right) with the tree
//       set aside, from line 1
//     5 when that place is empty, the tree set aside takes it       LinkUnder
//   find-min
//     1 the root's key (nothing on an empty heap)                   Empty
class SkewHeap : public BinaryTreeHeap {
 public:
  SkewHeap() = default;

  // Melds the tree with a one-node tree of key; returns key. Amortised O(log n).
  Key insert(Key key) override;
  // The kind's pseudocode of op. O(1).
  const Pseudocode& pseudocodeOf(CodedOperation op) const override;
  // Removes the root and melds its two subtrees; returns its key, 0 when empty.
  // Amortised O(log n).
  Key extractMin() override;
  // Inserts keys one by one into a second tree, silently, and melds it into the tree along
  // the merge path as insert and extract-min meld. The inserts, then amortised O(log n +
  // log k).
  bool meldNew(std::span<const Key> keys) override;

 private:
  friend class HeapInvariants;

  template <class Sink>
  Key insertWith(Key key, Sink sink);
  template <class Sink>
  Key extractWith(Sink sink);
  template <class Sink>
  void meldNewWith(std::span<const Key> keys, Sink sink);
};

}  // namespace heapdemo
