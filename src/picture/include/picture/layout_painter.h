#pragma once

#include <span>
#include <utility>
#include <vector>

#include "heaps/node_facts.h"
#include "heaps/priority_heap.h"
#include "picture/canvas.h"
#include "picture/swatch.h"
#include "picture/tree_layout.h"

namespace heapdemo {

// How a frame of the step-through fills its elements: some elements in colours of their own,
// the others silver, and the white highlight of lastResult only when highlight is set.
struct PaintMarks {
  bool highlight = false;
  std::vector<std::pair<NodeRef, Colour>> fills;
};

// What the painting leaves out or adds: keys too small to read and then the ellipses are
// left out of far-off views, so that the shape stays; the array positions are written on
// request, right of each ellipse at its height, where no line and no neighbour reaches
// (a layout made for them leaves the room).
struct PaintStyle {
  bool keys = true;
  bool ellipses = true;
  bool positions = false;
  // The kinds beyond the course's: the selected element in a red ring; with facts, marked
  // elements filled salmon and the minimum in a green ring; with ranks, each element's rank
  // written where positions go. None of it is drawn for the course's kinds.
  NodeRef selected = 0;
  const NodeFacts* facts = nullptr;
  bool ranks = false;
  // The step-through's second cues: each element whose fill has a label (picture/swatch.h)
  // gets it in a small white badge at its ellipse's upper left, so that fills alike in grey
  // differ. Off in the main window, whose picture stays as it was.
  bool cues = false;
};

// The colours of those additions.
inline constexpr Colour kMarkedFill = 0x00A0A0FF;
inline constexpr Colour kMinimumRing = 0x00009000;
inline constexpr Colour kSelectionRing = 0x000000FF;
// How far the rings reach beyond an element's ellipse.
inline constexpr std::int32_t kSelectionRingWidth = 4;
inline constexpr std::int32_t kMinimumRingWidth = 2;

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
                const PaintMarks* marks = nullptr, PaintStyle style = {});

  // Paints every element. O(n).
  void run();
  // Paints the elements which (indices into layout.elements, in drawing order), each as
  // run() paints it. O(which).
  void run(std::span<const std::uint32_t> which);

 private:
  void paintElement(const PlacedElement& element);
  void paintLines(const PlacedElement& element);
  void paintEllipse(const PlacedElement& element, std::int32_t grow = 0);
  // The rings of the selection and the minimum, under the element's own ellipse.
  void paintRings(const PlacedElement& element);
  void writeKey(const PlacedElement& element);
  void writePosition(const PlacedElement& element);
  // The badge of the element's fill, if it has a label.
  void paintCue(const PlacedElement& element, Colour fill);
  Colour fillOf(const PlacedElement& element) const;

  const TreeLayout& layout;
  Key lastResult;
  Canvas& surface;
  const PaintMarks* marks;
  PaintStyle style;
};

}  // namespace heapdemo
