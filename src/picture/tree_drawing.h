#pragma once

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "picture/canvas.h"

namespace heapdemo {

// Lays the heap out as a tree and draws it, layout and drawing in one post-order pass:
// column c is centred at x = 60c, depth d at y = 50d + 25; a parent stands over the
// integer midpoint of its first and last child; elements whose key equals lastResult are
// filled white, others silver; the node kinds' header (depth 0) is not drawn.
// Precondition: heap.root() != 0. O(n).
void drawHeap(const PriorityHeap& heap, HeapKind kind, Key lastResult, Canvas& surface);

}  // namespace heapdemo
