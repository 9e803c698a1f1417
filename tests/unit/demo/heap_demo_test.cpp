// The controller's operations, outcomes, selection and what each kind offers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "demo/heap_demo.h"
#include "heaps/binary_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/dary_heap.h"
#include "heaps/fibonacci_heap.h"
#include "heaps/lazy_fibonacci_heap.h"
#include "heaps/leftist_heap.h"
#include "heaps/pairing_heap.h"
#include "heaps/skew_heap.h"
#include "test_support/heap_test_support.h"
#include "test_support/modelled_demo.h"

namespace heapdemo {
// Names the kind in the messages of failed cases.
void PrintTo(HeapKind kind, std::ostream* os) {
  *os << testing::kindName(kind);
}
}  // namespace heapdemo

namespace heapdemo::testing {
namespace {

// A named function, so that the same test can be handed to kindsWhere for both array suites; the
// node suite passes its negation, and no kind can then meet the conditions of both.
bool changesByPosition(const HeapKindInfo& info) {
  return info.changesByPosition;
}

// Typed as Key, so the brace lists that mix it with small keys still build an initializer_list of
// one type.
constexpr Key kMaxKey = std::numeric_limits<Key>::max();

// Stands beside TestWithParam instead of under ::testing::Test, so that each suite can take the
// kind from its own parameter: directly, or out of a tuple. googletest builds a new fixture object
// for each test, so no heap, result or history passes from one test to the next.
class DemoFixture {
 protected:
  // index() reads kind_, which is set first because members are initialised in the order of their
  // declaration; kind_ must stay above demo_ if that changes to need it.
  explicit DemoFixture(HeapKind kind) : kind_(kind) { demo_.selectKind(index()); }

  std::int32_t index() const { return static_cast<std::int32_t>(kind_); }
  // Reads whichever heap is selected but by the rules of kind_, and dereferences it unchecked. A
  // test that has moved to another tab must select index() again first, and neither text() nor
  // check() may be called while no heap is selected.
  std::string text() const { return heapText(*demo_.selectedHeap(), kind_); }
  // The empty string means that the heap is sound; comparing with "" rather than testing a bool
  // puts the checker's complaint into the failure message.
  std::string check() const { return HeapChecker::check(*demo_.selectedHeap()); }
  // The keys go in one at a time in the order given, which fixes the layout that the tests below
  // count on. A failed ASSERT_EQ leaves only this function, not the test that called it.
  void addAll(std::initializer_list<Key> keys) {
    for (const Key key : keys) ASSERT_EQ(demo_.addKey(key), Outcome::KeyAdded);
  }

  HeapKind kind_;
  HeapDemo demo_;
};

// ---- every kind ----

class EveryKindTest : public ::testing::TestWithParam<HeapKind>, protected DemoFixture {
 protected:
  // googletest sets the parameter before it constructs the fixture, so GetParam() may be used this
  // early.
  EveryKindTest() : DemoFixture(GetParam()) {}
};

// Two checks of the dynamic type. The comparison with a freshly made heap covers every kind, also
// one the switch does not name; the casts then tie the named kinds to their classes, since a wrong
// row in the kind table would agree with itself in the first check.
TEST_P(EveryKindTest, SelectedHeapIsTheKindsOwn) {
  const PriorityHeap* heap = demo_.selectedHeap();
  ASSERT_NE(heap, nullptr);
  // Every kind's tab holds a heap of its description's making; the course's and the others
  // named here, of their own engines.
  const std::unique_ptr<PriorityHeap> made = heapKindInfo(kind_).make();
  // typeid gives the dynamic type through a reference to a polymorphic object; naming the object
  // first keeps the smart pointer's operator call out of the typeid operand.
  const PriorityHeap& madeHeap = *made;
  EXPECT_EQ(typeid(*heap), typeid(madeHeap));
  switch (kind_) {
    case HeapKind::Binary:
      EXPECT_NE(dynamic_cast<const BinaryHeap*>(heap), nullptr);
      break;
    case HeapKind::Dary:
      ASSERT_NE(dynamic_cast<const DaryHeap*>(heap), nullptr);
      // Arity 3: the root's children are positions 2, 3 and 4.
      addAll({1, 2, 3, 4, 5});
      EXPECT_EQ(heap->firstChild(1), 2u);
      // At arity d the first child of position i is d * (i - 1) + 2, here 3 * 1 + 2 = 5. A binary
      // layout would give 4, so this line tells the arity where the root's first child, 2 in both,
      // cannot. Five keys are added so that position 5 exists.
      EXPECT_EQ(heap->firstChild(2), 5u);
      break;
    case HeapKind::Binomial:
      EXPECT_NE(dynamic_cast<const BinomialHeap*>(heap), nullptr);
      break;
    case HeapKind::Fibonacci:
      EXPECT_NE(dynamic_cast<const FibonacciHeap*>(heap), nullptr);
      break;
    case HeapKind::LazyFibonacci:
      EXPECT_NE(dynamic_cast<const LazyFibonacciHeap*>(heap), nullptr);
      break;
    case HeapKind::Pairing:
      EXPECT_NE(dynamic_cast<const PairingHeap*>(heap), nullptr);
      break;
    case HeapKind::Skew:
      EXPECT_NE(dynamic_cast<const SkewHeap*>(heap), nullptr);
      break;
    case HeapKind::Leftist:
      EXPECT_NE(dynamic_cast<const LeftistHeap*>(heap), nullptr);
      break;
  }
}

TEST_P(EveryKindTest, EmptyKeyFieldAddsTheKeyZero) {
  // With 9 already there, the 0 has to become the new least key for the find below to answer 0.
  addAll({9});
  EXPECT_EQ(demo_.addKey(HeapDemo::fieldValue("").value()), Outcome::KeyAdded);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(demo_.findMinKey(), Outcome::KeyFound);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(check(), "");
}

TEST_P(EveryKindTest, FindAndDeleteOnAnEmptyHeapReportEmpty) {
  // The heap is emptied by use, not left new, so the last result is 7 when the find comes; a
  // controller that kept it on an empty heap would fail the check for 0.
  addAll({7});
  ASSERT_EQ(demo_.deleteMinKey(), Outcome::KeyDeleted);
  EXPECT_EQ(demo_.lastResult(), 7u);
  EXPECT_EQ(demo_.findMinKey(), Outcome::HeapEmpty);
  EXPECT_EQ(demo_.lastResult(), 0u);
  // Makes the last result nonzero again, so that the refused delete-min is also seen to clear it.
  ASSERT_EQ(demo_.addKey(3), Outcome::KeyAdded);
  ASSERT_EQ(demo_.deleteMinKey(), Outcome::KeyDeleted);
  EXPECT_EQ(demo_.lastResult(), 3u);
  EXPECT_EQ(demo_.deleteMinKey(), Outcome::HeapEmpty);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(text(), "");
  EXPECT_EQ(check(), "");
}

// A stored 0 answers like nothing from the heap; the texts must still tell the truth.
TEST_P(EveryKindTest, StoredZeroIsFoundAndDeletedLikeAnyKey) {
  addAll({5, 0, 0});
  EXPECT_EQ(demo_.findMinKey(), Outcome::KeyFound);
  EXPECT_EQ(demo_.lastResult(), 0u);
  // Takes the two zeros one after the other. Both answers are 0, the same as for an empty heap, so
  // the outcome has to come from whether the heap held a key and not from the key returned.
  EXPECT_EQ(demo_.deleteMinKey(), Outcome::KeyDeleted);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(demo_.deleteMinKey(), Outcome::KeyDeleted);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(text(), "5");
  EXPECT_EQ(demo_.findMinKey(), Outcome::KeyFound);
  EXPECT_EQ(demo_.lastResult(), 5u);
  EXPECT_EQ(demo_.deleteMinKey(), Outcome::KeyDeleted);
  EXPECT_EQ(demo_.deleteMinKey(), Outcome::HeapEmpty);
  EXPECT_EQ(demo_.findMinKey(), Outcome::HeapEmpty);
  EXPECT_EQ(check(), "");
}

// A field without a number does nothing: no heap operation, no new latest operation, the
// highlight as it was.
TEST_P(EveryKindTest, NoNumberChangesNothing) {
  addAll({9, 4});
  const std::string before = text();
  const OperationRecord* record = demo_.lastOperation(index());
  ASSERT_NE(record, nullptr);
  // Copied before the call: if the controller rewrote its record in place, reading the old pointer
  // afterwards would compare the record with itself.
  const Key key = record->key;
  EXPECT_EQ(demo_.invalidNumber(), Outcome::InvalidNumber);
  // Unlike a refused operation or an empty heap, which set the result to 0, a field without a
  // number leaves the previous result standing.
  EXPECT_EQ(demo_.lastResult(), 4u);
  EXPECT_EQ(text(), before);
  EXPECT_EQ(demo_.lastOperation(index())->key, key);
}

TEST_P(EveryKindTest, LargestKeyIsAnOrdinaryKey) {
  // Once the 1 is gone, the top of the key range is the only key left, so code that took that
  // value to mean "no key" would fail here.
  addAll({kMaxKey, 1});
  EXPECT_EQ(demo_.deleteMinKey(), Outcome::KeyDeleted);
  EXPECT_EQ(demo_.findMinKey(), Outcome::KeyFound);
  EXPECT_EQ(demo_.lastResult(), kMaxKey);
}

TEST_P(EveryKindTest, TabChangesKeepEveryHeapAndTheLastResult) {
  addAll({4, 7, 2});
  const std::string before = text();
  for (const HeapKind other : allKinds()) {
    if (other == kind_) continue;
    demo_.selectKind(static_cast<std::int32_t>(other));
    // Each other kind gets one key of its own, 100 plus its index, so an addition that landed in
    // the wrong heap shows as a wrong or extra key in the texts compared below.
    ASSERT_EQ(demo_.addKey(100 + static_cast<Key>(other)), Outcome::KeyAdded);
  }
  // Read while another tab is still selected: the last result belongs to the controller, not to a
  // tab, and must survive the return to this one.
  const Key last = demo_.lastResult();
  demo_.selectKind(index());
  EXPECT_EQ(demo_.lastResult(), last);
  EXPECT_EQ(text(), before);
  EXPECT_EQ(demo_.findMinKey(), Outcome::KeyFound);
  EXPECT_EQ(demo_.lastResult(), 2u);
  for (const HeapKind other : allKinds()) {
    if (other == kind_) continue;
    demo_.selectKind(static_cast<std::int32_t>(other));
    EXPECT_EQ(heapText(*demo_.selectedHeap(), other),
              std::to_string(100 + static_cast<Key>(other)));
  }
}

// Random operations against a sorted multiset: outcomes, results and structure after every
// step, with key 0 frequent so that its cases come up often.
Key zeroOrSmall(std::mt19937& rng) {
  // About 26.5 % of the keys are 0: one draw in four outright, and one in fifty of the rest. The
  // others stay below 50, so equal keys are frequent too.
  return rng() % 4 == 0 ? 0 : rng() % 50;
}

TEST_P(EveryKindTest, RandomOperationsMatchAMultiset) {
  // Has its own controller and model; the fixture's demo_ is not used here.
  ModelledDemo run;
  run.select(index());
  // The fixed seed gives the same run each time, and adding the index gives each kind a different
  // one.
  std::mt19937 random(20261222u + static_cast<unsigned>(index()));
  // An empty string means that heap and model agree. The loop stops at the first difference, as
  // every later step would compare two states that have already parted.
  for (int step = 0; step < 3000; ++step) ASSERT_EQ(run.randomStep(random, zeroOrSmall), "");
  // Other tabs keep their heaps while this one is emptied.
  ASSERT_EQ(run.drainAll(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest, ::testing::ValuesIn(allKinds()),
                         [](const auto& info) { return kindName(info.param); });

// ---- array kinds ----

class ArrayKindTest : public ::testing::TestWithParam<HeapKind>, protected DemoFixture {
 protected:
  ArrayKindTest() : DemoFixture(GetParam()) {}
  // Fetched anew at each call, so it follows the selection; the cast is meant for array engines,
  // which is why the suite runs only on kinds that change by position.
  const ArrayHeap& heap() const { return asArray(*demo_.selectedHeap()); }
};

TEST_P(ArrayKindTest, TwentyFirstKeyIsAddedLikeAnyOther) {
  // Runs from 40 down to 20, which makes 21 keys. Each is smaller than all before it, so every
  // addition has to carry its key from the last position up to the root.
  for (Key key = 40; key > 19; --key) ASSERT_EQ(demo_.addKey(key), Outcome::KeyAdded);
  EXPECT_EQ(heap().size(), 21u);
  EXPECT_EQ(demo_.lastResult(), 20u);
  EXPECT_EQ(demo_.findMinKey(), Outcome::KeyFound);
  EXPECT_EQ(demo_.lastResult(), 20u);
  EXPECT_EQ(check(), "");
}

struct Change {
  std::string name;
  bool increase;
  // Kept as text so that the cases pass through fieldValue: "" becomes position 0, just below the
  // first position, and "-1" becomes 4294967295.
  std::string position;  // field texts, read as the window reads them
  std::string delta;
};

class RefusedChangeTest : public ::testing::TestWithParam<std::tuple<HeapKind, Change>>,
                          protected DemoFixture {
 protected:
  // The first element of the tuple is the kind, the second the change; Combine runs every change
  // on every array kind.
  RefusedChangeTest() : DemoFixture(std::get<0>(GetParam())) {}
};

TEST_P(RefusedChangeTest, LeavesTheHeapAndReportsNotFound) {
  // No key moves on its way in, since each is at least as large as its parent at arity 2 and at
  // arity 3. Positions therefore equal the order of adding, and one set of cases fits every array
  // kind.
  addAll({5, 9, 7, 4294967290u});
  const Change& change = std::get<1>(GetParam());
  const std::string before = arrayText(asArray(*demo_.selectedHeap()));
  // value() throws if the text holds no number, so a case may only use texts that fieldValue can
  // read.
  const std::uint32_t position = HeapDemo::fieldValue(change.position).value();
  const std::uint32_t delta = HeapDemo::fieldValue(change.delta).value();
  // The bounds behind the cases: an increase must not pass the top of the range, so 4294967290 + 6
  // is refused, as is 5 + 4294967295, which would wrap round to 4. A decrease must be smaller than
  // the key, so taking 5 from 5 is refused although 0 is a key that can be stored.
  const Outcome answer =
      change.increase ? demo_.increaseKeyAt(position, delta) : demo_.decreaseKeyAt(position, delta);
  EXPECT_EQ(answer, Outcome::KeyNotFound);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(arrayText(asArray(*demo_.selectedHeap())), before);
}

// After adding 5 9 7 4294967290 position 1 holds 5 and position 4 the largest key.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedChangeTest,
    ::testing::Combine(::testing::ValuesIn(kindsWhere(changesByPosition)),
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
      // googletest needs names that are unique and made of letters, digits and underscores; kind
      // and change together give one for each pair.
      return kindName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

TEST_P(ArrayKindTest, AcceptedChangesMoveTheKey) {
  addAll({10, 20, 30});
  // 10 becomes 35 and has to sink below its smaller child, which leaves 20 at the root.
  EXPECT_EQ(demo_.increaseKeyAt(1, 25), Outcome::KeyChanged);
  EXPECT_EQ(demo_.lastResult(), 35u);
  EXPECT_EQ(demo_.findMinKey(), Outcome::KeyFound);
  EXPECT_EQ(demo_.lastResult(), 20u);
  const std::uint32_t last = heap().size();
  // Subtracting one less than the key leaves 1 whatever key stands last. That is the largest
  // decrease accepted, and it sends the key from the last position to the root.
  EXPECT_EQ(demo_.decreaseKeyAt(last, heap().keyAt(last) - 1), Outcome::KeyChanged);
  EXPECT_EQ(demo_.lastResult(), 1u);
  EXPECT_EQ(heap().keyAt(1), 1u);
  EXPECT_EQ(demo_.increaseKeyAt(2, 0), Outcome::KeyChanged);
  EXPECT_EQ(check(), "");
}

TEST_P(ArrayKindTest, StoredZeroIsChangedLikeAnyKey) {
  addAll({0, 8});
  // Raising 0 by 0 is accepted and leaves 0: the answer is 0 but the change happened.
  EXPECT_EQ(demo_.increaseKeyAt(1, 0), Outcome::KeyChanged);
  EXPECT_EQ(demo_.lastResult(), 0u);
  EXPECT_EQ(arrayText(heap()), "0 8");
  // A decrease must be smaller than the key, and 0 is not smaller than 0: a stored 0 cannot be
  // decreased even by nothing, while the increase by 0 above is accepted.
  EXPECT_EQ(demo_.decreaseKeyAt(1, 0), Outcome::KeyNotFound);
  EXPECT_EQ(demo_.lastResult(), 0u);
  // 0 becomes 9 and changes places with the 8, so position 1 holds 8 for the decrease by 8 that
  // follows, which is refused because it would leave 0.
  EXPECT_EQ(demo_.increaseKeyAt(1, 9), Outcome::KeyChanged);
  EXPECT_EQ(demo_.lastResult(), 9u);
  EXPECT_EQ(arrayText(heap()), "8 9");
  EXPECT_EQ(demo_.decreaseKeyAt(1, 8), Outcome::KeyNotFound);
  // Position 3 is one past the two keys; a delta of 0 does not make a missing position acceptable.
  EXPECT_EQ(demo_.increaseKeyAt(3, 0), Outcome::KeyNotFound);
  EXPECT_EQ(check(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArrayKindTest, ::testing::ValuesIn(kindsWhere(changesByPosition)),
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
  // Below the first position, the first two, the fifth and the one past the five keys added: the
  // refusal depends on the kind and not on whether the position is filled.
  for (const std::uint32_t position : {0u, 1u, 2u, 5u, 6u}) {
    EXPECT_EQ(demo_.increaseKeyAt(position, 1), Outcome::KeyNotFound);
    EXPECT_EQ(demo_.lastResult(), 0u);
    ASSERT_EQ(demo_.addKey(3), Outcome::KeyAdded);
    EXPECT_EQ(demo_.decreaseKeyAt(position, 1), Outcome::KeyNotFound);
    EXPECT_EQ(demo_.lastResult(), 0u);
    // The least key must still be 1 after both refused changes. The 1 is then put back, so each
    // round starts with the same least key and the heap grows by a single 3.
    ASSERT_EQ(demo_.deleteMinKey(), Outcome::KeyDeleted);
    ASSERT_EQ(demo_.lastResult(), 1u);
    ASSERT_EQ(demo_.addKey(1), Outcome::KeyAdded);
  }
  EXPECT_EQ(check(), "");
  EXPECT_EQ(demo_.findMinKey(), Outcome::KeyFound);
  EXPECT_EQ(demo_.lastResult(), 1u);
  EXPECT_NE(before, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, NodeKindTest,
                         ::testing::ValuesIn(kindsWhere([](const HeapKindInfo& info) {
                           // The complement of the array suite's condition, so a kind added to the
                           // table falls into one of the two suites by its own description.
                           return !info.changesByPosition;
                         })),
                         [](const auto& info) { return kindName(info.param); });

// ---- no heap to operate on ----

void expectEveryOperationRefused(HeapDemo& demo) {
  // Shared by the three ways to have no heap: nothing selected, an index outside the table, and
  // released heaps. Finding and deleting then answer as on an empty heap, while adding and
  // changing report that the key was not found; the result is read after each call, as each has to
  // leave 0.
  EXPECT_EQ(demo.selectedHeap(), nullptr);
  EXPECT_EQ(demo.addKey(5), Outcome::KeyNotFound);
  EXPECT_EQ(demo.lastResult(), 0u);
  EXPECT_EQ(demo.findMinKey(), Outcome::HeapEmpty);
  EXPECT_EQ(demo.lastResult(), 0u);
  EXPECT_EQ(demo.deleteMinKey(), Outcome::HeapEmpty);
  EXPECT_EQ(demo.lastResult(), 0u);
  EXPECT_EQ(demo.increaseKeyAt(1, 1), Outcome::KeyNotFound);
  EXPECT_EQ(demo.lastResult(), 0u);
  EXPECT_EQ(demo.decreaseKeyAt(1, 1), Outcome::KeyNotFound);
  EXPECT_EQ(demo.lastResult(), 0u);
}

TEST(HeapDemoTest, StartsWithNothingSelected) {
  // Built here and not by DemoFixture, whose constructor would already have selected a kind.
  HeapDemo demo;
  EXPECT_EQ(demo.selectedKind(), -1);
  EXPECT_EQ(demo.lastResult(), 0u);
  expectEveryOperationRefused(demo);
}

TEST(HeapDemoTest, SelectionOutsideTheKindsOperatesOnNothing) {
  HeapDemo demo;
  demo.selectKind(0);
  // Leaves a key in the heap selected last, so that an operation which fell through to it would be
  // noticed at the end.
  ASSERT_EQ(demo.addKey(6), Outcome::KeyAdded);
  // One past the table's last row is outside as well.
  const auto pastLast = static_cast<std::int32_t>(heapKinds().size());
  // The extremes of the signed type stand beside the nearest misses, so that a bound checked on
  // one side only, or after a narrowing conversion, is caught.
  for (const std::int32_t index : {-1, pastLast, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()}) {
    // The helper's failures point to its own lines, which are the same for every index; the trace
    // adds the one being tried.
    SCOPED_TRACE(index);
    demo.selectKind(index);
    // An index outside the table is kept as given, neither clamped nor turned into -1, so
    // selectedKind() alone does not tell that a heap is there.
    EXPECT_EQ(demo.selectedKind(), index);
    expectEveryOperationRefused(demo);
  }
  demo.selectKind(0);
  // The helper tried to add 5 at each index; had an addition reached the heap used before, the
  // text would hold more than the 6.
  EXPECT_EQ(heapText(*demo.selectedHeap(), HeapKind::Binary), "6");
}

TEST(HeapDemoTest, ReleasedSlotsOperateOnNothing) {
  HeapDemo demo;
  for (const HeapKind kind : allKinds()) {
    demo.selectKind(static_cast<std::int32_t>(kind));
    ASSERT_EQ(demo.addKey(1), Outcome::KeyAdded);
  }
  demo.releaseHeaps();
  for (const HeapKind kind : allKinds()) {
    // The index is valid here but its slot is empty, so checking the range alone is not enough
    // before using a heap.
    demo.selectKind(static_cast<std::int32_t>(kind));
    expectEveryOperationRefused(demo);
  }
  demo.releaseHeaps();  // a second release finds nothing to destroy
}

// ---- meld with a new heap ----

// A meld is one change and one operation: its record holds the union's steps (and, for the
// kinds stepped through from copies, a copy at every step), undo gives the heap before it
// back by replay and redo the melded heap; on a kind without a union nothing changes and no
// history is written.
TEST_P(EveryKindTest, MeldIsOneChangeUndoneAndRedoneByReplay) {
  addAll({6, 2, 9});
  const std::string before = text();
  // Also the index that the meld will have in the history, counted from 0, which the replay below
  // uses.
  const std::size_t changes = demo_.history(index()).standing().size();
  const Outcome outcome = demo_.meldKeys({4, 2, 7, 1});
  if (!heapKindInfo(kind_).melds) {
    EXPECT_EQ(outcome, Outcome::KeyNotFound);
    EXPECT_EQ(text(), before);
    EXPECT_EQ(demo_.history(index()).standing().size(), changes);
    return;
  }
  ASSERT_EQ(outcome, Outcome::HeapsMelded);
  // Counts the keys brought in, with the second 2 among them, and not the seven keys of the union;
  // the result is the least key of the union.
  EXPECT_EQ(demo_.lastDetail().count, 4u);
  EXPECT_EQ(demo_.lastResult(), 1u);
  EXPECT_EQ(check(), "");
  const std::string melded = text();
  const OperationRecord* record = demo_.lastOperation(index());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->operation, Operation::Meld);
  EXPECT_EQ(record->key, 4u);
  EXPECT_FALSE(record->steps.empty());
  // Kept as a number because undo and redo come before the comparison and may replace the record.
  const std::size_t steps = record->steps.size();
  if (heapKindInfo(kind_).stepRecording == StepRecording::Snapshots) {
    // n steps lie between n + 1 states, from the one before the first step to the one after the
    // last.
    EXPECT_EQ(record->snapshots.size(), record->steps.size() + 1);
  }
  // One entry for four keys, which is what lets a single undo take back the whole meld.
  ASSERT_EQ(demo_.history(index()).standing().size(), changes + 1);
  EXPECT_TRUE(HeapDemo::isSingleOperation(demo_.history(index()).standing().back()));
  ASSERT_EQ(demo_.undo(), Outcome::Undone);
  // The texts show how the heap is laid out, so the replay has to give back its structure and not
  // merely the same keys.
  EXPECT_EQ(text(), before);
  ASSERT_EQ(demo_.redo(), Outcome::Redone);
  EXPECT_EQ(text(), melded);
  // Made again for the steps window from the history, it gives the same steps.
  const auto replayed = demo_.replayOperation(index(), changes);
  ASSERT_TRUE(replayed.has_value());
  EXPECT_EQ(replayed->record.operation, Operation::Meld);
  EXPECT_EQ(replayed->record.lastResult, 1u);
  EXPECT_EQ(replayed->record.steps.size(), steps);
  // No keys: nothing changes, and nothing is written to the history.
  EXPECT_EQ(demo_.meldKeys({}), Outcome::HeapsMelded);
  EXPECT_EQ(demo_.lastDetail().count, 0u);
  EXPECT_EQ(text(), melded);
  // An empty meld answers as a success but leaves no entry, so the next undo would take back the
  // meld of four keys and not an empty one.
  EXPECT_EQ(demo_.history(index()).standing().size(), changes + 1);
  // More keys than a saved line holds: refused, with the count, nothing done.
  EXPECT_EQ(demo_.meldKeys(std::vector<Key>(HeapDemo::kMaxMeldKeys + 1, 3)), Outcome::TooManyKeys);
  EXPECT_EQ(demo_.lastDetail().count, HeapDemo::kMaxMeldKeys + 1);
  EXPECT_EQ(text(), melded);
}

// ---- what each kind offers ----

struct OffersCase {
  // A plain index and not a HeapKind, so that the values on either side of the table can be cases
  // too.
  std::int32_t kind;
  KindOffers offers;
};

class OffersTest : public ::testing::TestWithParam<OffersCase> {};

TEST_P(OffersTest, FollowTheKindTable) {
  // Compares the whole set of offers, so one that a kind gains or loses fails here until the
  // expected values follow. The call needs no controller: the answer depends on the index alone.
  EXPECT_EQ(HeapDemo::offers(GetParam().kind), GetParam().offers);
}

// The array kinds: every change by position, the bottom-up build and the sort.
constexpr KindOffers kEverything = {.add = true,
                                    .findMin = true,
                                    .deleteMin = true,
                                    .increase = true,
                                    .decrease = true,
                                    .build = true,
                                    .sort = true};
// No change by position: no increase, no decrease.
constexpr KindOffers kNoChanges = {true, true, true, false, false};
// The kinds with a union meld; the node kinds decrease and delete the selected key instead.
constexpr KindOffers kNoChangesMelds = {
    .add = true, .findMin = true, .deleteMin = true, .meld = true};
// decrease is set together with decreaseSelected: the first says that the kind can decrease a key,
// the second that it does so by selection. Before decreasing by position a caller has to see the
// first set and the second not, as these kinds refuse changes by position.
constexpr KindOffers kBySelectionMelds = {.add = true,
                                          .findMin = true,
                                          .deleteMin = true,
                                          .decrease = true,
                                          .decreaseSelected = true,
                                          .deleteSelected = true,
                                          .meld = true};

// The kinds are written as bare indices, so a change in their order shows up here. An index
// outside the table is offered nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OffersTest,
    ::testing::Values(OffersCase{0, kEverything}, OffersCase{1, kEverything},
                      OffersCase{2, kNoChangesMelds}, OffersCase{3, kNoChanges},
                      OffersCase{4, kBySelectionMelds}, OffersCase{5, kBySelectionMelds},
                      OffersCase{6, kNoChangesMelds}, OffersCase{7, kNoChangesMelds},
                      OffersCase{-1, KindOffers{}},
                      // The first index past the table.
                      OffersCase{static_cast<std::int32_t>(heapKinds().size()), KindOffers{}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace heapdemo::testing
