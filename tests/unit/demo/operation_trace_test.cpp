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
  WorkCounts counted;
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

// The kinds beyond the course's picture each frame from a copy of the heap while it is small
// and from the heap after the operation once it is larger; their sentences and lines must
// not depend on which. A trace built from a record whose copies are dropped must name the
// same keys and lines as the one with copies, and those keys must be the ones the copies
// hold for the nodes each step names.
class UncopiedTraceTest : public ::testing::TestWithParam<HeapKind> {
 protected:
  void checkLatest();
  HeapDemo demo;
};

void UncopiedTraceTest::checkLatest() {
  const HeapKind kind = GetParam();
  const PriorityHeap& heap = *demo.selectedHeap();
  const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(kind));
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->snapshots.size(), record->steps.size() + 1) << "a small heap is copied";
  OperationRecord uncopied = *record;
  uncopied.snapshots.clear();
  OperationTrace copied(heap, kind, *record);
  OperationTrace bare(heap, kind, uncopied);
  ASSERT_EQ(bare.frameCount(), copied.frameCount());
  for (std::size_t i = 0; i < copied.frameCount(); ++i) {
    const TraceFrame& a = copied.frame(i);
    const TraceFrame& b = bare.frame(i);
    EXPECT_EQ(b.firstKey, a.firstKey) << "frame " << i;
    EXPECT_EQ(b.secondKey, a.secondKey) << "frame " << i;
    EXPECT_EQ(b.line, a.line) << "frame " << i;
    EXPECT_EQ(b.counters, a.counters) << "frame " << i;
    if (a.moment != Moment::Step) continue;
    // The copies around the step: a node that stays is read after it, one that leaves before.
    const WalkSnapshot& before = record->snapshots[i - 1];
    const WalkSnapshot& after = record->snapshots[i];
    const auto held = [&](NodeRef x) { return after.holds(x) ? after.keyAt(x) : before.keyAt(x); };
    const HeapStep& s = a.step;
    if (s.kind == StepKind::NodeDecreased) continue;  // it names the key before and after
    if (s.first != 0 && (before.holds(s.first) || after.holds(s.first))) {
      EXPECT_EQ(a.firstKey, held(s.first)) << "frame " << i << " names its first node's key";
    }
    if (s.second != 0 && (before.holds(s.second) || after.holds(s.second))) {
      EXPECT_EQ(a.secondKey, held(s.second)) << "frame " << i << " names its second node's key";
    }
  }
}

TEST_P(UncopiedTraceTest, NamesTheSameKeysAndLinesAsTheCopiedOne) {
  const HeapKind kind = GetParam();
  demo.selectKind(static_cast<std::int32_t>(kind));
  const bool selects = heapKindInfo(kind).changesBySelection;
  std::mt19937 rng(20261225u + static_cast<unsigned>(kind));
  for (int step = 0; step < 500 && !HasFailure(); ++step) {
    const unsigned choice = rng() % (selects ? 8 : 5);
    const std::vector<Key> keys = sortedKeys(*demo.selectedHeap(), kind);
    if (choice < 3 || keys.empty()) {
      demo.addKey(rng() % 3 == 0 ? rng() % 4 : rng() % 60 + 1);
    } else if (choice == 3) {
      demo.findMinKey();
    } else if (choice == 4) {
      demo.deleteMinKey();
    } else {
      // A key of the heap, the first of its equals in the order of the text form.
      demo.selectKey(keys[rng() % keys.size()], 1);
      if (choice == 7) {
        demo.deleteSelected();
      } else {
        demo.decreaseSelected(rng() % 4 == 0 ? 0 : rng() % 30);
      }
    }
    checkLatest();
  }
}

INSTANTIATE_TEST_SUITE_P(FurtherKinds, UncopiedTraceTest,
                         ::testing::Values(HeapKind::LazyFibonacci, HeapKind::Pairing,
                                           HeapKind::Skew, HeapKind::Leftist),
                         [](const auto& info) { return kindName(info.param); });

// Heaps beyond the copy limit, as a teacher fills them: every frame is built from the steps
// alone and names the keys that the operation involved.
struct LargeCase {
  std::string name;
  HeapKind kind;
  std::uint32_t count;
  Key largest;
  std::uint32_t seed;
};

void PrintTo(const LargeCase& c, std::ostream* os) {
  *os << c.name;
}

class LargeTraceTest : public ::testing::TestWithParam<LargeCase> {
 protected:
  void SetUp() override {
    const LargeCase& c = GetParam();
    demo.selectKind(static_cast<std::int32_t>(c.kind));
    ASSERT_EQ(demo.fill(c.count, c.largest, c.seed), Outcome::KeysFilled);
  }
  OperationTrace trace() const {
    const auto kind = static_cast<std::int32_t>(GetParam().kind);
    return OperationTrace(*demo.selectedHeap(), GetParam().kind, *demo.lastOperation(kind));
  }
  // Every key a step frame names is a key of the heap before or after, and every step
  // runs a line.
  void expectNamedKeysExist(const OperationTrace& t, const std::vector<Key>& before) const {
    const std::vector<Key> after = sortedKeys(*demo.selectedHeap(), GetParam().kind);
    const auto exists = [&](Key k) {
      return std::binary_search(before.begin(), before.end(), k) ||
             std::binary_search(after.begin(), after.end(), k);
    };
    for (std::size_t i = 0; i < t.frameCount(); ++i) {
      const TraceFrame& f = t.frame(i);
      if (f.moment != Moment::Step) continue;
      EXPECT_GT(f.line, 0) << "frame " << i;
      if (f.step.kind == StepKind::NodeDecreased || f.step.kind == StepKind::PairingPass) continue;
      if (f.step.first != 0) {
        EXPECT_TRUE(exists(f.firstKey)) << "frame " << i << ": " << f.firstKey;
      }
      if (f.step.second != 0) {
        EXPECT_TRUE(exists(f.secondKey)) << "frame " << i << ": " << f.secondKey;
      }
    }
  }
  HeapDemo demo;
};

TEST_P(LargeTraceTest, DeleteMinNamesTheKeysItMoves) {
  const HeapKind kind = GetParam().kind;
  const std::vector<Key> before = sortedKeys(*demo.selectedHeap(), kind);
  const Key least = before.front();
  demo.deleteMinKey();
  const OperationTrace t = trace();
  ASSERT_GT(t.frameCount(), 3u);
  expectNamedKeysExist(t, before);
  // The root that leaves is named with its key, and the lazy Fibonacci heap's last step
  // names the minimum that find-min then shows.
  bool leaves = false;
  for (std::size_t i = 0; i < t.frameCount(); ++i)
    if (t.frame(i).step.kind == StepKind::RemoveRoot && t.frame(i).moment == Moment::Step)
      leaves = t.frame(i).firstKey == least;
  EXPECT_TRUE(leaves);
  if (kind == HeapKind::LazyFibonacci) {
    const TraceFrame& last = t.frame(t.frameCount() - 2);
    ASSERT_EQ(last.step.kind, StepKind::NewMinimum);
    EXPECT_EQ(last.firstKey, demo.selectedHeap()->findMin());
  }
}

class LargeSelectionTraceTest : public LargeTraceTest {};

TEST_P(LargeSelectionTraceTest, DecreaseAndDeleteOfASelectedKeyNameTheirKeys) {
  const HeapKind kind = GetParam().kind;
  // Consolidate first, so that the lazy Fibonacci heap has trees to cut from.
  demo.deleteMinKey();
  std::vector<Key> before = sortedKeys(*demo.selectedHeap(), kind);
  ASSERT_EQ(demo.selectKey(before[before.size() / 2], 1), Outcome::KeySelected);
  demo.decreaseSelected(1);
  expectNamedKeysExist(trace(), before);
  before = sortedKeys(*demo.selectedHeap(), kind);
  ASSERT_EQ(demo.selectKey(before[before.size() / 3], 1), Outcome::KeySelected);
  demo.deleteSelected();
  expectNamedKeysExist(trace(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LargeTraceTest,
    ::testing::Values(
        LargeCase{"LazyFibonacciAtTheLimit", HeapKind::LazyFibonacci, 1000, 4294967295u, 7},
        LargeCase{"LazyFibonacciBeyond", HeapKind::LazyFibonacci, 1001, 4294967295u, 7},
        LargeCase{"LazyFibonacciFarBeyond", HeapKind::LazyFibonacci, 30000, 4294967295u, 7},
        LargeCase{"LazyFibonacciFewKeys", HeapKind::LazyFibonacci, 1001, 9, 100},
        LargeCase{"PairingBeyond", HeapKind::Pairing, 1001, 4294967295u, 1},
        LargeCase{"PairingFarBeyond", HeapKind::Pairing, 30000, 4294967295u, 1},
        LargeCase{"SkewBeyond", HeapKind::Skew, 1001, 4294967295u, 7},
        LargeCase{"SkewFarBeyond", HeapKind::Skew, 30000, 4294967295u, 7},
        LargeCase{"LeftistAtTheLimit", HeapKind::Leftist, 1000, 4294967295u, 7},
        LargeCase{"LeftistBeyond", HeapKind::Leftist, 1001, 4294967295u, 7},
        LargeCase{"LeftistFarBeyond", HeapKind::Leftist, 30000, 4294967295u, 7}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Sizes, LargeSelectionTraceTest,
    ::testing::Values(
        LargeCase{"LazyFibonacciAtTheLimit", HeapKind::LazyFibonacci, 1000, 4294967295u, 7},
        LargeCase{"LazyFibonacciBeyond", HeapKind::LazyFibonacci, 1001, 4294967295u, 7},
        LargeCase{"LazyFibonacciFarBeyond", HeapKind::LazyFibonacci, 30000, 4294967295u, 7},
        LargeCase{"LazyFibonacciFewKeys", HeapKind::LazyFibonacci, 1001, 9, 100},
        LargeCase{"PairingAtTheLimit", HeapKind::Pairing, 1000, 4294967295u, 1},
        LargeCase{"PairingBeyond", HeapKind::Pairing, 1001, 4294967295u, 1},
        LargeCase{"PairingFarBeyond", HeapKind::Pairing, 30000, 4294967295u, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace heapdemo::testing
