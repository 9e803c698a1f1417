#pragma once

#include <QPainter>
#include <QPoint>
#include <QSize>

#include "demo/operation_legend.h"
#include "render/painter_canvas.h"

namespace heapdemo {

// The swatch of a legend's entry: one element of the step-through's picture, without a key,
// painted by the same LayoutPainter call that paints the frames (fill, ring and label of
// swatchOf(entry)), so that the legend and the picture cannot disagree; an entry of a
// working structure (isFigure) as a small one of its figures (a segment of the path, a slot,
// a bracket, a number, a row's label), painted by paintFigures, the frames' own code.
class LegendSwatch {
 public:
  // The room a swatch takes unscaled: the ellipse, its widest ring and its badge. O(1).
  static QSize size();
  // Paints the swatch of entry with its box's top-left corner at topLeft, under the
  // painter's transform, in the pictures' font, drawn as the canvas takes it
  // (Smooth under a scale, as a scaled frame). O(1).
  static void paint(QPainter& painter, QPoint topLeft, LegendEntry entry,
                    PainterCanvas::Drawing drawing = PainterCanvas::Drawing::Exact);
  // Where in its box the swatch's element has its centre. O(1).
  static QPoint centre();
};

}  // namespace heapdemo
