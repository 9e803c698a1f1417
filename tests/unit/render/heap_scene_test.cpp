#include "render/heap_scene.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <filesystem>
#include <memory>
#include <string>

#include "heaps/heap_kind.h"
#include "pixel_checks.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"
#include "render/picture_file.h"
#include "texts/translations.h"

namespace heapdemo {
namespace {

using namespace heapdemo::testing;

std::unique_ptr<PriorityHeap> heapOf(HeapKind kind, int count, Key largest, bool consolidate) {
  auto heap = makeHeap(kind);
  std::uint64_t x = 12345;
  for (int i = 0; i < count; ++i) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    heap->insert(static_cast<Key>((x >> 33) % (std::uint64_t{largest} + 1)));
  }
  // A delete-min links the roots of the lazy kinds into trees.
  if (consolidate) heap->extractMin();
  return heap;
}

// The picture as it was drawn before the scene: the default layout painted unstyled.
QImage defaultPicture(const PriorityHeap& heap, HeapKind kind, Key lastResult) {
  const TreeLayout layout = layoutHeap(heap, kind);
  const QSize size = heapPictureSize(layout);
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  paintHeapPicture(painter, size, layout, lastResult);
  return image;
}

struct KindCase {
  HeapKind kind;
  int count;
  Key largest;
};

class DefaultPicture : public ::testing::TestWithParam<KindCase> {};

// Without options the course's kinds keep their picture to the pixel, size included.
TEST_P(DefaultPicture, IsThePictureOfTheDefaultLayout) {
  const auto heap = heapOf(GetParam().kind, GetParam().count, GetParam().largest, false);
  const Key lastResult = heap->findMin();
  const HeapScene scene(heap.get(), GetParam().kind, lastResult, {});
  EXPECT_EQ(scene.pictureSize(), heapPictureSize(layoutHeap(*heap, GetParam().kind)));
  EXPECT_EQ(renderHeapImage(heap.get(), GetParam().kind, lastResult),
            defaultPicture(*heap, GetParam().kind, lastResult));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DefaultPicture,
                         ::testing::Values(KindCase{HeapKind::Binary, 1, 99},
                                           KindCase{HeapKind::Binary, 45, 99},
                                           KindCase{HeapKind::Binary, 30, 4294967295u},
                                           KindCase{HeapKind::Dary, 40, 99},
                                           KindCase{HeapKind::Binomial, 31, 4294967295u},
                                           KindCase{HeapKind::Fibonacci, 24, 99}));

struct OptionsCase {
  const char* name;
  HeapKind kind;
  int count;
  Key largest;
  PictureOptions options;
  // Select the element that stands lowest and furthest right.
  bool selectLast;
};

class WholePicture : public ::testing::TestWithParam<OptionsCase> {};

// However the options widen the painting (positions, ranks, rings, wide keys), the picture
// holds all of it: painted on a larger silver ground, nothing reaches beyond its size, and
// its last columns and rows are painted, so it is no larger than it needs to be (a text's
// box reaches a pixel or two beyond its letters).
TEST_P(WholePicture, HoldsAllThePaintingAndNoMore) {
  const OptionsCase& c = GetParam();
  const auto heap = heapOf(c.kind, c.count, c.largest, !heapKindInfo(c.kind).course);
  PictureOptions options = c.options;
  if (c.selectLast) {
    const TreeLayout plain = layoutHeap(*heap, c.kind);
    const PlacedElement* last = &plain.elements.front();
    for (const PlacedElement& e : plain.elements)
      if (e.y > last->y || (e.y == last->y && e.x > last->x)) last = &e;
    options.selected = last->node;
  }
  const HeapScene scene(heap.get(), c.kind, heap->findMin(), options);
  const QSize size = scene.pictureSize();
  QImage ground(size + QSize(80, 80), QImage::Format_RGB32);
  ground.fill(kSilverPixel);
  {
    QPainter painter(&ground);
    PainterCanvas canvas(painter);
    LayoutPainter(scene.layout(), scene.lastResult(), canvas, nullptr, scene.style()).run();
  }
  bool lastColumn = false;
  bool lastRow = false;
  for (int y = 0; y < ground.height(); ++y) {
    for (int x = 0; x < ground.width(); ++x) {
      const bool painted = ground.pixel(x, y) != kSilverPixel;
      if (x >= size.width() || y >= size.height()) {
        ASSERT_FALSE(painted) << x << ", " << y << " outside " << size.width() << " x "
                              << size.height();
      }
      lastColumn = lastColumn || (painted && x < size.width() && x >= size.width() - 3);
      lastRow = lastRow || (painted && y < size.height() && y >= size.height() - 3);
    }
  }
  EXPECT_TRUE(lastColumn);
  EXPECT_TRUE(lastRow);
  // The file is that picture.
  const QImage file = renderHeapImage(heap.get(), c.kind, heap->findMin(), options);
  EXPECT_EQ(file, ground.copy(0, 0, size.width(), size.height()));
}

INSTANTIATE_TEST_SUITE_P(
    Options, WholePicture,
    ::testing::Values(
        OptionsCase{"BinaryPositions", HeapKind::Binary, 45, 99, {false, true, false, 0}, false},
        OptionsCase{"BinaryTextbookPositions",
                    HeapKind::Binary,
                    45,
                    4294967295u,
                    {true, true, false, 0},
                    false},
        OptionsCase{"DaryPositions", HeapKind::Dary, 100, 99, {false, true, false, 0}, false},
        OptionsCase{"LeftistRanks", HeapKind::Leftist, 40, 99, {false, false, true, 0}, false},
        OptionsCase{"LazyFibonacciSelected",
                    HeapKind::LazyFibonacci,
                    40,
                    99,
                    {false, false, false, 0},
                    true},
        OptionsCase{
            "PairingTextbookSelected", HeapKind::Pairing, 40, 99, {true, false, false, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Options that a kind has no use for leave its picture alone: positions on a node kind,
// ranks and a selection on the course's kinds.
TEST(HeapScene, OptionsAKindHasNoUseForChangeNothing) {
  for (const HeapKind kind : {HeapKind::Binary, HeapKind::Binomial, HeapKind::Fibonacci}) {
    const auto heap = heapOf(kind, 20, 99, false);
    const PictureOptions unused{false, kind != HeapKind::Binary, true, heap->root()};
    EXPECT_EQ(renderHeapImage(heap.get(), kind, 5, unused), renderHeapImage(heap.get(), kind, 5))
        << heapKindInfo(kind).word;
  }
}

TEST(HeapScene, ReleasedHeapLeavesTheLayoutAndForgetsTheFacts) {
  const auto heap = heapOf(HeapKind::Leftist, 10, 99, false);
  HeapScene scene(heap.get(), HeapKind::Leftist, 0, {false, false, true, 0});
  ASSERT_NE(scene.style().facts, nullptr);
  EXPECT_TRUE(scene.style().positions);
  scene.releaseHeap();
  EXPECT_EQ(scene.style().facts, nullptr);
  // Without the facts no number is written where the ranks stood.
  EXPECT_FALSE(scene.style().positions);
  EXPECT_EQ(scene.layout().elements.size(), 10u);
}

// The text of the SVG's <title>.
QString svgTitle(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
  QXmlStreamReader xml(&file);
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("title")) return xml.readElementText();
    if (xml.name() != QLatin1String("svg")) xml.skipCurrentElement();
  }
  return "(none)";
}

struct TitleCase {
  Language language;
  HeapKind kind;
  int keys;
  const char* title;
};

class SvgTitle : public ::testing::TestWithParam<TitleCase> {};

// The drawing's title names the heap and its number of keys in the program's language, in
// place of Qt's "Qt SVG Document".
TEST_P(SvgTitle, NamesTheHeapAndItsKeys) {
  const Translations texts(GetParam().language);
  QTemporaryDir dir;
  const auto path = std::filesystem::path(dir.path().toStdString()) / "heap.svg";
  const auto heap = heapOf(GetParam().kind, GetParam().keys, 99, false);
  ASSERT_EQ(writeHeapPicture(path, heap.get(), GetParam().kind, 0), "");
  EXPECT_EQ(svgTitle(path), QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SvgTitle,
    ::testing::Values(TitleCase{Language::English, HeapKind::Binary, 5, "The binary heap, 5 keys"},
                      TitleCase{Language::English, HeapKind::Pairing, 1, "The pairing heap, 1 key"},
                      TitleCase{Language::English, HeapKind::Dary, 0, "The d-ary heap, 0 keys"},
                      TitleCase{Language::Russian, HeapKind::Binary, 5, "Бинарная куча, 5 ключей"},
                      TitleCase{Language::Russian, HeapKind::Dary, 21, "d-арная куча, 21 ключ"},
                      TitleCase{Language::Russian, HeapKind::Fibonacci, 3,
                                "Куча Фибоначчи, 3 ключа"},
                      TitleCase{Language::Russian, HeapKind::LazyFibonacci, 12,
                                "Ленивая куча Фибоначчи, 12 ключей"}));

}  // namespace
}  // namespace heapdemo
