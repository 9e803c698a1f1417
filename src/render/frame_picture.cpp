#include "render/frame_picture.h"

#include <QFont>
#include <QFontDatabase>
#include <algorithm>
#include <cmath>

#include "demo/heap_demo.h"
#include "picture/swatch.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"
#include "texts/step_words.h"
#include "texts/translations.h"
#include "texts/vocabulary.h"

namespace heapdemo {

namespace {

// 0x00BBGGRR.
constexpr Colour kYellow = kComparedFill;

}  // namespace

Colour markColour(Mark mark) {
  switch (mark) {
    case Mark::Compared:
      return kComparedFill;
    case Mark::Chosen:
      return kChosenFill;
    case Mark::Moved:
      return kMovedFill;
    case Mark::Hole:
      return kHoleFill;
    case Mark::New:
      return kNewFill;
    case Mark::Linked:
      return kLinkedFill;
    case Mark::Carry:
      return kCarryFill;
    case Mark::Cut:
      return kCutFill;
  }
  return kSilver;
}

PaintMarks paintMarksOf(const OperationTrace& trace) {
  PaintMarks marks;
  marks.highlight = trace.highlights();
  for (const auto& [node, mark] : trace.frame(trace.shown()).marks)
    marks.fills.emplace_back(node, markColour(mark));
  return marks;
}

void paintFramePicture(QPainter& painter, QSize size, const OperationTrace& trace,
                       const TreeLayout& layout, bool positions, PainterCanvas::Drawing drawing) {
  painter.fillRect(0, 0, size.width(), size.height(), PainterCanvas::toQColor(kSilver));
  if (layout.empty()) return;
  const PaintMarks marks = paintMarksOf(trace);
  PainterCanvas canvas(painter, PainterCanvas::Culling::ToDevice, drawing);
  PaintStyle style;
  // The kinds stepped through by copies show their marks and minimum, and the selected
  // element.
  if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots) {
    style.facts = trace.structure().facts();
    style.selected = trace.record().selected;
  }
  style.positions = positions;
  style.cues = true;
  LayoutPainter(layout, trace.lastResult(), canvas, &marks, style).run();
}

void paintFramePart(QPainter& painter, const QRect& area, PictureView view,
                    const OperationTrace& trace, const TreeLayout& layout, bool positions) {
  const PaintMarks marks = paintMarksOf(trace);
  PaintStyle style;
  if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots) {
    style.facts = trace.structure().facts();
    style.selected = trace.record().selected;
  }
  style.positions = positions;
  style.cues = true;
  paintVisiblePart(painter, area, layout, trace.lastResult(), view, style, &marks);
}

void paintFrameFitted(QPainter& painter, QSize deviceSize, const OperationTrace& trace,
                      const TreeLayout& layout, QSize natural, bool positions) {
  const double scale = std::min({2.0, double(deviceSize.width()) / natural.width(),
                                 double(deviceSize.height()) / natural.height()});
  const QSizeF size(natural.width() * scale, natural.height() * scale);
  const double dx = (deviceSize.width() - size.width()) / 2;
  const double dy = (deviceSize.height() - size.height()) / 2;
  if (layout.elements.size() > HeapDemo::kSnapshotElements) {
    const PictureView view{static_cast<int>(dx), static_cast<int>(dy), scale};
    const QRect area = QRect(view.dx, view.dy, static_cast<int>(std::ceil(size.width())),
                             static_cast<int>(std::ceil(size.height()))) &
                       QRect(QPoint(0, 0), deviceSize);
    paintFramePart(painter, area, view, trace, layout, positions);
    return;
  }
  // No clip of the painter's own: under a scale the raster engine fills through a clip
  // otherwise than without one, which would move pixels.
  painter.save();
  painter.translate(dx, dy);
  painter.scale(scale, scale);
  paintFramePicture(painter, natural, trace, layout, positions);
  painter.restore();
}

}  // namespace heapdemo
