/*
 * Computes a fresh layout with the default options on each call, then paints all its elements.
 */
#include "picture/tree_drawing.h"

#include "picture/layout_painter.h"
#include "picture/tree_layout.h"

namespace heapdemo {

void drawHeap(const HeapWalk& heap, HeapKind kind, Key lastResult, Canvas& surface) {
  const TreeLayout layout = layoutHeap(heap, kind);
  LayoutPainter(layout, lastResult, surface).run();
}

}  // namespace heapdemo
