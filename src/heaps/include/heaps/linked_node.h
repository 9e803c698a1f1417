#pragma once

#include <cstdint>

#include "heaps/priority_heap.h"

namespace heapdemo {

// One key of the textbook Fibonacci heap or the pairing heap, or the header above their
// trees. Siblings form a doubly linked ring through next and prev, in the picture's
// left-to-right order; a parent's child is its last (rightmost) child, the ring's anchor,
// so that the walk (child->next first, child last) reads them left to right. Cutting a
// node out of its ring is O(1) both ways.
struct LinkedNode {
  Key key = 0;
  // Children, for the Fibonacci heap; at most log_phi n, far below 2^16.
  std::uint16_t degree = 0;
  // The Fibonacci heap's mark: this non-root has lost a child since it became a child.
  bool marked = false;
  // The parent; a root's parent is the header. Null only on the header and on a free record,
  // which tells a live element from a released one.
  LinkedNode* parent = nullptr;
  LinkedNode* child = nullptr;
  LinkedNode* next = nullptr;
  LinkedNode* prev = nullptr;
};

}  // namespace heapdemo
