// The help pages' example states of each kind, checked through the text form, the array
// order and the walk, with the invariant checker after every step.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "heaps/binary_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/dary_heap.h"
#include "heaps/fibonacci_heap.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

using HK = HeapKind;

enum class Op { Insert, ExtractMin, FindMin, RemoveRoot, Increase, Decrease };

// Leaves array unset, so only the text form is compared. The node kinds need this form, since they
// have no array order.
struct Step {
  Step(Op op, std::uint32_t a, std::uint32_t b, Key result, std::string text)
      : op(op), a(a), b(b), result(result), text(std::move(text)) {}
  // Passing "" for array is not the same as leaving it out: it demands that the array be empty
  // afterwards.
  Step(Op op, std::uint32_t a, std::uint32_t b, Key result, std::string text, std::string array)
      : op(op), a(a), b(b), result(result), text(std::move(text)), array(std::move(array)) {}

  Op op;
  // For Insert a is the key, and for RemoveRoot the key of the root to remove. For Increase and
  // Decrease a is a position counted from 1 and b the amount to add or subtract, not the new key:
  // on the array 1 6 5 5, Increase with 1 and 10 expects 11.
  std::uint32_t a;
  std::uint32_t b;
  // What the operation returns. A 0 can mean an empty heap, a refused change or a true key 0, so
  // the text form afterwards has to tell these apart.
  Key result;
  std::string text;                  // text form afterwards
  // The text draws siblings from the highest position down to the first, so the array 3 5 8
  // appears as 3 (8, 5).
  std::optional<std::string> array;  // array order afterwards (array kinds)
};

struct Scenario {
  std::string name;
  HeapKind kind;
  std::vector<Key> inserts;
  std::string textAfterInserts;
  std::vector<Step> steps;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter, so a failure shows the scenario's name in place of the struct's raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) {
  *os << s.name;
}

Key apply(PriorityHeap& heap, const Step& step) {
  switch (step.op) {
    case Op::Insert:
      return heap.insert(step.a);
    case Op::ExtractMin:
      return heap.extractMin();
    case Op::FindMin:
      return heap.findMin();
    case Op::RemoveRoot:
      // Only the binomial heap offers this operation here. The cast is to a reference, so a
      // scenario that pairs the step with another kind throws std::bad_cast and fails, rather than
      // calling into the wrong type.
      return dynamic_cast<BinomialHeap&>(heap).removeRoot(step.a);
    case Op::Increase:
      return asArray(heap).increaseKey(step.a, step.b);
    case Op::Decrease:
      return asArray(heap).decreaseKey(step.a, step.b);
  }
  // Reached only if op holds none of the listed values, since every case above returns.
  return 0;
}

class ExampleScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(ExampleScenario, StatesMatch) {
  const Scenario& s = GetParam();
  auto heap = makeHeap(s.kind);
  heap->insertAll(s.inserts);
  // This is an ASSERT so that a damaged structure ends the test before heapText walks it. The same
  // order is kept after each step below.
  ASSERT_EQ(HeapChecker::check(*heap), "");
  EXPECT_EQ(heapText(*heap, s.kind), s.textAfterInserts);
  for (std::size_t i = 0; i < s.steps.size(); ++i) {
    const Step& step = s.steps[i];
    // Steps are counted from 1 in failure messages, while the index into steps starts at 0.
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_EQ(apply(*heap, step), step.result);
    ASSERT_EQ(HeapChecker::check(*heap), "");
    EXPECT_EQ(heapText(*heap, s.kind), step.text);
    if (step.array) {
      EXPECT_EQ(arrayText(asArray(*heap)), *step.array);
    }
  }
}

// Text form: each key, its children in parentheses, left to right as drawn.
INSTANTIATE_TEST_SUITE_P(
    Heaps, ExampleScenario,
    ::testing::Values(
        Scenario{"BinaryThreeKeys",
                 HK::Binary,
                 {3, 1, 2},
                 "1 (2, 3)",
                 {{Op::ExtractMin, 0, 0, 1, "2 (3)", "2 3"}}},
        Scenario{"BinaryLeftChildWinsTie",
                 HK::Binary,
                 {1, 4, 4, 9},
                 "1 (4, 4 (9))",
                 {{Op::ExtractMin, 0, 0, 1, "4 (4, 9)", "4 9 4"}}},
        Scenario{"BinaryEqualKeyStaysBelow",
                 HK::Binary,
                 {6},
                 "6",
                 {{Op::Insert, 6, 0, 6, "6 (6)", "6 6"}}},
        Scenario{"BinaryLastElement",
                 HK::Binary,
                 {8},
                 "8",
                 {{Op::ExtractMin, 0, 0, 8, "", ""}, {Op::ExtractMin, 0, 0, 0, "", ""}}},
        Scenario{"DaryFourKeys",
                 HK::Dary,
                 {5, 3, 8, 1},
                 "1 (3, 8, 5)",
                 {{Op::ExtractMin, 0, 0, 1, "3 (8, 5)", "3 5 8"}}},
        Scenario{"DaryHighestPositionWinsTie",
                 HK::Dary,
                 {1, 6, 5, 5},
                 "1 (5, 5, 6)",
                 {{Op::Increase, 1, 10, 11, "5 (11, 5, 6)", "5 6 5 11"}}},
        Scenario{"DaryFirstChildWinsTie",
                 HK::Dary,
                 {1, 5, 5, 5},
                 "1 (5, 5, 5)",
                 {{Op::Increase, 1, 10, 11, "5 (5, 5, 11)", "5 11 5 5"}}},
        Scenario{"DarySiftsDownTwoLevels",
                 HK::Dary,
                 {1, 2, 3, 4, 5, 6, 7},
                 "1 (4, 3, 2 (7, 6, 5))",
                 {{Op::Increase, 1, 100, 101, "2 (4, 3, 5 (7, 6, 101))", "2 5 3 4 101 6 7"}}},
        Scenario{"ArrayDecreaseRaisesKey",
                 HK::Dary,
                 {1, 5, 8, 3},
                 "1 (3, 8, 5)",
                 {{Op::Decrease, 3, 7, 1, "1 (3, 1, 5)", "1 5 1 3"},
                  {Op::Decrease, 1, 1, 0, "1 (3, 1, 5)", "1 5 1 3"},
                  {Op::Decrease, 2, 4, 1, "1 (3, 1, 1)", "1 1 1 3"}}},
        Scenario{"ArrayDecreaseToZeroRefused",
                 HK::Binary,
                 {7},
                 "7",
                 {{Op::Decrease, 1, 7, 0, "7", "7"},
                  {Op::Decrease, 1, 8, 0, "7", "7"},
                  {Op::Decrease, 1, 6, 1, "1", "1"}}},
        Scenario{"ArrayBadPositionsRefused",
                 HK::Binary,
                 {4, 9},
                 "4 (9)",
                 {{Op::Increase, 0, 1, 0, "4 (9)", "4 9"},
                  {Op::Increase, 3, 1, 0, "4 (9)", "4 9"},
                  {Op::Decrease, 0, 1, 0, "4 (9)", "4 9"},
                  {Op::Decrease, 3, 1, 0, "4 (9)", "4 9"}}},
        Scenario{
            "ArrayIncreaseByZero",
            HK::Dary,
            {0, 3},
            "0 (3)",
            {{Op::Increase, 2, 0, 3, "0 (3)", "0 3"}, {Op::Increase, 1, 0, 0, "0 (3)", "0 3"}}},
        Scenario{"ArrayIncreaseThatWouldWrapRefused",
                 HK::Binary,
                 {4294967290u, 4294967295u},
                 "4294967290 (4294967295)",
                 {{Op::Increase, 2, 1, 0, "4294967290 (4294967295)", "4294967290 4294967295"},
                  {Op::Increase, 1, 6, 0, "4294967290 (4294967295)", "4294967290 4294967295"},
                  {Op::Increase, 1, 5, 4294967295u, "4294967295 (4294967295)",
                   "4294967295 4294967295"}}},
        Scenario{"ArrayNewHeapRefusesIncrease",
                 HK::Dary,
                 {},
                 "",
                 {{Op::Increase, 1, 5, 0, "", ""}, {Op::ExtractMin, 0, 0, 0, "", ""}}},
        Scenario{"BinomialSevenKeys",
                 HK::Binomial,
                 {4, 7, 2, 9, 1, 8, 3},
                 "2 (4 (7), 9), 1 (8), 3",
                 {{Op::ExtractMin, 0, 0, 1, "2 (4 (7), 9), 3 (8)"},
                  {Op::RemoveRoot, 9, 0, 0, "2 (4 (7), 9), 3 (8)"},
                  {Op::RemoveRoot, 2, 0, 2, "3 (4 (7), 8), 9"}}},
        Scenario{"BinomialAscendingEight",
                 HK::Binomial,
                 {1, 2, 3, 4, 5, 6, 7, 8},
                 "1 (5 (7 (8), 6), 3 (4), 2)",
                 {}},
        Scenario{"BinomialFirstEqualStaysRoot", HK::Binomial, {5, 5}, "5 (5)", {}},
        Scenario{"BinomialFirstEqualMinimumExtracted",
                 HK::Binomial,
                 {2, 9, 2},
                 "2 (9), 2",
                 {{Op::ExtractMin, 0, 0, 2, "2 (9)"}}},
        Scenario{"BinomialOneKey",
                 HK::Binomial,
                 {6},
                 "6",
                 {{Op::ExtractMin, 0, 0, 6, ""},
                  {Op::RemoveRoot, 5, 0, 0, ""},
                  {Op::Insert, 3, 0, 3, "3"}}},
        Scenario{"FibonacciAscendingSeven",
                 HK::Fibonacci,
                 {1, 2, 3, 4, 5, 6, 7},
                 "7, 5 (6), 1 (3 (4), 2)",
                 {}},
        Scenario{"FibonacciExtractionLinksNothing",
                 HK::Fibonacci,
                 {10, 20, 5, 7, 3, 8, 1, 9},
                 "1 (5 (10 (20), 7), 3 (8), 9)",
                 {{Op::ExtractMin, 0, 0, 1, "5 (10 (20), 7), 9, 3 (8)"},
                  {Op::ExtractMin, 0, 0, 3, "5 (10 (20), 7), 9, 8"},
                  {Op::ExtractMin, 0, 0, 5, "10 (20), 7, 9, 8"},
                  {Op::Insert, 4, 0, 4, "7, 9, 4 (10 (20), 8)"}}},
        Scenario{"FibonacciFirstEqualStaysRoot", HK::Fibonacci, {5, 5}, "5 (5)", {}},
        Scenario{"FibonacciFirstEqualMinimumExtracted",
                 HK::Fibonacci,
                 {2, 9, 2},
                 "2, 2 (9)",
                 {{Op::ExtractMin, 0, 0, 2, "2, 9"}}},
        Scenario{"FibonacciOnlyKeyThenInsert",
                 HK::Fibonacci,
                 {1, 2},
                 "1 (2)",
                 {{Op::ExtractMin, 0, 0, 1, "2"},
                  {Op::ExtractMin, 0, 0, 2, ""},
                  {Op::FindMin, 0, 0, 0, ""},
                  {Op::Insert, 8, 0, 8, "8"},
                  {Op::Insert, 9, 0, 9, "8 (9)"}}}),
    [](const auto& info) { return info.param.name; });

// Every kind answers the same to the interface's basic promises.
class EveryKind : public ::testing::TestWithParam<HeapKind> {};

TEST_P(EveryKind, EmptyHeapAnswersZeroAndStaysEmpty) {
  auto heap = makeHeap(GetParam());
  EXPECT_EQ(heap->findMin(), 0u);
  // The failed extraction is followed by another look at the heap, because taking a key from an
  // empty heap must not change its count or structure.
  EXPECT_EQ(heap->extractMin(), 0u);
  EXPECT_EQ(heap->findMin(), 0u);
  EXPECT_EQ(heapText(*heap, GetParam()), "");
  EXPECT_EQ(HeapChecker::check(*heap), "");
}

TEST_P(EveryKind, InsertReturnsItsArgumentZeroIncluded) {
  auto heap = makeHeap(GetParam());
  EXPECT_EQ(heap->insert(0), 0u);
  EXPECT_EQ(heap->findMin(), 0u);
  // An empty heap also answers 0 to findMin, so only the text form shows that the key 0 is really
  // held.
  EXPECT_EQ(heapText(*heap, GetParam()), "0");
  EXPECT_EQ(heap->insert(4294967295u), 4294967295u);
  EXPECT_EQ(heap->extractMin(), 0u);
  EXPECT_EQ(heap->extractMin(), 4294967295u);
}

TEST_P(EveryKind, ComparesUnsigned) {
  // 2147483648 is 2^31, the sign bit alone. A signed 32-bit comparison would take it for a
  // negative number and put it before 5.
  auto heap = heapWith(GetParam(), {2147483648u, 5});
  EXPECT_EQ(heap->findMin(), 5u);
  EXPECT_EQ(heap->extractMin(), 5u);
  EXPECT_EQ(heap->extractMin(), 2147483648u);
}

TEST_P(EveryKind, EqualKeysAreSeparateElements) {
  auto heap = heapWith(GetParam(), {7, 7});
  EXPECT_EQ(heap->extractMin(), 7u);
  EXPECT_EQ(heap->extractMin(), 7u);
  // Both 7s must be gone by now: the 0 shows that no third element appeared, as the second 7 above
  // shows that equal keys were not merged.
  EXPECT_EQ(heap->extractMin(), 0u);
}

TEST_P(EveryKind, InsertAllEqualsInsertsInIndexOrder) {
  auto one = makeHeap(GetParam());
  one->insertAll({});
  EXPECT_EQ(heapText(*one, GetParam()), "");
  const Key keys[] = {5, 3, 8};
  one->insertAll(keys);
  auto other = heapWith(GetParam(), {5, 3, 8});
  EXPECT_EQ(heapText(*one, GetParam()), heapText(*other, GetParam()));
}

// Growth past 20 and 40 (array kinds) and deep forests (node kinds) lose no key.
TEST_P(EveryKind, ManyKeysComeOutAscending) {
  for (const std::uint32_t n : {21u, 41u, 1000u}) {
    auto heap = makeHeap(GetParam());
    // 7919 is a prime that divides none of the three sizes, so the products modulo n run through 0
    // to n - 1 once each. For n = 21 the order is 0, 2, 4 up to 20, then 1, 3 up to 19. That is
    // why the i-th extraction must give exactly i.
    for (std::uint32_t i = 0; i < n; ++i) heap->insert((i * 7919u) % n);
    ASSERT_EQ(HeapChecker::check(*heap), "");
    for (std::uint32_t i = 0; i < n; ++i) ASSERT_EQ(heap->extractMin(), i);
    // Key 0 left the heap first, so a 0 here can only be the answer of an empty heap.
    EXPECT_EQ(heap->extractMin(), 0u);
    EXPECT_EQ(HeapChecker::check(*heap), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Heaps, EveryKind, ::testing::ValuesIn(allKinds()),
                         [](const auto& info) { return kindName(info.param); });

// ---- Array heaps: walk, growth, sentinel ----

TEST(ArrayWalk, RingsRunFromTheFirstChildToTheLastAndDown) {
  // The refs of an array heap are positions counted from 1, and 0 stands for no node. The root has
  // no ring and answers 0, whereas children form a closed one.
  auto binary = heapWith(HK::Binary, {1, 2, 3});
  EXPECT_EQ(binary->root(), 1u);
  EXPECT_EQ(binary->nextSibling(1), 0u);
  EXPECT_EQ(binary->firstChild(1), 2u);
  EXPECT_EQ(binary->nextSibling(2), 3u);
  EXPECT_EQ(binary->nextSibling(3), 2u);
  EXPECT_EQ(binary->firstChild(2), 0u);

  auto dary = heapWith(HK::Dary, {1, 2});
  EXPECT_EQ(dary->firstChild(1), 2u);
  // An only child is its own next sibling, so loops that run until they are back at the first
  // child still end.
  EXPECT_EQ(dary->nextSibling(2), 2u);

  auto single = heapWith(HK::Dary, {1});
  EXPECT_EQ(single->root(), 1u);
  EXPECT_EQ(single->firstChild(1), 0u);

  // With three children to a node, those of position i are 3i - 1 to 3i + 1, so position 2 has 5,
  // 6 and 7. From the first child the ring jumps to the last and then counts down: 5, 7, 6, 5.
  auto full = heapWith(HK::Dary, {1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(full->firstChild(2), 5u);
  EXPECT_EQ(full->nextSibling(5), 7u);
  EXPECT_EQ(full->nextSibling(7), 6u);
  EXPECT_EQ(full->nextSibling(6), 5u);
}

class ArrayGrowth : public ::testing::TestWithParam<HeapKind> {};

TEST_P(ArrayGrowth, CapacityDoublesFromTwentyAndNeverShrinks) {
  auto heap = makeHeap(GetParam());
  const auto& array = asArray(*heap);
  EXPECT_EQ(HeapChecker::capacityOf(array), 20u);
  // Pairs of key count and the capacity expected then. The array grows only when a key no longer
  // fits: 20 keys still fit in 20, and the 21st doubles it to 40.
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {
      {20, 20}, {21, 40}, {40, 40}, {41, 80}, {81, 160}};
  std::uint32_t inserted = 0;
  for (const auto& [count, capacity] : expected) {
    while (inserted < count) heap->insert(1000 - inserted++);
    EXPECT_EQ(HeapChecker::capacityOf(array), capacity) << "after " << count << " keys";
  }
  // The inserted keys run from 1000 down to 920, none of them 0, so a 0 here means that the heap
  // is empty.
  while (heap->extractMin() != 0) {
  }
  EXPECT_EQ(HeapChecker::capacityOf(array), 160u);
}

INSTANTIATE_TEST_SUITE_P(Heaps, ArrayGrowth, ::testing::Values(HK::Binary, HK::Dary),
                         [](const auto& info) { return kindName(info.param); });

// Word zero lies before the first position and is not an element, so arrayText leaves it out. The
// last key inserted is not the smallest in either stage, which shows that the word follows
// insertion and not the minimum.
TEST(BinarySentinel, WordZeroHoldsTheLastInsertedKeyAcrossGrowthAndRemoval) {
  BinaryHeap heap;
  EXPECT_EQ(HeapChecker::wordZeroOf(heap), 0u);
  heap.insertAll(std::vector<Key>{3, 1, 2});
  EXPECT_EQ(arrayText(heap), "1 3 2");
  EXPECT_EQ(HeapChecker::wordZeroOf(heap), 2u);
  // These 21 keys bring the count to 24, past the first capacity of 20, so the array grows on the
  // way. The last of them is 120.
  for (Key k = 100; k < 121; ++k) heap.insert(k);
  EXPECT_EQ(HeapChecker::wordZeroOf(heap), 120u);
  while (heap.extractMin() != 0) {
  }
  EXPECT_EQ(HeapChecker::wordZeroOf(heap), 120u);
}

// The binary heap's own insert and remove arrange keys exactly as the d-ary algorithms
// do with d = 2.
TEST(BinaryAgainstDary, SameArrangementsAsArityTwo) {
  BinaryHeap binary;
  DaryHeap dary(2);
  // A fixed start and unsigned arithmetic, which wraps modulo 2^32, give the same sequence on
  // every run and platform, so a reported step can be reached again.
  std::uint32_t state = 12345;
  for (int i = 0; i < 5000; ++i) {
    state = state * 1103515245u + 12345u;
    // About two steps in three insert, so the heaps grow over the run. While both are empty, an
    // extraction compares their two zero answers.
    if ((state >> 16) % 3 != 0) {
      // Only 16 different keys, so ties are frequent. Equal keys are where the two algorithms
      // could choose different children and still extract the same values.
      const Key key = (state >> 8) % 16;
      binary.insert(key);
      dary.insert(key);
    } else {
      ASSERT_EQ(binary.extractMin(), dary.extractMin());
    }
    // The whole arrays are compared, since the extracted keys alone would not show a different
    // choice between equal keys.
    ASSERT_EQ(arrayText(binary), arrayText(dary)) << "after step " << i;
  }
}

// ---- Node heaps ----

TEST(BinomialHeader, NullExactlyWhenEmpty) {
  BinomialHeap heap;
  EXPECT_FALSE(HeapChecker::hasHeader(heap));
  EXPECT_EQ(heap.root(), 0u);
  // There is no header to search at this point, so removeRoot has to answer 0 without one.
  EXPECT_EQ(heap.removeRoot(5), 0u);
  heap.insert(1);
  EXPECT_TRUE(HeapChecker::hasHeader(heap));
  EXPECT_NE(heap.root(), 0u);
  heap.extractMin();
  EXPECT_FALSE(HeapChecker::hasHeader(heap));
  EXPECT_EQ(heap.root(), 0u);
}

TEST(NodeHeapWalk, HeaderIsTheRootAndHoldsNoKey) {
  for (HeapKind kind : {HK::Binomial, HK::Fibonacci}) {
    // The two keys link into the single tree 2 (4). Its root is therefore the anchor and, being
    // alone in the ring, its own next sibling.
    auto heap = heapWith(kind, {4, 2});
    const NodeRef header = heap->root();
    ASSERT_NE(header, 0u);
    EXPECT_EQ(heap->keyAt(header), 0u);
    const NodeRef anchor = heap->firstChild(header);
    ASSERT_NE(anchor, 0u);
    EXPECT_EQ(heap->keyAt(anchor), 2u);
    EXPECT_EQ(heap->nextSibling(anchor), anchor);
  }
  // Unlike the binomial heap, an empty Fibonacci heap has a header. Its emptiness shows in the
  // missing first child, not in a root of 0.
  FibonacciHeap empty;
  EXPECT_NE(empty.root(), 0u);
  EXPECT_EQ(empty.firstChild(empty.root()), 0u);
}

struct FibonacciState {
  Key inserted;
  std::string text;
  // Entry d is the position of the root with degree d, or -1 if there is none. Positions count
  // from the anchor, which is 0 and drawn last, along the next links. For 1, 3 (8), 5 (10 (20), 7)
  // the degrees are 0, 1 and 2 and the positions 1, 2 and 0, which gives 1, 2, 0, -1.
  std::vector<std::int32_t> table;  // entries 0 to maxDegree + 1
  std::uint32_t maxDegree;
};

// Inserting works like adding 1 to a binary number. Before 9 arrives there are roots of degree 0,
// 1 and 2; 9 links with 1, the result with 3 (8), and that with the tree of 5. One root of degree
// 3 remains, so maxDegree rises to 3 and the table gains an entry.
TEST(FibonacciDegreeTable, EveryInsertionStateOfTheWorkedExample) {
  const std::vector<FibonacciState> states = {
      {10, "10", {0, -1}, 0},
      {20, "10 (20)", {-1, 0, -1}, 1},
      {5, "5, 10 (20)", {1, 0, -1}, 1},
      {7, "5 (10 (20), 7)", {-1, -1, 0, -1}, 2},
      {3, "3, 5 (10 (20), 7)", {1, -1, 0, -1}, 2},
      {8, "3 (8), 5 (10 (20), 7)", {-1, 1, 0, -1}, 2},
      {1, "1, 3 (8), 5 (10 (20), 7)", {1, 2, 0, -1}, 2},
      {9, "1 (5 (10 (20), 7), 3 (8), 9)", {-1, -1, -1, 0, -1}, 3},
  };
  FibonacciHeap heap;
  EXPECT_EQ(HeapChecker::degreeTableOf(heap).front(), -1);
  for (const FibonacciState& state : states) {
    SCOPED_TRACE("after inserting " + std::to_string(state.inserted));
    heap.insert(state.inserted);
    ASSERT_EQ(HeapChecker::check(heap), "");
    EXPECT_EQ(heapText(heap, HK::Fibonacci), state.text);
    EXPECT_EQ(HeapChecker::maxDegreeOf(heap), state.maxDegree);
    EXPECT_EQ(HeapChecker::degreeTableOf(heap), state.table);
  }
  EXPECT_EQ(heap.extractMin(), 1u);
  // The children of 1 became roots, drawn as 5 (10 (20), 7), 9, 3 (8). The anchor is now 3 (8) at
  // position 0, followed by 5 at 1 and 9 at 2. The table keeps five entries, because maxDegree
  // stays 3 although no root has that degree any more.
  EXPECT_EQ(HeapChecker::degreeTableOf(heap), (std::vector<std::int32_t>{2, 0, 1, -1, -1}));
}

TEST(FibonacciDegreeTable, EmptiedHeapKeepsMaxDegreeAndClearsTheTable) {
  FibonacciHeap heap;
  // Four keys make one tree of degree 2. The table read here ends at maxDegree + 1, so it has four
  // entries from now on, even for an empty heap.
  heap.insertAll(std::vector<Key>{1, 2, 3, 4});
  EXPECT_EQ(HeapChecker::maxDegreeOf(heap), 2u);
  for (int i = 0; i < 4; ++i) heap.extractMin();
  EXPECT_EQ(HeapChecker::maxDegreeOf(heap), 2u);
  EXPECT_EQ(HeapChecker::degreeTableOf(heap), (std::vector<std::int32_t>{-1, -1, -1, -1}));
  heap.insert(6);
  EXPECT_EQ(heapText(heap, HK::Fibonacci), "6");
  // The stale maxDegree must not mislead an insertion: the new key is the only root, with degree 0
  // at position 0, and nothing is linked to it.
  EXPECT_EQ(HeapChecker::degreeTableOf(heap), (std::vector<std::int32_t>{0, -1, -1, -1}));
  EXPECT_EQ(HeapChecker::check(heap), "");
}

// Insertions only: the root degrees are the 1-bits of n, for both node kinds.
TEST(NodeHeapShape, InsertOnlyRootDegreesAreTheBitsOfN) {
  for (HeapKind kind : {HK::Binomial, HK::Fibonacci}) {
    auto heap = makeHeap(kind);
    const auto& nodes = dynamic_cast<const NodeHeap&>(*heap);
    for (std::uint32_t n = 1; n <= 300; ++n) {
      // The product wraps modulo 2^32 and scatters the keys. Only 97 values are possible, so among
      // 300 keys some must be equal, and the shape has to hold for ties too.
      heap->insert((n * 2654435761u) % 97);
      ASSERT_EQ(HeapChecker::check(*heap), "") << kindName(kind) << " n=" << n;
      std::uint32_t bits = 0;
      for (std::uint32_t degree : HeapChecker::rootDegrees(nodes)) {
        // A tree of degree k holds 2^k keys, so distinct degrees add up to n only as its binary
        // digits: 6 keys are one root of degree 2 and one of degree 1, 4 + 2. Without this check
        // the OR below would hide a repeated degree.
        ASSERT_EQ(bits & (1u << degree), 0u) << "two roots of degree " << degree;
        bits |= 1u << degree;
      }
      ASSERT_EQ(bits, n) << kindName(kind);
    }
  }
}

// Destruction walks trees recursively; binomial trees bound its depth by log2 n.
TEST(NodeHeapRelease, LargeHeapsReleaseCleanly) {
  for (HeapKind kind : {HK::Binomial, HK::Fibonacci}) {
    auto heap = makeHeap(kind);
    // 2^16 keys form a single tree of degree 16. The extraction then turns its children into 16
    // roots of degrees 0 to 15, so the release meets a long root ring as well as deep trees.
    for (Key k = 0; k < (1u << 16); ++k) heap->insert(k);
    heap->extractMin();
    // Nothing is asserted, as the test passes if the release completes. Releasing inside the loop
    // keeps the two kinds apart, so the first heap is gone before the second is built.
    heap.reset();
  }
}

}  // namespace
}  // namespace heapdemo::testing
