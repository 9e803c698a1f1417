// The layout as data: placed elements, links, rows, hit-testing and the painted extent, and
// the layout with its painter against the kept one-pass drawing, call for call.
#include "picture/tree_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "picture/tree_drawing.h"
#include "test_support/fake_heap.h"
#include "test_support/heap_test_support.h"
#include "test_support/recording_canvas.h"
#include "test_support/reference_tree_drawing.h"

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
                const TreeLayout::Measure& measure = sevenByThirteen) {
  const TextExtent e = layoutHeap(heap, kind).paintedExtent(measure);
  return {e.cx, e.cy};
}

// A binary heap of 1..7 inserted in order: 1 (3 (7, 6), 2 (5, 4)).
TEST(TreeLayout, PlacesEveryElementWithItsLinks) {
  const auto heap = heapWith(HeapKind::Binary, {1, 2, 3, 4, 5, 6, 7});
  const TreeLayout layout = layoutHeap(*heap, HeapKind::Binary);
  ASSERT_EQ(layout.elements.size(), 7u);
  // Drawing order: each element after its children, left subtree first.
  std::vector<Key> order;
  for (const PlacedElement& e : layout.elements) order.push_back(e.key);
  EXPECT_EQ(order, (std::vector<Key>{7, 6, 3, 5, 4, 2, 1}));
  const PlacedElement& root = layout.elements.back();
  EXPECT_EQ(root.node, 1u);
  EXPECT_EQ(root.depth, 0u);
  EXPECT_EQ(root.parent, PlacedElement::kNone);
  EXPECT_EQ(
      (std::vector<std::uint32_t>(layout.childrenOf(root).begin(), layout.childrenOf(root).end())),
      (std::vector<std::uint32_t>{2, 5}));
  for (std::uint32_t i = 0; i + 1 < 7; ++i) {
    const PlacedElement& e = layout.elements[i];
    ASSERT_NE(e.parent, PlacedElement::kNone);
    EXPECT_EQ(e.depth, layout.elements[e.parent].depth + 1);
    EXPECT_EQ(e.x, 60 * static_cast<std::int32_t>(e.column));
    EXPECT_EQ(e.y, 50 * static_cast<std::int32_t>(e.depth) + 25);
  }
  // Columns 1, 2 under 3 at column 1; 3, 4 under 2 at column 3; the root over 1 and 3.
  EXPECT_EQ(root.column, 2u);
  EXPECT_EQ(layout.tops, (std::vector<std::uint32_t>{6}));
  ASSERT_EQ(layout.depthCount(), 3u);
  const auto bottom = layout.row(2);
  EXPECT_EQ((std::vector<std::uint32_t>(bottom.begin(), bottom.end())),
            (std::vector<std::uint32_t>{0, 1, 3, 4}));
  EXPECT_EQ(layout.bounds, (PixelRect{36, 9, 264, 141}));
}

// A header root is left out: the roots are the top elements, at depth 1, with no parent.
TEST(TreeLayout, HeaderRootIsNotAnElement) {
  const auto heap = heapWith(HeapKind::Binomial, {4, 7, 2});
  const TreeLayout layout = layoutHeap(*heap, HeapKind::Binomial);
  ASSERT_EQ(layout.elements.size(), 3u);
  ASSERT_EQ(layout.tops.size(), 2u);
  for (const std::uint32_t top : layout.tops) {
    EXPECT_EQ(layout.elements[top].depth, 1u);
    EXPECT_EQ(layout.elements[top].parent, PlacedElement::kNone);
  }
  EXPECT_LT(layout.elements[layout.tops[0]].x, layout.elements[layout.tops[1]].x);
  EXPECT_TRUE(layout.row(0).empty());

  const auto empty = makeHeap(HeapKind::Fibonacci);
  EXPECT_TRUE(layoutHeap(*empty, HeapKind::Fibonacci).empty());
  EXPECT_EQ(extentOf(*empty, HeapKind::Fibonacci), (Extent{0, 0}));
}

// Every pixel of every ellipse hits its element, and nothing else does: checked over a
// grid that covers the whole picture and its margins.
TEST(TreeLayout, HitTestFindsTheEllipseUnderAPoint) {
  for (const HeapKindInfo& info : heapKinds()) {
    SCOPED_TRACE(std::string(info.word));
    const auto heap = makeHeap(info.kind);
    for (Key k = 0; k < 23; ++k) heap->insert((k * 7) % 11);
    heap->extractMin();
    const TreeLayout layout = layoutHeap(*heap, info.kind);
    for (std::int32_t y = -5; y < layout.bounds.bottom + 5; ++y) {
      for (std::int32_t x = -5; x < layout.bounds.right + 5; ++x) {
        std::optional<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < layout.elements.size(); ++i) {
          const PlacedElement& e = layout.elements[i];
          const double dx = (x + 0.5 - e.x) / 24.0;
          const double dy = (y + 0.5 - e.y) / 16.0;
          if (dx * dx + dy * dy <= 1.0) expected = i;
        }
        ASSERT_EQ(layout.hitTest(x, y), expected) << x << "," << y;
      }
    }
  }
}

// A layout moved off the grid, as an operation's stage moves it (the whole shifted for the
// figures' labels, a root set a row lower): the placed search finds what is painted, where the
// quick search, reading rows from depths, misses.
TEST(TreeLayout, HitTestPlacedFindsEllipsesMovedOffTheGrid) {
  for (const HeapKindInfo& info : heapKinds()) {
    SCOPED_TRACE(std::string(info.word));
    const auto heap = makeHeap(info.kind);
    for (Key k = 0; k < 23; ++k) heap->insert((k * 7) % 11);
    heap->extractMin();
    TreeLayout layout = layoutHeap(*heap, info.kind);
    for (PlacedElement& e : layout.elements) {
      e.x += 13;
      e.y += 31;
    }
    // The last top element a level and a half lower.
    layout.elements[layout.tops.back()].y += 75;
    bool quickMissed = false;
    for (std::int32_t y = 0; y < layout.bounds.bottom + 120; ++y) {
      for (std::int32_t x = 0; x < layout.bounds.right + 20; ++x) {
        std::optional<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < layout.elements.size(); ++i) {
          const PlacedElement& e = layout.elements[i];
          const double dx = (x + 0.5 - e.x) / 24.0;
          const double dy = (y + 0.5 - e.y) / 16.0;
          if (dx * dx + dy * dy <= 1.0) expected = i;
        }
        ASSERT_EQ(layout.hitTestPlaced(x, y), expected) << x << "," << y;
        quickMissed = quickMissed || layout.hitTest(x, y) != expected;
      }
    }
    EXPECT_TRUE(quickMissed);
  }
}

TEST(TreeLayout, HitTestOfTheCentreAndJustOutside) {
  FakeHeap heap(9);
  const TreeLayout layout = layoutHeap(heap, HeapKind::Binary);
  EXPECT_EQ(layout.hitTest(60, 25), std::optional<std::uint32_t>(0));
  EXPECT_EQ(layout.hitTest(36, 25), std::optional<std::uint32_t>(0));
  EXPECT_EQ(layout.hitTest(84, 25), std::nullopt);
  EXPECT_EQ(layout.hitTest(60, 41), std::nullopt);
  EXPECT_EQ(layout.hitTest(60, 9), std::optional<std::uint32_t>(0));
  EXPECT_EQ(layout.hitTest(-2147483647 - 1, -2147483647 - 1), std::nullopt);
  EXPECT_EQ(layout.hitTest(2147483647, 2147483647), std::nullopt);
}

TEST(TreeLayout, PaintedExtentCoversEveryElement) {
  const auto one = heapWith(HeapKind::Binary, {7});
  EXPECT_EQ(extentOf(*one, HeapKind::Binary), (Extent{84, 41}));
  const auto three = heapWith(HeapKind::Binary, {1, 2, 3});
  EXPECT_EQ(extentOf(*three, HeapKind::Binary), (Extent{144, 91}));
  // Node kinds start a level lower.
  const auto forest = heapWith(HeapKind::Binomial, {4, 7, 2});
  EXPECT_EQ(extentOf(*forest, HeapKind::Binomial), (Extent{144, 141}));
}

TEST(TreeLayout, TextWiderThanItsEllipseCounts) {
  FakeHeap heap(4294967295u);
  // 10 characters of 30 pixels: 300 wide, from 60 - 150 to 60 + 150.
  const Extent e = extentOf(heap, HeapKind::Binary, [](std::string_view text) {
    return TextExtent{static_cast<std::int32_t>(text.size()) * 30, 60};
  });
  EXPECT_EQ(e, (Extent{210, 55}));
}

// ---- against the kept one-pass drawing ----

// The canvas calls of both, and the extent the reference's calls reach.
struct Drawn {
  std::vector<std::string> calls;
  Extent reach{0, 0};
};

Drawn drawnBy(const PriorityHeap& heap, HeapKind kind, Key lastResult, bool reference) {
  RecordingCanvas canvas;
  if (reference) {
    referenceDrawHeap(heap, kind, lastResult, canvas);
  } else {
    drawHeap(heap, kind, lastResult, canvas);
  }
  Drawn drawn{canvas.log, {}};
  // As the reference measured it: both ends of a line, the ellipses, the texts.
  for (const auto& l : canvas.lines) {
    if (l.x0 != l.x1 || l.y0 != l.y1) {
      drawn.reach.right = std::max(drawn.reach.right, std::max(l.x0, l.x1) + 1);
      drawn.reach.bottom = std::max(drawn.reach.bottom, std::max(l.y0, l.y1) + 1);
    }
  }
  for (const auto& e : canvas.ellipses) {
    drawn.reach.right = std::max(drawn.reach.right, e.right);
    drawn.reach.bottom = std::max(drawn.reach.bottom, e.bottom);
  }
  for (const auto& t : canvas.texts) {
    drawn.reach.right = std::max(drawn.reach.right, t.x + sevenByThirteen(t.text).cx);
    drawn.reach.bottom = std::max(drawn.reach.bottom, t.y + sevenByThirteen(t.text).cy);
  }
  return drawn;
}

class AgainstReference : public ::testing::TestWithParam<HeapKind> {};

// Random heaps of every size up to a few hundred keys, after inserts, extractions and (on
// the array kinds) changes, highlighted at a key that is present.
TEST_P(AgainstReference, SameCallsInTheSameOrderAndTheSameExtent) {
  const HeapKind kind = GetParam();
  std::mt19937 rng(20261224u + static_cast<unsigned>(kind));
  for (int round = 0; round < 60; ++round) {
    const auto heap = makeHeap(kind);
    const int size = static_cast<int>(rng() % 300);
    for (int i = 0; i < size; ++i) {
      heap->insert(round % 3 == 0 ? smallKey(rng) : wideKey(rng));
      if (rng() % 4 == 0) heap->extractMin();
      if (heapKindInfo(kind).changesByPosition && rng() % 5 == 0) {
        auto& array = asArray(*heap);
        if (array.size() > 0) array.decreaseKey(1 + rng() % array.size(), rng() % 100);
      }
    }
    const Key highlight = hasElements(*heap, kind) ? heap->findMin() : 0;
    const Drawn expected = drawnBy(*heap, kind, highlight, true);
    const Drawn actual = drawnBy(*heap, kind, highlight, false);
    ASSERT_EQ(actual.calls, expected.calls) << "round " << round;
    ASSERT_EQ(extentOf(*heap, kind), expected.reach) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AgainstReference,
                         ::testing::Values(HeapKind::Binary, HeapKind::Dary, HeapKind::Binomial,
                                           HeapKind::Fibonacci),
                         [](const auto& info) { return kindName(info.param); });

// Deep and uneven trees that no heap makes: the level table at work far down.
TEST(AgainstReferenceDeep, UnevenTreesDrawAlike) {
  FakeHeap twin(0);
  const NodeRef fork = twin.chainBelow(1, 51, 1);
  twin.add(fork, 1);
  twin.add(fork, 1);
  twin.chainBelow(twin.add(1, 2), 52, 2);
  twin.add(twin.add(1, 3), 4);
  EXPECT_EQ(drawnBy(twin, HeapKind::Binary, 1, false).calls,
            drawnBy(twin, HeapKind::Binary, 1, true).calls);
}

// A path as long as a large pairing or skew heap can make: laid out and listed with no
// recursion, each element a level below its parent.
TEST(TreeLayout, PathDeeperThanAnyCallStackIsLaidOut) {
  FakeHeap path(7);
  constexpr std::size_t kDepth = 300'000;
  path.chainBelow(1, kDepth - 1, 9);
  for (const bool textbook : {false, true}) {
    const TreeLayout layout = layoutHeap(path, HeapKind::Binary, {60, textbook});
    ASSERT_EQ(layout.elements.size(), kDepth);
    EXPECT_EQ(layout.depthCount(), kDepth);
    EXPECT_EQ(layout.elements.back().depth, 0u);
    EXPECT_EQ(layout.elements.front().depth, kDepth - 1);
  }
  const std::string text = heapText(path, HeapKind::Binary);
  EXPECT_EQ(text.substr(0, 9), "7 (9 (9 (");
  EXPECT_EQ(text.size(), 1 + (kDepth - 1) * 4);
}

// The textbook layout of random heaps of every kind: each parent centred over its first
// and last child, no two elements of a row overlapping, every leaf in a column of its own,
// and the array kinds' positions in reading order, level by level.
class TextbookLayout : public ::testing::TestWithParam<HeapKind> {};

TEST_P(TextbookLayout, CentresParentsAndKeepsElementsApart) {
  const HeapKind kind = GetParam();
  std::mt19937 rng(7u + static_cast<unsigned>(kind));
  for (const std::int32_t columnWidth : {60, 83}) {
    for (int round = 0; round < 30; ++round) {
      const auto heap = makeHeap(kind);
      const int size = 1 + static_cast<int>(rng() % 200);
      for (int i = 0; i < size; ++i) {
        heap->insert(wideKey(rng));
        if (rng() % 5 == 0) heap->extractMin();
      }
      if (!hasElements(*heap, kind)) continue;
      const TreeLayout layout = layoutHeap(*heap, kind, {columnWidth, true});
      SCOPED_TRACE("round " + std::to_string(round) + ", width " + std::to_string(columnWidth));
      std::vector<std::uint32_t> leafColumns;
      for (const PlacedElement& e : layout.elements) {
        const auto children = layout.childrenOf(e);
        if (children.empty()) {
          leafColumns.push_back(e.column);
          continue;
        }
        const PlacedElement& first = layout.elements[children.front()];
        const PlacedElement& last = layout.elements[children.back()];
        ASSERT_EQ(e.x, (first.x + last.x) / 2);
        for (const std::uint32_t c : children) ASSERT_EQ(layout.elements[c].y, e.y + 50);
      }
      std::sort(leafColumns.begin(), leafColumns.end());
      ASSERT_EQ(std::adjacent_find(leafColumns.begin(), leafColumns.end()), leafColumns.end());
      for (std::size_t d = 0; d < layout.depthCount(); ++d) {
        const auto row = layout.row(d);
        for (std::size_t i = 1; i < row.size(); ++i) {
          const PlacedElement& left = layout.elements[row[i - 1]];
          const PlacedElement& right = layout.elements[row[i]];
          ASSERT_GE(right.x - left.x, columnWidth) << "depth " << d;
          if (heapKindInfo(kind).changesByPosition) {
            ASSERT_EQ(right.node, left.node + 1);
          }
        }
      }
      if (kind == HeapKind::Binomial) {
        for (std::size_t i = 1; i < layout.tops.size(); ++i) {
          ASSERT_LT(layout.elements[layout.tops[i - 1]].childCount,
                    layout.elements[layout.tops[i]].childCount);
        }
      }
    }
  }
}

// The lazy Fibonacci heap's root list runs as its help page says, new roots at the right end,
// in both layouts; a cut node joins the right end too.
TEST(TextbookLayout, LazyFibonacciRootsRunInListOrder) {
  for (const bool textbook : {false, true}) {
    SCOPED_TRACE(textbook ? "textbook" : "default");
    const auto heap = makeHeap(HeapKind::LazyFibonacci);
    for (const Key key : {5u, 3u, 8u, 1u}) heap->insert(key);
    const TreeLayout layout = layoutHeap(*heap, HeapKind::LazyFibonacci, {60, textbook});
    std::vector<Key> tops;
    for (const std::uint32_t top : layout.tops) tops.push_back(layout.elements[top].key);
    EXPECT_EQ(tops, (std::vector<Key>{5, 3, 8, 1}));
    for (std::size_t i = 1; i < layout.tops.size(); ++i)
      EXPECT_LT(layout.elements[layout.tops[i - 1]].x, layout.elements[layout.tops[i]].x);
  }
}

// The default picture is not the textbook one: a parent over the midpoint of its first and
// last child, subtrees packed to the left.
TEST(TextbookLayout, DiffersFromTheDefaultOnlyWhenAsked) {
  const auto heap = heapWith(HeapKind::Binary, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const TreeLayout plain = layoutHeap(*heap, HeapKind::Binary);
  const TreeLayout same = layoutHeap(*heap, HeapKind::Binary, {});
  const TreeLayout textbook = layoutHeap(*heap, HeapKind::Binary, {60, true});
  std::vector<std::int32_t> plainX, sameX, textbookX;
  for (const PlacedElement& e : plain.elements) plainX.push_back(e.x);
  for (const PlacedElement& e : same.elements) sameX.push_back(e.x);
  for (const PlacedElement& e : textbook.elements) textbookX.push_back(e.x);
  EXPECT_EQ(plainX, sameX);
  EXPECT_NE(plainX, textbookX);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextbookLayout,
                         ::testing::Values(HeapKind::Binary, HeapKind::Dary, HeapKind::Binomial,
                                           HeapKind::Fibonacci),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace heapdemo::testing

namespace heapdemo::testing {
namespace {

// Many equal keys in trees and forests, a path for the kinds that make one.
std::unique_ptr<PriorityHeap> equalKeysHeap(HeapKind kind, std::uint32_t seed) {
  std::mt19937 rng(seed);
  auto heap = makeHeap(kind);
  for (int i = 0; i < 300; ++i) heap->insert(smallKey(rng));
  for (int i = 0; i < 40; ++i) heap->extractMin();
  for (Key k = 20; k > 8; --k) heap->insert(k);
  return heap;
}

class FoundElement : public ::testing::TestWithParam<HeapKind> {};

// The element the layout notes is the one the text form's order finds first; the header of a
// forest holds no key.
TEST_P(FoundElement, IsTheFirstInTheTextFormsOrder) {
  const HeapKind kind = GetParam();
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    const auto heap = equalKeysHeap(kind, seed);
    for (Key key = 0; key <= 21; ++key) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", key " + std::to_string(key));
      const TreeLayout layout = layoutHeap(*heap, kind, {}, key);
      const NodeRef first = elementWithKey(*heap, kind, key, 1);
      ASSERT_EQ(layout.found.has_value(), first != 0);
      if (first != 0) {
        EXPECT_EQ(layout.elements[*layout.found].node, first);
      }
      // The same layout as without the search.
      EXPECT_EQ(layout.elements.size(), layoutHeap(*heap, kind).elements.size());
    }
  }
  EXPECT_FALSE(layoutHeap(*makeHeap(kind), kind, {}, 0).found);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FoundElement, ::testing::ValuesIn(allKinds()),
                         [](const auto& info) { return kindName(info.param); });

// The elements meeting an area are those meeting either half of it, so an area that takes
// in the whole tree (which skips the search) can be checked against its halves (which do
// not), at the edges where the shortcut starts to apply and just inside them.
TEST(ElementsMeeting, WholeTreeAsItsHalvesFindIt) {
  for (const HeapKind kind : {HeapKind::Binary, HeapKind::Binomial, HeapKind::Pairing}) {
    const auto heap = equalKeysHeap(kind, 7);
    for (const bool textbook : {false, true}) {
      LayoutOptions options;
      options.textbook = textbook;
      const TreeLayout layout = layoutHeap(*heap, kind, options);
      const PixelRect& b = layout.bounds;
      for (const std::int32_t margin : {0, 1, 12, 13, 40}) {
        for (const std::int32_t inset : {0, 1}) {
          const PixelRect area{b.left - margin + inset, b.top - 1, b.right + margin, b.bottom + 1};
          const std::int32_t middle = (area.left + area.right) / 2;
          std::vector<std::uint32_t> halves =
              layout.elementsMeeting({area.left, area.top, middle, area.bottom}, 12);
          const std::vector<std::uint32_t> right =
              layout.elementsMeeting({middle, area.top, area.right, area.bottom}, 12);
          halves.insert(halves.end(), right.begin(), right.end());
          std::sort(halves.begin(), halves.end());
          halves.erase(std::unique(halves.begin(), halves.end()), halves.end());
          EXPECT_EQ(layout.elementsMeeting(area, 12), halves)
              << "kind " << static_cast<int>(kind) << (textbook ? ", textbook" : "") << ", margin "
              << margin << ", inset " << inset;
        }
      }
    }
  }
}

}  // namespace
}  // namespace heapdemo::testing
