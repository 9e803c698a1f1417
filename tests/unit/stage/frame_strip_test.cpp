// The strip beside a step-through's picture: the key array with a[0] apart on the binary
// heap, the arrow of a moving key, a[0]'s fill where the frame uses it, and the Fibonacci
// heap's degree table; nothing for the other kinds.
#include "stage/frame_strip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_legend.h"

namespace heapdemo::testing {
namespace {

// Members are destroyed in reverse order, so the trace goes before the demo whose heap it was made
// from. Keep demo declared first.
struct Traced {
  HeapDemo demo;
  std::unique_ptr<OperationTrace> trace;
};

// The trace of an add of added to a heap of keys, or of a delete-min when added is none.
std::unique_ptr<Traced> traceOf(HeapKind kind, const std::vector<Key>& keys,
                                std::optional<Key> added) {
  // Held by pointer, so the demo keeps its address when the result is handed to the test.
  auto made = std::make_unique<Traced>();
  made->demo.selectKind(static_cast<std::int32_t>(kind));
  // The starting keys go in before the operation under test, so that the record fetched below is
  // that of the add or delete-min.
  made->demo.addKeys(keys);
  if (added)
    made->demo.addKey(*added);
  else
    made->demo.deleteMinKey();
  // Without a record the trace stays null, which is why the tests assert on it before using it.
  const OperationRecord* record = made->demo.lastOperation(static_cast<std::int32_t>(kind));
  if (record != nullptr)
    made->trace = std::make_unique<OperationTrace>(*made->demo.selectedHeap(), kind, *record);
  return made;
}

// The cells' values in order, parted by blanks, with "_" for an empty cell so that a gap still
// shows in the text.
std::string values(const FrameStrip& strip) {
  std::string text;
  for (const FrameStrip::Cell& cell : strip.cells)
    text += (text.empty() ? "" : " ") + (cell.value.empty() ? std::string("_") : cell.value);
  return text;
}

TEST(FrameStrip, TheBinaryHeapsArrayHasAZeroApartWhoseFillFollowsTheSentinel) {
  const auto made = traceOf(HeapKind::Binary, {5, 3, 8}, 1);
  ASSERT_NE(made->trace, nullptr);
  OperationTrace& trace = *made->trace;
  // These flags prove that the branches below were reached; without them a trace lacking such
  // steps would pass unnoticed.
  bool written = false;
  bool compared = false;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    trace.show(i);
    // An empty layout is enough here, since the checks concern the array's cells, fills and arrow,
    // not where the tree stands.
    const FrameStrip strip = frameStrip(trace, TreeLayout{});
    ASSERT_EQ(strip.name, FrameStrip::Name::Array);
    ASSERT_TRUE(strip.wordZero.has_value());
    ASSERT_FALSE(strip.cells.empty());
    EXPECT_TRUE(strip.cells[0].apart);
    EXPECT_EQ(strip.cells[0].element, 0u) << "a[0] is no element to answer with";
    EXPECT_EQ(strip.cells[0].label, "0");
    for (std::size_t c = 1; c < strip.cells.size(); ++c) {
      EXPECT_FALSE(strip.cells[c].apart);
      EXPECT_EQ(strip.cells[c].label, std::to_string(c));
      EXPECT_EQ(strip.cells[c].element, c);
    }
    const TraceFrame& f = trace.frame(i);
    // The fill of a[0] has three cases: Moved on the step that writes the sentinel, Compared when
    // a parent comparison names position 0, and none in every other frame, so a mark must not
    // linger into the next one.
    if (f.moment == TraceFrame::Moment::Step && f.step.kind == StepKind::Sentinel) {
      EXPECT_EQ(strip.cells[0].fill, markFill(Mark::Moved)) << "frame " << i;
      written = true;
    } else if (f.moment == TraceFrame::Moment::Step && f.step.kind == StepKind::CompareParent &&
               f.step.second == 0) {
      EXPECT_EQ(strip.cells[0].fill, markFill(Mark::Compared)) << "frame " << i;
      compared = true;
    } else {
      EXPECT_EQ(strip.cells[0].fill, std::nullopt) << "frame " << i;
    }
    // The arrow belongs to the Move step alone and must be gone again in the next frame that is
    // not a move.
    if (f.moment == TraceFrame::Moment::Step && f.step.kind == StepKind::Move) {
      ASSERT_TRUE(strip.arrow.has_value()) << "frame " << i;
      // With a[0] first, a cell's index is its position.
      EXPECT_EQ(strip.arrow->first, f.step.first);
      EXPECT_EQ(strip.arrow->second, f.step.second);
    } else {
      EXPECT_FALSE(strip.arrow.has_value()) << "frame " << i;
    }
  }
  // 1 climbs to the root: the sentinel is written and compared with at the top.
  EXPECT_TRUE(written);
  EXPECT_TRUE(compared);
  trace.show(trace.frameCount() - 1);
  // The heap 3 5 8 receives 1 at position 4; 5 moves down to 4, 3 moves down to 2, and 1 lands at
  // position 1. With the sentinel 1 still in a[0], the cells read 1, then 1 3 8 5.
  EXPECT_EQ(values(frameStrip(trace, TreeLayout{})), "1 1 3 8 5");
}

// A delete-min on the d-ary heap, whose strip starts at position 1 instead of at a[0].
TEST(FrameStrip, TheOtherArrayKindsHaveNoZeroAndCountTheArrowFromPositionOne) {
  const auto made = traceOf(HeapKind::Dary, {5, 3, 8, 1, 9}, std::nullopt);
  ASSERT_NE(made->trace, nullptr);
  OperationTrace& trace = *made->trace;
  bool moved = false;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    trace.show(i);
    const FrameStrip strip = frameStrip(trace, TreeLayout{});
    EXPECT_EQ(strip.name, FrameStrip::Name::Array);
    EXPECT_FALSE(strip.wordZero.has_value());
    ASSERT_FALSE(strip.cells.empty());
    EXPECT_EQ(strip.cells[0].label, "1");
    const TraceFrame& f = trace.frame(i);
    if (f.moment == TraceFrame::Moment::Step && f.step.kind == StepKind::Move) {
      ASSERT_TRUE(strip.arrow.has_value());
      // Steps name positions from 1 but the arrow names cell indices from 0, so positions 3 and 1
      // become cells 2 and 0.
      EXPECT_EQ(strip.arrow->first, f.step.first - 1);
      EXPECT_EQ(strip.arrow->second, f.step.second - 1);
      moved = true;
    }
  }
  EXPECT_TRUE(moved);
}

TEST(FrameStrip, TheFibonacciHeapShowsItsDegreeTableAndTheForestsNothing) {
  // This trace is of adding 5, not of a delete-min, and it must contain a table lookup for the
  // test to pass.
  const auto fib = traceOf(HeapKind::Fibonacci, {9, 4, 7, 1, 8, 2}, 5);
  ASSERT_NE(fib->trace, nullptr);
  OperationTrace& trace = *fib->trace;
  bool looked = false;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    trace.show(i);
    const FrameStrip strip = frameStrip(trace, TreeLayout{});
    // Frames in which the trace has no degree table must give no strip at all, and there is
    // nothing further to check in them.
    if (trace.degreeTable().empty()) {
      EXPECT_EQ(strip.name, FrameStrip::Name::None);
      continue;
    }
    EXPECT_EQ(strip.name, FrameStrip::Name::DegreeTable);
    EXPECT_EQ(strip.cells.size(), trace.degreeTable().size());
    for (const FrameStrip::Cell& cell : strip.cells) {
      EXPECT_FALSE(cell.apart);
      // Checked both ways: a cell without a value has element 0, and a cell with a value names a
      // nonzero element.
      EXPECT_EQ(cell.value.empty(), cell.element == 0) << "an empty entry names no root";
    }
    const TraceFrame& f = trace.frame(i);
    // On a lookup exactly the entry for the degree in step.a is filled; comparing the two
    // conditions also catches a fill on any other cell.
    if (f.moment == TraceFrame::Moment::Step && f.step.kind == StepKind::TableLookup) {
      for (const FrameStrip::Cell& cell : strip.cells)
        EXPECT_EQ(cell.fill.has_value(), cell.label == std::to_string(f.step.a));
      looked = true;
    }
  }
  EXPECT_TRUE(looked);
  // These kinds get no strip; one frame of a delete-min, frame 1, stands for each.
  for (const HeapKind kind : {HeapKind::Binomial, HeapKind::Pairing, HeapKind::Skew}) {
    const auto made = traceOf(kind, {9, 4, 7, 1}, std::nullopt);
    ASSERT_NE(made->trace, nullptr);
    made->trace->show(1);
    EXPECT_EQ(frameStrip(*made->trace, TreeLayout{}).name, FrameStrip::Name::None);
  }
}

}  // namespace
}  // namespace heapdemo::testing
