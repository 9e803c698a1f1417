// The array heaps against the project's reference model, a literal step-by-step heap: sift-up and
// sift-down by swaps through the sibling ring, the binary heap's sentinel insert and
// top-down hole removal, growth by doubling. Random sequences compare every answer, the
// whole key array, word 0, the capacity and the walk after every step, so any faster
// route through the engines must leave exactly the reference model's arrangement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "heaps/binary_heap.h"
#include "heaps/dary_heap.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

// The reference model: the algorithms step by step, with no shortcut.
class ReferenceHeap {
 public:
  // binary: the binary heap's own insert and remove; else the d-ary ones.
  ReferenceHeap(std::uint8_t arity, bool binary)
      : keys(21, 0), capacity(20), arity(arity), binary(binary) {}

  Key insert(Key key) { return binary ? binaryInsert(key) : daryInsert(key); }
  Key extractMin() { return remove(root()); }
  Key remove(std::uint32_t x) { return binary ? binaryRemove(x) : daryRemove(x); }
  Key findMin() const { return count > 0 ? keys[1] : 0; }
  std::uint32_t root() const { return count > 0 ? 1 : 0; }

  std::uint32_t firstChild(std::uint32_t x) const {
    const std::uint64_t first = std::uint64_t{arity} * (x - 1) + 2;
    return first <= count ? static_cast<std::uint32_t>(first) : 0;
  }

  std::uint32_t nextSibling(std::uint32_t x) const {
    if (x == 1) return 0;
    const std::uint32_t p = (x - 2) / arity + 1;
    const std::uint64_t last = std::uint64_t{arity} * p + 1;
    if (x != firstChild(p)) return x - 1;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(last, count));
  }

  Key increaseKey(std::uint32_t position, std::uint32_t delta) {
    if (position == 0 || position > count) return 0;
    // The engines refuse a sum that would not fit in 32 bits.
    if (keys[position] > std::numeric_limits<Key>::max() - delta) return 0;
    keys[position] += delta;
    const Key r = keys[position];
    siftDown(position);
    return r;
  }

  Key decreaseKey(std::uint32_t position, std::uint32_t delta) {
    if (position == 0 || position > count) return 0;
    if (!(keys[position] > delta)) return 0;
    keys[position] -= delta;
    const Key r = keys[position];
    siftUp(position);
    return r;
  }

  std::uint32_t size() const { return count; }
  Key keyAt(std::uint32_t x) const { return keys[x]; }
  Key wordZero() const { return keys[0]; }
  std::uint32_t capacityNow() const { return capacity; }

 private:
  void growIfFull() {
    if (count != capacity) return;
    std::vector<Key> grown(2 * std::size_t{capacity} + 1, 0xdeadbeef);
    std::copy(keys.begin(), keys.begin() + capacity + 1, grown.begin());
    keys = std::move(grown);
    capacity *= 2;
  }

  void siftUp(std::uint32_t a) {
    while (a != 1) {
      const std::uint32_t p = (a - 2) / arity + 1;
      if (!(keys[a] < keys[p])) return;
      std::swap(keys[a], keys[p]);
      a = p;
    }
  }

  void siftDown(std::uint32_t i) {
    for (;;) {
      const std::uint32_t c = firstChild(i);
      if (c == 0) return;
      std::uint32_t m = i;
      std::uint32_t v = c;
      do {
        if (keys[v] < keys[m]) m = v;
        v = nextSibling(v);
      } while (v != firstChild(i));
      if (m == i) return;
      std::swap(keys[i], keys[m]);
      i = m;
    }
  }

  Key daryInsert(Key key) {
    growIfFull();
    ++count;
    keys[count] = key;
    siftUp(count);
    return key;
  }

  Key daryRemove(std::uint32_t x) {
    if (count == 0) return 0;
    std::swap(keys[x], keys[count]);
    --count;
    if (count > 0) siftDown(x);
    return keys[count + 1];
  }

  Key binaryInsert(Key key) {
    growIfFull();
    ++count;
    std::uint32_t hole = count;
    keys[0] = key;
    while (key < keys[hole / 2]) {
      keys[hole] = keys[hole / 2];
      hole = hole / 2;
    }
    keys[hole] = key;
    return key;
  }

  Key binaryRemove(std::uint32_t x) {
    const Key r = keys[x];
    if (count == 0) return 0;
    const Key last = keys[count];
    --count;
    std::uint32_t hole = x;
    std::uint64_t i = 2 * std::uint64_t{hole};
    while (i <= count) {
      if (i < count && keys[i + 1] < keys[i]) i = i + 1;
      if (!(keys[i] < last)) break;
      keys[hole] = keys[i];
      hole = static_cast<std::uint32_t>(i);
      i = 2 * std::uint64_t{hole};
    }
    keys[hole] = last;
    return r;
  }

  std::vector<Key> keys;
  std::uint32_t capacity;
  std::uint32_t count = 0;
  std::uint8_t arity;
  bool binary;
};

struct ReferenceCase {
  std::string name;
  bool binary;  // BinaryHeap, else DaryHeap of the arity
  std::uint8_t arity;
  Key (*draw)(std::mt19937&);
};

void PrintTo(const ReferenceCase& c, std::ostream* os) {
  *os << c.name;
}

class ArrayReference : public ::testing::TestWithParam<ReferenceCase> {
 protected:
  void SetUp() override { restart(1); }

  void restart(std::uint32_t seed) {
    const ReferenceCase& c = GetParam();
    rng.seed(seed);
    reference = std::make_unique<ReferenceHeap>(c.arity, c.binary);
    if (c.binary) {
      heap = std::make_unique<BinaryHeap>();
    } else {
      heap = std::make_unique<DaryHeap>(c.arity);
    }
    trail = "seed " + std::to_string(seed) + ":";
  }

  // One random operation on both sides; false once the sequence has to end, which only
  // a removal away from the root does, and only when mayEnd.
  bool step(bool mayEnd);
  void insertBoth(Key key);
  void extractBoth();
  void changeBoth(bool increase);
  void removeAnywhere();
  // Sizes, every key, word 0, capacity and the walk agree.
  void expectSameState();

  void runSequence(std::uint32_t seed, int steps, bool mayEnd) {
    restart(seed);
    for (int i = 0; i < steps && !HasFatalFailure(); ++i) {
      if (!step(mayEnd)) return;
    }
    while (!HasFatalFailure() && reference->size() > 0) extractBoth();
    if (!HasFatalFailure()) extractBoth();  // on the empty heap
  }

  std::mt19937 rng;
  std::unique_ptr<ReferenceHeap> reference;
  std::unique_ptr<ArrayHeap> heap;
  std::string trail;  // the operations so far, to name a failing sequence
  std::uint32_t checks = 0;
};

void ArrayReference::insertBoth(Key key) {
  trail += " +" + std::to_string(key);
  ASSERT_EQ(heap->insert(key), reference->insert(key)) << trail;
  expectSameState();
}

void ArrayReference::extractBoth() {
  trail += " x";
  ASSERT_EQ(heap->extractMin(), reference->extractMin()) << trail;
  expectSameState();
}

void ArrayReference::changeBoth(bool increase) {
  const std::uint32_t position = rng() % (reference->size() + 2);
  std::uint32_t delta = rng() % 5;
  if (rng() % 4 == 0) delta = static_cast<std::uint32_t>(rng());
  if (rng() % 8 == 0) delta = std::numeric_limits<std::uint32_t>::max() - rng() % 3;
  trail += (increase ? " inc " : " dec ") + std::to_string(position) + "," + std::to_string(delta);
  if (increase) {
    ASSERT_EQ(heap->increaseKey(position, delta), reference->increaseKey(position, delta)) << trail;
  } else {
    ASSERT_EQ(heap->decreaseKey(position, delta), reference->decreaseKey(position, delta)) << trail;
  }
  expectSameState();
}

// Removal away from the root is not part of the walk's contract and may leave the heap
// out of order above x, so it ends the sequence; up to there both must agree.
void ArrayReference::removeAnywhere() {
  const std::uint32_t x = 1 + rng() % reference->size();
  trail += " remove " + std::to_string(x);
  ASSERT_EQ(heap->removeAt(x), reference->remove(x)) << trail;
  expectSameState();
}

bool ArrayReference::step(bool mayEnd) {
  const ReferenceCase& c = GetParam();
  const std::uint32_t choice = rng() % 100;
  if (choice < 33) {
    insertBoth(c.draw(rng));
  } else if (choice < 35) {
    // Bursts both ways, so that the heaps grow deep, pass several capacities and shrink.
    const std::uint32_t burst = 20 + rng() % 200;
    for (std::uint32_t i = 0; i < burst && !HasFatalFailure(); ++i) insertBoth(c.draw(rng));
  } else if (choice < 37) {
    const std::uint32_t burst = 40 + rng() % 200;
    for (std::uint32_t i = 0; i < burst && !HasFatalFailure(); ++i) extractBoth();
  } else if (choice < 62) {
    extractBoth();
  } else if (choice < 67) {
    trail += " find";
    EXPECT_EQ(heap->findMin(), reference->findMin()) << trail;
  } else if (choice < 82) {
    changeBoth(true);
  } else if (choice < 99 || !mayEnd || reference->size() == 0) {
    changeBoth(false);
  } else {
    removeAnywhere();
    return false;
  }
  return true;
}

// The keys at positions 1 to size.
template <class Heap>
std::vector<Key> keysOf(const Heap& heap) {
  std::vector<Key> keys(heap.size());
  for (std::uint32_t p = 1; p <= heap.size(); ++p) keys[p - 1] = heap.keyAt(p);
  return keys;
}

// firstChild and nextSibling of every position.
template <class Heap>
std::vector<std::uint64_t> walkOf(const Heap& heap) {
  std::vector<std::uint64_t> walk;
  for (std::uint32_t p = 1; p <= heap.size(); ++p) {
    walk.push_back(heap.firstChild(p));
    walk.push_back(heap.nextSibling(p));
  }
  return walk;
}

void ArrayReference::expectSameState() {
  ASSERT_EQ(heap->size(), reference->size()) << trail;
  ASSERT_EQ(HeapChecker::capacityOf(*heap), reference->capacityNow()) << trail;
  ASSERT_EQ(HeapChecker::wordZeroOf(*heap), reference->wordZero()) << trail;
  ASSERT_EQ(heap->root(), reference->root()) << trail;
  ASSERT_EQ(keysOf(*heap), keysOf(*reference)) << trail;
  // The walk depends on count alone; on large heaps every 16th state is enough.
  if (reference->size() <= 100 || ++checks % 16 == 0) {
    ASSERT_EQ(walkOf(*heap), walkOf(*reference)) << trail;
  }
}

TEST_P(ArrayReference, ShortSequencesMatchTheReferenceModel) {
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    runSequence(seed, 80, true);
    if (HasFatalFailure()) return;
  }
}

TEST_P(ArrayReference, LongSequencesMatchTheReferenceModel) {
  for (std::uint32_t seed = 7001; seed <= 7003; ++seed) {
    runSequence(seed, 1500, false);
    if (HasFatalFailure()) return;
  }
}

// Sorted and reversed runs reach the longest sift paths and every growth step up to 640.
TEST_P(ArrayReference, SortedRunsMatchTheReferenceModel) {
  for (const bool ascending : {true, false}) {
    restart(1);
    for (Key k = 1; k <= 600 && !HasFatalFailure(); ++k) insertBoth(ascending ? k : 601 - k);
    while (!HasFatalFailure() && reference->size() > 0) extractBoth();
  }
}

std::vector<ReferenceCase> allCases() {
  struct Range {
    const char* name;
    Key (*draw)(std::mt19937&);
  };
  const Range ranges[] = {{"TinyKeys", tinyKey}, {"SmallKeys", smallKey}, {"WideKeys", wideKey}};
  std::vector<ReferenceCase> cases;
  for (const Range& range : ranges) {
    cases.push_back({std::string("Binary") + range.name, true, 2, range.draw});
    for (const std::uint8_t arity : {2, 3, 4, 7, 255}) {
      cases.push_back({"Dary" + std::to_string(arity) + range.name, false, arity, range.draw});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Heaps, ArrayReference, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace heapdemo::testing
