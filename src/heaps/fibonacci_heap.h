#pragma once

#include <array>
#include <cstdint>

#include "node_heap.h"

namespace heapdemo {

// A node heap whose insert consolidates at once, like a carry through a binary counter,
// and whose extractMin only moves the minimum's children to the roots. Roots are
// addressed by position: 0 is the anchor (header->child), i + 1 is the next of i, and a
// new root always goes in at position 1. The walk shows positions 1, 2, ... and then 0.
class FibonacciHeap : public NodeHeap {
 public:
  FibonacciHeap();

  // Adds the key as a root and links it with one root of each degree its carry meets.
  // Returns key. O(log^2 n) with the per-degree table rebuilds.
  Key insert(Key key) override;
  // Removes the first least root in position order, its children becoming roots;
  // returns its key, 0 when empty. O(roots + degree).
  Key extractMin() override;
  // Changes nothing and returns x.
  Key remove(std::uint32_t x) override;
  // The least root key, 0 when empty. O(roots).
  Key findMin() const override;

 private:
  friend class HeapChecker;

  static constexpr std::size_t kTableSize = 100;
  static constexpr std::int32_t kNone = -1;

  HeapNode* anchor() const { return header->child; }
  std::uint32_t rootCount() const { return header->degree; }
  HeapNode* rootAt(std::int32_t position) const;
  void raiseMaxDegree(std::uint32_t degree);
  // Puts a detached node into the root list at position 1 (or as the only root).
  void addRoot(HeapNode* node);
  // Points entry d, for d = 0 to maxDegree, at the first root of degree d other than the
  // one at position skip (-1: none); entry maxDegree + 1 ends the table.
  void rebuildDegreeTable(std::int32_t skip);
  // Links the roots at positions a and b (b is the parent on equal keys); returns the
  // position of the resulting tree.
  std::int32_t linkAt(std::int32_t a, std::int32_t b);
  // Moves one child of a root that is about to leave into the root list.
  void moveToRoots(HeapNode* node);
  // The first root in position order holding the least key.
  HeapNode* firstLeastRoot() const;
  // Takes root m out of the root list and releases it.
  void dropRoot(HeapNode* m);
  void clearDegreeTable();

  std::array<std::int32_t, kTableSize> degreeTable{};
  std::uint32_t maxDegree = 0;
};

}  // namespace heapdemo
