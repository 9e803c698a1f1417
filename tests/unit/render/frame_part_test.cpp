// The steps window's picture painted through the canvas it uses, which may leave out what
// cannot reach the device, shifted and scaled as the window fits it (and at other zooms
// and scroll positions): the pixels are those of the whole frame painted element by element
// with nothing left out, for frames with marks, with positions and in the textbook layout.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "demo/array_model.h"
#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "heaps/node_facts.h"
#include "picture/layout_painter.h"
#include "picture/tree_layout.h"
#include "render/frame_picture.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"

namespace heapdemo {
namespace {

struct FrameCase {
  HeapKind kind;
  std::uint32_t size;
  bool positions;
  bool textbook;
};

void PrintTo(const FrameCase& c, std::ostream* out) {
  *out << heapKindInfo(c.kind).word << ", " << c.size << " keys"
       << (c.positions ? ", positions" : "") << (c.textbook ? ", textbook" : "");
}

// Where the picture lands on the device: shifted by (dx, dy), then scaled.
struct Placement {
  double dx;
  double dy;
  double scale;
};

QImage painted(QSize size, const QRect& area, Placement at, const OperationTrace& trace,
               const TreeLayout& layout, QSize natural, bool positions, bool whole) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::red);
  QPainter painter(&image);
  (void)area;
  painter.translate(at.dx, at.dy);
  painter.scale(at.scale, at.scale);
  if (!whole) {
    paintFramePicture(painter, natural, trace, layout, positions);
    return image;
  }
  // What paintFramePicture paints, through a canvas that leaves nothing out.
  painter.fillRect(0, 0, natural.width(), natural.height(), PainterCanvas::toQColor(kSilver));
  const PaintMarks marks = paintMarksOf(trace);
  PainterCanvas canvas(painter, PainterCanvas::Culling::Off);
  PaintStyle style;
  if (!heapKindInfo(trace.kind()).course) {
    style.facts = dynamic_cast<const NodeFacts*>(&trace.structure());
    style.selected = trace.record().selected;
  }
  style.positions = positions;
  style.cues = true;
  LayoutPainter(layout, trace.lastResult(), canvas, &marks, style).run();
  return image;
}

std::string firstDifference(const QImage& a, const QImage& b, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "first at " + std::to_string(x) + "," + std::to_string(y);
  return "none";
}

class FramePart : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramePart, HasThePixelsOfTheWholeFrame) {
  const FrameCase& c = GetParam();
  HeapDemo demo;
  const auto tab = static_cast<std::int32_t>(c.kind);
  demo.selectKind(tab);
  ASSERT_EQ(demo.fill(c.size, 4'000'000'000u, 11), Outcome::KeysFilled);
  demo.deleteMinKey();
  OperationTrace trace(*demo.selectedHeap(), c.kind, *demo.lastOperation(tab));
  const std::size_t last = trace.frameCount() - 1;
  // The heap before, a frame with marks in the middle, and the highlight of the last.
  for (const std::size_t i : {std::size_t{0}, last / 2, last}) {
    trace.show(i);
    LayoutOptions options;
    options.textbook = c.textbook;
    const ArrayModel* array = trace.array();
    const bool positions = c.positions && array != nullptr;
    if (positions) options.columnWidth = TreeLayout::kColumnWidth + positionsWidth(array->count());
    const TreeLayout layout = layoutHeap(trace.structure(), c.kind, options);
    QSize natural = heapPictureSize(layout);
    if (positions) natural.rwidth() += positionsWidth(array->count());
    const QSize size(480, 260);
    const double fit = std::min(
        {2.0, double(size.width()) / natural.width(), double(size.height()) / natural.height()});
    // Fitted and centred as the window has it; enlarged; at a third and at a tenth with
    // the tree reaching past the edges, as scrolled into its middle.
    const std::vector<Placement> placements = {
        {(size.width() - natural.width() * fit) / 2, (size.height() - natural.height() * fit) / 2,
         fit},
        {-natural.width() * 0.37 * 1.7, -13.5, 1.7},
        {-natural.width() / 3.0 / 3.0 + 0.5, 7.25, 1.0 / 3.0},
        {-natural.width() * 0.45 / 10.0, 3.0, 0.1}};
    std::vector<QRect> areas = {QRect(QPoint(0, 0), size)};
    for (const Placement& at : placements) {
      const QImage whole = painted(size, {}, at, trace, layout, natural, positions, true);
      for (const QRect& area : areas) {
        const QImage part = painted(size, area, at, trace, layout, natural, positions, false);
        EXPECT_EQ(part.copy(area), whole.copy(area))
            << "frame " << i << ", scale " << at.scale << ", area " << area.x() << "," << area.y()
            << " " << area.width() << "x" << area.height() << ": "
            << firstDifference(part, whole, area);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, FramePart,
                         ::testing::Values(FrameCase{HeapKind::Binary, 300, false, false},
                                           FrameCase{HeapKind::Binary, 3000, true, false},
                                           FrameCase{HeapKind::Dary, 2000, true, true},
                                           FrameCase{HeapKind::Binomial, 2000, false, true},
                                           FrameCase{HeapKind::Fibonacci, 1500, false, false},
                                           FrameCase{HeapKind::Pairing, 1500, false, false},
                                           FrameCase{HeapKind::LazyFibonacci, 800, false, true},
                                           FrameCase{HeapKind::Leftist, 1500, false, false}));

// Beyond the copy limit the steps window paints only what its device shows, as the main
// window does. At the scale where the picture fits exactly, that is the whole frame to the
// pixel, marks included, on every frame of a delete-min.
TEST(LargeFrameFitted, AtItsNaturalSizeIsTheWholeFrame) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::Binary));
  ASSERT_EQ(demo.fill(1023, 999, 3), Outcome::KeysFilled);
  demo.deleteMinKey();
  const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(HeapKind::Binary));
  ASSERT_NE(record, nullptr);
  OperationTrace trace(*demo.selectedHeap(), HeapKind::Binary, *record);
  bool sawMarks = false;
  for (const std::size_t i : {std::size_t{1}, trace.frameCount() / 2, trace.frameCount() - 1}) {
    trace.show(i);
    const TreeLayout layout = layoutHeap(trace.structure(), trace.kind());
    ASSERT_GT(layout.elements.size(), HeapDemo::kSnapshotElements);
    const QSize natural = heapPictureSize(layout);
    QImage whole(natural, QImage::Format_RGB32);
    {
      QPainter painter(&whole);
      paintFramePicture(painter, natural, trace, layout);
    }
    QImage fitted(natural, QImage::Format_RGB32);
    fitted.fill(Qt::red);
    {
      QPainter painter(&fitted);
      paintFrameFitted(painter, natural, trace, layout, natural, false);
    }
    ASSERT_TRUE(fitted == whole) << "frame " << i;
    sawMarks = sawMarks || !trace.frame(i).marks.empty();
  }
  EXPECT_TRUE(sawMarks);
}

}  // namespace
}  // namespace heapdemo
