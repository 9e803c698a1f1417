#pragma once

#include <cstdint>

#include "heaps/node_heap.h"
#include "heaps/root_index.h"

namespace heapdemo {

// A node heap whose insert consolidates at once, like a carry through a binary counter,
// and whose extractMin only moves the minimum's children to the roots. Roots are
// addressed by position: 0 is the anchor (header->child), i + 1 is the next of i, and a
// new root always goes in at position 1. The walk shows positions 1, 2, ... and then 0.
// Entry d of the degree table is the position of the first root of degree d. A RootIndex of
// the roots behind the anchor finds those roots, the first least root, and any root's
// position and predecessor without walking the root list, so that a long root list costs
// no scan.
class FibonacciHeap : public NodeHeap {
 public:
  FibonacciHeap();

  // Adds the key as a root and links it with one root of each degree its carry meets.
  // Returns key. O((links + 1) * log roots), amortised.
  Key insert(Key key) override;
  // The kind's pseudocode of op. O(1).
  const Pseudocode& pseudocodeOf(CodedOperation op) const override;
  // Removes the first least root in position order, its children becoming roots;
  // returns its key, 0 when empty. O((degree of the minimum + 1) * log roots), amortised.
  Key extractMin() override;
  // The least root key, 0 when empty. O(1), or O(log roots) with an observer, which is told
  // the root's position.
  Key findMin() const override;

  // Entry d of the degree table (a root position, or -1), for d up to maxDegree + 1.
  // O(log roots).
  std::int32_t degreeEntry(std::uint32_t d) const;
  // The largest degree any node has reached. O(1).
  std::uint32_t largestDegree() const override { return maxDegree; }

 private:
  friend class HeapChecker;
  friend class HeapInvariants;

  static constexpr std::size_t kTableSize = RootIndex::kDegrees;
  static constexpr std::int32_t kNone = -1;
  // The slot of the anchor in a RootRef: it holds none in the index; nor does the new key
  // while it is the carry of its insert.
  static constexpr RootIndex::Slot kAnchor = RootIndex::kNone;
  static constexpr RootIndex::Slot kNewKey = -2;

  // A root as the algorithms hold it: the anchor, the new key, or the root in an index slot;
  // a null node is no root.
  struct RootRef {
    RootIndex::Slot slot;
    HeapNode* node;
  };

  template <class Sink>
  Key insertWith(Key key, Sink sink);
  template <class Sink>
  Key extractWith(Sink sink);

  HeapNode* anchor() const { return header->child; }
  std::uint32_t rootCount() const { return header->degree; }
  void raiseMaxDegree(std::uint32_t degree);
  // Puts a detached node into the root list at position 1 (or as the only root).
  void addRoot(HeapNode* node);
  // The first root of degree d in position order other than skip, a null node when none.
  RootRef firstOfDegree(std::uint32_t d, const HeapNode* skip) const;
  // The first least root in position order. The heap is not empty.
  RootRef leastRoot() const;
  // The root's position, -1 for no root.
  std::int32_t positionOf(const RootRef& root) const;
  // The root before this one in the root list (for the anchor, the last root). This and
  // linkAt are inlined into the insert's loop by force: as calls, their spills cost more
  // than the link.
  [[gnu::always_inline]] inline HeapNode* predecessorOf(const RootRef& root) const;
  // A degree-table root of degree d about to link leaves its degree's list; it stays in the
  // index as the carry, or leaves it as the child.
  void takeFromTable(const RootRef& root, std::uint32_t d);
  // Links roots a and b (b is the parent on equal keys); returns the resulting tree. The
  // step runs line of the insert's pseudocode.
  template <class Line, class Sink>
  [[gnu::always_inline]] inline RootRef linkAt(const RootRef& a, const RootRef& b, Line line,
                                               Sink sink);
  // Moves one child of a root that is about to leave into the root list; predecessor is
  // the node before it in its sibling list.
  void moveToRoots(HeapNode* node, HeapNode* predecessor);
  // Takes root m out of the root list and releases it.
  void dropRoot(HeapNode* m, HeapNode* predecessor);

  RootIndex roots;
  // While an insert links: its new key, at position 1 outside the index, until it is linked
  // under another root or becomes the anchor; else null. It enters the index only if it
  // stays a root, so that a key linked at once costs the index nothing.
  HeapNode* newKey = nullptr;
  std::uint32_t maxDegree = 0;
};

}  // namespace heapdemo
