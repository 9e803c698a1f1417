// One sequence of operations on every kind: the answers agree, and the work each kind's
// steps report is counted alike.
#include "demo/kind_comparison.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "demo/step_tally.h"
#include "heaps/heap_kind.h"

namespace heapdemo {
namespace {

ComparedOperation add(std::vector<Key> keys) {
  ComparedOperation operation;
  operation.keys = std::move(keys);
  return operation;
}

ComparedOperation just(ComparedOperation::Kind kind) {
  ComparedOperation operation;
  operation.kind = kind;
  return operation;
}

ComparedOperation fill(std::uint32_t count, Key largest, std::uint32_t seed) {
  ComparedOperation operation = just(ComparedOperation::Kind::Fill);
  operation.count = count;
  operation.largest = largest;
  operation.seed = seed;
  return operation;
}

const KindResult& resultOf(const KindComparison& comparison, HeapKind kind) {
  for (const KindResult& result : comparison.results())
    if (result.kind == kind) return result;
  throw std::logic_error("no such kind");
}

TEST(KindComparison, EveryKindGivesTheSameAnswers) {
  using K = ComparedOperation::Kind;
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
  using K = ComparedOperation::Kind;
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

// The comparison counts a scan for the least root from the number of roots its step names;
// the step-through counts one frame per root it compares. Both must agree on every
// operation of random sequences.
TEST(KindComparison, ScansCountAsManyComparisonsAsTheStepThroughShows) {
  for (const HeapKind kind : {HeapKind::Binomial, HeapKind::Fibonacci}) {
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
      ASSERT_EQ(tally.counts().comparisons,
                trace.frame(trace.frameCount() - 1).counters.comparisons)
          << "operation " << i << " of kind " << static_cast<int>(kind);
    }
  }
}

}  // namespace
}  // namespace heapdemo
