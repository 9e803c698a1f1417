// One change applied to a heap, the replay behind undo, the steps made again, the comparison
// and the comparison of a script: its answers, the steps it reports to the watch it is given
// and to no one else, and the changes a kind does not offer, which do nothing.
#include "demo/heap_change.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "demo/random_keys.h"
#include "demo/step_tally.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

using K = HeapChange::Kind;

// Keeps every step of the heap it watches, in order.
class FullRecord : public HeapObserver {
 public:
  void step(const HeapStep& step) override { steps.push_back(step); }
  std::vector<HeapStep> steps;
};

HeapChange list(std::vector<Key> keys) {
  HeapChange change = HeapChange::of(K::AddList);
  change.keys = std::move(keys);
  return change;
}

HeapChange fill(std::uint32_t count, Key largest, std::uint32_t seed) {
  HeapChange change = HeapChange::of(K::Fill, 0, largest);
  change.count = count;
  change.seed = seed;
  return change;
}

HeapChange selected(K kind, Key key, std::uint32_t nth, std::uint32_t delta = 0) {
  HeapChange change = HeapChange::of(kind, key, delta);
  change.count = nth;
  return change;
}

class HeapChangeApply : public ::testing::TestWithParam<HeapKind> {};

// Random adds, lists, fills, find-mins and delete-mins against a sorted multiset; every
// change reports its steps to the observer and the tally it is given, alike, while the
// heap's own tally hears nothing and is its own again afterwards; the heap stays sound.
TEST_P(HeapChangeApply, AnswersAsAMultisetAndServesTheWatchAlone) {
  const HeapKind kind = GetParam();
  std::unique_ptr<PriorityHeap> heap = heapKindInfo(kind).make();
  WorkCounts own;
  heap->setTally(&own);
  std::multiset<Key> model;
  std::mt19937 rng(20261225u);
  for (int i = 0; i < 400; ++i) {
    const unsigned choice = rng() % 10;
    HeapChange change = HeapChange::of(K::DeleteMin);
    if (choice < 3) {
      change = HeapChange::of(K::Add, rng() % 40);
      model.insert(change.value);
    } else if (choice == 3) {
      change = list({static_cast<Key>(rng() % 40), static_cast<Key>(rng() % 40)});
      model.insert(change.keys.begin(), change.keys.end());
    } else if (choice == 4) {
      change = fill(rng() % 6 + 1, 50, rng());
      RandomKeys random(change.seed, change.delta);
      for (std::uint32_t k = 0; k < change.count; ++k) model.insert(random.next());
    } else if (choice < 7) {
      change = HeapChange::of(K::FindMin);
    }
    FullRecord record;
    WorkCounts tally;
    const std::optional<Key> answer = change.apply(*heap, kind, {&record, &tally});
    if (change.kind == K::FindMin || change.kind == K::DeleteMin) {
      ASSERT_TRUE(answer.has_value()) << "change " << i;
      EXPECT_EQ(*answer, model.empty() ? 0 : *model.begin()) << "change " << i;
      if (change.kind == K::DeleteMin && !model.empty()) model.erase(model.begin());
    } else {
      EXPECT_FALSE(answer.has_value()) << "change " << i;
    }
    StepTally counted;
    for (const HeapStep& step : record.steps) counted.step(step);
    ASSERT_EQ(tally, counted.counts()) << "change " << i;
    ASSERT_EQ(heap->observer(), nullptr);
    ASSERT_EQ(heap->tally(), &own);
    ASSERT_EQ(HeapChecker::check(*heap), "") << "change " << i;
  }
  EXPECT_EQ(own, WorkCounts{});
}

// The changes a kind does not offer, an element it does not hold and a clear change
// nothing and report no step.
TEST_P(HeapChangeApply, WhatTheHeapCannotDoChangesNothing) {
  const HeapKind kind = GetParam();
  std::unique_ptr<PriorityHeap> heap = heapKindInfo(kind).make();
  list({7, 3, 9, 3}).apply(*heap, kind);
  std::vector<HeapChange> idle = {HeapChange::of(K::Clear), selected(K::DeleteSelected, 4, 1),
                                  selected(K::DecreaseSelected, 3, 3, 1)};
  if (heap->byPosition() == nullptr) {
    idle.push_back(HeapChange::of(K::Increase, 1, 5));
    idle.push_back(HeapChange::of(K::Decrease, 1, 5));
  }
  if (heap->byNode() == nullptr) {
    idle.push_back(selected(K::DeleteSelected, 3, 1));
    idle.push_back(selected(K::DecreaseSelected, 9, 1, 2));
  }
  const std::string before = heapText(*heap, kind);
  for (const HeapChange& change : idle) {
    FullRecord record;
    EXPECT_FALSE(change.apply(*heap, kind, {&record}).has_value());
    EXPECT_TRUE(record.steps.empty()) << static_cast<int>(change.kind);
    EXPECT_EQ(heapText(*heap, kind), before) << static_cast<int>(change.kind);
  }
}

// A selected element is the nth of its key in the heap's text order, as a saved script
// names it: removing the second 3 leaves one 3, decreasing the 9 makes it the new least.
TEST_P(HeapChangeApply, SelectedElementsAreFoundByKeyAndOrdinal) {
  const HeapKind kind = GetParam();
  std::unique_ptr<PriorityHeap> heap = heapKindInfo(kind).make();
  if (heap->byNode() == nullptr) GTEST_SKIP() << "no changes by node";
  list({7, 3, 9, 3}).apply(*heap, kind);
  FullRecord record;
  selected(K::DeleteSelected, 3, 2).apply(*heap, kind, {&record});
  EXPECT_FALSE(record.steps.empty());
  EXPECT_NE(elementWithKey(*heap, kind, 3, 1), 0u);
  EXPECT_EQ(elementWithKey(*heap, kind, 3, 2), 0u);
  selected(K::DecreaseSelected, 9, 1, 8).apply(*heap, kind);
  EXPECT_EQ(heap->findMin(), 1u);
  EXPECT_EQ(HeapChecker::check(*heap), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeapChangeApply, ::testing::ValuesIn(allKinds()),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace heapdemo::testing
