#pragma once

#include <utility>
#include <vector>

#include "heaps/priority_heap.h"
#include "picture/canvas.h"
#include "picture/tree_layout.h"

namespace heapdemo {

// How a frame of the step-through fills its elements: some elements in colours of their own,
// the others silver, and the white highlight of lastResult only when highlight is set.
struct PaintMarks {
  bool highlight = false;
  std::vector<std::pair<NodeRef, Colour>> fills;
};

// Paints a layout through a canvas, element by element in the layout's order: a blue pen,
// the lines to the children right to left, a white brush for a key equal to lastResult
// (silver otherwise), the ellipse, the key's unsigned decimal text centred on it; then the
// pen is put back and deleted before the brush. Every pen and brush it creates is deleted by
// the step that created it, and the ones current before are current again afterwards, also
// when a canvas call throws.
class LayoutPainter {
 public:
  // Without marks, the main window's picture: keys equal to lastResult white.
  LayoutPainter(const TreeLayout& layout, Key lastResult, Canvas& surface,
                const PaintMarks* marks = nullptr);

  // Paints every element. O(n).
  void run();

 private:
  void paintElement(const PlacedElement& element);
  void paintLines(const PlacedElement& element);
  void paintEllipse(const PlacedElement& element);
  void writeKey(const PlacedElement& element);
  Colour fillOf(const PlacedElement& element) const;

  const TreeLayout& layout;
  Key lastResult;
  Canvas& surface;
  const PaintMarks* marks;
};

}  // namespace heapdemo
