// A canvas on an image paints only what can reach the image; these tests hold it to the
// pixels of a canvas that paints everything and measures every text afresh.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "heaps/heap_kind.h"
#include "picture/tree_drawing.h"
#include "picture/tree_layout.h"
#include "pixel_checks.h"
#include "render/painter_canvas.h"
#include "test_support/fake_heap.h"

namespace heapdemo {
namespace {

using namespace heapdemo::testing;

// The picture without culling: every primitive painted in full, every line walked from
// end to end, every text shaped when it is measured.
class PaintEverything : public PainterCanvas {
 public:
  explicit PaintEverything(QPainter& painter)
      : PainterCanvas(painter, Culling::Off), painter(painter) {}

  TextExtent measure(std::string_view text) override {
    const QFontMetrics metrics = painter.fontMetrics();
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {metrics.horizontalAdvance(string), metrics.height()};
  }

 private:
  QPainter& painter;
};

// A view onto the picture: the image's size, where its top-left corner lies as a share of
// how far the image can move within the picture's bounds (0, 0 at the picture's origin,
// as in the window), and a clip in image coordinates (empty for none).
struct View {
  int width;
  int height;
  double across = 0;
  double down = 0;
  QRect clip = {};
};

enum class Tree { Random, EqualKeys, Deep };

struct PictureCase {
  HeapKind kind;
  Tree tree;
  std::size_t size;
  View view;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << "kind " << static_cast<int>(c.kind) << ", tree " << static_cast<int>(c.tree) << ", "
       << c.size << " elements";
}

std::string caseName(const ::testing::TestParamInfo<PictureCase>& info) {
  constexpr const char* kinds[] = {"Binary", "Dary", "Binomial", "Fibonacci"};
  constexpr const char* trees[] = {"Random", "EqualKeys", "Deep"};
  const PictureCase& c = info.param;
  std::string name = std::string(kinds[static_cast<int>(c.kind)]) +
                     trees[static_cast<int>(c.tree)] + std::to_string(c.size) + "In" +
                     std::to_string(c.view.width) + "x" + std::to_string(c.view.height);
  if (c.view.across != 0 || c.view.down != 0) {
    name += "At" + std::to_string(static_cast<int>(c.view.across * 100)) + "_" +
            std::to_string(static_cast<int>(c.view.down * 100));
  }
  if (!c.view.clip.isEmpty()) name += "Clipped";
  return name;
}

// A heap of the kind with size keys: random 32-bit keys (mostly ten digits, the largest
// among them), or keys from 1 to 5 so that many are highlighted at once. One extraction
// makes the Fibonacci heap link its trees.
std::unique_ptr<PriorityHeap> heapOf(HeapKind kind, Tree tree, std::size_t size) {
  std::mt19937 random(static_cast<std::uint32_t>(size) * 31 + static_cast<std::uint32_t>(kind));
  std::vector<Key> keys;
  for (std::size_t i = 0; i < size; ++i) {
    keys.push_back(tree == Tree::EqualKeys ? 1 + random() % 5 : static_cast<Key>(random()));
  }
  if (tree == Tree::Random) keys.push_back(4294967295u);
  auto heap = makeHeap(kind);
  heap->insertAll(keys);
  if (kind == HeapKind::Fibonacci) heap->extractMin();
  return heap;
}

// A chain far deeper than any surface is tall, with a fan of children every few levels,
// so that ellipses, texts and lines cross the bottom edge and run on below it.
std::unique_ptr<FakeHeap> deepTree(std::size_t depth) {
  auto tree = std::make_unique<FakeHeap>(1234567890);
  NodeRef spine = 1;
  for (std::size_t d = 1; d < depth; ++d) {
    const NodeRef next = tree->add(spine, static_cast<Key>(d * 2654435761u));
    if (d % 3 == 0) {
      for (Key k = 0; k < 4; ++k) tree->chainBelow(tree->add(spine, k), 2, 4000000000u - k);
    }
    spine = next;
  }
  return tree;
}

// Where the view's top-left corner lies in the picture.
QPoint viewOrigin(const PriorityHeap& heap, HeapKind kind, const View& view) {
  if (view.across == 0 && view.down == 0) return {};
  const QImage device(1, 1, QImage::Format_RGB32);
  const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::FixedFont), &device);
  const TextExtent extent = layoutHeap(heap, kind).paintedExtent([&metrics](std::string_view text) {
    return TextExtent{static_cast<std::int32_t>(text.size()) * metrics.maxWidth(),
                      metrics.height()};
  });
  return {static_cast<int>(view.across * (extent.cx - view.width)),
          static_cast<int>(view.down * (extent.cy - view.height))};
}

template <typename MakeCanvas>
QImage picture(const PriorityHeap& heap, HeapKind kind, Key lastResult, const View& view,
               MakeCanvas makeCanvas) {
  QImage image(view.width, view.height, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(0, 0, view.width, view.height, PainterCanvas::toQColor(kSilver));
  if (!view.clip.isEmpty()) painter.setClipRect(view.clip);
  const QPoint origin = viewOrigin(heap, kind, view);
  painter.translate(-origin.x(), -origin.y());
  auto canvas = makeCanvas(painter);
  drawHeap(heap, kind, lastResult, *canvas);
  return image;
}

std::string firstDifference(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return "first at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "none";
}

bool hasPixel(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == colour) return true;
    }
  }
  return false;
}

class CulledPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(CulledPicture, HasThePixelsOfThePictureDrawnInFull) {
  const PictureCase& c = GetParam();
  std::unique_ptr<PriorityHeap> heap =
      c.tree == Tree::Deep ? deepTree(c.size) : heapOf(c.kind, c.tree, c.size);
  const Key lastResult = c.tree == Tree::Random ? heap->findMin() : 3;
  const QImage culled = picture(*heap, c.kind, lastResult, c.view, [](QPainter& painter) {
    return std::make_unique<PainterCanvas>(painter);
  });
  const QImage full = picture(*heap, c.kind, lastResult, c.view, [](QPainter& painter) {
    return std::make_unique<PaintEverything>(painter);
  });
  ASSERT_EQ(culled.size(), full.size());
  EXPECT_TRUE(culled == full) << firstDifference(culled, full);
  // The view shows lines and text, not only ground.
  EXPECT_TRUE(hasPixel(culled, kBluePixel));
  EXPECT_TRUE(hasPixel(culled, kBlackPixel));
}

constexpr View kSurface{912, 1164};
constexpr View kSmall{200, 150};
// Ellipses of depth 2 cross its bottom edge.
constexpr View kLow{200, 130};

INSTANTIATE_TEST_SUITE_P(
    Heaps, CulledPicture,
    ::testing::Values(
        // The window's surface at its starting size, from the picture's origin.
        PictureCase{HeapKind::Binary, Tree::Random, 2000, kSurface},
        PictureCase{HeapKind::Binary, Tree::Random, 10000, kSurface},
        PictureCase{HeapKind::Dary, Tree::EqualKeys, 3000, kSurface},
        PictureCase{HeapKind::Binomial, Tree::Random, 3000, kSurface},
        PictureCase{HeapKind::Fibonacci, Tree::Random, 2000, kSurface},
        // Small pictures from the origin: the elements of depth 2 cross the bottom edge of
        // the lower one, the lines below them that of the other.
        PictureCase{HeapKind::Binary, Tree::Random, 1, kSmall},
        PictureCase{HeapKind::Binary, Tree::Random, 12, kSmall},
        PictureCase{HeapKind::Dary, Tree::Random, 12, kLow},
        PictureCase{HeapKind::Binomial, Tree::EqualKeys, 6, kLow},
        PictureCase{HeapKind::Fibonacci, Tree::EqualKeys, 30, kSmall},
        // Small views inside large pictures, so that everything crosses every edge.
        PictureCase{HeapKind::Binary, Tree::Random, 100, {kSmall.width, kSmall.height, 0, 1}},
        PictureCase{HeapKind::Dary, Tree::Random, 700, {kLow.width, kLow.height, 0.01, 0.95}},
        PictureCase{HeapKind::Binomial, Tree::Random, 300, {kSmall.width, kSmall.height, 0.3, 0.3}},
        PictureCase{HeapKind::Binomial, Tree::EqualKeys, 500, {kLow.width, kLow.height, 0.5, 0.2}},
        PictureCase{
            HeapKind::Fibonacci, Tree::Random, 1000, {kSmall.width, kSmall.height, 0.7, 0.5}},
        PictureCase{HeapKind::Binary, Tree::Random, 3000, {418, 162, 0.37, 0.61}},
        // Trees far deeper than the surface is tall.
        PictureCase{HeapKind::Binary, Tree::Deep, 40, kSurface},
        PictureCase{HeapKind::Fibonacci, Tree::Deep, 30, {kLow.width, kLow.height, 0.6, 0.5}},
        PictureCase{HeapKind::Binary, Tree::Deep, 40, {300, 300, 0, 0.8}},
        // Through a clip smaller than the image.
        PictureCase{HeapKind::Dary, Tree::Random, 1000, {400, 300, 0, 0.9, {37, 29, 311, 243}}}),
    caseName);

// A vector picture may be looked at beyond its own size, so it keeps every element even
// when its size would leave most of them out.
TEST(CulledPicture, VectorPicturesKeepEverything) {
  const auto heap = heapOf(HeapKind::Binary, Tree::Random, 50);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize({120, 75});
  generator.setViewBox(QRect(0, 0, 120, 75));
  {
    QPainter painter(&generator);
    PainterCanvas canvas(painter);
    drawHeap(*heap, HeapKind::Binary, 0, canvas);
  }
  const QString svg = QString::fromUtf8(buffer.data());
  EXPECT_EQ(svg.count("<ellipse"), 51);
  EXPECT_TRUE(svg.contains(">4294967295<"));
}

}  // namespace
}  // namespace heapdemo
