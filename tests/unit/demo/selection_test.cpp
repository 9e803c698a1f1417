// Decrease and delete of a selected element, on the kinds that offer them: the outcomes, the
// selection's life, undo by replay, and random sequences against a multiset with the
// invariant checker after every step.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/kind_comparison.h"
#include "demo/operation_trace.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "test_support/heap_checker.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

// The keys of the selected heap, as a multiset.
std::multiset<Key> keysOf(const HeapDemo& demo) {
  // sortedKeys reads a heap through its kind, so the kind passed must be the one selectKind last
  // chose. Equal keys stay separate in the multiset, so losing one of two 20s shows as a
  // difference.
  const std::vector<Key> keys =
      sortedKeys(*demo.selectedHeap(), static_cast<HeapKind>(demo.selectedKind()));
  return {keys.begin(), keys.end()};
}

// GoogleTest builds a new fixture for each test and kind, so no test sees keys, a selection or an
// undo history left by another.
class SelectionTest : public ::testing::TestWithParam<HeapKind> {
 protected:
  SelectionTest() { demo.selectKind(static_cast<std::int32_t>(GetParam())); }
  // Read from the kind table rather than from the demo, so that a test's expectation does not come
  // from the object it is testing.
  bool offers() const { return heapKindInfo(GetParam()).changesBySelection; }
  HeapDemo demo;
};

TEST_P(SelectionTest, TheKindTableSaysWhatIsOffered) {
  // One table flag, changesBySelection, must drive both decrease and delete. Increase follows
  // changesByPosition instead.
  const KindOffers o = HeapDemo::offers(static_cast<std::int32_t>(GetParam()));
  EXPECT_EQ(o.decreaseSelected, offers());
  EXPECT_EQ(o.deleteSelected, offers());
  EXPECT_EQ(o.increase, heapKindInfo(GetParam()).changesByPosition);
}

TEST_P(SelectionTest, SelectDecreaseAndDeleteOrRefuse) {
  // 20 is added twice so that the occurrence number passed to selectKey matters further down.
  demo.addKeys({50, 20, 70, 20, 90});
  const Outcome selected = demo.selectKey(70, 1);
  if (!offers()) {
    // The course's kinds and the melding kinds select nothing and change nothing.
    EXPECT_EQ(selected, Outcome::KeyNotFound);
    // Kinds without selection answer KeyNotFound here, while the offering kinds answer
    // NoKeySelected once their selection is gone.
    EXPECT_EQ(demo.decreaseSelected(5), Outcome::KeyNotFound);
    EXPECT_EQ(demo.deleteSelected(), Outcome::KeyNotFound);
    EXPECT_EQ(keysOf(demo), (std::multiset<Key>{20, 20, 50, 70, 90}));
    return;
  }
  ASSERT_EQ(selected, Outcome::KeySelected);
  EXPECT_EQ(demo.lastResult(), 70u);
  EXPECT_NE(demo.selection(), 0u);
  // The argument is the amount to subtract, not the new key: 70 - 65 = 5, which also becomes the
  // new minimum.
  EXPECT_EQ(demo.decreaseSelected(65), Outcome::KeyChanged);
  EXPECT_EQ(demo.lastResult(), 5u);
  EXPECT_EQ(demo.selection(), 0u) << "an operation clears the selection";
  EXPECT_EQ(demo.decreaseSelected(1), Outcome::NoKeySelected);
  EXPECT_EQ(demo.deleteSelected(), Outcome::NoKeySelected);
  EXPECT_EQ(demo.findMinKey(), Outcome::KeyFound);
  EXPECT_EQ(demo.lastResult(), 5u);
  // The second 20 in the order show lists them.
  ASSERT_EQ(demo.selectKey(20, 2), Outcome::KeySelected);
  // The keys are now 5, 20, 20, 50, 90, and exactly one 20 may go.
  EXPECT_EQ(demo.deleteSelected(), Outcome::KeyDeleted);
  EXPECT_EQ(demo.lastResult(), 20u);
  EXPECT_EQ(keysOf(demo), (std::multiset<Key>{5, 20, 50, 90}));
  EXPECT_EQ(HeapChecker::check(*demo.selectedHeap()), "");
  // A refused decrease leaves the key as it was: a key must stay above the delta.
  ASSERT_EQ(demo.selectKey(50, 1), Outcome::KeySelected);
  // 50 - 50 would give 0, so a delta equal to the key is already refused.
  EXPECT_EQ(demo.decreaseSelected(50), Outcome::KeyNotFound);
  EXPECT_EQ(keysOf(demo), (std::multiset<Key>{5, 20, 50, 90}));
  // Missing elements and a third 20 are not found.
  EXPECT_EQ(demo.selectKey(20, 2), Outcome::KeyNotFound);
  // 21 was never added, and occurrences count from 1, so number 0 in the next check names no
  // element either.
  EXPECT_EQ(demo.selectKey(21, 1), Outcome::KeyNotFound);
  EXPECT_EQ(demo.selectKey(20, 0), Outcome::KeyNotFound);
  EXPECT_EQ(demo.selection(), 0u);
}

TEST_P(SelectionTest, TabChangesUndoAndOtherOperationsClearTheSelection) {
  if (!offers()) GTEST_SKIP() << "no selection on this kind";
  demo.addKeys({3, 1, 2});
  // All run in this order on one heap. Undo comes right after the delete-min and redo right after
  // the undo, with only a selection between them.
  const std::vector<std::function<void()>> clearing = {
      [&] { demo.addKey(4); },      [&] { demo.findMinKey(); },
      [&] { demo.deleteMinKey(); }, [&] { demo.undo(); },
      [&] { demo.redo(); },         [&] { demo.selectKind(demo.selectedKind()); },
      [&] { demo.fill(2, 9, 1); },
  };
  for (std::size_t i = 0; i < clearing.size(); ++i) {
    // Each round needs a fresh selection, since the round before cleared it. Selecting the current
    // minimum works whatever the earlier operations did to the keys, as long as the heap is not
    // empty.
    ASSERT_EQ(demo.selectKey(demo.selectedHeap()->findMin(), 1), Outcome::KeySelected) << i;
    clearing[i]();
    EXPECT_EQ(demo.selection(), 0u) << "operation " << i;
  }
}

TEST_P(SelectionTest, UndoAndRedoOfSelectedChangesRebuildTheSameHeap) {
  if (!offers()) GTEST_SKIP() << "no selection on this kind";
  std::mt19937 rng(GetParam() == HeapKind::Pairing ? 5 : 6);
  std::vector<Key> keys(40);
  // Keys run from 10 to 39 and the deltas below from 1 to 9, so a decrease is never refused: the
  // tightest case is 10 - 9 = 1.
  for (Key& k : keys) k = rng() % 30 + 10;
  demo.addKeys(keys);
  demo.deleteMinKey();
  const auto kind = GetParam();
  // The first text is taken after the delete-min, so the undo loop stops there and never undoes
  // the delete-min or the adds.
  std::vector<std::string> texts{heapText(*demo.selectedHeap(), kind)};
  for (int i = 0; i < 12; ++i) {
    const Key key = keys[rng() % keys.size()];
    // An earlier round may have deleted or decreased the last element with this key. Such a round
    // adds no text, which keeps one text per change after the first.
    if (demo.selectKey(key, 1) != Outcome::KeySelected) continue;
    if (i % 3 == 0) {
      ASSERT_EQ(demo.deleteSelected(), Outcome::KeyDeleted);
    } else {
      ASSERT_EQ(demo.decreaseSelected(rng() % 9 + 1), Outcome::KeyChanged);
    }
    texts.push_back(heapText(*demo.selectedHeap(), kind));
  }
  // At least five of the twelve rounds must have changed the heap, or the replay below would prove
  // little.
  ASSERT_GT(texts.size(), 5u);
  // Undoing change i must give back text i - 1: with 13 texts, the first undo is compared with
  // texts[11] and the last with texts[0].
  for (std::size_t i = texts.size() - 1; i > 0; --i) {
    ASSERT_EQ(demo.undo(), Outcome::Undone);
    EXPECT_EQ(heapText(*demo.selectedHeap(), kind), texts[i - 1]) << "undo to " << i - 1;
  }
  for (std::size_t i = 1; i < texts.size(); ++i) {
    ASSERT_EQ(demo.redo(), Outcome::Redone);
    EXPECT_EQ(heapText(*demo.selectedHeap(), kind), texts[i]) << "redo to " << i;
    EXPECT_EQ(HeapChecker::check(*demo.selectedHeap()), "");
  }
}

TEST_P(SelectionTest, RandomSelectedChangesAgreeWithAMultiset) {
  if (!offers()) GTEST_SKIP() << "no selection on this kind";
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    HeapDemo run;
    run.selectKind(static_cast<std::int32_t>(GetParam()));
    std::multiset<Key> model;
    std::mt19937 rng(seed);
    for (int step = 0; step < 300; ++step) {
      // Even seeds draw keys from 0 to 7, which forces many duplicates; odd seeds draw from 0 to
      // 999, where they are rare.
      const Key key = rng() % (seed % 2 == 0 ? 8 : 1000);
      switch (rng() % 6) {
        case 0:
        case 1:
          run.addKey(key);
          model.insert(key);
          break;
        case 2:
          // On an empty heap the outcome is not KeyDeleted, so model.begin() is not dereferenced
          // when there is nothing to remove.
          if (run.deleteMinKey() == Outcome::KeyDeleted) {
            ASSERT_EQ(run.lastResult(), *model.begin());
            model.erase(model.begin());
          }
          break;
        case 3:
        case 4: {
          // This leaves only the switch; the checks at the end of the step still run.
          if (model.empty()) break;
          auto it = model.begin();
          std::advance(it, rng() % model.size());
          const Key chosen = *it;
          // The iterator may stand on a later duplicate while the demo selects the first one. That
          // is harmless, because equal keys are interchangeable in the multiset.
          ASSERT_EQ(run.selectKey(chosen, 1), Outcome::KeySelected) << "seed " << seed;
          const std::uint32_t delta = rng() % 12;
          const Outcome outcome = run.decreaseSelected(delta);
          // With key 7, delta 3 gives 4, while delta 7 or more is refused and the model stays as
          // it is. Key 0 is refused for every delta, even 0.
          if (chosen <= delta) {
            ASSERT_EQ(outcome, Outcome::KeyNotFound);
          } else {
            ASSERT_EQ(outcome, Outcome::KeyChanged);
            // The new key is computed from the copy in chosen, since erasing ends the life of the
            // element the iterator points to.
            model.erase(it);
            model.insert(chosen - delta);
          }
          break;
        }
        default: {
          if (model.empty()) break;
          auto it = model.begin();
          std::advance(it, rng() % model.size());
          ASSERT_EQ(run.selectKey(*it, 1), Outcome::KeySelected);
          ASSERT_EQ(run.deleteSelected(), Outcome::KeyDeleted);
          model.erase(it);
          break;
        }
      }
      // Checking after every step makes a failure name the first step that broke the heap, and the
      // assertion ends the test there.
      ASSERT_EQ(HeapChecker::check(*run.selectedHeap()), "") << "seed " << seed << " step " << step;
      ASSERT_EQ(keysOf(run), model) << "seed " << seed << " step " << step;
    }
  }
}

// Each operation of the kinds beyond the course's is stepped through from copies: the first
// frame shows the heap before, the last the heap after, and every step has a frame.
TEST_P(SelectionTest, StepThroughShowsTheHeapBeforeEachStepAndAfter) {
  if (heapKindInfo(GetParam()).course) GTEST_SKIP() << "stepped through by undoing steps";
  const auto kind = GetParam();
  demo.addKeys({31, 17, 44, 9, 25, 12, 38});
  // Must be taken before the delete-min, since selectedHeap shows only the present state
  // afterwards.
  const std::string before = heapText(*demo.selectedHeap(), kind);
  ASSERT_EQ(demo.deleteMinKey(), Outcome::KeyDeleted);
  const OperationRecord* record = demo.lastOperation(demo.selectedKind());
  ASSERT_NE(record, nullptr);
  OperationTrace trace(*demo.selectedHeap(), kind, *record);
  // Three steps, for example, give five frames: 0 for the heap before, 1 to 3 for the steps and 4
  // for the heap after.
  EXPECT_EQ(trace.frameCount(), record->steps.size() + 2);
  trace.show(0);
  EXPECT_EQ(heapText(trace.structure(), kind), before);
  trace.show(trace.frameCount() - 1);
  EXPECT_EQ(heapText(trace.structure(), kind), heapText(*demo.selectedHeap(), kind));
  // Visits the step frames only, leaving out the first and last. Writing i + 1 on the left avoids
  // subtracting from an unsigned count.
  for (std::size_t i = 1; i + 1 < trace.frameCount(); ++i)
    EXPECT_GT(trace.frame(i).line, 0) << "frame " << i << " names no line";
}

// Beyond the size that is copied at every step, the frames all show the heap as it is.
TEST_P(SelectionTest, LargeHeapsAreSteppedThroughOverTheHeapAsItIs) {
  if (heapKindInfo(GetParam()).course) GTEST_SKIP() << "stepped through by undoing steps";
  const auto kind = GetParam();
  // Ten above the limit, so the heap is still nine above it once the delete-min has taken one key.
  ASSERT_EQ(demo.fill(HeapDemo::kSnapshotElements + 10, 1000, 3), Outcome::KeysFilled);
  ASSERT_EQ(demo.deleteMinKey(), Outcome::KeyDeleted);
  const OperationRecord* record = demo.lastOperation(demo.selectedKind());
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->snapshots.empty());
  OperationTrace trace(*demo.selectedHeap(), kind, *record);
  // For a small heap frame 0 shows the keys before the operation; here, with no snapshots, it must
  // match the heap after it.
  trace.show(0);
  EXPECT_EQ(heapText(trace.structure(), kind), heapText(*demo.selectedHeap(), kind));
}

// The name generator puts the kind's name in each test's name. GoogleTest needs these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, SelectionTest, ::testing::ValuesIn(allKinds()),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace heapdemo::testing
