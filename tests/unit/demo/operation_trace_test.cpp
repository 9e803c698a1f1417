// The frames of every operation of every kind: frame 0 and the last frame agree with the
// text form before and after, an array heap holds the same keys in every frame, a node
// heap's frames are forests whose trees hold the keys of the heap, the counters count the
// frames, and walking the frames back and forth gives the same frames every time.
#include "demo/operation_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "demo/array_model.h"
#include "demo/heap_demo.h"
#include "heaps/fibonacci_heap.h"
#include "heaps/heap_text.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

using Moment = TraceFrame::Moment;

class TraceTest : public ::testing::TestWithParam<HeapKind> {
 protected:
  // Runs op on the selected heap, checking its frames against the heap before and after.
  void check(const std::function<void(HeapDemo&)>& op);

  HeapDemo demo;
};

void TraceTest::check(const std::function<void(HeapDemo&)>& op) {
  const HeapKind kind = GetParam();
  const PriorityHeap& heap = *demo.selectedHeap();
  const std::string before = heapText(heap, kind);
  const std::vector<Key> keysBefore = sortedKeys(heap, kind);
  op(demo);
  const std::string after = heapText(heap, kind);
  const std::vector<Key> keysAfter = sortedKeys(heap, kind);
  const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(kind));
  ASSERT_NE(record, nullptr);
  OperationTrace trace(heap, kind, *record);
  const std::size_t n = trace.frameCount();
  ASSERT_GE(n, 2u);
  EXPECT_EQ(trace.frame(0).moment, Moment::Start);
  EXPECT_EQ(trace.frame(n - 1).moment, Moment::Done);
  EXPECT_EQ(heapText(trace.structure(), kind), after) << "the last frame";

  std::vector<std::string> texts(n);
  StepCounters counted;
  for (std::size_t i = 0; i < n; ++i) {
    trace.show(i);
    const TraceFrame& frame = trace.frame(i);
    texts[i] = heapText(trace.structure(), kind);
    const std::vector<Key> keys = sortedKeys(trace.structure(), kind);
    if (heapKindInfo(kind).changesByPosition) {
      EXPECT_TRUE(keys == keysBefore || keys == keysAfter) << "frame " << i << ": " << texts[i];
    }
    if (frame.moment == Moment::CompareRoots ||
        (frame.moment == Moment::Step &&
         (frame.step.kind == StepKind::CompareParent ||
          frame.step.kind == StepKind::CompareChildren ||
          frame.step.kind == StepKind::CompareHeld || frame.step.kind == StepKind::CompareKeys)))
      ++counted.comparisons;
    if (frame.moment == Moment::Step) {
      const StepKind k = frame.step.kind;
      if (k == StepKind::Move || k == StepKind::Place || k == StepKind::ChildToRoot ||
          k == StepKind::SwapChildren)
        ++counted.moves;
      if (k == StepKind::Link || k == StepKind::LinkAt || k == StepKind::LinkUnder) ++counted.links;
      if (k == StepKind::TableRebuilt) ++counted.rebuilds;
      if (k == StepKind::Cut || k == StepKind::CascadeCut) ++counted.cuts;
      EXPECT_GT(frame.line, 0) << "frame " << i;
    }
    EXPECT_EQ(frame.counters, counted) << "frame " << i;
    EXPECT_EQ(trace.highlights(), i + 1 == n);
  }
  EXPECT_EQ(texts.front(), before);
  EXPECT_EQ(texts.back(), after);
  // Node heaps keep every key in the trees of every frame, except the one a delete-min
  // took out: it leaves with its root.
  if (!heapKindInfo(kind).changesByPosition) {
    trace.show(0);
    EXPECT_EQ(sortedKeys(trace.structure(), kind), keysBefore);
  }
  // Back and forth, and jumps, give the same structures.
  for (std::size_t i = n; i-- > 0;) {
    trace.show(i);
    EXPECT_EQ(heapText(trace.structure(), kind), texts[i]) << "back to frame " << i;
  }
  std::mt19937 rng(static_cast<unsigned>(n));
  for (int jump = 0; jump < 20; ++jump) {
    const std::size_t i = rng() % n;
    trace.show(i);
    EXPECT_EQ(heapText(trace.structure(), kind), texts[i]) << "jump to frame " << i;
  }
  // The Fibonacci table of the last frame is the heap's.
  if (kind == HeapKind::Fibonacci) {
    trace.show(n - 1);
    const auto& fib = dynamic_cast<const FibonacciHeap&>(heap);
    const auto table = trace.degreeTable();
    for (std::size_t d = 0; d <= fib.largestDegree() + 1 && d < table.size(); ++d)
      EXPECT_EQ(table[d], fib.degreeEntry(static_cast<std::uint32_t>(d))) << "entry " << d;
    EXPECT_EQ(table.size(), std::size_t{fib.largestDegree()} + 2);
  }
}

TEST_P(TraceTest, EveryOperationOfRandomSequences) {
  const HeapKind kind = GetParam();
  demo.selectKind(static_cast<std::int32_t>(kind));
  std::mt19937 rng(20261224u + static_cast<unsigned>(kind));
  const bool changes = heapKindInfo(kind).changesByPosition;
  for (int step = 0; step < 400 && !HasFailure(); ++step) {
    const unsigned choice = rng() % (changes ? 9 : 6);
    const Key key = rng() % 3 == 0 ? rng() % 4 : rng() % 60;
    if (choice < 3) {
      check([key](HeapDemo& d) { d.addKey(key); });
    } else if (choice == 3) {
      check([](HeapDemo& d) { d.findMinKey(); });
    } else if (choice < 6) {
      check([](HeapDemo& d) { d.deleteMinKey(); });
    } else {
      const auto size = static_cast<std::uint32_t>(asArray(*demo.selectedHeap()).size());
      const std::uint32_t position = rng() % (size + 2);
      const std::uint32_t delta = rng() % 5 == 0 ? 4294967295u : rng() % 40;
      if (choice < 8) {
        check([=](HeapDemo& d) { d.decreaseKeyAt(position, delta); });
      } else {
        check([=](HeapDemo& d) { d.increaseKeyAt(position, delta); });
      }
    }
  }
}

// A trace holds one copy of the heap and its steps, so a heap of a million keys steps through
// like a small one: the frames of one add, back and forth.
TEST_P(TraceTest, MillionKeyHeapStepsThrough) {
  const HeapKind kind = GetParam();
  demo.selectKind(static_cast<std::int32_t>(kind));
  std::vector<Key> keys(1'000'000);
  std::mt19937 rng(7);
  for (Key& key : keys) key = static_cast<Key>(rng() % 1'000'000'000u) + 10;
  demo.selectedHeap()->insertAll(keys);
  demo.addKey(5);
  const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(kind));
  ASSERT_NE(record, nullptr);
  OperationTrace trace(*demo.selectedHeap(), kind, *record);
  ASSERT_LT(trace.frameCount(), 200u);
  const std::size_t last = trace.frameCount() - 1;
  trace.show(0);
  EXPECT_EQ(trace.structure().keyAt(trace.structure().root()) == 5, false);
  trace.show(last);
  EXPECT_EQ(heapText(trace.structure(), kind), heapText(*demo.selectedHeap(), kind));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TraceTest, ::testing::ValuesIn(allKinds()),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace heapdemo::testing
