/*
 * Checks the right and bottom edges a canvas reports for what was drawn on it, first from single
 * calls, then from whole heaps sent through drawHeap. Text sizes come from a measuring function
 * handed to the canvas, so the expected numbers depend on no real font.
 */
#include "picture/bounds_canvas.h"

#include <gtest/gtest.h>

#include <memory>

#include "heaps/heap_kind.h"
#include "picture/tree_drawing.h"
#include "test_support/fake_heap.h"

namespace heapdemo::testing {
namespace {

TextExtent sevenByThirteen(std::string_view text) {
  return {static_cast<std::int32_t>(text.size()) * 7, 13};
}

struct Extent {
  std::int32_t right, bottom;
  bool operator==(const Extent&) const = default;
};

Extent extentOf(const PriorityHeap& heap, HeapKind kind,
                BoundsCanvas::Measure measure = sevenByThirteen) {
  BoundsCanvas canvas(std::move(measure));
  drawHeap(heap, kind, 0, canvas);
  return {canvas.right(), canvas.bottom()};
}

// A line ending where it began, an ellipse of no width and an empty text leave both edges at 0,
// despite their positive coordinates.
TEST(BoundsCanvas, NothingPaintedIsEmpty) {
  BoundsCanvas canvas(sevenByThirteen);
  canvas.moveTo(50, 50);
  canvas.lineTo(50, 50);
  canvas.ellipse(10, 10, 10, 30);
  canvas.write(5, 5, "");
  EXPECT_EQ(canvas.right(), 0);
  EXPECT_EQ(canvas.bottom(), 0);
}

TEST(BoundsCanvas, EllipseRightAndBottomAreExclusive) {
  BoundsCanvas canvas(sevenByThirteen);
  canvas.ellipse(36, 9, 84, 41);
  EXPECT_EQ((Extent{canvas.right(), canvas.bottom()}), (Extent{84, 41}));
}

TEST(BoundsCanvas, LinesAndTextExtendIt) {
  BoundsCanvas canvas(sevenByThirteen);
  canvas.moveTo(200, 10);
  canvas.lineTo(20, 300);
  // Edges are exclusive, one past the largest coordinates: x 200 from the line's start, y 300 from
  // its end.
  EXPECT_EQ((Extent{canvas.right(), canvas.bottom()}), (Extent{201, 301}));
  canvas.write(400, 2, "abc");
  // 400 + 3 * 7 = 421, while the text's bottom, 2 + 13 = 15, is short of 301 and changes nothing.
  EXPECT_EQ((Extent{canvas.right(), canvas.bottom()}), (Extent{421, 301}));
  EXPECT_EQ(canvas.measure("abcd").cx, 28);
}

TEST(BoundsCanvas, HeapExtentsCoverEveryElement) {
  const auto one = makeHeap(HeapKind::Binary);
  one->insert(7);
  EXPECT_EQ(extentOf(*one, HeapKind::Binary), (Extent{84, 41}));

  const auto three = makeHeap(HeapKind::Binary);
  three->insertAll(std::vector<Key>{1, 2, 3});
  // The second column's centre 120 plus half a width of 24, and the second level's 75 plus 16.
  EXPECT_EQ(extentOf(*three, HeapKind::Binary), (Extent{144, 91}));

  // Node kinds start a level lower.
  const auto forest = makeHeap(HeapKind::Binomial);
  forest->insertAll(std::vector<Key>{4, 7, 2});
  const Extent e = extentOf(*forest, HeapKind::Binomial);
  EXPECT_EQ(e.bottom, 141);
  EXPECT_EQ(e.right, 144);
}

TEST(BoundsCanvas, TextWiderThanItsEllipseCounts) {
  FakeHeap heap(4294967295u);
  // 10 characters of 30 pixels: 300 wide, from 60 - 150 to 60 + 150.
  const Extent e = extentOf(heap, HeapKind::Binary, [](std::string_view text) {
    return TextExtent{static_cast<std::int32_t>(text.size()) * 30, 60};
  });
  // Centred on y = 25, text 60 high ends at 55, below the ellipse's 41.
  EXPECT_EQ(e, (Extent{210, 55}));
}

}  // namespace
}  // namespace heapdemo::testing
