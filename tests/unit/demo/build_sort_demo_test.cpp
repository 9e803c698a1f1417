// The controller's bottom-up build and heap sort: one history change each, undone and
// redone by replay; refused on the kinds without a key array; random mixes against a
// multiset; the step-through's frames of both, the sorted part kept apart from the heap part;
// and the comparison of the kinds, which runs a build as a clear and inserts elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "demo/array_model.h"
#include "demo/heap_demo.h"
#include "demo/kind_comparison.h"
#include "demo/operation_trace.h"
#include "heaps/array_heap.h"
#include "heaps/heap_text.h"
#include "test_support/heap_checker.h"
#include "test_support/heap_test_support.h"
#include "test_support/modelled_demo.h"

namespace heapdemo::testing {
namespace {

std::vector<Key> arrayOf(const PriorityHeap& heap) {
  const PositionChangingHeap& array = *heap.byPosition();
  std::vector<Key> keys;
  for (std::uint32_t p = 1; p <= array.size(); ++p) keys.push_back(array.keyAtPosition(p));
  return keys;
}

class ArrayBuildSortTest : public ::testing::TestWithParam<HeapKind> {
 protected:
  ArrayBuildSortTest() { demo.selectKind(static_cast<std::int32_t>(GetParam())); }
  std::vector<Key> array() const { return arrayOf(*demo.selectedHeap()); }
  std::int32_t index() const { return static_cast<std::int32_t>(GetParam()); }

  HeapDemo demo;
};

INSTANTIATE_TEST_SUITE_P(Kinds, ArrayBuildSortTest,
                         ::testing::Values(HeapKind::Binary, HeapKind::Dary),
                         [](const auto& info) { return kindName(info.param); });

TEST_P(ArrayBuildSortTest, BuildAndSortAreOneUndoEachAndReplayAlike) {
  ASSERT_EQ(demo.addKeys({40, 10, 30}), Outcome::KeysAdded);
  const std::vector<Key> before = array();
  ASSERT_EQ(demo.buildFrom({9, 4, 7, 1, 8, 2, 2, 6}), Outcome::HeapBuilt);
  EXPECT_EQ(demo.lastDetail().count, 8u);
  EXPECT_EQ(demo.lastResult(), 1u);
  const std::vector<Key> built = array();
  std::vector<Key> keys = built;
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<Key>{1, 2, 2, 4, 6, 7, 8, 9}));  // the old keys are gone
  ASSERT_EQ(demo.sortHeap(), Outcome::HeapSorted);
  EXPECT_EQ(demo.lastDetail().count, 8u);
  const std::vector<Key> sorted = array();
  EXPECT_EQ(sorted, keys);
  const OperationRecord* last = demo.lastOperation(index());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->operation, Operation::Sort);
  EXPECT_EQ(last->outcome, Outcome::HeapSorted);
  const std::vector<HeapStep> sortSteps(last->steps.begin(), last->steps.end());

  ASSERT_EQ(demo.undo(), Outcome::Undone);
  EXPECT_EQ(array(), built);
  ASSERT_EQ(demo.undo(), Outcome::Undone);
  EXPECT_EQ(array(), before);
  ASSERT_EQ(demo.redo(), Outcome::Redone);
  EXPECT_EQ(array(), built);
  ASSERT_EQ(demo.redo(), Outcome::Redone);
  EXPECT_EQ(array(), sorted);
  EXPECT_EQ(HeapChecker::check(*demo.selectedHeap()), "");

  // Each is a single operation whose replay reports the very steps the live run reported.
  const auto standing = demo.history(index()).standing();
  ASSERT_EQ(standing.size(), 3u);
  EXPECT_EQ(standing[1].kind, HeapChange::Kind::Build);
  EXPECT_EQ(standing[2].kind, HeapChange::Kind::Sort);
  for (const std::size_t i : {std::size_t{1}, std::size_t{2}}) {
    ASSERT_TRUE(HeapDemo::isSingleOperation(standing[i]));
    const auto replayed = demo.replayOperation(index(), i);
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(arrayOf(*replayed->heap), i == 1 ? built : sorted);
    EXPECT_FALSE(replayed->record.steps.empty());
  }
  // The live sort's steps, kept before the undos, which rebuild the heap without a record.
  const std::vector<HeapStep>& live = sortSteps;
  const auto again = demo.replayOperation(index(), 2);
  ASSERT_EQ(again->record.steps.size(), live.size());
  for (std::size_t s = 0; s < live.size(); ++s) {
    EXPECT_EQ(again->record.steps[s].kind, live[s].kind);
    EXPECT_EQ(again->record.steps[s].first, live[s].first);
    EXPECT_EQ(again->record.steps[s].firstKey, live[s].firstKey);
  }
}

TEST_P(ArrayBuildSortTest, EmptyListsAndEmptyHeapsChangeNothing) {
  ASSERT_EQ(demo.addKeys({5, 6}), Outcome::KeysAdded);
  EXPECT_EQ(demo.buildFrom({}), Outcome::KeysAdded);
  EXPECT_EQ(demo.lastDetail().count, 0u);
  EXPECT_EQ(array(), (std::vector<Key>{5, 6}));
  EXPECT_EQ(demo.history(index()).standing().size(), 1u);
  ASSERT_EQ(demo.clear(), Outcome::HeapCleared);
  EXPECT_EQ(demo.sortHeap(), Outcome::HeapEmpty);
  EXPECT_EQ(demo.history(index()).standing().size(), 2u);
}

// The frames of a build start from the empty array and end with the heap; those of a sort
// keep the sorted part, descending and no greater than any key of the heap part, apart.
TEST_P(ArrayBuildSortTest, FramesShowTheHeapPartAndTheSortedPartApart) {
  const std::vector<Key> list = {15, 3, 12, 3, 9, 1, 14, 7, 7, 2, 11, 5, 13, 4, 6};
  ASSERT_EQ(demo.buildFrom(list), Outcome::HeapBuilt);
  {
    OperationTrace trace(*demo.selectedHeap(), GetParam(), *demo.lastOperation(index()));
    trace.show(0);
    EXPECT_EQ(trace.array()->count(), 0u);
    trace.show(1);
    ASSERT_EQ(trace.array()->count(), list.size());
    for (std::uint32_t p = 1; p <= list.size(); ++p)
      EXPECT_EQ(trace.array()->keyAt(p), list[p - 1]);
    trace.show(trace.frameCount() - 1);
    for (std::uint32_t p = 1; p <= list.size(); ++p)
      EXPECT_EQ(trace.array()->keyAt(p), array()[p - 1]);
  }
  const std::vector<Key> heapBefore = array();
  ASSERT_EQ(demo.sortHeap(), Outcome::HeapSorted);
  OperationTrace trace(*demo.selectedHeap(), GetParam(), *demo.lastOperation(index()));
  const std::uint32_t d = GetParam() == HeapKind::Binary ? 2 : 3;
  bool sawSorted = false;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    trace.show(i);
    const ArrayModel& a = *trace.array();
    ASSERT_EQ(a.count() + a.sorted(), list.size()) << "frame " << i;
    sawSorted = sawSorted || a.sorted() > 0;
    Key leastOfHeap = 0xFFFFFFFFu;
    // The held key belongs to the heap part too.
    for (std::uint32_t p = 1; p <= a.count(); ++p) leastOfHeap = std::min(leastOfHeap, a.keyAt(p));
    for (std::uint32_t p = a.count() + 1; p <= a.count() + a.sorted(); ++p) {
      EXPECT_LE(a.keyAt(p), leastOfHeap) << "frame " << i << " position " << p;
      if (p > a.count() + 1) {
        EXPECT_LE(a.keyAt(p), a.keyAt(p - 1)) << "frame " << i;
      }
    }
    if (a.hole() == 0) {  // between sifts the heap part is a heap
      for (std::uint32_t p = 2; p <= a.count(); ++p)
        EXPECT_LE(a.keyAt((p - 2) / d + 1), a.keyAt(p)) << "frame " << i;
    }
    if (i == 0) {
      for (std::uint32_t p = 1; p <= a.count(); ++p) EXPECT_EQ(a.keyAt(p), heapBefore[p - 1]);
    }
  }
  EXPECT_TRUE(sawSorted);
  trace.show(trace.frameCount() - 1);
  EXPECT_EQ(trace.array()->sorted(), 0u);
}

TEST(BuildSortRefused, OtherKindsRefuseAndKeepTheirHeap) {
  for (const HeapKindInfo& info : heapKinds()) {
    if (info.changesByPosition) continue;
    HeapDemo demo;
    demo.selectKind(info.index());
    ASSERT_EQ(demo.addKeys({3, 1, 2}), Outcome::KeysAdded);
    const std::string before = heapText(*demo.selectedHeap(), info.kind);
    EXPECT_FALSE(HeapDemo::offers(info.index()).build);
    EXPECT_FALSE(HeapDemo::offers(info.index()).sort);
    EXPECT_EQ(demo.buildFrom({9, 8}), Outcome::KeyNotFound) << kindName(info.kind);
    EXPECT_EQ(demo.sortHeap(), Outcome::KeyNotFound) << kindName(info.kind);
    EXPECT_EQ(heapText(*demo.selectedHeap(), info.kind), before);
    EXPECT_EQ(demo.history(info.index()).standing().size(), 1u);
  }
}

// Builds and sorts among the other operations on every tab, the model checked after each.
TEST(BuildSortRandom, MixesAgreeWithAMultisetOnEveryTab) {
  std::mt19937 rng(2024);
  ModelledDemo run;
  for (int step = 0; step < 6000; ++step) {
    std::string fault;
    const unsigned choice = rng() % 40;
    if (choice == 0) {
      fault = run.select(static_cast<std::int32_t>(rng() % heapKinds().size()));
    } else if (choice < 3) {
      std::vector<Key> keys(rng() % 30);
      for (Key& key : keys) key = tinyKey(rng);
      fault = run.build(keys);
    } else if (choice < 5) {
      fault = run.sort();
    } else {
      fault = run.randomStep(rng, smallKey);
    }
    if (fault.empty()) fault = run.checkSelected();
    ASSERT_EQ(fault, "") << "step " << step;
  }
}

TEST(BuildSortComparison, EveryKindGivesTheSameAnswersAfterABuild) {
  std::vector<HeapChange> operations;
  HeapChange adds = HeapChange::of(HeapChange::Kind::AddList);
  adds.keys = {50, 40, 60};
  operations.push_back(adds);
  HeapChange build = HeapChange::of(HeapChange::Kind::Build);
  build.keys = {7, 3, 9, 3, 1};
  operations.push_back(build);
  for (int i = 0; i < 6; ++i) operations.push_back(HeapChange::of(HeapChange::Kind::DeleteMin));
  // The compared operations of a history keep its builds.
  EXPECT_EQ(comparedOperations(operations).size(), operations.size());
  KindComparison comparison(operations);
  comparison.run(false);
  EXPECT_FALSE(comparison.disagreement().has_value());
  for (const KindResult& result : comparison.results())
    EXPECT_EQ(result.answers, (std::vector<Key>{1, 3, 3, 7, 9, 0})) << kindName(result.kind);
}

}  // namespace
}  // namespace heapdemo::testing
