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

std::unique_ptr<OperationStage> stageOf(OperationTrace& trace, const LayoutOptions& options) {
  if (!OperationStage::fits(trace)) return nullptr;
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  PainterCanvas measuring(painter);
  return std::make_unique<OperationStage>(
      trace, options, [&measuring](std::string_view text) { return measuring.measure(text); },
      markColour);
}

QSize stagePictureSize(const OperationStage& stage) {
  // As heapPictureSize: at least the least picture, else what painting reaches.
  const QSize least = heapPictureSize(TreeLayout{});
  const TextExtent extent = stage.paintedExtent();
  return {std::max(least.width(), extent.cx), std::max(least.height(), extent.cy)};
}

void paintGlideFitted(QPainter& painter, QSize deviceSize, const OperationTrace& trace,
                      const StageFrame& frame, QSize natural, bool positions) {
  const double scale = std::min({2.0, double(deviceSize.width()) / natural.width(),
                                 double(deviceSize.height()) / natural.height()});
  const double dx = (deviceSize.width() - natural.width() * scale) / 2;
  const double dy = (deviceSize.height() - natural.height() * scale) / 2;
  painter.save();
  painter.translate(dx, dy);
  painter.scale(scale, scale);
  painter.fillRect(0, 0, natural.width(), natural.height(), PainterCanvas::toQColor(kSilver));
  if (!frame.empty()) {
    // Every element in its own fill: no highlight and no marked fill beyond the frame's.
    PaintMarks marks;
    marks.fills.reserve(frame.fills.size());
    for (std::size_t k = 0; k < frame.fills.size(); ++k)
      marks.fills.emplace_back(frame.layout.elements[k].node, frame.fills[k]);
    PainterCanvas canvas(painter);
    PaintStyle style;
    if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots) {
      style.facts = trace.structure().facts();
      style.selected = trace.record().selected;
    }
    style.positions = positions;
    // The fills that are still a mark's own keep its label; blended ones have none.
    style.cues = true;
    LayoutPainter(frame.layout, trace.lastResult(), canvas, &marks, style).run();
  }
  painter.restore();
}

}  // namespace heapdemo
