// Random operation sequences on every kind, compared with a sorted multiset, with the
// invariant checker after every step.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "test_support/heap_test_support.h"
#include "test_support/modelled_demo.h"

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
  // A fresh heap of the kind run through steps random operations, then emptied, with the
  // multiset and the invariant checker after every step.
  void runSequence(std::uint32_t seed, int steps) {
    ModelledDemo run;
    run.select(static_cast<std::int32_t>(GetParam().kind));
    std::mt19937 rng(seed);
    for (int step = 0; step < steps; ++step) {
      const std::string fault = run.randomStep(rng, GetParam().range.draw);
      ASSERT_EQ(fault, "") << "seed " << seed;
    }
    ASSERT_EQ(run.drainAll(), "") << "seed " << seed;
    ASSERT_EQ(heapText(*run.demo().selectedHeap(), GetParam().kind), "");
  }
};

TEST_P(RandomSequences, ManyShortSequencesAgreeWithAMultiset) {
  for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
    runSequence(seed, 60);
    if (HasFatalFailure()) return;
  }
}

TEST_P(RandomSequences, LongSequencesAgreeWithAMultiset) {
  for (std::uint32_t seed = 9001; seed <= 9004; ++seed) {
    runSequence(seed, 1500);
    if (HasFatalFailure()) return;
  }
}

std::vector<RandomCase> allCases() {
  std::vector<RandomCase> cases;
  for (const HeapKind kind : allKinds()) {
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
