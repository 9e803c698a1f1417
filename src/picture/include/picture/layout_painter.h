#pragma once

#include "heaps/priority_heap.h"
#include "picture/canvas.h"
#include "picture/tree_layout.h"

namespace heapdemo {

// Paints a layout through a canvas, element by element in the layout's order: a blue pen,
// the lines to the children right to left, a white brush for a key equal to lastResult
// (silver otherwise), the ellipse, the key's unsigned decimal text centred on it; then the
// pen is put back and deleted before the brush. Every pen and brush it creates is deleted by
// the step that created it, and the ones current before are current again afterwards, also
// when a canvas call throws.
class LayoutPainter {
 public:
  LayoutPainter(const TreeLayout& layout, Key lastResult, Canvas& surface);

  // Paints every element. O(n).
  void run();

 private:
  void paintElement(const PlacedElement& element);
  void paintLines(const PlacedElement& element);
  void paintEllipse(const PlacedElement& element);
  void writeKey(const PlacedElement& element);

  const TreeLayout& layout;
  Key lastResult;
  Canvas& surface;
};

}  // namespace heapdemo
