#pragma once

#include <QPainter>
#include <QSize>
#include <optional>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "picture/layout_painter.h"
#include "picture/picture_options.h"
#include "picture/pixel_rect.h"
#include "picture/tree_layout.h"

namespace heapdemo {

// One heap's picture as the window and the picture files both draw it: the layout, the
// style (positions, ranks, the marked elements, the minimum's and the selection's rings)
// and how far the painting reaches. So the window and a saved picture cannot disagree.
// The marks and rings of the kinds beyond the course's are always drawn, as the window
// draws them. The scene reads the heap's facts while it paints, so the heap must outlive
// it, or releaseHeap() be called first.
class HeapScene {
 public:
  // A scene with nothing to draw.
  HeapScene() = default;
  // Lays out the heap (nothing for a null heap or no kind) with elements holding lastResult
  // highlighted. Text is measured as an image of the default resolution measures it. O(n).
  HeapScene(const PriorityHeap* heap, std::optional<HeapKind> kind, Key lastResult,
            const PictureOptions& options);

  // The scene of the heap as the constructor makes it, laid out into the arrays of the
  // layout held so far, which the scene of a window made again after every operation reuses
  // rather than taking fresh pages for a million elements each time. O(n).
  void rebuild(const PriorityHeap* heap, std::optional<HeapKind> kind, Key lastResult,
               const PictureOptions& options);

  const TreeLayout& layout() const { return layout_; }
  // The style to paint with; its positions field is set when positions or ranks are
  // written, which paintVisiblePart expects.
  const PaintStyle& style() const { return style_; }
  Key lastResult() const { return lastResult_; }
  std::optional<HeapKind> kind() const { return kind_; }
  bool empty() const { return layout_.empty(); }
  // The highlighted element nearest the root: the first, in the order the text form lists
  // the keys, that holds lastResult (an index into layout().elements); none when no element
  // does. Noted by the layout's own walk (the textbook layout looks it up). O(1).
  std::optional<std::uint32_t> highlighted() const { return highlighted_; }

  // Every pixel the painting reaches: ellipses, lines, keys, positions or ranks, rings;
  // right and bottom exclusive; empty when there is nothing to paint. O(1).
  const PixelRect& paintedBox() const { return painted_; }
  // The size of a picture file: the painting unshifted and whole, never smaller than
  // 120 x 75. Without options on a course kind this is heapPictureSize(layout()). O(1).
  QSize pictureSize() const;

  // The picture file's pixels: the area of pictureSize() silver, the layout over it. O(n).
  void paint(QPainter& painter) const;
  // The layout alone, drawn on canvas (whose background is the caller's). O(n).
  void paint(Canvas& canvas) const;
  // Forgets the heap's facts (marks, minimum, ranks) before the heap goes; the layout stays.
  void releaseHeap();

 private:
  TreeLayout layout_;
  PaintStyle style_;
  Key lastResult_ = 0;
  std::optional<HeapKind> kind_;
  PixelRect painted_;
  std::optional<std::uint32_t> highlighted_;
};

}  // namespace heapdemo
