#pragma once

#include <QPainter>
#include <QSize>

#include "heaps/priority_heap.h"
#include "picture/layout_painter.h"
#include "picture/tree_layout.h"

namespace heapdemo {

// The heap's picture as the window and the picture files show it: the area of size filled
// silver, then the layout painted over it unshifted and unscaled, elements holding
// lastResult white. The painter's transform and clip apply. O(n + pixels).
void paintHeapPicture(QPainter& painter, QSize size, const TreeLayout& layout, Key lastResult);

// Where a view puts the layout: its origin at (dx, dy) of the device, scaled by zoom.
struct PictureView {
  int dx = 0;
  int dy = 0;
  double zoom = 1.0;
};

// Paints the part of the heap's picture that area of the device shows: area filled silver,
// then only the elements whose painting may reach it, so that a huge tree costs what its
// visible part costs; the pixels in area are those painting every element would give.
// Keys too small to read and then ellipses are left out of far-off views; positions writes
// the array positions. At zoom 1 on a device of pixel ratio 1 this is the exact picture;
// otherwise lines and ellipses are drawn smooth at the scale. O(shown + log n). A view in
// which gathersLines holds is only lines far below a pixel: they are gathered into one image
// that looks the same as drawing them one by one (within a shade), O(n + area's pixels).
void paintVisiblePart(QPainter& painter, const QRect& area, const TreeLayout& layout,
                      Key lastResult, PictureView view, bool positions);
// The same with the additions of the kinds beyond the course's (the selection, the marks and
// minimum, the ranks) that extras names, its other fields ignored, and the step-through's
// fills of marks where given.
void paintVisiblePart(QPainter& painter, const QRect& area, const TreeLayout& layout,
                      Key lastResult, PictureView view, const PaintStyle& extras,
                      const PaintMarks* marks = nullptr);

// Whether a picture of this many elements, at deviceZoom device pixels a layout pixel, is
// painted as its lines gathered: more than 1000 elements, each ellipse narrower than a pixel.
// Up to 1000 elements the picture is always painted element by element, to the pixel.
bool gathersLines(std::size_t elements, double deviceZoom);

// The width of the text of the largest array position, which a layout showing positions
// leaves beside every ellipse (and the picture beside its rightmost one).
std::int32_t positionsWidth(std::uint32_t largestPosition);

// The size a picture file needs for the layout: just large enough for all of it, text
// measured as an image of the default resolution measures it, and never smaller than
// 120 x 75. O(n).
QSize heapPictureSize(const TreeLayout& layout);

}  // namespace heapdemo
