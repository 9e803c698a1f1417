/*
 * Checks heap pictures at two levels: as images in memory, by sizes and exact pixel colours, and
 * as PNG and SVG files read back from disk. Heaps are built key by key, then drawn with a kind and
 * a last result, and an element whose key equals that result is expected in white. The file tests
 * take renderHeapImage as their reference for the same three arguments, so the in-memory tests
 * carry the geometry and the file tests only show that writing preserves it.
 */
#include "render/picture_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "pixel_checks.h"

namespace heapdemo {
namespace {

using namespace heapdemo::testing;

// Inserts in the order given, which the pixel tests rely on: {1, 2, 3} in a binary heap leaves key
// 2 at position 2 and key 3 at position 3.
std::unique_ptr<PriorityHeap> heapWith(HeapKind kind, std::initializer_list<Key> keys) {
  auto heap = makeHeap(kind);
  for (const Key key : keys) heap->insert(key);
  return heap;
}

// An image without pixels passes as well, so callers check the size separately.
bool allSilver(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kSilverPixel) return false;
    }
  }
  return true;
}

bool columnHas(const QImage& image, int x, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    if (image.pixel(x, y) == colour) return true;
  }
  return false;
}

bool rowHas(const QImage& image, int y, QRgb colour) {
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, y) == colour) return true;
  }
  return false;
}

TEST(RenderHeapImage, NothingToDrawGivesPlainSilverOfTheLeastSize) {
  const auto binary = makeHeap(HeapKind::Binary);
  const auto binomial = makeHeap(HeapKind::Binomial);
  // This heap held an element and lost it again, so emptiness after use is covered along with
  // heaps that never had a key.
  const auto fibonacci = heapWith(HeapKind::Fibonacci, {3});
  fibonacci->extractMin();
  // The kind travels beside the pointer because a null heap cannot tell its own. The cast gives
  // the first pair the same type as the others, which the braced list needs.
  for (const auto& [heap, kind] :
       {std::pair{static_cast<PriorityHeap*>(nullptr), HeapKind::Binary},
        std::pair{binary.get(), HeapKind::Binary}, std::pair{binomial.get(), HeapKind::Binomial},
        std::pair{fibonacci.get(), HeapKind::Fibonacci}}) {
    const QImage image = renderHeapImage(heap, kind, 0);
    EXPECT_EQ(image.size(), QSize(120, 75));
    EXPECT_TRUE(allSilver(image));
  }
}

TEST(RenderHeapImage, OneElementSitsAtItsPlaceUnscaled) {
  const auto heap = heapWith(HeapKind::Binary, {7});
  // Key 7 is highlighted when it equals the last result and stays silver when the last result is
  // 0.
  for (const Key lastResult : {Key{7}, Key{0}}) {
    const QImage image = renderHeapImage(heap.get(), HeapKind::Binary, lastResult);
    ASSERT_EQ(image.size(), QSize(120, 75));
    // The box puts the centre at (60, 25) with half-axes 24 and 16, the measures behind the
    // coordinates in the other tests.
    expectBlueOutlineWithin(image, 36, 9, 84, 41);
    EXPECT_EQ(image.pixel(5, 5), kSilverPixel);
    EXPECT_EQ(image.pixel(100, 60), kSilverPixel);
    // Inside, clear of the text.
    EXPECT_EQ(image.pixel(42, 25), lastResult == 7 ? kWhitePixel : kSilverPixel);
    EXPECT_EQ(image.pixel(60, 12), lastResult == 7 ? kWhitePixel : kSilverPixel);
  }
}

TEST(RenderHeapImage, ThreeElementsWithALineAndOneHighlight) {
  // Position 2 (key 2) is drawn at (120, 75), position 3 (key 3) at (60, 75).
  const auto heap = heapWith(HeapKind::Binary, {1, 2, 3});
  const QImage image = renderHeapImage(heap.get(), HeapKind::Binary, 2);
  // The rightmost ellipse ends at 120 + 24 = 144 and the lower level at 75 + 16 = 91, so both
  // dimensions exceed the least size of 120 by 75.
  ASSERT_EQ(image.size(), QSize(144, 91));
  // Both child probes lie 18 pixels left of their centres, 120 and 60: inside the outline at 24,
  // yet away from the key's text.
  EXPECT_EQ(image.pixel(102, 75), kWhitePixel);
  EXPECT_EQ(image.pixel(42, 75), kSilverPixel);
  EXPECT_EQ(image.pixel(42, 25), kSilverPixel);
  // The vertical line to (60, 59) between the root's bottom and the child's top.
  for (int y = 41; y < 59; ++y) EXPECT_EQ(image.pixel(60, y), kBluePixel) << y;
  // Silver on both sides shows that the line is one pixel wide.
  EXPECT_EQ(image.pixel(61, 50), kSilverPixel);
  EXPECT_EQ(image.pixel(59, 50), kSilverPixel);
  // Between the two children.
  EXPECT_EQ(image.pixel(90, 75), kSilverPixel);
}

struct SizeCase {
  HeapKind kind;
  int keys;
};

class ImageSize : public ::testing::TestWithParam<SizeCase> {};

// Just large enough: the outline touches the last column and the last row.
TEST_P(ImageSize, GrowsWithTheTreeAndFitsItTightly) {
  auto heap = makeHeap(GetParam().kind);
  // As 101 is prime, i * 37 % 101 gives distinct, nonzero keys for the counts used here: 37, 74,
  // 10, 47 and so on. None equals the last result 0, so nothing is highlighted.
  for (int i = 1; i <= GetParam().keys; ++i) heap->insert(static_cast<Key>(i * 37 % 101));
  const QImage image = renderHeapImage(heap.get(), GetParam().kind, 0);
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 120);
  EXPECT_GE(image.height(), 75);
  // At the least size the tree may be smaller than the image, so the outline need not reach the
  // edge; only a dimension that has grown must fit tightly.
  if (image.width() > 120) {
    EXPECT_TRUE(columnHas(image, image.width() - 1, kBluePixel));
  }
  if (image.height() > 75) {
    EXPECT_TRUE(rowHas(image, image.height() - 1, kBluePixel));
  }
  auto smaller = makeHeap(GetParam().kind);
  // A quarter of the keys, rounded down, such as 7 for 31. The width must shrink strictly, while
  // the height may stay the same.
  for (int i = 1; i <= GetParam().keys / 4; ++i) smaller->insert(static_cast<Key>(i));
  const QImage small = renderHeapImage(smaller.get(), GetParam().kind, 0);
  EXPECT_GT(image.width(), small.width());
  EXPECT_GE(image.height(), small.height());
}

INSTANTIATE_TEST_SUITE_P(Trees, ImageSize,
                         ::testing::Values(SizeCase{HeapKind::Binary, 20},
                                           SizeCase{HeapKind::Dary, 40},
                                           SizeCase{HeapKind::Binomial, 31},
                                           SizeCase{HeapKind::Fibonacci, 24}));

// A single binomial element has its centre at y = 75 instead of 25, so its outline starts at row
// 59 and ends at 91, and the rows above hold no blue.
TEST(RenderHeapImage, NodeKindsStartOneLevelDown) {
  const auto heap = heapWith(HeapKind::Binomial, {9});
  const QImage image = renderHeapImage(heap.get(), HeapKind::Binomial, 0);
  EXPECT_EQ(image.size(), QSize(120, 91));
  EXPECT_EQ(image.pixel(60, 59), kBluePixel);
  for (int y = 0; y < 59; ++y) EXPECT_FALSE(rowHas(image, y, kBluePixel)) << y;
}

class PictureFile : public ::testing::Test {
 protected:
  // An empty name yields the temporary directory itself, which the error test uses as a place that
  // cannot be written as a file.
  std::filesystem::path file(const char* name) const {
    return std::filesystem::path(dir.path().toStdString()) / name;
  }
  // Each test gets a new fixture and so its own directory, removed with its contents when the
  // fixture is destroyed.
  QTemporaryDir dir;
};

TEST_F(PictureFile, PngHoldsTheRenderedImage) {
  const auto heap = heapWith(HeapKind::Dary, {5, 3, 8, 1, 9, 2});
  const auto path = file("heap.png");
  EXPECT_EQ(writeHeapPicture(path, heap.get(), HeapKind::Dary, 3), "");
  QImage read(QString::fromStdString(path.string()), "PNG");
  ASSERT_FALSE(read.isNull());
  // The PNG reader chooses its own pixel format, so the image is converted before the comparison.
  EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
            renderHeapImage(heap.get(), HeapKind::Dary, 3));
}

// Counts the elements of the SVG document by name; -1 when it is not well-formed XML.
int elementsNamed(const std::filesystem::path& path, const QString& name, QString* viewBox) {
  // A file that cannot be opened also gives -1, so a missing file is not mistaken for one with no
  // matching elements.
  QFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  QXmlStreamReader xml(&file);
  int n = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == name) ++n;
    if (xml.name() == QLatin1String("svg") && viewBox) {
      *viewBox = xml.attributes().value("viewBox").toString();
    }
  }
  // The loop also ends at a parse error, so without this check a truncated document would return
  // the count reached so far.
  return xml.hasError() ? -1 : n;
}

TEST_F(PictureFile, SvgHasOneShapePerElementAndLineAndTheImageSize) {
  const auto heap = heapWith(HeapKind::Binomial, {4, 7, 2, 9, 1, 8, 3});
  // The upper-case name checks that the suffix selects SVG regardless of case.
  for (const char* name : {"heap.svg", "HEAP.SVG"}) {
    const auto path = file(name);
    EXPECT_EQ(writeHeapPicture(path, heap.get(), HeapKind::Binomial, 2), "");
    QString viewBox;
    EXPECT_EQ(elementsNamed(path, "ellipse", &viewBox), 7) << name;
    EXPECT_EQ(elementsNamed(path, "text", nullptr), 7) << name;
    // Lines stay vectors: one per parent-child pair, 3 + 1 in trees of 4, 2 and 1.
    EXPECT_EQ(elementsNamed(path, "polyline", nullptr), 4) << name;
    const QImage image = renderHeapImage(heap.get(), HeapKind::Binomial, 2);
    EXPECT_EQ(viewBox, QString("0 0 %1 %2").arg(image.width()).arg(image.height()));
  }
}

TEST_F(PictureFile, EmptyHeapWritesPlainSilver) {
  const auto path = file("empty.png");
  EXPECT_EQ(writeHeapPicture(path, nullptr, HeapKind::Binary, 0), "");
  const QImage read(QString::fromStdString(path.string()));
  EXPECT_EQ(read.size(), QSize(120, 75));
  EXPECT_TRUE(allSilver(read.convertToFormat(QImage::Format_RGB32)));
  const auto svg = file("empty.svg");
  EXPECT_EQ(writeHeapPicture(svg, nullptr, HeapKind::Binary, 0), "");
  // Zero rather than -1 also shows that the file exists and is well-formed.
  EXPECT_EQ(elementsNamed(svg, "ellipse", nullptr), 0);
}

TEST_F(PictureFile, UnwritablePlacesAreReportedOnOneLineNamingTheFile) {
  const auto heap = heapWith(HeapKind::Binary, {1});
  // A missing parent folder is tried for both formats, then a path that is a directory.
  const std::filesystem::path places[] = {"/nonexistent-dir/x.png", "/nonexistent-dir/x.svg",
                                          file("")};
  for (const auto& path : places) {
    const std::string error = writeHeapPicture(path, heap.get(), HeapKind::Binary, 0);
    EXPECT_NE(error, "") << path;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  // A failed write must not create the missing parent folder.
  EXPECT_FALSE(std::filesystem::exists("/nonexistent-dir"));
}

}  // namespace
}  // namespace heapdemo
