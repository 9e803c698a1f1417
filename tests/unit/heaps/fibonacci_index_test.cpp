// The Fibonacci engine, which finds its roots through a RootIndex, against the reference
// that scans the root list: over a million random steps on many heaps of up to a few
// thousand keys, after every step the same answers, degree table and maxDegree, the same
// reported steps while an observer is attached, and at checkpoints the same trees in the
// same root positions and an index the invariant checker accepts.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "heaps/fibonacci_heap.h"
#include "heaps/heap_step.h"
#include "test_support/heap_checker.h"
#include "test_support/reference_fibonacci_heap.h"

namespace heapdemo::testing {
namespace {

// A step with its nodes named by serial numbers, so that two heaps' steps compare: the
// nodes present when observing starts are numbered in walk order, each new root next.
struct NamedStep {
  StepKind kind;
  std::uint64_t first;
  std::uint64_t second;
  Key firstKey;
  Key secondKey;
  std::int64_t a;
  std::int64_t b;
  std::int64_t third;
  bool operator==(const NamedStep&) const = default;
};

void PrintTo(const NamedStep& s, std::ostream* os) {
  *os << "{kind " << static_cast<int>(s.kind) << ", nodes " << s.first << " " << s.second
      << ", keys " << s.firstKey << " " << s.secondKey << ", " << s.a << " " << s.b << " "
      << s.third << "}";
}

class NamingObserver : public HeapObserver {
 public:
  // Numbers the nodes of heap in walk order and forgets the steps recorded so far.
  void learn(const HeapWalk& heap) {
    serials.clear();
    steps.clear();
    next = 1;
    std::vector<NodeRef> pending{heap.root()};
    while (!pending.empty()) {
      const NodeRef x = pending.back();
      pending.pop_back();
      serials[x] = next++;
      const NodeRef first = heap.firstChild(x);
      if (first == 0) continue;
      NodeRef child = first;
      do {
        child = heap.nextSibling(child);
        pending.push_back(child);
      } while (child != first);
    }
  }

  void step(const HeapStep& s) override {
    if (s.kind == StepKind::NewRoot) serials[s.first] = next++;
    steps.push_back({s.kind, serialOf(s.first), serialOf(s.second), s.firstKey, s.secondKey, s.a,
                     s.b, s.third});
  }

  std::vector<NamedStep> steps;

 private:
  std::uint64_t serialOf(NodeRef x) const {
    if (x == 0) return 0;
    const auto it = serials.find(x);
    return it == serials.end() ? ~std::uint64_t{0} : it->second;
  }

  std::unordered_map<NodeRef, std::uint64_t> serials;
  std::uint64_t next = 1;
};

// "" when both walks show the same keys in the same shape (and so the same roots at the
// same positions), else where they first differ.
std::string forestDifference(const HeapWalk& expected, const HeapWalk& actual) {
  struct Pair {
    NodeRef expected;
    NodeRef actual;
  };
  std::vector<Pair> pending{{expected.root(), actual.root()}};
  while (!pending.empty()) {
    const Pair parent = pending.back();
    pending.pop_back();
    const NodeRef firstExpected = expected.firstChild(parent.expected);
    const NodeRef firstActual = actual.firstChild(parent.actual);
    const auto below = [&] {
      return " below key " + std::to_string(expected.keyAt(parent.expected));
    };
    if ((firstExpected == 0) != (firstActual == 0)) return "children differ" + below();
    if (firstExpected == 0) continue;
    NodeRef e = firstExpected;
    NodeRef a = firstActual;
    for (std::size_t index = 1;; ++index) {
      e = expected.nextSibling(e);
      a = actual.nextSibling(a);
      if (expected.keyAt(e) != actual.keyAt(a))
        return "child " + std::to_string(index) + below() + " is " +
               std::to_string(actual.keyAt(a)) + ", expected " + std::to_string(expected.keyAt(e));
      pending.push_back({e, a});
      if ((e == firstExpected) != (a == firstActual)) return "child counts differ" + below();
      if (e == firstExpected) break;
    }
  }
  return {};
}

std::string tableDifference(const ReferenceFibonacciHeap& expected, const FibonacciHeap& actual) {
  if (expected.largestDegree() != actual.largestDegree())
    return "maxDegree " + std::to_string(actual.largestDegree()) + ", expected " +
           std::to_string(expected.largestDegree());
  for (std::uint32_t d = 0; d <= expected.largestDegree() + 1; ++d) {
    if (expected.degreeEntry(d) != actual.degreeEntry(d))
      return "degree table entry " + std::to_string(d) + " is " +
             std::to_string(actual.degreeEntry(d)) + ", expected " +
             std::to_string(expected.degreeEntry(d));
  }
  return {};
}

// Keys as a round draws them: many equal, spread over the whole range, or in order.
enum class KeyOrder { FewValues, Wide, Ascending, Descending };

struct KeySource {
  KeyOrder order;
  std::uint32_t counter = 0;

  Key draw(std::mt19937& rng) {
    switch (order) {
      case KeyOrder::FewValues:
        return static_cast<Key>(rng() % 8);
      case KeyOrder::Wide: {
        const std::uint32_t r = rng();
        if (r % 32 == 0) return 0;
        if (r % 32 == 1) return 0xFFFFFFFFu;
        return static_cast<Key>(rng());
      }
      case KeyOrder::Ascending:
        return ++counter;
      case KeyOrder::Descending:
        return 0xFFFFFFFFu - counter++;
    }
    return 0;
  }
};

// One heap of each engine, driven alike. Operations are chosen so that the heap fills
// towards a cap and then drains, with find-mins throughout; now and then both start or stop
// being observed.
class Pair {
 public:
  Pair(KeyOrder order, std::uint32_t seed) : keys{order}, rng(seed) {}

  // One random operation on both; "" when they agree afterwards.
  std::string step(std::size_t cap) {
    if (size >= cap) filling = false;
    if (size == 0) filling = true;
    if (rng() % 256 == 0) toggleObservers();
    const std::uint32_t pick = rng() % 20;
    std::string what;
    if (pick < 2) {
      what = "find-min";
      const Key e = expected.findMin();
      const Key a = actual.findMin();
      if (e != a) return what + " gave " + std::to_string(a) + ", expected " + std::to_string(e);
    } else if (pick < (filling ? 15u : 5u)) {
      const Key key = keys.draw(rng);
      what = "insert " + std::to_string(key);
      expected.insert(key);
      if (actual.insert(key) != key) return what + " returned another key";
      ++size;
    } else {
      what = "extract";
      const Key e = expected.extractMin();
      const Key a = actual.extractMin();
      if (e != a) return what + " gave " + std::to_string(a) + ", expected " + std::to_string(e);
      if (size > 0) --size;
    }
    if (std::string fault = tableDifference(expected, actual); !fault.empty())
      return what + ": " + fault;
    if (observed) {
      if (expectedSteps.steps != actualSteps.steps) {
        ::testing::Message message;
        message << what << ": reported steps differ\n  expected "
                << ::testing::PrintToString(expectedSteps.steps) << "\n  actual   "
                << ::testing::PrintToString(actualSteps.steps);
        return message.GetString();
      }
      expectedSteps.steps.clear();
      actualSteps.steps.clear();
    }
    // The trees at intervals that keep their O(n) cost near constant per step, and the
    // invariant checker, dearer, at wider ones.
    if (++sinceTrees >= size / 8 + 1) {
      sinceTrees = 0;
      if (std::string fault = forestDifference(expected, actual); !fault.empty())
        return what + ": " + fault;
    }
    if (++sinceChecker >= size + 16) {
      sinceChecker = 0;
      if (std::string fault = HeapChecker::check(actual); !fault.empty())
        return what + ": " + fault;
    }
    return {};
  }

  std::string fullDifference() const {
    if (std::string fault = forestDifference(expected, actual); !fault.empty()) return fault;
    return HeapChecker::check(actual);
  }

  std::size_t keyCount() const { return size; }

 private:
  void toggleObservers() {
    observed = !observed;
    if (observed) {
      expectedSteps.learn(expected);
      actualSteps.learn(actual);
    }
    expected.setObserver(observed ? &expectedSteps : nullptr);
    actual.setObserver(observed ? &actualSteps : nullptr);
  }

  ReferenceFibonacciHeap expected;
  FibonacciHeap actual;
  NamingObserver expectedSteps;
  NamingObserver actualSteps;
  KeySource keys;
  std::mt19937 rng;
  std::size_t size = 0;
  std::size_t sinceTrees = 0;
  std::size_t sinceChecker = 0;
  bool filling = true;
  bool observed = false;
};

struct OrderCase {
  const char* name;
  KeyOrder order;
};

class FibonacciIndex : public ::testing::TestWithParam<OrderCase> {};

// About 320,000 steps per key order, 1.28 million in all. Caps from 2 to 4096 keys; the
// rounds with larger caps are fewer, so that the scanning reference stays fast.
TEST_P(FibonacciIndex, MatchesTheScanningEngineStepForStep) {
  struct Rounds {
    std::size_t cap;
    std::size_t rounds;
  };
  const Rounds plan[] = {{2, 1000}, {8, 600}, {32, 300}, {128, 100}, {512, 20}, {4096, 1}};
  std::uint32_t seed = 1;
  for (const Rounds& r : plan) {
    for (std::size_t round = 0; round < r.rounds; ++round, ++seed) {
      Pair pair(GetParam().order, seed);
      // Fill to the cap and drain back to empty, twice.
      const std::size_t roundSteps = 7 * r.cap + 8;
      for (std::size_t i = 0; i < roundSteps; ++i) {
        const std::string fault = pair.step(r.cap);
        ASSERT_EQ(fault, "") << "cap " << r.cap << ", seed " << seed << ", step " << i;
      }
      ASSERT_EQ(pair.fullDifference(), "") << "cap " << r.cap << ", seed " << seed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KeyOrders, FibonacciIndex,
                         ::testing::Values(OrderCase{"FewValues", KeyOrder::FewValues},
                                           OrderCase{"Wide", KeyOrder::Wide},
                                           OrderCase{"Ascending", KeyOrder::Ascending},
                                           OrderCase{"Descending", KeyOrder::Descending}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace heapdemo::testing
