// The array heaps' bottom-up build and heap sort: the build's array against a literal model of
// the algorithm (swaps, every child looked at), ties included; the sort against the sorted
// multiset; the heap sound after every operation of random mixes; the build's comparisons
// within the linear bound; and the steps each reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "heaps/array_heap.h"
#include "heaps/binary_heap.h"
#include "heaps/dary_heap.h"
#include "heaps/heap_step.h"
#include "heaps/work_counts.h"
#include "test_support/heap_checker.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

// The bottom-up build written out with swaps: the children of p are d(p-1)+2 .. dp+1; the
// child taken is the first in ring order (the lowest, then the highest down) holding the least
// key, and it is swapped up only while strictly smaller. 1-based, word 0 unused.
std::vector<Key> modelBuild(const std::vector<Key>& list, std::uint32_t d) {
  std::vector<Key> a(list.size() + 1, 0);
  std::copy(list.begin(), list.end(), a.begin() + 1);
  const std::size_t n = list.size();
  // Every position from the last, the leaves doing nothing.
  for (std::size_t i = n; i >= 1; --i) {
    std::size_t p = i;
    for (;;) {
      const std::size_t first = d * (p - 1) + 2;
      if (first > n) break;
      const std::size_t last = std::min<std::size_t>(d * p + 1, n);
      std::size_t best = first;
      for (std::size_t c = last; c > first; --c)
        if (a[c] < a[best]) best = c;
      if (!(a[best] < a[p])) break;
      std::swap(a[best], a[p]);
      p = best;
    }
  }
  return {a.begin() + 1, a.end()};
}

std::unique_ptr<ArrayHeap> arrayHeap(std::uint32_t d) {
  if (d == 2) return std::make_unique<BinaryHeap>();
  return std::make_unique<DaryHeap>(static_cast<std::uint8_t>(d));
}

std::vector<Key> arrayOf(const ArrayHeap& heap) {
  std::vector<Key> keys;
  for (std::uint32_t p = 1; p <= heap.size(); ++p) keys.push_back(heap.keyAtPosition(p));
  return keys;
}

class BuildSortTest : public ::testing::TestWithParam<std::uint32_t> {};

INSTANTIATE_TEST_SUITE_P(Arities, BuildSortTest, ::testing::Values(2u, 3u),
                         [](const auto& info) { return "Arity" + std::to_string(info.param); });

TEST_P(BuildSortTest, BuildLeavesTheModelsArray) {
  const std::uint32_t d = GetParam();
  // Ties where the ring order decides (equal children, a child equal to the held key),
  // descending and ascending runs, one and two keys, and a list that grows the array twice.
  std::vector<std::vector<Key>> lists = {
      {},
      {7},
      {2, 1},
      {5, 3, 8, 1, 9, 2, 7},
      {4, 4, 4, 4, 4},
      {9, 1, 1, 1, 5, 5, 0, 0},
      {3, 2, 2, 3, 1, 1, 2, 3, 3},
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
      {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
  };
  std::vector<Key> grows(85);
  for (std::size_t i = 0; i < grows.size(); ++i) grows[i] = static_cast<Key>((i * 37) % 11);
  lists.push_back(grows);
  std::mt19937 rng(24);
  for (int round = 0; round < 200; ++round) {
    std::vector<Key> list(rng() % 60);
    for (Key& key : list) key = round % 2 == 0 ? tinyKey(rng) : wideKey(rng);
    lists.push_back(list);
  }
  for (const std::vector<Key>& list : lists) {
    const auto heap = arrayHeap(d);
    heap->insert(99);  // the build drops what the heap held
    heap->buildFrom(list);
    ASSERT_EQ(arrayOf(*heap), modelBuild(list, d)) << ::testing::PrintToString(list);
    ASSERT_EQ(HeapChecker::check(*heap), "");
    std::uint32_t capacity = 20;
    while (capacity < list.size()) capacity *= 2;
    ASSERT_EQ(heap->capacityNow(), capacity);
  }
}

TEST_P(BuildSortTest, SortGivesTheSortedMultisetAndStaysAHeap) {
  const std::uint32_t d = GetParam();
  std::mt19937 rng(d * 7);
  for (int round = 0; round < 300; ++round) {
    const auto heap = arrayHeap(d);
    std::vector<Key> keys(rng() % 70);
    for (Key& key : keys) key = round % 3 == 0 ? tinyKey(rng) : wideKey(rng);
    if (round % 2 == 0)
      heap->buildFrom(keys);
    else
      for (const Key key : keys) heap->insert(key);
    heap->sortInPlace();
    std::vector<Key> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(arrayOf(*heap), sorted);
    ASSERT_EQ(HeapChecker::check(*heap), "");
    // Sorting a sorted array sorts it again into the same order: still a heap.
    heap->sortInPlace();
    ASSERT_EQ(arrayOf(*heap), sorted);
    for (const Key key : sorted) ASSERT_EQ(heap->extractMin(), key);
  }
}

// Builds and sorts in the middle of inserts, extractions and changes of keys: the heap is
// sound after every operation, and holds what a multiset of its keys holds.
TEST_P(BuildSortTest, RandomMixesStaySoundAgainstAMultiset) {
  const std::uint32_t d = GetParam();
  std::mt19937 rng(d + 100);
  const auto heap = arrayHeap(d);
  std::multiset<Key> model;
  for (int step = 0; step < 4000; ++step) {
    const unsigned choice = rng() % 20;
    if (choice < 9) {
      const Key key = smallKey(rng);
      heap->insert(key);
      model.insert(key);
    } else if (choice < 15) {
      const Key expected = model.empty() ? 0 : *model.begin();
      ASSERT_EQ(heap->extractMin(), expected);
      if (!model.empty()) model.erase(model.begin());
    } else if (choice < 17 && heap->size() > 0) {
      const auto position = static_cast<std::uint32_t>(rng() % heap->size() + 1);
      const Key old = heap->keyAtPosition(position);
      if (heap->decreaseKey(position, 1) != 0) {
        model.erase(model.find(old));
        model.insert(old - 1);
      }
    } else if (choice < 19) {
      heap->sortInPlace();
      const std::vector<Key> after = arrayOf(*heap);
      ASSERT_TRUE(std::is_sorted(after.begin(), after.end())) << "step " << step;
    } else {
      std::vector<Key> list(rng() % 40);
      for (Key& key : list) key = smallKey(rng);
      heap->buildFrom(list);
      model = std::multiset<Key>(list.begin(), list.end());
    }
    ASSERT_EQ(HeapChecker::check(*heap), "") << "step " << step;
    std::vector<Key> held = arrayOf(*heap);
    std::sort(held.begin(), held.end());
    ASSERT_EQ(held, std::vector<Key>(model.begin(), model.end())) << "step " << step;
  }
}

// The sum over the levels: a position h levels above the leaves sifts at most h levels, each
// costing at most d comparisons, and at most n / d^h positions stand that high, so the build
// makes fewer than d n comparisons however the keys come. Inserting one by one would not.
TEST_P(BuildSortTest, BuildComparisonsStayWithinTheLinearBound) {
  const std::uint32_t d = GetParam();
  std::mt19937 rng(5);
  for (const std::size_t n : {1u, 2u, 15u, 100u, 1000u, 20000u}) {
    for (int order = 0; order < 3; ++order) {
      std::vector<Key> list(n);
      for (std::size_t i = 0; i < n; ++i)
        list[i] = order == 0 ? static_cast<Key>(n - i) : order == 1 ? wideKey(rng) : 7;
      WorkCounts work;
      const auto heap = arrayHeap(d);
      heap->setTally(&work);
      heap->buildFrom(list);
      EXPECT_LE(work.comparisons, d * n) << "n " << n << " order " << order;
      EXPECT_LE(work.moves, 2 * n) << "n " << n << " order " << order;
    }
  }
}

class StepLog : public HeapObserver {
 public:
  void step(const HeapStep& step) override { steps.push_back(step); }
  std::vector<HeapStep> steps;
};

// The steps a build and a sort report, by kind, and that a tallied run and a reported one
// leave the same array.
TEST_P(BuildSortTest, StepsNameEachSiftAndSwap) {
  const std::uint32_t d = GetParam();
  const std::vector<Key> list = {6, 5, 4, 3, 2, 1, 0};
  const auto heap = arrayHeap(d);
  StepLog log;
  heap->setObserver(&log);
  heap->buildFrom(list);
  ASSERT_FALSE(log.steps.empty());
  EXPECT_EQ(log.steps.front().kind, StepKind::Load);
  EXPECT_EQ(log.steps.front().first, list.size());
  std::vector<NodeRef> sifted;
  for (const HeapStep& s : log.steps)
    if (s.kind == StepKind::SiftFrom) sifted.push_back(s.first);
  // Every position with a child, from the last of them to the root.
  std::vector<NodeRef> expected;
  for (NodeRef p = (list.size() - 2) / d + 1; p >= 1; --p) expected.push_back(p);
  EXPECT_EQ(sifted, expected);
  EXPECT_EQ(arrayOf(*heap), modelBuild(list, d));

  log.steps.clear();
  heap->sortInPlace();
  std::vector<NodeRef> swappedTo;
  for (const HeapStep& s : log.steps)
    if (s.kind == StepKind::SortSwap) swappedTo.push_back(s.second);
  EXPECT_EQ(swappedTo, (std::vector<NodeRef>{7, 6, 5, 4, 3, 2}));
  EXPECT_EQ(log.steps.back().kind, StepKind::Reverse);
  EXPECT_EQ(log.steps.back().first, list.size());
  for (const HeapStep& s : log.steps) EXPECT_NE(s.code, nullptr);

  // An empty heap sorts to nothing and says so.
  const auto empty = arrayHeap(d);
  StepLog quiet;
  empty->setObserver(&quiet);
  empty->sortInPlace();
  ASSERT_EQ(quiet.steps.size(), 1u);
  EXPECT_EQ(quiet.steps.front().kind, StepKind::Empty);
}

}  // namespace
}  // namespace heapdemo::testing
