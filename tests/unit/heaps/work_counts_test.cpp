// The one rule for counting work, and the tally a heap keeps as it runs: the tally counts
// exactly what the reported steps count by the rule, on every kind and every operation,
// and counting changes no answer.
#include "heaps/work_counts.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "heaps/array_heap.h"
#include "heaps/heap_kind.h"
#include "heaps/node_changing_heap.h"

namespace heapdemo {
namespace {

// The steps whose counting has been disputed, and the scan, whose one step stands for
// several comparisons.
TEST(WorkCounts, TheRuleCountsTheDisputedSteps) {
  struct Case {
    HeapStep step;
    WorkCounts expected;
  };
  const Case cases[] = {
      // The held key written into the hole is a move, as the steps window shows it.
      {HeapStep{StepKind::Place, 2, 0, 3}, {.moves = 1}},
      {HeapStep{StepKind::Move, 1, 2, 5}, {.moves = 1}},
      {HeapStep{StepKind::ChildToRoot, 7}, {.moves = 1}},
      {HeapStep{StepKind::SwapChildren, 7}, {.moves = 1}},
      {HeapStep{StepKind::TableRebuilt, 0, 0, 0, 0, -1}, {.rebuilds = 1}},
      {HeapStep{StepKind::LinkAt, 1, 2}, {.links = 1}},
      {HeapStep{StepKind::LinkUnder, 1, 2}, {.links = 1}},
      {HeapStep{StepKind::CascadeCut, 1, 2}, {.cuts = 1}},
      {HeapStep{StepKind::CompareKeys, 1, 2}, {.comparisons = 1}},
      // A scan compares every root after the first.
      {HeapStep{StepKind::LeastRoot, 1, 0, 4, 0, 0, 5}, {.comparisons = 4}},
      {HeapStep{StepKind::LeastRoot, 1, 0, 4, 0, 0, 1}, {}},
      {HeapStep{StepKind::LeastRoot, 1, 0, 4, 0, 0, 0}, {}},
      // Looking into the table, holding a key, cutting a root out of the ring: no work.
      {HeapStep{StepKind::TableLookup, 0, 0, 0, 0, 1, -1}, {}},
      {HeapStep{StepKind::Enter, 4, 0, 9}, {}},
      {HeapStep{StepKind::CutRoot, 1}, {}},
      {HeapStep{StepKind::Take, 1}, {}},
  };
  for (const Case& c : cases) {
    WorkCounts counts;
    addWork(counts, c.step);
    EXPECT_EQ(counts, c.expected) << "step kind " << static_cast<int>(c.step.kind);
  }
}

// Adds up the steps it is handed by the rule, as a reference for the heap's own tally.
class CountingObserver : public HeapObserver {
 public:
  void step(const HeapStep& step) override { addWork(counts, step); }
  WorkCounts counts;
};

// The same random operations on two heaps of one kind: one counting through its tally, one
// reporting every step to an observer. The answers agree after every operation, and so do
// the counts; a third heap given both counts alike in its tally and its observer.
TEST(WorkCounts, ATallyCountsWhatTheReportedStepsCount) {
  for (const HeapKindInfo& info : heapKinds()) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
      std::mt19937 rng(seed);
      WorkCounts tally;
      CountingObserver reported;
      WorkCounts both;
      CountingObserver bothReported;
      std::unique_ptr<PriorityHeap> heaps[] = {info.make(), info.make(), info.make()};
      heaps[0]->setTally(&tally);
      heaps[1]->setObserver(&reported);
      heaps[2]->setTally(&both);
      heaps[2]->setObserver(&bothReported);
      const std::string where = std::string(info.word) + ", seed " + std::to_string(seed);
      for (int i = 0; i < 400; ++i) {
        const unsigned choice = rng() % 10;
        const Key key = rng() % 40 + 1;
        const std::uint32_t delta = rng() % 5 + 1;
        const std::vector<Key> list = {key, key / 2 + 1, key + 3};
        Key answers[3];
        for (int h = 0; h < 3; ++h) {
          PriorityHeap& heap = *heaps[h];
          if (choice < 4) {
            answers[h] = heap.insert(key);
          } else if (choice == 4) {
            heap.insertAll(list);
            answers[h] = 0;
          } else if (choice == 5) {
            answers[h] = heap.findMin();
          } else if (choice < 8) {
            answers[h] = heap.extractMin();
          } else if (auto* array = dynamic_cast<ArrayHeap*>(&heap)) {
            const std::uint32_t position = key % (array->size() + 1);
            answers[h] = choice == 8 ? array->increaseKey(position, delta)
                                     : array->decreaseKey(position, delta);
          } else if (auto* nodes = dynamic_cast<NodeChangingHeap*>(&heap)) {
            const NodeRef node = heap.root() == 0 ? 0 : heap.firstChild(heap.root());
            answers[h] = node == 0 || !nodes->holdsNode(node) ? 0
                         : choice == 8                        ? nodes->decreaseNode(node, delta)
                                                              : nodes->removeNode(node);
          } else {
            answers[h] = heap.extractMin();
          }
        }
        ASSERT_EQ(answers[0], answers[1]) << where << ", operation " << i;
        ASSERT_EQ(answers[2], answers[1]) << where << ", operation " << i;
      }
      EXPECT_EQ(tally, reported.counts) << where;
      EXPECT_EQ(both, reported.counts) << where;
      EXPECT_EQ(bothReported.counts, reported.counts) << where;
      // Something was counted, so that agreement is not agreement on nothing.
      EXPECT_GT(tally.comparisons + tally.links, 0u) << where;
      for (auto& heap : heaps) {
        heap->setObserver(nullptr);
        heap->setTally(nullptr);
      }
    }
  }
}

// With the tally taken away the heap counts nothing more.
TEST(WorkCounts, ATallyTakenAwayCountsNoMore) {
  for (const HeapKindInfo& info : heapKinds()) {
    WorkCounts tally;
    std::unique_ptr<PriorityHeap> heap = info.make();
    heap->setTally(&tally);
    for (const Key key : {9u, 3u, 7u, 1u, 5u}) heap->insert(key);
    heap->extractMin();
    const WorkCounts counted = tally;
    heap->setTally(nullptr);
    EXPECT_EQ(heap->tally(), nullptr);
    heap->extractMin();
    heap->insert(2);
    EXPECT_EQ(tally, counted) << info.word;
  }
}

}  // namespace
}  // namespace heapdemo
