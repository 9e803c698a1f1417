// The controller's operations, status texts, selection and visibility rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "demo/heap_demo.h"
#include "heaps/binary_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/dary_heap.h"
#include "heaps/fibonacci_heap.h"
#include "test_support/heap_test_support.h"

namespace heapdemo {
// Names the kind in the messages of failed cases.
void PrintTo(HeapKind kind, std::ostream* os) {
  *os << testing::kindName(kind);
}
}  // namespace heapdemo

namespace heapdemo::testing {
namespace {

constexpr Key kMaxKey = std::numeric_limits<Key>::max();

class DemoFixture {
 protected:
  explicit DemoFixture(HeapKind kind) : kind_(kind) { demo_.selectKind(index()); }

  std::int32_t index() const { return static_cast<std::int32_t>(kind_); }
  std::string text() const { return heapText(*demo_.selectedHeap(), kind_); }
  std::string check() const { return HeapChecker::check(*demo_.selectedHeap()); }
  void addAll(std::initializer_list<Key> keys) {
    for (const Key key : keys) ASSERT_EQ(demo_.addKey(key), kKeyAddedText);
  }

  HeapKind kind_;
  HeapDemo demo_;
};

// ---- every kind ----

class EveryKindTest : public ::testing::TestWithParam<HeapKind>, protected DemoFixture {
 protected:
  EveryKindTest() : DemoFixture(GetParam()) {}
};

TEST_P(EveryKindTest, SelectedHeapIsTheKindsOwn) {
  const PriorityHeap* heap = demo_.selectedHeap();
  ASSERT_NE(heap, nullptr);
  switch (kind_) {
    case HeapKind::Binary:
      EXPECT_NE(dynamic_cast<const BinaryHeap*>(heap), nullptr);
      break;
    case HeapKind::Dary:
      ASSERT_NE(dynamic_cast<const DaryHeap*>(heap), nullptr);
      // Arity 3: the root's children are positions 2, 3 and 4.
      addAll({1, 2, 3, 4, 5});
      EXPECT_EQ(heap->firstChild(1), 2u);
      EXPECT_EQ(heap->firstChild(2), 5u);
      break;
    case HeapKind::Binomial:
      EXPECT_NE(dynamic_cast<const BinomialHeap*>(heap), nullptr);
      break;
    case HeapKind::Fibonacci:
      EXPECT_NE(dynamic_cast<const FibonacciHeap*>(heap), nullptr);
      break;
  }
}

TEST_P(EveryKindTest, EmptyKeyFieldAddsTheKeyZero) {
  addAll({9});
  EXPECT_EQ(demo_.addKey(HeapDemo::fieldValue("")), kKeyAddedText);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(demo_.findMinKey(), kKeyFoundText);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(check(), "");
}

TEST_P(EveryKindTest, FindAndDeleteOnAnEmptyHeapReportEmpty) {
  addAll({7});
  ASSERT_EQ(demo_.deleteMinKey(), kKeyDeletedText);
  EXPECT_EQ(demo_.lastResult(), 7u);
  EXPECT_EQ(demo_.findMinKey(), kHeapEmptyText);
  EXPECT_EQ(demo_.lastResult(), 0u);
  ASSERT_EQ(demo_.addKey(3), kKeyAddedText);
  ASSERT_EQ(demo_.deleteMinKey(), kKeyDeletedText);
  EXPECT_EQ(demo_.lastResult(), 3u);
  EXPECT_EQ(demo_.deleteMinKey(), kHeapEmptyText);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(text(), "");
  EXPECT_EQ(check(), "");
}

// A stored 0 answers like nothing from the heap; the texts must still tell the truth.
TEST_P(EveryKindTest, StoredZeroIsFoundAndDeletedLikeAnyKey) {
  addAll({5, 0, 0});
  EXPECT_EQ(demo_.findMinKey(), kKeyFoundText);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(demo_.deleteMinKey(), kKeyDeletedText);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(demo_.deleteMinKey(), kKeyDeletedText);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(text(), "5");
  EXPECT_EQ(demo_.findMinKey(), kKeyFoundText);
  EXPECT_EQ(demo_.lastResult(), 5u);
  EXPECT_EQ(demo_.deleteMinKey(), kKeyDeletedText);
  EXPECT_EQ(demo_.deleteMinKey(), kHeapEmptyText);
  EXPECT_EQ(demo_.findMinKey(), kHeapEmptyText);
  EXPECT_EQ(check(), "");
}

TEST_P(EveryKindTest, LargestKeyIsAnOrdinaryKey) {
  addAll({kMaxKey, 1});
  EXPECT_EQ(demo_.deleteMinKey(), kKeyDeletedText);
  EXPECT_EQ(demo_.findMinKey(), kKeyFoundText);
  EXPECT_EQ(demo_.lastResult(), kMaxKey);
}

TEST_P(EveryKindTest, TabChangesKeepEveryHeapAndTheLastResult) {
  addAll({4, 7, 2});
  const std::string before = text();
  for (const HeapKind other : kAllHeapKinds) {
    if (other == kind_) continue;
    demo_.selectKind(static_cast<std::int32_t>(other));
    ASSERT_EQ(demo_.addKey(100 + static_cast<Key>(other)), kKeyAddedText);
  }
  const Key last = demo_.lastResult();
  demo_.selectKind(index());
  EXPECT_EQ(demo_.lastResult(), last);
  EXPECT_EQ(text(), before);
  EXPECT_EQ(demo_.findMinKey(), kKeyFoundText);
  EXPECT_EQ(demo_.lastResult(), 2u);
  for (const HeapKind other : kAllHeapKinds) {
    if (other == kind_) continue;
    demo_.selectKind(static_cast<std::int32_t>(other));
    EXPECT_EQ(heapText(*demo_.selectedHeap(), other),
              std::to_string(100 + static_cast<Key>(other)));
  }
}

// Random operations against a sorted multiset: texts, results and structure after every
// step, with key 0 frequent so that its cases come up often.
TEST_P(EveryKindTest, RandomOperationsMatchAMultiset) {
  std::mt19937 random(20261222u + static_cast<unsigned>(index()));
  std::multiset<Key> model;
  const bool arrayKind = !isNodeKind(kind_);
  for (int step = 0; step < 3000; ++step) {
    const unsigned op = random() % (arrayKind ? 5 : 3);
    const Key key = random() % 4 == 0 ? 0 : random() % 50;
    SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op));
    if (op == 0) {
      ASSERT_EQ(demo_.addKey(key), kKeyAddedText);
      ASSERT_EQ(demo_.lastResult(), key);
      model.insert(key);
    } else if (op == 1 || op == 2) {
      const std::string_view expected =
          model.empty() ? kHeapEmptyText : (op == 1 ? kKeyFoundText : kKeyDeletedText);
      const Key least = model.empty() ? 0 : *model.begin();
      ASSERT_EQ(op == 1 ? demo_.findMinKey() : demo_.deleteMinKey(), expected);
      ASSERT_EQ(demo_.lastResult(), least);
      if (op == 2 && !model.empty()) model.erase(model.begin());
    } else {
      const auto& heap = asArray(*demo_.selectedHeap());
      const std::uint32_t position = random() % (heap.size() + 2);
      const std::uint32_t delta = random() % 3 == 0 ? 0 : random() % 30;
      const bool inRange = position >= 1 && position <= heap.size();
      const Key old = inRange ? heap.keyAt(position) : 0;
      const bool increase = op == 3;
      const bool accepted = inRange && (increase ? old <= kMaxKey - delta : old > delta);
      const Key updated = increase ? old + delta : old - delta;
      const std::string_view answer =
          increase ? demo_.increaseKeyAt(position, delta) : demo_.decreaseKeyAt(position, delta);
      ASSERT_EQ(answer, accepted ? kKeyChangedText : kKeyNotFoundText);
      ASSERT_EQ(demo_.lastResult(), accepted ? updated : 0u);
      if (accepted) {
        model.erase(model.find(old));
        model.insert(updated);
      }
    }
    ASSERT_EQ(check(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest, ::testing::ValuesIn(kAllHeapKinds),
                         [](const auto& info) { return kindName(info.param); });

// ---- array kinds ----

class ArrayKindTest : public ::testing::TestWithParam<HeapKind>, protected DemoFixture {
 protected:
  ArrayKindTest() : DemoFixture(GetParam()) {}
  const ArrayHeap& heap() const { return asArray(*demo_.selectedHeap()); }
};

TEST_P(ArrayKindTest, TwentyFirstKeyIsAddedLikeAnyOther) {
  for (Key key = 40; key > 19; --key) ASSERT_EQ(demo_.addKey(key), kKeyAddedText);
  EXPECT_EQ(heap().size(), 21u);
  EXPECT_EQ(demo_.lastResult(), 20u);
  EXPECT_EQ(demo_.findMinKey(), kKeyFoundText);
  EXPECT_EQ(demo_.lastResult(), 20u);
  EXPECT_EQ(check(), "");
}

struct Change {
  std::string name;
  bool increase;
  std::string position;  // field texts, read as the window reads them
  std::string delta;
};

class RefusedChangeTest : public ::testing::TestWithParam<std::tuple<HeapKind, Change>>,
                          protected DemoFixture {
 protected:
  RefusedChangeTest() : DemoFixture(std::get<0>(GetParam())) {}
};

TEST_P(RefusedChangeTest, LeavesTheHeapAndReportsNotFound) {
  addAll({5, 9, 7, 4294967290u});
  const Change& change = std::get<1>(GetParam());
  const std::string before = arrayText(asArray(*demo_.selectedHeap()));
  const std::uint32_t position = HeapDemo::fieldValue(change.position);
  const std::uint32_t delta = HeapDemo::fieldValue(change.delta);
  const std::string_view answer =
      change.increase ? demo_.increaseKeyAt(position, delta) : demo_.decreaseKeyAt(position, delta);
  EXPECT_EQ(answer, kKeyNotFoundText);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(arrayText(asArray(*demo_.selectedHeap())), before);
}

// After adding 5 9 7 4294967290 position 1 holds 5 and position 4 the largest key.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedChangeTest,
    ::testing::Combine(::testing::Values(HeapKind::Binary, HeapKind::Dary),
                       ::testing::Values(Change{"IncreaseEmptyPosition", true, "", "3"},
                                         Change{"DecreaseEmptyPosition", false, "", "3"},
                                         Change{"IncreaseBeyondLast", true, "5", "1"},
                                         Change{"DecreaseBeyondLast", false, "5", "1"},
                                         Change{"DecreaseHugePosition", false, "-1", "1"},
                                         Change{"DecreaseByTheKey", false, "1", "5"},
                                         Change{"DecreaseByMore", false, "1", "6"},
                                         Change{"DecreaseByMinusOne", false, "1", "-1"},
                                         Change{"IncreasePastMaximum", true, "4", "6"},
                                         Change{"IncreaseByMinusOne", true, "1", "-1"})),
    [](const auto& info) {
      return kindName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

TEST_P(ArrayKindTest, AcceptedChangesMoveTheKey) {
  addAll({10, 20, 30});
  EXPECT_EQ(demo_.increaseKeyAt(1, 25), kKeyChangedText);
  EXPECT_EQ(demo_.lastResult(), 35u);
  EXPECT_EQ(demo_.findMinKey(), kKeyFoundText);
  EXPECT_EQ(demo_.lastResult(), 20u);
  const std::uint32_t last = heap().size();
  EXPECT_EQ(demo_.decreaseKeyAt(last, heap().keyAt(last) - 1), kKeyChangedText);
  EXPECT_EQ(demo_.lastResult(), 1u);
  EXPECT_EQ(heap().keyAt(1), 1u);
  EXPECT_EQ(demo_.increaseKeyAt(2, 0), kKeyChangedText);
  EXPECT_EQ(check(), "");
}

TEST_P(ArrayKindTest, StoredZeroIsChangedLikeAnyKey) {
  addAll({0, 8});
  // Raising 0 by 0 is accepted and leaves 0: the answer is 0 but the change happened.
  EXPECT_EQ(demo_.increaseKeyAt(1, 0), kKeyChangedText);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(arrayText(heap()), "0 8");
  EXPECT_EQ(demo_.decreaseKeyAt(1, 0), kKeyNotFoundText);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(demo_.increaseKeyAt(1, 9), kKeyChangedText);
  EXPECT_EQ(demo_.lastResult(), 9u);
  EXPECT_EQ(arrayText(heap()), "8 9");
  EXPECT_EQ(demo_.decreaseKeyAt(1, 8), kKeyNotFoundText);
  EXPECT_EQ(demo_.increaseKeyAt(3, 0), kKeyNotFoundText);
  EXPECT_EQ(check(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArrayKindTest, ::testing::Values(HeapKind::Binary, HeapKind::Dary),
                         [](const auto& info) { return kindName(info.param); });

// ---- node kinds ----

class NodeKindTest : public ::testing::TestWithParam<HeapKind>, protected DemoFixture {
 protected:
  NodeKindTest() : DemoFixture(GetParam()) {}
};

// The node heaps have no change operations: the controller must not call any.
TEST_P(NodeKindTest, ChangesAreRefusedWithoutTouchingTheHeap) {
  addAll({4, 7, 2, 9, 1});
  const std::string before = text();
  for (const std::uint32_t position : {0u, 1u, 2u, 5u, 6u}) {
    EXPECT_EQ(demo_.increaseKeyAt(position, 1), kKeyNotFoundText);
    EXPECT_EQ(demo_.lastResult(), 0u);
    ASSERT_EQ(demo_.addKey(3), kKeyAddedText);
    EXPECT_EQ(demo_.decreaseKeyAt(position, 1), kKeyNotFoundText);
    EXPECT_EQ(demo_.lastResult(), 0u);
    ASSERT_EQ(demo_.deleteMinKey(), kKeyDeletedText);
    ASSERT_EQ(demo_.lastResult(), 1u);
    ASSERT_EQ(demo_.addKey(1), kKeyAddedText);
  }
  EXPECT_EQ(check(), "");
  EXPECT_EQ(demo_.findMinKey(), kKeyFoundText);
  EXPECT_EQ(demo_.lastResult(), 1u);
  EXPECT_NE(before, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, NodeKindTest,
                         ::testing::Values(HeapKind::Binomial, HeapKind::Fibonacci),
                         [](const auto& info) { return kindName(info.param); });

// ---- no heap to operate on ----

void expectEveryOperationRefused(HeapDemo& demo) {
  EXPECT_EQ(demo.selectedHeap(), nullptr);
  EXPECT_EQ(demo.addKey(5), kKeyNotFoundText);
  EXPECT_EQ(demo.lastResult(), 0u);
  EXPECT_EQ(demo.findMinKey(), kHeapEmptyText);
  EXPECT_EQ(demo.lastResult(), 0u);
  EXPECT_EQ(demo.deleteMinKey(), kHeapEmptyText);
  EXPECT_EQ(demo.lastResult(), 0u);
  EXPECT_EQ(demo.increaseKeyAt(1, 1), kKeyNotFoundText);
  EXPECT_EQ(demo.lastResult(), 0u);
  EXPECT_EQ(demo.decreaseKeyAt(1, 1), kKeyNotFoundText);
  EXPECT_EQ(demo.lastResult(), 0u);
}

TEST(HeapDemoTest, StartsWithNothingSelected) {
  HeapDemo demo;
  EXPECT_EQ(demo.selectedKind(), -1);
  EXPECT_EQ(demo.lastResult(), 0u);
  expectEveryOperationRefused(demo);
}

TEST(HeapDemoTest, SelectionOutsideTheKindsOperatesOnNothing) {
  HeapDemo demo;
  demo.selectKind(0);
  ASSERT_EQ(demo.addKey(6), kKeyAddedText);
  for (const std::int32_t index : {-1, 4, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(index);
    demo.selectKind(index);
    EXPECT_EQ(demo.selectedKind(), index);
    expectEveryOperationRefused(demo);
  }
  demo.selectKind(0);
  EXPECT_EQ(heapText(*demo.selectedHeap(), HeapKind::Binary), "6");
}

TEST(HeapDemoTest, ReleasedSlotsOperateOnNothing) {
  HeapDemo demo;
  for (const HeapKind kind : kAllHeapKinds) {
    demo.selectKind(static_cast<std::int32_t>(kind));
    ASSERT_EQ(demo.addKey(1), kKeyAddedText);
  }
  demo.releaseHeaps();
  for (const HeapKind kind : kAllHeapKinds) {
    demo.selectKind(static_cast<std::int32_t>(kind));
    expectEveryOperationRefused(demo);
  }
  demo.releaseHeaps();  // a second release finds nothing to destroy
}

// ---- visibility rows ----

struct VisibilityCase {
  std::int32_t kind;
  ControlVisibility row;
};

class VisibilityTest : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(VisibilityTest, RowOfTheKind) {
  EXPECT_EQ(HeapDemo::visibleControls(GetParam().kind), GetParam().row);
}

constexpr ControlVisibility kAllShown = {true, true, true, true, true, true, true};
// Hidden: the delta field and the increase and decrease buttons.
constexpr ControlVisibility kNodeRow = {true, false, true, true, true, false, false};

INSTANTIATE_TEST_SUITE_P(Kinds, VisibilityTest,
                         ::testing::Values(VisibilityCase{0, kAllShown},
                                           VisibilityCase{1, kAllShown},
                                           VisibilityCase{2, kNodeRow}, VisibilityCase{3, kNodeRow},
                                           VisibilityCase{-1, ControlVisibility{}},
                                           VisibilityCase{4, ControlVisibility{}}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(VisibilityTest, ControlIdsFollowTheInputControlOrder) {
  EXPECT_EQ(kInputControlIds[static_cast<std::size_t>(InputControl::KeyField)], 1009);
  EXPECT_EQ(kInputControlIds[static_cast<std::size_t>(InputControl::DeltaField)], 1012);
  EXPECT_EQ(kInputControlIds[static_cast<std::size_t>(InputControl::IncreaseButton)], 1010);
  EXPECT_EQ(kInputControlIds[static_cast<std::size_t>(InputControl::DecreaseButton)], 1011);
}

}  // namespace
}  // namespace heapdemo::testing
