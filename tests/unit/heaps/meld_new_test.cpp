// The meld with a new heap of keys on every kind that melds: random heaps and lists against a
// sorted multiset, with the structure checked after every step and the kind's invariants
// after the meld; the edge cases (no keys, an empty heap, equal keys); and the kinds without
// a union, which refuse it and change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "heaps/heap_step.h"
#include "heaps/heap_text.h"
#include "test_support/heap_checker.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

std::vector<HeapKind> meldingKinds() {
  std::vector<HeapKind> kinds;
  for (const HeapKindInfo& info : heapKinds())
    if (info.melds) kinds.push_back(info.kind);
  return kinds;
}

// The structure checks that hold between any two steps of an operation, and that every step
// names the meld's own pseudocode.
class SoundAtEveryStep : public HeapObserver {
 public:
  explicit SoundAtEveryStep(const PriorityHeap& heap) : heap(heap) {}

  void step(const HeapStep& s) override {
    ++steps;
    if (!fault.empty()) return;
    if (s.code != &heap.pseudocodeOf(CodedOperation::Meld)) {
      fault = "a step names another operation's pseudocode";
      return;
    }
    if (const auto* tree = dynamic_cast<const BinaryTreeHeap*>(&heap))
      fault = HeapChecker::checkStructure(*tree);
    else if (const auto* linked = dynamic_cast<const LinkedNodeHeap*>(&heap))
      fault = HeapChecker::checkStructure(*linked);
  }

  const PriorityHeap& heap;
  std::string fault;
  std::size_t steps = 0;
};

std::vector<Key> drain(PriorityHeap& heap, HeapKind kind) {
  std::vector<Key> keys;
  while (hasElements(heap, kind)) keys.push_back(heap.extractMin());
  return keys;
}

class MeldNew : public ::testing::TestWithParam<HeapKind> {};

TEST_P(MeldNew, RandomHeapsAndListsGiveTheUnion) {
  const HeapKind kind = GetParam();
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    // Small key ranges make many ties; a few deletions first give the kinds their shapes.
    const Key range = seed % 3 == 0 ? 4 : 1000;
    std::unique_ptr<PriorityHeap> heap = makeHeap(kind);
    std::multiset<Key> model;
    for (std::uint32_t i = rng() % 40; i > 0; --i) {
      const Key key = rng() % range;
      heap->insert(key);
      model.insert(key);
    }
    for (std::uint32_t i = rng() % 5; i > 0 && !model.empty(); --i) {
      ASSERT_EQ(heap->extractMin(), *model.begin());
      model.erase(model.begin());
    }
    std::vector<Key> keys(rng() % 40);
    for (Key& key : keys) key = rng() % range;
    model.insert(keys.begin(), keys.end());

    SoundAtEveryStep watch(*heap);
    heap->setObserver(&watch);
    ASSERT_TRUE(heap->meldNew(keys));
    heap->setObserver(nullptr);
    ASSERT_EQ(watch.fault, "") << "seed " << seed;
    ASSERT_EQ(HeapChecker::check(*heap), "") << "seed " << seed;
    ASSERT_EQ(heap->findMin(), model.empty() ? 0 : *model.begin()) << "seed " << seed;
    ASSERT_EQ(drain(*heap, kind), std::vector<Key>(model.begin(), model.end())) << "seed " << seed;
  }
}

TEST_P(MeldNew, EdgeCases) {
  const HeapKind kind = GetParam();
  const std::vector<Key> mine{5, 3, 8, 3};
  const std::vector<Key> theirs{7, 3, 1, 9, 3};
  const auto built = [kind](const std::vector<Key>& keys) {
    std::unique_ptr<PriorityHeap> heap = makeHeap(kind);
    for (const Key key : keys) heap->insert(key);
    return heap;
  };

  // No keys: the heap as it was, and no step.
  std::unique_ptr<PriorityHeap> heap = built(mine);
  const std::string before = heapText(*heap, kind);
  SoundAtEveryStep none(*heap);
  heap->setObserver(&none);
  EXPECT_TRUE(heap->meldNew({}));
  EXPECT_EQ(none.steps, 0u);
  EXPECT_EQ(heapText(*heap, kind), before);

  // An empty heap takes the second heap as its inserts built it.
  std::unique_ptr<PriorityHeap> empty = makeHeap(kind);
  EXPECT_TRUE(empty->meldNew(theirs));
  EXPECT_EQ(heapText(*empty, kind), heapText(*built(theirs), kind));
  EXPECT_EQ(HeapChecker::check(*empty), "");

  // Equal keys only, on both sides: every key comes back.
  std::unique_ptr<PriorityHeap> ties = built({2, 2, 2});
  EXPECT_TRUE(ties->meldNew(std::vector<Key>{2, 2, 2, 2, 0}));
  EXPECT_EQ(HeapChecker::check(*ties), "");
  EXPECT_EQ(drain(*ties, kind), (std::vector<Key>{0, 2, 2, 2, 2, 2, 2, 2}));

  // Both sides present, the same answer however the counts fall: 4 + 5 keys.
  heap = built(mine);
  EXPECT_TRUE(heap->meldNew(theirs));
  EXPECT_EQ(drain(*heap, kind), (std::vector<Key>{1, 3, 3, 3, 3, 5, 7, 8, 9}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeldNew, ::testing::ValuesIn(meldingKinds()),
                         [](const auto& info) { return kindName(info.param); });

TEST(MeldNewRefused, KindsWithoutAUnionChangeNothing) {
  for (const HeapKindInfo& info : heapKinds()) {
    if (info.melds) continue;
    std::unique_ptr<PriorityHeap> heap = info.make();
    for (const Key key : {4u, 1u, 6u}) heap->insert(key);
    const std::string before = heapText(*heap, info.kind);
    EXPECT_FALSE(heap->meldNew(std::vector<Key>{2, 3})) << info.word;
    EXPECT_EQ(heapText(*heap, info.kind), before) << info.word;
  }
}

TEST(MeldNewKinds, TheMergeableKindsMeld) {
  std::vector<std::string> words;
  for (const HeapKind kind : meldingKinds()) words.emplace_back(heapKindInfo(kind).word);
  EXPECT_EQ(words,
            (std::vector<std::string>{"binomial", "lazy-fibonacci", "pairing", "skew", "leftist"}));
}

}  // namespace
}  // namespace heapdemo::testing
