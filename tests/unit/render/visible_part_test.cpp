// Painting only the visible part of a heap's picture, as the window does for trees of any
// size: the pixels of each area are those of the whole picture painted element by element,
// at actual size and zoomed, with positions and in the textbook layout.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "heaps/array_heap.h"
#include "heaps/heap_kind.h"
#include "picture/layout_painter.h"
#include "picture/tree_layout.h"
#include "pixel_checks.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"

namespace heapdemo {
namespace {

using namespace heapdemo::testing;

struct VisibleCase {
  HeapKind kind;
  std::size_t size;
  double zoom;
  bool positions;
  bool textbook;
};

void PrintTo(const VisibleCase& c, std::ostream* out) {
  *out << "kind " << static_cast<int>(c.kind) << ", " << c.size << " keys, zoom " << c.zoom
       << (c.positions ? ", positions" : "") << (c.textbook ? ", textbook" : "");
}

// Random keys, some equal, some of ten digits whose text is wider than the ellipse; two
// extractions make the node kinds link their trees.
std::unique_ptr<PriorityHeap> heapOf(HeapKind kind, std::size_t size) {
  std::mt19937 random(static_cast<std::uint32_t>(size) * 7 + static_cast<std::uint32_t>(kind));
  auto heap = makeHeap(kind);
  for (std::size_t i = 0; i < size; ++i)
    heap->insert(i % 5 == 0   ? 77
                 : i % 3 == 0 ? 4000000000u + static_cast<Key>(random() % 1000)
                              : static_cast<Key>(random() % 100000));
  heap->extractMin();
  heap->extractMin();
  return heap;
}

TreeLayout layoutOf(const PriorityHeap& heap, const VisibleCase& c) {
  LayoutOptions options;
  options.textbook = c.textbook;
  if (c.positions) {
    options.columnWidth =
        TreeLayout::kColumnWidth +
        positionsWidth(static_cast<std::uint32_t>(dynamic_cast<const ArrayHeap&>(heap).size()));
  }
  return layoutHeap(heap, c.kind, options);
}

// The whole picture at the view's placement: every element painted, nothing culled, with
// the style the visible part uses at that zoom.
QImage wholePicture(QSize size, const TreeLayout& layout, PictureView view, bool positions) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(PainterCanvas::toQColor(kSilver));
  QPainter painter(&image);
  painter.translate(view.dx, view.dy);
  const bool exact = view.zoom == 1.0;
  if (!exact) painter.scale(view.zoom, view.zoom);
  PainterCanvas canvas(painter, PainterCanvas::Culling::Off,
                       exact ? PainterCanvas::Drawing::Exact : PainterCanvas::Drawing::Smooth);
  const QFontMetrics metrics(PainterCanvas::pictureFont(), &image);
  PaintStyle style;
  style.positions = positions;
  style.keys = view.zoom * metrics.height() >= 6.0;
  style.ellipses = view.zoom * 2 * TreeLayout::kHalfHeight >= 3.0;
  LayoutPainter(layout, 77, canvas, nullptr, style).run();
  return image;
}

std::string firstDifference(const QImage& a, const QImage& b, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "first at " + std::to_string(x) + "," + std::to_string(y);
  return "none";
}

// The part's pixels are the whole picture's; where the lines of a far-off large tree are
// gathered (gathersLines) they look the same within a shade instead, since coverage gathered
// over a pixel differs from lines blended one over the other by a few levels.
void expectSamePicture(const QImage& part, const QImage& whole, const QRect& area,
                       const TreeLayout& layout, double zoom) {
  if (gathersLines(layout.elements.size(), zoom)) {
    EXPECT_TRUE(looksAlike(part.copy(area), whole.copy(area)))
        << "area " << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    return;
  }
  EXPECT_EQ(part.copy(area), whole.copy(area))
      << "area " << area.x() << "," << area.y() << " " << area.width() << "x" << area.height()
      << ": " << firstDifference(part, whole, area);
}

class VisiblePart : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisiblePart, HasThePixelsOfTheWholePicture) {
  const VisibleCase& c = GetParam();
  const auto heap = heapOf(c.kind, c.size);
  const TreeLayout layout = layoutOf(*heap, c);
  const QSize size(640, 360);
  // Somewhere inside the tree, so that elements, texts and lines cross every edge.
  const PixelRect& b = layout.bounds;
  const PictureView view{-static_cast<int>(c.zoom * (b.left + b.width() / 3)),
                         -static_cast<int>(c.zoom * (b.top + b.height() / 4)), c.zoom};
  const QImage whole = wholePicture(size, layout, view, c.positions);
  // Areas of several shapes, among them thin strips as a scroll exposes them.
  std::vector<QRect> areas = {QRect(0, 0, 640, 360), QRect(13, 7, 211, 97), QRect(0, 171, 640, 3),
                              QRect(517, 233, 123, 127)};
  for (int x = 3; x < 640; x += 23) areas.emplace_back(x, 0, 2, 360);
  for (const QRect& area : areas) {
    QImage part(size, QImage::Format_RGB32);
    part.fill(Qt::red);
    {
      QPainter painter(&part);
      paintVisiblePart(painter, area, layout, 77, view, c.positions);
    }
    expectSamePicture(part, whole, area, layout, view.zoom);
    // Nothing outside the area is touched.
    if (area.right() + 1 < size.width()) {
      EXPECT_EQ(part.pixel(area.right() + 1, area.top()), qRgb(255, 0, 0));
    }
  }
  EXPECT_NE(whole, QImage(size, QImage::Format_RGB32));
}

// Fitted: the whole tree inside the view, so that the area takes in all of it, or a strip
// of it as a scroll or an exposed edge repaints.
TEST_P(VisiblePart, FittedHasThePixelsOfTheWholePicture) {
  const VisibleCase& c = GetParam();
  const auto heap = heapOf(c.kind, c.size);
  const TreeLayout layout = layoutOf(*heap, c);
  const QSize size(640, 360);
  const PixelRect& b = layout.bounds;
  const double zoom = std::min(600.0 / (b.right + 40), 320.0 / (b.bottom + 40));
  const PictureView view{20, 20, zoom};
  const QImage whole = wholePicture(size, layout, view, c.positions);
  for (const QRect& area : {QRect(0, 0, 640, 360), QRect(0, 0, 320, 360), QRect(5, 30, 600, 2)}) {
    QImage part(size, QImage::Format_RGB32);
    part.fill(Qt::red);
    {
      QPainter painter(&part);
      paintVisiblePart(painter, area, layout, 77, view, c.positions);
    }
    expectSamePicture(part, whole, area, layout, view.zoom);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, VisiblePart,
    ::testing::Values(VisibleCase{HeapKind::Binary, 3000, 1.0, false, false},
                      VisibleCase{HeapKind::Binary, 3000, 1.0, true, false},
                      VisibleCase{HeapKind::Dary, 2000, 1.0, true, true},
                      VisibleCase{HeapKind::Binomial, 2000, 1.0, false, false},
                      VisibleCase{HeapKind::Fibonacci, 2000, 1.0, false, true},
                      VisibleCase{HeapKind::Binary, 3000, 1.25, true, false},
                      VisibleCase{HeapKind::Binomial, 2000, 2.5, false, true},
                      VisibleCase{HeapKind::Dary, 5000, 0.4, false, false},
                      VisibleCase{HeapKind::Fibonacci, 5000, 0.3, false, false},
                      // Far off: keys, then ellipses left out.
                      VisibleCase{HeapKind::Binary, 20000, 0.08, false, false},
                      VisibleCase{HeapKind::Binary, 20000, 0.02, false, true}));

TEST(VisiblePart, EmptyLayoutIsSilverGround) {
  QImage part(50, 40, QImage::Format_RGB32);
  part.fill(Qt::red);
  QPainter painter(&part);
  paintVisiblePart(painter, QRect(5, 5, 20, 20), TreeLayout{}, 0, PictureView{}, false);
  painter.end();
  EXPECT_EQ(part.pixel(10, 10), kSilverPixel);
  EXPECT_EQ(part.pixel(30, 30), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace heapdemo
