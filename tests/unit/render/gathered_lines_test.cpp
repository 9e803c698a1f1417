// A large tree seen so far off that every ellipse is narrower than a pixel is painted as its
// lines gathered into one image (LineCoverage) rather than element by element: the picture
// looks the same to a person as the whole picture painted element by element. "The same"
// here is held by pixels within a stated tolerance, at several scales and shapes of tree.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <ostream>
#include <random>

#include "heaps/heap_kind.h"
#include "picture/layout_painter.h"
#include "picture/tree_layout.h"
#include "pixel_checks.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"

namespace heapdemo {
namespace {

using namespace heapdemo::testing;

struct GatheredCase {
  HeapKind kind;
  std::size_t size;
  // The fraction of the whole tree's width the view takes in: 1 fits it, less looks closer.
  double shown;
};

void PrintTo(const GatheredCase& c, std::ostream* out) {
  *out << heapKindInfo(c.kind).word << ", " << c.size << " keys, " << c.shown << " shown";
}

std::unique_ptr<PriorityHeap> heapOf(HeapKind kind, std::size_t size) {
  std::mt19937 random(static_cast<std::uint32_t>(size) + static_cast<std::uint32_t>(kind));
  auto heap = makeHeap(kind);
  for (std::size_t i = 0; i < size; ++i) heap->insert(static_cast<Key>(random() % 1000000));
  // Makes the forests and the pairing heap link their trees.
  heap->extractMin();
  return heap;
}

// Every element painted through the canvas, nothing culled, at the view's placement and
// scale, as the visible part paints it element by element.
QImage wholePicture(QSize size, const TreeLayout& layout, PictureView view) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(PainterCanvas::toQColor(kSilver));
  QPainter painter(&image);
  painter.translate(view.dx, view.dy);
  painter.scale(view.zoom, view.zoom);
  PainterCanvas canvas(painter, PainterCanvas::Culling::Off, PainterCanvas::Drawing::Smooth);
  PaintStyle style;
  style.keys = false;
  style.ellipses = false;
  LayoutPainter(layout, 0, canvas, nullptr, style).run();
  return image;
}

class GatheredLines : public ::testing::TestWithParam<GatheredCase> {};

TEST_P(GatheredLines, LookLikeTheLinesDrawnOneByOne) {
  const GatheredCase& c = GetParam();
  const auto heap = heapOf(c.kind, c.size);
  const TreeLayout layout = layoutHeap(*heap, c.kind);
  const QSize size(418, 162);
  const PixelRect& b = layout.bounds;
  const double zoom = std::min(400.0 / (b.right * c.shown), 150.0 / b.bottom);
  ASSERT_TRUE(gathersLines(layout.elements.size(), zoom)) << "the case must be one gathered";
  // The middle of the tree in the middle of the view.
  const PictureView view{static_cast<int>(209 - zoom * b.right / 2), 6, zoom};
  const QImage whole = wholePicture(size, layout, view);
  QImage gathered(size, QImage::Format_RGB32);
  gathered.fill(Qt::red);
  {
    QPainter painter(&gathered);
    paintVisiblePart(painter, gathered.rect(), layout, 0, view, false);
  }
  EXPECT_TRUE(looksAlike(gathered, whole));
  QImage ground(size, QImage::Format_RGB32);
  ground.fill(PainterCanvas::toQColor(kSilver));
  EXPECT_NE(gathered, ground) << "the lines are painted";
}

INSTANTIATE_TEST_SUITE_P(Scales, GatheredLines,
                         ::testing::Values(GatheredCase{HeapKind::Binary, 20000, 1.0},
                                           GatheredCase{HeapKind::Binary, 20000, 0.05},
                                           GatheredCase{HeapKind::Binary, 100000, 1.0},
                                           GatheredCase{HeapKind::Binary, 100000, 0.01},
                                           GatheredCase{HeapKind::Binomial, 30000, 1.0},
                                           GatheredCase{HeapKind::Binomial, 30000, 0.1},
                                           GatheredCase{HeapKind::Pairing, 30000, 1.0},
                                           GatheredCase{HeapKind::Pairing, 30000, 0.02},
                                           GatheredCase{HeapKind::Leftist, 20000, 1.0}));

}  // namespace
}  // namespace heapdemo
