#pragma once

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "picture/canvas.h"

namespace heapdemo {

// Lays the heap out as a tree and paints it (layoutHeap, then LayoutPainter): column c is
// centred at x = 60c, depth d at y = 50d + 25; a parent stands over the integer midpoint of
// its first and last child; elements whose key equals lastResult are filled white, others
// silver; a header root (depth 0) is not drawn. A heap without root draws nothing. O(n).
void drawHeap(const HeapWalk& heap, HeapKind kind, Key lastResult, Canvas& surface);

}  // namespace heapdemo
