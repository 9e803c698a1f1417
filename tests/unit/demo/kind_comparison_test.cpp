// One sequence of operations on every kind: the answers agree, and the work each kind's
// steps report is counted alike.
#include "demo/kind_comparison.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "demo/random_keys.h"
#include "demo/step_tally.h"
#include "heaps/heap_kind.h"

namespace heapdemo {
namespace {

HeapChange add(std::vector<Key> keys) {
  HeapChange operation = HeapChange::of(HeapChange::Kind::AddList);
  operation.keys = std::move(keys);
  return operation;
}

HeapChange just(HeapChange::Kind kind) {
  return HeapChange::of(kind);
}

HeapChange fill(std::uint32_t count, Key largest, std::uint32_t seed) {
  HeapChange operation = HeapChange::of(HeapChange::Kind::Fill, 0, largest);
  operation.count = count;
  operation.seed = seed;
  return operation;
}

const KindResult& resultOf(const KindComparison& comparison, HeapKind kind) {
  for (const KindResult& result : comparison.results())
    if (result.kind == kind) return result;
  throw std::logic_error("no such kind");
}

TEST(KindComparison, EveryKindGivesTheSameAnswers) {
  using K = HeapChange::Kind;
  KindComparison comparison({add({5, 3, 8, 1, 3}), just(K::FindMin), just(K::DeleteMin),
                             just(K::DeleteMin), fill(200, 50, 7), just(K::DeleteMin),
                             just(K::Clear), just(K::DeleteMin), just(K::FindMin)});
  comparison.run(false);
  ASSERT_EQ(comparison.results().size(), heapKinds().size());
  const std::vector<Key>& answers = comparison.results().front().answers;
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[0], 1u);
  EXPECT_EQ(answers[1], 1u);
  EXPECT_EQ(answers[2], 3u);
  // Cleared: the empty heap answers 0.
  EXPECT_EQ(answers[4], 0u);
  EXPECT_EQ(answers[5], 0u);
  for (const KindResult& result : comparison.results()) {
    EXPECT_EQ(result.answers, answers) << heapKindInfo(result.kind).word;
    EXPECT_FALSE(result.time.has_value());
  }
  EXPECT_FALSE(comparison.disagreement().has_value());
}

TEST(KindComparison, WorkIsCountedFromTheSteps) {
  using K = HeapChange::Kind;
  // Descending keys make every array insert climb to the root; the deletions make the node
  // kinds link their trees.
  KindComparison comparison(
      {add({9, 8, 7, 6, 5, 4, 3, 2, 1}), just(K::DeleteMin), just(K::DeleteMin), just(K::FindMin)});
  comparison.run(true);
  const WorkCounts& binary = resultOf(comparison, HeapKind::Binary).work;
  EXPECT_GT(binary.comparisons, 0u);
  EXPECT_GT(binary.moves, 0u);
  EXPECT_EQ(binary.links, 0u);
  EXPECT_GT(resultOf(comparison, HeapKind::Binomial).work.links, 0u);
  EXPECT_GT(resultOf(comparison, HeapKind::Fibonacci).work.links, 0u);
  EXPECT_GT(resultOf(comparison, HeapKind::Fibonacci).work.comparisons, 0u);
  for (const KindResult& result : comparison.results()) {
    EXPECT_EQ(result.work.cuts, 0u);
    EXPECT_TRUE(result.time.has_value());
  }
  // Counting is the same on every run.
  const WorkCounts first = binary;
  comparison.run(false);
  EXPECT_EQ(resultOf(comparison, HeapKind::Binary).work, first);
}

// The comparison and the steps window count by one rule: a tally of an operation's steps
// equals the counters of its step-through's last frame, on every kind and every counter
// (a scan for the least root counts from the number of roots its step names, the
// step-through one frame per root it compares), over random sequences.
TEST(KindComparison, CountsAsTheStepThroughShows) {
  for (const HeapKindInfo& info : heapKinds()) {
    const HeapKind kind = info.kind;
    HeapDemo demo;
    demo.selectKind(static_cast<std::int32_t>(kind));
    std::mt19937 rng(20261225u);
    for (int i = 0; i < 600; ++i) {
      const unsigned choice = rng() % 5;
      if (choice < 3) {
        demo.addKey(rng() % 50);
      } else if (choice == 3) {
        demo.findMinKey();
      } else {
        demo.deleteMinKey();
      }
      const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(kind));
      ASSERT_NE(record, nullptr);
      StepTally tally;
      for (const HeapStep& step : record->steps) tally.step(step);
      const OperationTrace trace(*demo.selectedHeap(), kind, *record);
      ASSERT_EQ(tally.counts(), trace.frame(trace.frameCount() - 1).counters)
          << "operation " << i << " of " << info.word;
    }
  }
}

// Adding 3 to {5, 7, 9} on the binary tab: the steps window shows two keys moved down and
// the held 3 written at the root, three moves; the comparison counts the same.
TEST(KindComparison, TheHeldKeyWrittenIntoTheHoleIsAMove) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::Binary));
  for (const Key key : {5u, 7u, 9u}) demo.addKey(key);
  demo.addKey(3);
  const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(HeapKind::Binary));
  ASSERT_NE(record, nullptr);
  const OperationTrace trace(*demo.selectedHeap(), HeapKind::Binary, *record);
  const WorkCounts& shown = trace.frame(trace.frameCount() - 1).counters;
  EXPECT_EQ(shown.moves, 3u);
  KindComparison comparison({add({5, 7, 9})});
  comparison.run(false);
  const std::uint64_t before = resultOf(comparison, HeapKind::Binary).work.moves;
  KindComparison withThree({add({5, 7, 9}), add({3})});
  withThree.run(true);
  EXPECT_EQ(resultOf(withThree, HeapKind::Binary).work.moves - before, shown.moves);
}

// Keeps every step of the heap it watches, in order.
class FullRecord : public HeapObserver {
 public:
  void step(const HeapStep& step) override { steps.push_back(step); }
  std::vector<HeapStep> steps;
};

// Random operations of every kind the comparison runs, with keys drawn from a small range
// so that equal keys meet.
std::vector<HeapChange> randomOperations(std::mt19937& rng, int count) {
  using K = HeapChange::Kind;
  std::vector<HeapChange> operations;
  for (int i = 0; i < count; ++i) {
    const unsigned choice = rng() % 20;
    if (choice < 8) {
      operations.push_back(add({static_cast<Key>(rng() % 64)}));
    } else if (choice < 10) {
      std::vector<Key> keys(rng() % 6);
      for (Key& key : keys) key = rng() % 64;
      operations.push_back(add(std::move(keys)));
    } else if (choice == 10) {
      operations.push_back(fill(rng() % 40 + 1, rng() % 100, rng()));
    } else if (choice < 13) {
      operations.push_back(just(K::FindMin));
    } else if (choice < 19) {
      operations.push_back(just(K::DeleteMin));
    } else {
      operations.push_back(just(K::Clear));
    }
  }
  return operations;
}

// The counts and answers of a comparison, timed or not, equal those of the same operations
// run on one heap of each kind with every step kept and tallied afterwards, and the answers
// are those of a sorted multiset.
TEST(KindComparison, CountsEqualATallyOfEveryStepKept) {
  using K = HeapChange::Kind;
  std::mt19937 rng(20260119u);
  for (int script = 0; script < 12; ++script) {
    const std::vector<HeapChange> operations = randomOperations(rng, 300);
    std::vector<Key> expectedAnswers;
    std::multiset<Key> keys;
    for (const HeapChange& operation : operations) {
      if (operation.kind == K::AddList) keys.insert(operation.keys.begin(), operation.keys.end());
      if (operation.kind == K::Fill) {
        RandomKeys random(operation.seed, operation.delta);
        for (std::uint32_t i = 0; i < operation.count; ++i) keys.insert(random.next());
      }
      if (operation.kind == K::Clear) keys.clear();
      if (operation.kind == K::FindMin || operation.kind == K::DeleteMin) {
        expectedAnswers.push_back(keys.empty() ? 0 : *keys.begin());
        if (operation.kind == K::DeleteMin && !keys.empty()) keys.erase(keys.begin());
      }
    }
    for (const bool timed : {false, true}) {
      KindComparison comparison(operations);
      comparison.run(timed);
      for (const HeapKindInfo& info : heapKinds()) {
        FullRecord record;
        std::unique_ptr<PriorityHeap> heap = info.make();
        heap->setObserver(&record);
        for (const HeapChange& operation : operations) {
          if (operation.kind == K::AddList) heap->insertAll(operation.keys);
          if (operation.kind == K::Fill) {
            RandomKeys random(operation.seed, operation.delta);
            for (std::uint32_t i = 0; i < operation.count; ++i) heap->insert(random.next());
          }
          if (operation.kind == K::FindMin) heap->findMin();
          if (operation.kind == K::DeleteMin) heap->extractMin();
          if (operation.kind == K::Clear) {
            heap = info.make();
            heap->setObserver(&record);
          }
        }
        heap->setObserver(nullptr);
        StepTally tally;
        for (const HeapStep& step : record.steps) tally.step(step);
        const KindResult& result = resultOf(comparison, info.kind);
        EXPECT_EQ(result.work, tally.counts())
            << info.word << ", script " << script << ", timed " << timed;
        EXPECT_EQ(result.answers, expectedAnswers) << info.word << ", script " << script;
      }
    }
  }
}

}  // namespace
}  // namespace heapdemo
