// The bounded text form: exactly the beginning of the whole text form, whatever the limit,
// the kind and the shape (forests, deep paths, equal keys), and the walk stops there.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "heaps/heap_text.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

// The shapes that matter for where a cut can fall: a full tree, a forest after delete-mins,
// a descending run (a path as deep as the heap on the pairing, skew and leftist kinds) and
// many equal keys.
enum class Shape { Random, AfterDeleteMins, Descending, EqualKeys };

std::unique_ptr<PriorityHeap> heapOfShape(HeapKind kind, Shape shape, std::uint32_t n) {
  auto heap = makeHeap(kind);
  std::mt19937 rng(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    switch (shape) {
      case Shape::Random:
      case Shape::AfterDeleteMins:
        heap->insert(wideKey(rng));
        break;
      case Shape::Descending:
        heap->insert(n - i);
        break;
      case Shape::EqualKeys:
        heap->insert(smallKey(rng));
        break;
    }
  }
  if (shape == Shape::AfterDeleteMins)
    for (std::uint32_t i = 0; i < n / 3; ++i) heap->extractMin();
  return heap;
}

// Counts the keys read, to show where the walk stops.
class CountingWalk : public HeapWalk {
 public:
  explicit CountingWalk(const HeapWalk& walk) : walk(walk) {}
  NodeRef root() const override { return walk.root(); }
  NodeRef firstChild(NodeRef x) const override { return walk.firstChild(x); }
  NodeRef nextSibling(NodeRef x) const override { return walk.nextSibling(x); }
  Key keyAt(NodeRef x) const override {
    ++keysRead;
    return walk.keyAt(x);
  }
  mutable std::size_t keysRead = 0;

 private:
  const HeapWalk& walk;
};

class BoundedText : public ::testing::TestWithParam<HeapKind> {};

TEST_P(BoundedText, IsThePrefixOfTheWholeTextAtEveryLimit) {
  const HeapKind kind = GetParam();
  for (const Shape shape :
       {Shape::Random, Shape::AfterDeleteMins, Shape::Descending, Shape::EqualKeys}) {
    for (const std::uint32_t n : {0u, 1u, 2u, 7u, 300u}) {
      const auto heap = heapOfShape(kind, shape, n);
      const std::string whole = heapText(*heap, kind);
      // Every cut of a small text; round a large one's middle and ends, where a cut falls
      // inside a key, after ", ", after " (" and between closing parentheses.
      std::vector<std::size_t> limits;
      if (whole.size() <= 80) {
        for (std::size_t l = 0; l <= whole.size() + 1; ++l) limits.push_back(l);
      } else {
        for (std::size_t l = 0; l < 40; ++l) limits.push_back(l);
        for (std::size_t l = whole.size() / 2 - 20; l < whole.size() / 2 + 20; ++l)
          limits.push_back(l);
        for (std::size_t l = whole.size() - 40; l <= whole.size() + 1; ++l) limits.push_back(l);
      }
      limits.push_back(std::numeric_limits<std::size_t>::max());
      for (const std::size_t limit : limits) {
        SCOPED_TRACE("shape " + std::to_string(static_cast<int>(shape)) + ", n " +
                     std::to_string(n) + ", limit " + std::to_string(limit));
        EXPECT_EQ(heapText(*heap, kind, limit), whole.substr(0, limit));
      }
    }
  }
}

// A path of 200,000 elements (pairing, skew, leftist) or a large tree: the beginning comes
// from a walk that stops there instead of reading the whole heap.
TEST_P(BoundedText, ReadsOnlyTheBeginningOfALargeHeap) {
  const HeapKind kind = GetParam();
  constexpr std::uint32_t kKeys = 200'000;
  const auto heap = heapOfShape(kind, Shape::Descending, kKeys);
  const std::string whole = heapText(*heap, kind);
  for (const std::size_t limit : {std::size_t{1}, std::size_t{13}, std::size_t{4001}}) {
    const CountingWalk walk(*heap);
    EXPECT_EQ(heapText(walk, kind, limit), whole.substr(0, limit));
    // At least two characters a key: a digit and a separator.
    EXPECT_LE(walk.keysRead, limit / 2 + 2) << "limit " << limit;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BoundedText, ::testing::ValuesIn(allKinds()),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace heapdemo::testing
