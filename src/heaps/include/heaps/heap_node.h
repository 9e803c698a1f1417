#pragma once

#include <cstdint>

#include "heaps/priority_heap.h"

namespace heapdemo {

// One key of a node heap, or a header whose children are the roots of a forest.
// Siblings form a circular list through next; the parent's child is the list's anchor.
// A walk starts at anchor->next and ends with the anchor. A node in no list points to
// itself.
struct HeapNode {
  Key key = 0;
  std::uint32_t degree = 0;  // children; in a header, the roots
  HeapNode* parent = nullptr;
  HeapNode* child = nullptr;
  HeapNode* next = nullptr;
};

}  // namespace heapdemo
