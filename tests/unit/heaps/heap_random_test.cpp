// Random operation sequences on every kind, compared with a sorted multiset, with the
// invariant checker after every step.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>
#include <string>

#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

struct KeyRange {
  std::string name;
  // Draws a key; small ranges make many equal keys, wide ones reach 0 and 2^31 and above.
  Key (*draw)(std::mt19937&);
};

struct RandomCase {
  HeapKind kind;
  KeyRange range;
};

void PrintTo(const RandomCase& c, std::ostream* os) {
  *os << kindName(c.kind) << c.range.name;
}

class RandomSequences : public ::testing::TestWithParam<RandomCase> {
 protected:
  void runSequence(std::uint32_t seed, int steps);

  std::multiset<Key> reference;
  std::unique_ptr<PriorityHeap> heap;
  std::mt19937 rng;
  std::string trail;  // the operations so far, to name a failing sequence
};

// The reference's answer to a change at position p by delta, and its new key.
Key expectedChange(bool increase, Key old, std::uint32_t delta) {
  if (increase) return old > std::numeric_limits<Key>::max() - delta ? 0 : old + delta;
  return old <= delta ? 0 : old - delta;
}

void RandomSequences::runSequence(std::uint32_t seed, int steps) {
  const RandomCase& c = GetParam();
  rng.seed(seed);
  heap = makeHeap(c.kind);
  reference.clear();
  trail.clear();
  const bool array = !isNodeKind(c.kind);
  for (int step = 0; step < steps; ++step) {
    const std::uint32_t choice = rng() % (array ? 10 : 7);
    const Key least = reference.empty() ? 0 : *reference.begin();
    if (choice < 4) {
      const Key key = c.range.draw(rng);
      trail += " +" + std::to_string(key);
      ASSERT_EQ(heap->insert(key), key);
      reference.insert(key);
    } else if (choice < 5) {
      trail += " find";
      ASSERT_EQ(heap->findMin(), least) << trail;
    } else if (choice < 7) {
      trail += " extract";
      ASSERT_EQ(heap->extractMin(), least) << trail;
      if (!reference.empty()) reference.erase(reference.begin());
    } else {
      auto& arrayHeap = asArray(*heap);
      const bool increase = choice < 9;
      const std::uint32_t position = rng() % (arrayHeap.size() + 2);
      const std::uint32_t delta = rng() % 4 == 0 ? static_cast<std::uint32_t>(rng()) : rng() % 5;
      trail +=
          (increase ? " inc " : " dec ") + std::to_string(position) + " " + std::to_string(delta);
      const bool valid = position >= 1 && position <= arrayHeap.size();
      const Key old = valid ? arrayHeap.keyAt(position) : 0;
      const Key expected = valid ? expectedChange(increase, old, delta) : 0;
      const Key result = increase ? arrayHeap.increaseKey(position, delta)
                                  : arrayHeap.decreaseKey(position, delta);
      ASSERT_EQ(result, expected) << trail;
      // A refused change (result 0, except an increase of 0 by 0) leaves the heap alone.
      if (valid && (result != 0 || (increase && old == 0 && delta == 0))) {
        reference.erase(reference.find(old));
        reference.insert(result);
      }
    }
    ASSERT_EQ(HeapChecker::check(*heap), "") << trail;
  }
  while (!reference.empty()) {
    ASSERT_EQ(heap->extractMin(), *reference.begin()) << trail;
    reference.erase(reference.begin());
  }
  ASSERT_EQ(heap->findMin(), 0u);
  ASSERT_EQ(heapText(*heap, c.kind), "");
  ASSERT_EQ(HeapChecker::check(*heap), "");
}

TEST_P(RandomSequences, ManyShortSequencesAgreeWithAMultiset) {
  for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
    runSequence(seed, 60);
    if (HasFatalFailure()) {
      ADD_FAILURE() << "seed " << seed;
      return;
    }
  }
}

TEST_P(RandomSequences, LongSequencesAgreeWithAMultiset) {
  for (std::uint32_t seed = 9001; seed <= 9004; ++seed) {
    runSequence(seed, 1500);
    if (HasFatalFailure()) {
      ADD_FAILURE() << "seed " << seed;
      return;
    }
  }
}

std::vector<RandomCase> allCases() {
  std::vector<RandomCase> cases;
  for (HeapKind kind : kAllHeapKinds) {
    cases.push_back({kind, {"SmallKeys", smallKey}});
    cases.push_back({kind, {"WideKeys", wideKey}});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Heaps, RandomSequences, ::testing::ValuesIn(allCases()),
                         [](const auto& info) {
                           return kindName(info.param.kind) + info.param.range.name;
                         });

}  // namespace
}  // namespace heapdemo::testing
