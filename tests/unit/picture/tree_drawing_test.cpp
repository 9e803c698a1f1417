#include "picture/tree_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "heaps/heap_kind.h"
#include "test_support/fake_heap.h"
#include "test_support/heap_test_support.h"
#include "test_support/recording_canvas.h"

namespace heapdemo::testing {
namespace {

using Line = RecordingCanvas::Line;

struct Point {
  std::int32_t x, y;
  bool operator==(const Point&) const = default;
};

std::vector<Point> centres(const RecordingCanvas& canvas) {
  std::vector<Point> out;
  for (const auto& e : canvas.ellipses) out.push_back({e.centreX(), e.centreY()});
  return out;
}

// Every ellipse is 48 x 32 around its centre, outlined blue, and has its key text centred
// on the same point.
void expectWellFormed(const RecordingCanvas& canvas) {
  EXPECT_EQ(canvas.ellipses.size(), canvas.texts.size());
  for (const auto& e : canvas.ellipses) {
    EXPECT_EQ(e.right - e.left, 48);
    EXPECT_EQ(e.bottom - e.top, 32);
    EXPECT_EQ(e.outline, kBlue);
    EXPECT_NE(canvas.textCentredOn(e.centreX(), e.centreY()), nullptr)
        << "no text at " << e.centreX() << "," << e.centreY();
  }
  for (const auto& l : canvas.lines) EXPECT_EQ(l.colour, kBlue);
  EXPECT_EQ(canvas.objectFaults(), "");
}

std::string keyAtCentre(const RecordingCanvas& canvas, std::int32_t x, std::int32_t y) {
  const auto* text = canvas.textCentredOn(x, y);
  return text ? text->text : "(none)";
}

TEST(TreeDrawing, OneElementFillsTheFirstColumnOfTheTopLevel) {
  const auto heap = heapWith(HeapKind::Binary, {7});
  RecordingCanvas canvas;
  drawHeap(*heap, HeapKind::Binary, 0, canvas);

  ASSERT_EQ(canvas.ellipses.size(), 1u);
  const auto& e = canvas.ellipses[0];
  EXPECT_EQ((std::vector<std::int32_t>{e.left, e.top, e.right, e.bottom}),
            (std::vector<std::int32_t>{36, 9, 84, 41}));
  EXPECT_EQ(e.fill, kSilver);
  ASSERT_EQ(canvas.texts.size(), 1u);
  // "7" measures 7 x 13: the halves truncate to 3 and 6.
  EXPECT_EQ(canvas.texts[0].x, 57);
  EXPECT_EQ(canvas.texts[0].y, 19);
  EXPECT_EQ(canvas.texts[0].text, "7");
  EXPECT_TRUE(canvas.lines.empty());
  EXPECT_EQ(canvas.objectFaults(), "");
}

// The whole call sequence of a root with two leaves: children before the parent, the
// parent's lines right to left, then its ellipse and text, and each step's pen restored
// and deleted before its brush.
TEST(TreeDrawing, TwoLeafRootStandsAboveItsFirstChildAndDrawsBottomUp) {
  FakeHeap heap(5);
  heap.add(1, 6);  // A
  heap.add(1, 8);  // B
  RecordingCanvas canvas;
  drawHeap(heap, HeapKind::Binary, 0, canvas);

  auto element = [](int pen, int brush, std::vector<std::string> lines, std::string ellipse,
                    std::string write, std::string key) {
    const std::string p = "pen" + std::to_string(pen) + "/blue";
    const std::string b = "brush" + std::to_string(brush) + "/silver";
    std::vector<std::string> out = {"pen " + p, "select " + p + " -> stockPen"};
    out.insert(out.end(), lines.begin(), lines.end());
    out.insert(out.end(), {"brush " + b, "select " + b + " -> stockBrush", ellipse,
                           "measure " + key, write, "select stockPen -> " + p, "delete " + p,
                           "select stockBrush -> " + b, "delete " + b});
    return out;
  };
  std::vector<std::string> expected =
      element(10, 11, {}, "ellipse (36,59) (84,91)", "write (57,69) 6", "6");
  const auto b = element(12, 13, {}, "ellipse (96,59) (144,91)", "write (117,69) 8", "8");
  const auto root =
      element(14, 15, {"move (60,41)", "line (120,59)", "move (60,41)", "line (60,59)"},
              "ellipse (36,9) (84,41)", "write (57,19) 5", "5");
  expected.insert(expected.end(), b.begin(), b.end());
  expected.insert(expected.end(), root.begin(), root.end());
  EXPECT_EQ(canvas.log, expected);
  EXPECT_EQ(canvas.objectFaults(), "");
}

TEST(TreeDrawing, BinaryHeapOfThreeShowsTheHighestPositionLeftmost) {
  const auto heap = heapWith(HeapKind::Binary, {1, 2, 3});
  RecordingCanvas canvas;
  drawHeap(*heap, HeapKind::Binary, 0, canvas);

  EXPECT_EQ(centres(canvas), (std::vector<Point>{{60, 75}, {120, 75}, {60, 25}}));
  EXPECT_EQ(keyAtCentre(canvas, 60, 75), "3");
  EXPECT_EQ(keyAtCentre(canvas, 120, 75), "2");
  EXPECT_EQ(keyAtCentre(canvas, 60, 25), "1");
  EXPECT_EQ(canvas.lines, (std::vector<Line>{{60, 41, 120, 59, kBlue}, {60, 41, 60, 59, kBlue}}));
  expectWellFormed(canvas);
}

TEST(TreeDrawing, LevelTablePushesASubtreeRightOfWhatItsLevelHolds) {
  FakeHeap heap(1);
  const NodeRef a = heap.add(1, 2);
  const NodeRef b = heap.add(1, 3);
  heap.add(a, 4);  // A1
  heap.add(a, 5);  // A2
  heap.add(b, 6);  // B1
  heap.add(b, 7);  // B2
  RecordingCanvas canvas;
  drawHeap(heap, HeapKind::Binary, 0, canvas);

  // Post-order: A1 A2 A B1 B2 B root.
  EXPECT_EQ(centres(canvas),
            (std::vector<Point>{
                {60, 125}, {120, 125}, {60, 75}, {180, 125}, {240, 125}, {180, 75}, {120, 25}}));
  EXPECT_EQ(keyAtCentre(canvas, 180, 125), "6");
  // B's lines, then the root's, each right to left.
  EXPECT_EQ(canvas.lines, (std::vector<Line>{{60, 91, 120, 109, kBlue},
                                             {60, 91, 60, 109, kBlue},
                                             {180, 91, 240, 109, kBlue},
                                             {180, 91, 180, 109, kBlue},
                                             {120, 41, 180, 59, kBlue},
                                             {120, 41, 60, 59, kBlue}}));
  expectWellFormed(canvas);
}

struct KindCase {
  HeapKind kind;
  std::vector<Key> keys;
  int extracts;
};

class EveryKind : public ::testing::TestWithParam<KindCase> {
 protected:
  std::unique_ptr<PriorityHeap> build() const {
    auto heap = makeHeap(GetParam().kind);
    for (const Key key : GetParam().keys) heap->insert(key);
    for (int i = 0; i < GetParam().extracts; ++i) heap->extractMin();
    return heap;
  }
  std::size_t remaining() const { return GetParam().keys.size() - GetParam().extracts; }
};

// The node kinds' header is walked but not shown: their forests stand at y = 75 with no
// line leading to them; the array kinds start at y = 25.
TEST_P(EveryKind, TopRowAndLinesDependOnTheKind) {
  const auto heap = build();
  RecordingCanvas canvas;
  drawHeap(*heap, GetParam().kind, 0, canvas);

  ASSERT_EQ(canvas.ellipses.size(), remaining());
  const bool node = heapKindInfo(GetParam().kind).rootIsHeader;
  std::int32_t top = canvas.ellipses[0].centreY();
  for (const auto& e : canvas.ellipses) top = std::min(top, e.centreY());
  EXPECT_EQ(top, node ? 75 : 25);
  for (const auto& l : canvas.lines) {
    EXPECT_GE(l.y0, top + 16) << "a line starts above the top row";
    EXPECT_EQ(l.y1, l.y0 + 18);
  }
  // Each element's centre is distinct: nothing is drawn over another element.
  auto points = centres(canvas);
  std::sort(points.begin(), points.end(),
            [](Point p, Point q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
  EXPECT_EQ(std::adjacent_find(points.begin(), points.end()), points.end());
  expectWellFormed(canvas);
}

// A tree of n elements has n - 1 parent-child pairs; the node kinds' roots have no line.
TEST_P(EveryKind, OneLinePerParentChildPairShown) {
  const auto heap = build();
  RecordingCanvas canvas;
  drawHeap(*heap, GetParam().kind, 0, canvas);

  std::size_t roots = 0;
  for (const auto& e : canvas.ellipses)
    roots += e.centreY() == (heapKindInfo(GetParam().kind).rootIsHeader ? 75 : 25);
  EXPECT_EQ(canvas.lines.size(), remaining() - roots);
  if (!heapKindInfo(GetParam().kind).rootIsHeader) {
    EXPECT_EQ(roots, 1u);
  }
}

// Every element whose key equals the highlighted value is white, all others silver.
TEST_P(EveryKind, HighlightGoesByKeyValue) {
  const auto heap = build();
  const Key highlighted = 5;
  RecordingCanvas canvas;
  drawHeap(*heap, GetParam().kind, highlighted, canvas);

  std::size_t whites = 0;
  std::size_t fives = 0;
  for (const auto& k : GetParam().keys) fives += k == highlighted;
  for (const auto& e : canvas.ellipses) {
    const std::string key = keyAtCentre(canvas, e.centreX(), e.centreY());
    EXPECT_EQ(e.fill, key == "5" ? kWhite : kSilver) << "key " << key;
    whites += e.fill == kWhite;
  }
  EXPECT_EQ(whites, fives);
  EXPECT_EQ(canvas.objectFaults(), "");
}

const std::vector<Key> kRepeatedFives = {5, 9, 5, 8, 5, 12, 7, 6, 10, 11, 13};
// One more key below the rest, removed again so that the node kinds show a reshaped forest.
const std::vector<Key> kFivesAboveThree = {3, 5, 9, 5, 8, 5, 12, 7, 6, 10, 11};

const KindCase kKindCases[] = {
    {HeapKind::Binary, kRepeatedFives, 0},     {HeapKind::Dary, kRepeatedFives, 0},
    {HeapKind::Binomial, kRepeatedFives, 0},   {HeapKind::Fibonacci, kRepeatedFives, 0},
    {HeapKind::Binomial, kFivesAboveThree, 1}, {HeapKind::Fibonacci, kFivesAboveThree, 1},
    {HeapKind::Dary, kFivesAboveThree, 1},
};

std::string kindCaseName(const ::testing::TestParamInfo<KindCase>& info) {
  return kindName(info.param.kind) + (info.param.extracts ? "AfterExtract" : "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, ::testing::ValuesIn(kKindCases), kindCaseName);

TEST(TreeDrawing, EmptyFibonacciHeapDrawsNothing) {
  for (const int inserts : {0, 1}) {
    auto heap = makeHeap(HeapKind::Fibonacci);
    if (inserts) {
      heap->insert(4);
      heap->extractMin();
    }
    ASSERT_NE(heap->root(), 0u) << "the header stays";
    RecordingCanvas canvas;
    drawHeap(*heap, HeapKind::Fibonacci, 4, canvas);
    EXPECT_TRUE(canvas.log.empty()) << canvas.log.front();
  }
}

TEST(TreeDrawing, AfterDeleteMinTheRemainingEqualKeysAreWhite) {
  for (const HeapKind kind : allKinds()) {
    auto heap = heapWith(kind, {2, 7, 2, 9, 2});
    const Key lastResult = heap->extractMin();
    ASSERT_EQ(lastResult, 2u);
    RecordingCanvas canvas;
    drawHeap(*heap, kind, lastResult, canvas);
    ASSERT_EQ(canvas.ellipses.size(), 4u);
    int whites = 0;
    for (const auto& e : canvas.ellipses) {
      const bool two = keyAtCentre(canvas, e.centreX(), e.centreY()) == "2";
      EXPECT_EQ(e.fill, two ? kWhite : kSilver);
      whites += two;
    }
    EXPECT_EQ(whites, 2);
  }
}

struct KeyTextCase {
  Key key;
  const char* text;
};

class KeyText : public ::testing::TestWithParam<KeyTextCase> {};

// Keys are unsigned 32-bit, and so is their text.
TEST_P(KeyText, IsTheUnsignedDecimalCentredOnTheElement) {
  FakeHeap heap(GetParam().key);
  RecordingCanvas canvas;
  drawHeap(heap, HeapKind::Binary, GetParam().key, canvas);
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].text, GetParam().text);
  EXPECT_NE(canvas.textCentredOn(60, 25), nullptr);
  ASSERT_EQ(canvas.ellipses.size(), 1u);
  EXPECT_EQ(canvas.ellipses[0].fill, kWhite);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyText,
                         ::testing::Values(KeyTextCase{0, "0"}, KeyTextCase{42, "42"},
                                           KeyTextCase{2147483647u, "2147483647"},
                                           KeyTextCase{2147483648u, "2147483648"},
                                           KeyTextCase{4294967295u, "4294967295"}));

// Deeper than the 50 levels any real heap can reach: the tree still draws whole, and the
// level table still keeps a second deep subtree right of the first.
TEST(TreeDrawing, TreesDeeperThanFiftyLevelsDrawWhole) {
  FakeHeap chain(0);
  chain.chainBelow(1, 59, 1);
  RecordingCanvas canvas;
  drawHeap(chain, HeapKind::Binary, 1, canvas);
  ASSERT_EQ(canvas.ellipses.size(), 60u);
  EXPECT_EQ(canvas.lines.size(), 59u);
  for (std::size_t i = 0; i < 60; ++i) {
    const auto depth = static_cast<std::int32_t>(59 - i);
    EXPECT_EQ(canvas.ellipses[i].centreX(), 60);
    EXPECT_EQ(canvas.ellipses[i].centreY(), 50 * depth + 25);
  }
  expectWellFormed(canvas);

  // The left subtree fans out into columns 1 and 2 at depth 52; the right one, a chain
  // down to depth 53, must stand right of that there, and so all the way up.
  FakeHeap twin(0);
  const NodeRef fork = twin.chainBelow(1, 51, 1);
  twin.add(fork, 1);
  twin.add(fork, 1);
  twin.chainBelow(twin.add(1, 2), 52, 2);
  RecordingCanvas twins;
  drawHeap(twin, HeapKind::Binary, 0, twins);
  ASSERT_EQ(twins.ellipses.size(), 1u + 53u + 53u);
  for (const auto& e : twins.ellipses) {
    if (keyAtCentre(twins, e.centreX(), e.centreY()) == "2") {
      EXPECT_EQ(e.centreX(), 180) << "at y " << e.centreY();
    }
  }
  auto points = centres(twins);
  std::sort(points.begin(), points.end(),
            [](Point p, Point q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
  EXPECT_EQ(std::adjacent_find(points.begin(), points.end()), points.end())
      << "two elements drawn on one place";
  expectWellFormed(twins);
}

// A pen or brush that cannot be created ends the pass; what was made is deleted and the
// stock objects are current again.
TEST(TreeDrawing, FailedCreationLeavesTheCanvasAsItWas) {
  const auto heap = heapWith(HeapKind::Binary, {1, 2, 3, 4, 5, 6, 7});
  for (int failAt = 1; failAt <= 14; ++failAt) {
    RecordingCanvas canvas;
    canvas.failOnCreate(failAt);
    EXPECT_THROW(drawHeap(*heap, HeapKind::Binary, 0, canvas), std::runtime_error);
    EXPECT_EQ(canvas.objectFaults(), "") << "failing at creation " << failAt;
  }
}

}  // namespace
}  // namespace heapdemo::testing
