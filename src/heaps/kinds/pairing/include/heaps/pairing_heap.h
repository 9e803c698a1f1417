#pragma once

#include <cstdint>
#include <span>

#include "heaps/linked_node_heap.h"

namespace heapdemo {

// The pairing heap: one heap-ordered tree of any shape, as the only child of the header.
// Every change is a meld of two trees: the one whose root has the greater key becomes the
// leftmost child of the other. Extract-min melds the root's children in two passes (in
// pairs from left to right, then each pair into the result from right to left).
//
// Invariants: the tree is heap-ordered; between operations the header has one child, the
// root (none when empty). During an operation every detached tree stands as a further child
// of the header.
//
// Order: a new node and a cut subtree stand right of the root until they are melded; a
// removed node's children take its place, in their order; the loser of a meld becomes the
// winner's leftmost child.
// Ties: on equal keys the left tree of a meld stays on top: the old root against a new node
// or a cut subtree, the earlier of a pair in the first pass, and the tree to the left of
// the result in the second.
//
// Steps, in the order reported; a line's steps follow its change:
//   meld(a, b), a left of b
//     1 compare a.key and b.key                                           CompareKeys
//     2 the root with the greater key becomes the leftmost child of the other (tie: a on top)
//                                                                         LinkUnder
//   insert(k)
//     1 x <- new node with key k, a tree right of the root                AddRoot
//     2 if there was a root r: meld(r, x)                                 CompareKeys, LinkUnder
//   extract-min
//     1 r <- the root; if there is none: return nothing                   Empty
//     2 r's children stand as trees in its place                          ChildrenUp
//     3 take r out                                                        RemoveRoot
//     4 pass 1, left to right: meld the first and second, the third and fourth, ...
//                                                                         PairingPass, meld
//     5 pass 2, right to left: meld each tree with the result right of it
//                                                                         PairingPass, meld
//     6 return r.key
//   decrease(x, delta)
//     1 x.key <- x.key - delta                                            NodeDecreased
//     2 if x is not the root:
//     3   cut x with its subtree, a tree right of the root                Cut
//     4   meld(root, x)                                                   CompareKeys, LinkUnder
//   delete(x)
//     1 name x                                                            NodeDeleted
//     2 if x is the root: extract-min, lines 2 to 6
//     3 cut x with its subtree, a tree right of the root                  Cut
//     4 x's children stand as trees in its place; take x out              ChildrenUp, RemoveRoot
//     5 the two passes over those trees (extract-min, lines 4 and 5)      PairingPass, meld
//     6 meld(root, the result)                                            CompareKeys, LinkUnder
// ChildrenUp is reported only for a node with children; a pass only when it melds something
// (pass 1 from two trees, pass 2 from three). A refused decrease and a find-min on a
// non-empty heap report nothing.
class PairingHeap final : public LinkedNodeHeap {
 public:
  PairingHeap() = default;

  // Melds a new one-node tree with the root and returns key. O(1).
  Key insert(Key key) override;
  // The kind's pseudocode of op. O(1).
  const Pseudocode& pseudocodeOf(CodedOperation op) const override;
  // Removes the root and returns its key, 0 when empty. Amortised O(log n).
  Key extractMin() override;
  // Inserts keys one by one into a second tree, silently, which stands right of the root,
  // and melds the two roots as insert does. The inserts, then O(1).
  bool meldNew(std::span<const Key> keys) override;
  // The root's key, 0 when empty. O(1).
  Key findMin() const override;

  // Lowers node's key by delta and, unless node is the root, cuts its subtree and melds it
  // with the root; returns the new key, or 0 and nothing changed when the key is not above
  // delta. O(1); amortised O(log n) as the textbooks bound it (o(log n) is open).
  Key decreaseNode(NodeRef node, std::uint32_t delta) override;
  // Removes node: its subtree is cut, its children melded in two passes, and the result
  // melded with the root. Amortised O(log n).
  Key removeNode(NodeRef node) override;

 private:
  template <class Sink>
  void meldNewWith(std::span<const Key> keys, Sink sink);
  friend class HeapInvariants;

  template <class Sink>
  Key insertWith(Key key, Sink sink);
  template <class Sink>
  Key extractWith(Sink sink);
  template <class Sink>
  Key decreaseWith(LinkedNode* x, std::uint32_t delta, Sink sink);
  template <class Sink>
  Key removeWith(LinkedNode* x, Sink sink);

  // The root (the header's leftmost child), null when empty.
  LinkedNode* treeRoot() const { return header->child != nullptr ? header->child->next : nullptr; }
  // Extract-min's lines 2 and 3 (delete's line 4) for x, a child of the header: its children
  // stand in its place and it leaves. Returns the leftmost of them (null when none) and
  // their number.
  struct Orphans {
    LinkedNode* first;
    std::size_t count;
  };
  template <class Sink>
  Orphans removeTree(LinkedNode* x, Sink sink);
  // Melds the count trees from first to the header's right end in two passes; returns the
  // one tree left.
  template <class Sink>
  LinkedNode* twoPass(LinkedNode* first, std::size_t count, Sink sink);
  // Melds a and the tree right of it, both children of the header; returns the one on top.
  template <class Sink>
  LinkedNode* meld(LinkedNode* a, Sink sink);
  // The meld of the root with the detached tree x, as meld() leaves it, without standing x
  // beside the root first: nobody watches the steps between.
  void meldWithRoot(LinkedNode* root, LinkedNode* x);
  // Moves non-root x with its subtree to the header's right end.
  template <class Sink>
  void cutSubtree(LinkedNode* x, Sink sink);
};

}  // namespace heapdemo
