#pragma once

#include <array>
#include <cstdint>

#include "heaps/heap_step.h"
#include "heaps/kinds/fibonacci/fibonacci_pseudocode.h"
#include "heaps/node_heap.h"

namespace heapdemo::testing {

// The Fibonacci engine's algorithm with every search done by scanning the root list, kept
// as the reference that FibonacciHeap, which finds the same roots through its index, must
// match: trees, root positions, degree table, maxDegree, answers and reported steps.
// A node heap whose insert consolidates at once, like a carry through a binary counter,
// and whose extractMin only moves the minimum's children to the roots. Roots are
// addressed by position: 0 is the anchor (header->child), i + 1 is the next of i, and a
// new root always goes in at position 1. The walk shows positions 1, 2, ... and then 0.
class ReferenceFibonacciHeap : public NodeHeap {
 public:
  ReferenceFibonacciHeap();

  // Adds the key as a root and links it with one root of each degree its carry meets.
  // Returns key. O((links + 1) * (roots + maxDegree)): one table rebuild per link and one
  // more at the end, each a single pass over the roots.
  Key insert(Key key) override;
  // Removes the first least root in position order, its children becoming roots;
  // returns its key, 0 when empty. O(roots + maxDegree + degree of the minimum).
  Key extractMin() override;
  // The least root key, 0 when empty. O(roots).
  Key findMin() const override;

  // Entry d of the degree table (a root position, or -1), for d up to maxDegree + 1. O(1).
  std::int32_t degreeEntry(std::uint32_t d) const { return degreeTable[d]; }
  // The largest degree any node has reached. O(1).
  std::uint32_t largestDegree() const override { return maxDegree; }
  const Pseudocode& pseudocodeOf(CodedOperation op) const override {
    return fibonacci_pseudocode::of(op);
  }

 private:
  static constexpr std::size_t kTableSize = 100;
  static constexpr std::int32_t kNone = -1;

  // A root by position, with the node there and the node before it in the root list, so
  // that a link needs no walk to find either.
  struct RootRef {
    std::int32_t position;
    HeapNode* node;
    HeapNode* predecessor;
  };

  // The first least root in position order, its predecessor and its position.
  struct LeastRoot {
    HeapNode* node;
    HeapNode* predecessor;
    std::int64_t position;
  };

  template <class Sink>
  Key insertWith(Key key, Sink sink);
  template <class Sink>
  Key extractWith(Sink sink);
  // With their steps reported; out of line, so that the operations stay as small as before.
  [[gnu::noinline]] Key insertReported(Key key);
  [[gnu::noinline]] Key extractReported();

  HeapNode* anchor() const { return header->child; }
  std::uint32_t rootCount() const { return header->degree; }
  void raiseMaxDegree(std::uint32_t degree);
  // Puts a detached node into the root list at position 1 (or as the only root).
  void addRoot(HeapNode* node);
  // Points entry d, for d = 0 to maxDegree, at the first root of degree d other than the
  // one at position skip (-1: none); entry maxDegree + 1 ends the table. One pass over the
  // roots, which also notes each entry's node and predecessor and those of skip.
  template <class Sink>
  void rebuildDegreeTable(std::int32_t skip, Sink sink);
  // The root that entry d names, as the last rebuild saw it.
  RootRef tableEntry(std::uint32_t d) const;
  // Links roots a and b (b is the parent on equal keys); returns the position of the
  // resulting tree.
  template <class Sink>
  std::int32_t linkAt(const RootRef& a, const RootRef& b, Sink sink);
  // Moves one child of a root that is about to leave into the root list; predecessor is
  // the node before it in its sibling list.
  void moveToRoots(HeapNode* node, HeapNode* predecessor);
  // The position is counted only when Counted is set: the step-through names it.
  template <bool Counted>
  LeastRoot firstLeastRoot() const;
  // Takes root m out of the root list and releases it.
  void dropRoot(HeapNode* m, HeapNode* predecessor);
  void clearDegreeTable();

  std::array<std::int32_t, kTableSize> degreeTable{};
  std::uint32_t maxDegree = 0;

  // Noted by the last rebuild, valid until the root list next changes: the node at each
  // table entry and its predecessor, and the same for the skipped position.
  std::array<HeapNode*, kTableSize> entryNode{};
  std::array<HeapNode*, kTableSize> entryPredecessor{};
  RootRef skipped{kNone, nullptr, nullptr};
};

}  // namespace heapdemo::testing
