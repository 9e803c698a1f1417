// Before any Qt header: the working structures' row has a member named as Qt's signal-slot
// keyword, which Qt's headers define away.
#include "texts/work_words.h"
// clang-format off
#include "render/frame_picture.h"
// clang-format on

#include <QFont>
#include <QFontDatabase>
#include <algorithm>
#include <cmath>

#include "demo/heap_demo.h"
#include "demo/operation_legend.h"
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

// Pairs with rightPathPattern, which switches on the same values: style 1 is red and dashed in
// both. Every style from 2 up counts as the merge path.
QColor rightPathColour(std::uint8_t style) {
  switch (style) {
    case 0:
      return QColor(0x1f, 0x77, 0xb4);  // blue: the tree holding the place
    case 1:
      return QColor(0xd6, 0x27, 0x28);  // red: the tree set aside
    default:
      return QColor(0x2c, 0xa0, 0x2c);  // green: the merge path
  }
}

Qt::PenStyle rightPathPattern(std::uint8_t style) {
  // The second cue, for grey print: each path its own dash.
  switch (style) {
    case 0:
      return Qt::SolidLine;
    case 1:
      return Qt::DashLine;
    default:
      return Qt::DotLine;
  }
}

// Paints either the paths or all the other figures, so that callers can run it twice around the
// tree: paths first, to lie under the ellipses, the rest afterwards, on top. The canvas must draw
// through the same painter, whose pen, brush and hints are restored at the end.
void paintFigures(QPainter& painter, PainterCanvas& canvas, const std::vector<StageFigure>& figures,
                  bool paths) {
  if (figures.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const StageFigure& f : figures) {
    const bool path = f.kind == StageFigure::Kind::Path;
    if (path != paths) continue;
    switch (f.kind) {
      case StageFigure::Kind::Path: {
        // Flat caps keep each dash to its own length; square or round ones would reach half the
        // pen's width, 3.5, into the gaps at either end.
        QPen pen(rightPathColour(f.style), 7, rightPathPattern(f.style), Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A path of a single element has no length, so it becomes a ring. With its radius 4 beyond
        // the ellipse and a pen 7 wide, it covers 0.5 to 7.5 outside the edge and stays visible
        // once the ellipse is painted over it.
        if (f.box.left == f.box.right && f.box.top == f.box.bottom)
          painter.drawEllipse(QPoint(f.box.left, f.box.top), TreeLayout::kHalfWidth + 4,
                              TreeLayout::kHalfHeight + 4);
        else
          painter.drawLine(f.box.left, f.box.top, f.box.right, f.box.bottom);
        break;
      }
      case StageFigure::Kind::Slot: {
        const QRect box(f.box.left, f.box.top, f.box.width(), f.box.height());
        if (f.linked) {
          painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
          painter.drawLine(box.left() + box.width() / 2, f.box.bottom, f.x2, f.y2);
        }
        painter.setPen(QPen(Qt::black, 1));
        // An occupied slot is tinted and an empty one stays white, so the two differ even before
        // the text is read.
        painter.setBrush(f.text.empty() ? QColor(Qt::white) : QColor(0xff, 0xf8, 0xdc));
        // drawRect with a pen one wide covers one pixel more than the rectangle's width and
        // height. Taking 1 off keeps the outline inside the box: left 10 and width 20 give edges
        // at 10 and 29.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        if (!f.text.empty()) {
          const TextExtent e = canvas.measure(f.text);
          canvas.write(f.box.left + (f.box.width() - e.cx) / 2,
                       f.box.top + (f.box.height() - e.cy) / 2, f.text);
        }
        if (!f.label.empty()) {
          const TextExtent e = canvas.measure(f.label);
          // The label sits directly above the box and may be wider than it: 50 over a box of 40
          // starts 5 to the left of it.
          canvas.write(f.box.left + (f.box.width() - e.cx) / 2, f.box.top - e.cy, f.label);
        }
        break;
      }
      case StageFigure::Kind::Bracket: {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(f.box.left, f.box.bottom, f.box.right, f.box.bottom);
        // For a bracket x2 holds a height, not a horizontal place: both legs run from the bar at
        // box.bottom to y = x2.
        painter.drawLine(f.box.left, f.box.bottom, f.box.left, f.x2);
        painter.drawLine(f.box.right, f.box.bottom, f.box.right, f.x2);
        const TextExtent e = canvas.measure(f.text);
        // The bar's pen is 2 wide and reaches one row above box.bottom; the extra 1 keeps the text
        // off that row.
        canvas.write(f.box.left + (f.box.width() - e.cx) / 2, f.box.bottom - e.cy - 1, f.text);
        break;
      }
      case StageFigure::Kind::RowLabel:
      case StageFigure::Kind::Number:
        canvas.write(f.box.left, f.box.top, f.text);
        break;
    }
  }
  painter.restore();
}

// stageOf hands this same function to the stage, so moving and still pictures take a mark's colour
// from one place.
Colour markColour(Mark mark) {
  return markFill(mark);
}

// The fills come from the step the trace shows now, so the result has to be built again after the
// trace moves to another step.
PaintMarks paintMarksOf(const OperationTrace& trace) {
  PaintMarks marks;
  marks.highlight = trace.highlights();
  for (const auto& [node, mark] : trace.frame(trace.shown()).marks)
    marks.fills.emplace_back(node, markColour(mark));
  return marks;
}

void paintFramePicture(QPainter& painter, QSize size, const OperationTrace& trace,
                       const TreeLayout& layout, bool positions, PainterCanvas::Drawing drawing,
                       const std::vector<StageFigure>* figures) {
  painter.fillRect(0, 0, size.width(), size.height(), PainterCanvas::toQColor(kSilver));
  // Figures can stand without a tree, so an empty layout ends the painting only when there are no
  // figures either. A null figures pointer means none.
  if (layout.empty() && (figures == nullptr || figures->empty())) return;
  const PaintMarks marks = paintMarksOf(trace);
  PainterCanvas canvas(painter, PainterCanvas::Culling::ToDevice, drawing);
  if (figures != nullptr) paintFigures(painter, canvas, *figures, true);
  PaintStyle style;
  // The kinds stepped through by copies show their marks and minimum, and the selected
  // element.
  if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots) {
    style.facts = trace.structure().facts();
    style.selected = trace.record().selected;
  }
  style.positions = positions;
  style.cues = true;
  if (!layout.empty()) LayoutPainter(layout, trace.lastResult(), canvas, &marks, style).run();
  if (figures != nullptr) paintFigures(painter, canvas, *figures, false);
}

// Leaves the background, the clip and the choice of elements to paintVisiblePart, which draws just
// those meeting area. It takes no figures.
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
                      const TreeLayout& layout, QSize natural, bool positions,
                      const std::vector<StageFigure>* figures) {
  // Fits the picture whole, at most doubled, and centres it: 200 by 150 on a device of 800 by 600
  // could grow fourfold but stops at 2, leaving margins of 200 and 150. natural must be positive
  // both ways; heapPictureSize gives at least 120 by 75.
  const double scale = std::min({2.0, double(deviceSize.width()) / natural.width(),
                                 double(deviceSize.height()) / natural.height()});
  const QSizeF size(natural.width() * scale, natural.height() * scale);
  const double dx = (deviceSize.width() - size.width()) / 2;
  const double dy = (deviceSize.height() - size.height()) / 2;
  // Layouts above this size take the route that can gather lines and skip elements outside the
  // area; figures are not drawn on it.
  if (layout.elements.size() > HeapDemo::kSnapshotElements) {
    const PictureView view{static_cast<int>(dx), static_cast<int>(dy), scale};
    // Rounding the size up includes a partly covered last column and row, and the intersection
    // keeps the area on the device.
    const QRect area = QRect(view.dx, view.dy, static_cast<int>(std::ceil(size.width())),
                             static_cast<int>(std::ceil(size.height()))) &
                       QRect(QPoint(0, 0), deviceSize);
    paintFramePart(painter, area, view, trace, layout, positions);
    return;
  }
  // No clip of the painter's own: under a scale the raster engine fills through a clip
  // otherwise than without one, which would move pixels.
  painter.save();
  // Translating before scaling keeps dx and dy in device units; the other way round, a margin of
  // 200 would become 400 at scale 2.
  painter.translate(dx, dy);
  painter.scale(scale, scale);
  paintFramePicture(painter, natural, trace, layout, positions, PainterCanvas::Drawing::Exact,
                    figures);
  painter.restore();
}

// Returns null for a trace the stage does not fit, so callers must check the result.
std::unique_ptr<OperationStage> stageOf(OperationTrace& trace, const LayoutOptions& options,
                                        bool working) {
  if (!OperationStage::fits(trace)) return nullptr;
  // The stage measures the figures' texts at every frame, so the measuring lives with it.
  struct Measuring {
    // The order of these members matters: each is built on the one before, and destruction in
    // reverse ends the painter before its image goes.
    QImage probe{1, 1, QImage::Format_RGB32};
    QPainter painter{&probe};
    PainterCanvas canvas{painter};
  };
  // A QPainter cannot be copied. Sharing the struct lets the measuring lambda be copied, and the
  // last copy frees it.
  const auto measuring = std::make_shared<Measuring>();
  OperationStage::RowName names;
  if (working) {
    // The language is read once, here; the row names keep it for as long as the stage uses them.
    const texts::WorkWords words(Translations::textLanguage());
    names = [words](const WorkRow& row) { return words.name(row); };
  }
  return std::make_unique<OperationStage>(
      trace, options,
      [measuring](std::string_view text) { return measuring->canvas.measure(text); }, markColour,
      std::move(names));
}

QSize stagePictureSize(const OperationStage& stage) {
  // As heapPictureSize: at least the least picture, else what painting reaches.
  const QSize least = heapPictureSize(TreeLayout{});
  const TextExtent extent = stage.paintedExtent();
  // Each side is raised on its own: an extent of 300 by 50 gives 300 by 75.
  return {std::max(least.width(), extent.cx), std::max(least.height(), extent.cy)};
}

// The moving counterpart of paintFrameFitted, with the same fit and the same order of layers.
// Places and fills come from the frame, while the facts, the selection and the last result still
// come from the trace.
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
  if (!frame.figures.empty()) {
    PainterCanvas canvas(painter);
    paintFigures(painter, canvas, frame.figures, true);
  }
  if (!frame.empty()) {
    // Every element in its own fill: no highlight and no marked fill beyond the frame's.
    PaintMarks marks;
    marks.fills.reserve(frame.fills.size());
    // fills runs parallel to the layout's elements: entry k colours element k, so there must not
    // be more fills than elements.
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
  if (!frame.figures.empty()) {
    PainterCanvas canvas(painter);
    paintFigures(painter, canvas, frame.figures, false);
  }
  painter.restore();
}

}  // namespace heapdemo
