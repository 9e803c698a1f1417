#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "heaps/heap_step.h"
#include "heaps/linked_node_heap.h"
#include "heaps/node_facts.h"

namespace heapdemo {

// The textbook Fibonacci heap: a forest of heap-ordered trees under a header, whose ring of
// children is the root list, and a minimum pointer to a least root. Insert only adds a
// root; extract-min moves the minimum's children up and consolidates the roots by degree;
// decrease-key cuts a node whose key falls below its parent's, with cascading cuts of
// marked ancestors.
//
// Invariants: every tree is heap-ordered; a node's degree is its number of children; only
// non-roots are marked, a mark saying that the node has lost a child since it became a
// child; the minimum pointer names a least root (none when empty); a root of degree d holds
// at least F(d+2) >= phi^d nodes, so no degree exceeds log_phi n.
//
// Order: a new root and a cut node go to the right end of the root list; a minimum's
// children take its place in the list, in their order; consolidation visits the roots from
// left to right, and a linked tree stays where its root stood. A child joins its parent's
// children at the right end.
// Ties: on equal keys the earlier stays on top: the minimum pointer keeps naming the root it
// names (and the scan after a consolidation names the leftmost least root); in a link the
// root met first (further left) becomes the parent; a decrease to the parent's key cuts
// nothing.
//
// Steps, in the order reported; a line's steps follow its change:
//   insert(k)
//     1 x <- new node with key k, at the right end of the root list       AddRoot
//     2 if there is no minimum or x.key < min.key: min <- x               CompareKeys, NewMinimum
//   extract-min
//     1 z <- min; if there is none: return nothing                        Empty
//     2 move z's children into the root list in z's place, unmarked       ChildrenUp, UnmarkNode
//     3 take z out of the root list                                       RemoveRoot
//     4 for each root x from left to right (consolidate):
//     5   while another root y of x's degree has been met:
//     6     link the one with the greater key under the other (tie: y)    CompareKeys, LinkUnder
//     7   note x's tree for its degree
//     8 min <- the leftmost least root                                    CompareKeys, NewMinimum
//     9 return z.key
//   decrease(x, delta)
//     1 x.key <- x.key - delta                                            NodeDecreased
//     2 y <- x.parent; if x is not a root and x.key < y.key:              CompareKeys
//     3   cut x to the right end of the root list, unmarked               Cut, UnmarkNode
//     4   while y is not a root (cascading cut):
//     5     if y is unmarked: mark y and stop                             MarkNode
//     6     cut y to the right end of the root list, unmarked; y <- its parent
//                                                                         CascadeCut, UnmarkNode
//     7 if x is a root and x.key < min.key: min <- x                      CompareKeys, NewMinimum
//   delete(x)
//     1 name x                                                            NodeDeleted
//     2 if x is not a root: cut x and cascade (decrease, lines 3 to 6)    Cut, UnmarkNode,
//                                                                         MarkNode, CascadeCut
//     3 min <- x, as if its key were below every other                    NewMinimum
//     4 extract-min, lines 2 to 9
// Every UnmarkNode follows the step that made its node a root and is reported only for a node
// that was marked; NewMinimum is reported only when the pointer changes (at line 8 always).
// A refused decrease and a find-min on a non-empty heap report nothing.
class LazyFibonacciHeap final : public LinkedNodeHeap, public NodeFacts {
 public:
  LazyFibonacciHeap() = default;

  // Adds the key as a new root and returns it. O(1).
  Key insert(Key key) override;
  // The kind's pseudocode of op. O(1).
  const Pseudocode& pseudocodeOf(CodedOperation op) const override;
  // Removes the root the minimum pointer names and returns its key, 0 when empty.
  // Amortised O(log n).
  Key extractMin() override;
  // Inserts keys one by one into a second root list, silently, whose roots then join the
  // right end of the root list in one step; the minimum pointer moves to the second heap's
  // when that is smaller. The inserts, then O(1).
  bool meldNew(std::span<const Key> keys) override;
  // The minimum's key, 0 when empty. O(1).
  Key findMin() const override;

  // Lowers node's key by delta, cutting it (and marked ancestors) to the roots when it falls
  // below its parent's; returns the new key, or 0 and nothing changed when the key is not
  // above delta. Amortised O(1).
  Key decreaseNode(NodeRef node, std::uint32_t delta) override;
  // Removes node and returns its key. Amortised O(log n).
  Key removeNode(NodeRef node) override;

  // This heap itself: its marks and minimum pointer. O(1).
  const NodeFacts* facts() const override { return this; }
  // Whether node is marked. O(1).
  bool marked(NodeRef node) const override { return nodeAt(node)->marked; }
  // Whether node is the one the minimum pointer names. O(1).
  bool isMinimum(NodeRef node) const override { return node != 0 && nodeAt(node) == minimum; }

 private:
  friend class HeapInvariants;

  // Above log_phi of any number of nodes memory can hold.
  static constexpr std::size_t kMaxDegree = 96;

  template <class Sink>
  Key insertWith(Key key, Sink sink);
  template <class Sink>
  void meldNewWith(std::span<const Key> keys, Sink sink);
  template <class Sink>
  Key decreaseWith(LinkedNode* x, std::uint32_t delta, Sink sink);
  template <class Sink>
  Key removeWith(LinkedNode* x, Sink sink);

  // Extract-min's lines 2 to 9 on the root min names; the heap is not empty.
  template <class Sink>
  Key extractMinimum(Sink sink);
  // Lines 2 and 3: z's children stand as roots in its place, unmarked; z leaves.
  template <class Sink>
  void promoteChildren(LinkedNode* z, Sink sink);
  template <class Sink>
  void dropRoot(LinkedNode* z, Sink sink);
  // Lines 4 to 7: links roots of equal degree until every degree is one root's.
  template <class Sink>
  void consolidate(Sink sink);
  // Links roots a (met first) and b of equal degree; returns the one left on top.
  template <class Sink>
  LinkedNode* link(LinkedNode* a, LinkedNode* b, Sink sink);
  // Line 8: points min at the leftmost least root, emptying the degree table on the way.
  template <class Sink>
  void findLeastRoot(Sink sink);
  // Moves non-root x to the right end of the root list, unmarked, reporting kind.
  template <class Sink>
  void cutToRoots(LinkedNode* x, StepKind kind, Sink sink);
  // Decrease's lines 4 to 6 from y, the parent of a node just cut.
  template <class Sink>
  void cascadingCut(LinkedNode* y, Sink sink);
  template <class Sink>
  void pointMinimumAt(LinkedNode* x, Sink sink);

  bool isRoot(const LinkedNode* x) const { return x->parent == header; }

  LinkedNode* minimum = nullptr;
  std::size_t rootCount = 0;
  // Consolidation's table: the root of each degree met so far; all null between operations.
  std::array<LinkedNode*, kMaxDegree> degreeTable{};
};

}  // namespace heapdemo
