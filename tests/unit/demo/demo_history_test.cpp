// Lists, random fills, clearing, undo and redo of the controller: every undo gives back
// exactly the heap before the change (its text form, its key array, its Fibonacci degree
// table), over random sequences on every kind, checked by the invariant checker.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/random_keys.h"
#include "heaps/array_heap.h"
#include "heaps/fibonacci_heap.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

// What must come back after an undo: the structure as the picture shows it, the key
// array of the array kinds, the degree table of the Fibonacci heap.
std::string fingerprint(const HeapDemo& demo) {
  const auto kind = static_cast<HeapKind>(demo.selectedKind());
  const PriorityHeap& heap = *demo.selectedHeap();
  std::string text = heapText(heap, kind);
  // The heap's actual type decides which parts are added; a heap that is neither of these two is
  // described by its text form alone.
  if (const auto* array = dynamic_cast<const ArrayHeap*>(&heap)) text += " | " + arrayText(*array);
  if (const auto* fibonacci = dynamic_cast<const FibonacciHeap*>(&heap)) {
    text += " | degrees " + std::to_string(fibonacci->largestDegree()) + ":";
    // Runs up to and including the largest degree, which is also written itself, so a table that
    // differs only in that number still gives another fingerprint.
    for (std::uint32_t d = 0; d <= fibonacci->largestDegree(); ++d)
      text += " " + std::to_string(fibonacci->degreeEntry(d));
  }
  return text;
}

class UndoRedo : public ::testing::TestWithParam<HeapKind> {};

// A random lecture: adds, lists, small fills, delete-mins, changes (some refused), clears,
// find-mins, undos and redos. A model keeps the fingerprint after each standing change.
TEST_P(UndoRedo, GiveBackEveryHeapExactly) {
  const HeapKind kind = GetParam();
  const bool array = heapKindInfo(kind).changesByPosition;
  for (std::uint32_t round = 0; round < 8; ++round) {
    // Each round and kind gets its own repeatable sequence: round 2 of the kind numbered 3 uses
    // seed 2 * 97 + 3 = 197.
    std::mt19937 rng(round * 97 + static_cast<std::uint32_t>(kind));
    HeapDemo demo;
    demo.selectKind(static_cast<std::int32_t>(kind));
    // states[i] is the heap after the first i standing changes; redo runs to states.size().
    std::vector<std::string> states = {fingerprint(demo)};
    std::size_t standing = 0;
    // Call only after the demo has accepted a change. Cutting to standing + 1 entries first drops
    // the undone states, as a new change drops the redo steps. With five states and standing at 2,
    // states 0 to 2 stay, the new one becomes states[3] and standing becomes 3.
    const auto changed = [&] {
      states.resize(standing + 1);
      states.push_back(fingerprint(demo));
      ++standing;
    };
    for (int step = 0; step < 300; ++step) {
      // A failed dynamic_cast to a reference throws, so the cast is made only for the array kinds.
      const std::uint32_t size = static_cast<std::uint32_t>(
          array ? dynamic_cast<const ArrayHeap&>(*demo.selectedHeap()).size() : 0);
      // Undo takes three of the twelve cases and redo one, so undone changes often wait when a new
      // change arrives and cuts them off.
      switch (rng() % 12) {
        case 0:
        case 1:
          ASSERT_EQ(demo.addKey(smallKey(rng)), Outcome::KeyAdded);
          changed();
          break;
        case 2: {
          const std::vector<Key> keys = {wideKey(rng), smallKey(rng), tinyKey(rng)};
          ASSERT_EQ(demo.addKeys(keys), Outcome::KeysAdded);
          changed();
          break;
        }
        case 3:
          // Both numbers start at 1, because a fill of 0 keys is refused and would not give
          // KeysFilled.
          ASSERT_EQ(demo.fill(1 + rng() % 20, 1 + rng() % 50, rng()), Outcome::KeysFilled);
          changed();
          break;
        case 4:
          // An empty heap answers with another outcome, and the model then must not gain a state.
          if (demo.deleteMinKey() == Outcome::KeyDeleted) changed();
          break;
        case 5:
          if (array) {
            // Positions run from 0 to size + 1, one past the valid range at either end: with 5
            // keys the draws are 0 to 6 and only 1 to 5 exist. Refused changes add no state, so
            // the check after the switch proves that they left the heap alone.
            const Outcome outcome = rng() % 2 == 0
                                        ? demo.increaseKeyAt(rng() % (size + 2), rng() % 9)
                                        : demo.decreaseKeyAt(rng() % (size + 2), rng() % 9);
            if (outcome == Outcome::KeyChanged) changed();
          }
          break;
        case 6:
          if (rng() % 4 == 0) {
            const std::string before = fingerprint(demo);
            demo.clear();
            // The outcome can't tell whether anything happened, since clearing an empty heap also
            // answers HeapCleared but records no change.
            if (fingerprint(demo) != before) changed();
          }
          break;
        case 7:
          demo.findMinKey();
          ASSERT_EQ(fingerprint(demo), states[standing]);
          break;
        case 8:
        case 9:
        case 10:
          if (standing == 0) {
            ASSERT_EQ(demo.undo(), Outcome::NothingToUndo);
          } else {
            ASSERT_EQ(demo.undo(), Outcome::Undone);
            --standing;
          }
          ASSERT_EQ(demo.lastResult(), 0u);
          break;
        default:
          // The current heap is already the newest state, so there is nothing undone to bring
          // back.
          if (standing + 1 == states.size()) {
            ASSERT_EQ(demo.redo(), Outcome::NothingToRedo);
          } else {
            ASSERT_EQ(demo.redo(), Outcome::Redone);
            ++standing;
          }
          break;
      }
      // Runs after every step, refused ones included. It asserts because a model and heap that
      // have parted would make every later comparison meaningless.
      ASSERT_EQ(fingerprint(demo), states[standing]) << "round " << round << ", step " << step;
      ASSERT_EQ(HeapChecker::check(*demo.selectedHeap()), "") << "step " << step;
    }
    // All the way back, then all the way forward again.
    while (standing > 0) {
      ASSERT_EQ(demo.undo(), Outcome::Undone);
      // Standing is lowered before it is used as the index, as the undo has already happened:
      // leaving state 3 must show states[2].
      ASSERT_EQ(fingerprint(demo), states[--standing]);
    }
    ASSERT_EQ(demo.undo(), Outcome::NothingToUndo);
    // Also replays changes that were still undone when the random steps ended, so the walk
    // finishes at the newest state kept.
    while (standing + 1 < states.size()) {
      ASSERT_EQ(demo.redo(), Outcome::Redone);
      ASSERT_EQ(fingerprint(demo), states[++standing]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, UndoRedo,
                         ::testing::ValuesIn(kindsWhere([](const HeapKindInfo& info) {
                           // The filter applies to this suite only; the cancelled fill further
                           // down runs over every entry of heapKinds().
                           return info.stepRecording == StepRecording::Structural;
                         })),
                         [](const auto& info) { return kindName(info.param); });

TEST(UndoRedo, EachTabHasItsOwnHistory) {
  HeapDemo demo;
  demo.selectKind(0);
  demo.addKey(5);
  demo.selectKind(2);
  demo.addKey(7);
  demo.addKey(3);
  demo.selectKind(0);
  EXPECT_EQ(demo.undo(), Outcome::Undone);
  // Refused although tab 2 still has two changes of its own to undo.
  EXPECT_EQ(demo.undo(), Outcome::NothingToUndo);
  demo.selectKind(2);
  EXPECT_EQ(heapText(*demo.selectedHeap(), HeapKind::Binomial), "3 (7)");
  EXPECT_EQ(demo.undo(), Outcome::Undone);
  EXPECT_EQ(heapText(*demo.selectedHeap(), HeapKind::Binomial), "7");
  // A new change drops what was undone.
  demo.addKey(9);
  EXPECT_EQ(demo.redo(), Outcome::NothingToRedo);
  // Nothing selected: nothing to undo.
  demo.selectKind(-1);
  EXPECT_EQ(demo.undo(), Outcome::NothingToUndo);
}

TEST(UndoRedo, FindMinAndRefusalsAreNoSteps) {
  HeapDemo demo;
  demo.selectKind(0);
  demo.addKey(4);
  demo.findMinKey();
  // Refused because the heap holds one key and has no position 9; the next line is refused because
  // 100 is no decrease from 4.
  demo.increaseKeyAt(9, 1);
  demo.decreaseKeyAt(1, 100);
  demo.deleteMinKey();
  demo.deleteMinKey();  // on the empty heap
  // Only the add and the first delete-min count, so a single undo brings the 4 back.
  EXPECT_EQ(demo.history(0).standing().size(), 2u);
  EXPECT_EQ(demo.undo(), Outcome::Undone);
  EXPECT_EQ(heapText(*demo.selectedHeap(), HeapKind::Binary), "4");
}

TEST(UndoRedo, AnUndoneHeapHasNoStepsToShow) {
  HeapDemo demo;
  demo.selectKind(1);
  demo.addKey(4);
  demo.addKey(2);
  ASSERT_NE(demo.lastOperation(1), nullptr);
  demo.undo();
  // The add of 4 still stands, yet its steps are not offered: the record goes with the undo, not
  // with the change that was undone.
  EXPECT_EQ(demo.lastOperation(1), nullptr);
}

TEST(Clear, IsOneStepAndEmptyHeapsAreNone) {
  HeapDemo demo;
  demo.selectKind(3);
  EXPECT_EQ(demo.clear(), Outcome::HeapCleared);
  EXPECT_FALSE(demo.history(3).canUndo());
  demo.addKeys({5, 1, 8});
  // Deleting the minimum first makes the heap link its trees, so the undo of the clear has to
  // restore that shape and not merely the keys.
  demo.deleteMinKey();
  const std::string before = heapText(*demo.selectedHeap(), HeapKind::Fibonacci);
  EXPECT_EQ(demo.clear(), Outcome::HeapCleared);
  EXPECT_FALSE(hasElements(*demo.selectedHeap(), HeapKind::Fibonacci));
  EXPECT_EQ(demo.undo(), Outcome::Undone);
  EXPECT_EQ(heapText(*demo.selectedHeap(), HeapKind::Fibonacci), before);
  EXPECT_EQ(demo.redo(), Outcome::Redone);
  EXPECT_FALSE(hasElements(*demo.selectedHeap(), HeapKind::Fibonacci));
  // Replays start after the latest clear.
  EXPECT_TRUE(demo.history(3).sinceClear().empty());
}

// When bad is set, keys is empty: one unreadable item rejects the whole list, including the keys
// read before it.
struct ListCase {
  const char* text;
  std::vector<Key> keys;
  std::optional<std::string> bad;
};

TEST(KeyList, ReadsItemsByTheFieldRule) {
  const ListCase cases[] = {
      {"1 2,3", {1, 2, 3}, std::nullopt},
      {" , 5,,6 \t\n7\r\n", {5, 6, 7}, std::nullopt},
      {"", {}, std::nullopt},
      {"-1 4294967295 12ab", {4294967295u, 4294967295u, 12}, std::nullopt},
      {"1 abc 2", {}, "abc"},
      {"3,99999999999", {}, "99999999999"},
      {"+5", {}, "+5"},
  };
  // A minus sign wraps, so -1 reads as 4294967295, and 12ab gives its leading 12. A number too
  // large for 32 bits and a leading plus are bad items, reported as written.
  for (const ListCase& c : cases) {
    const HeapDemo::KeyList list = HeapDemo::readKeyList(c.text);
    EXPECT_EQ(list.keys, c.keys) << c.text;
    EXPECT_EQ(list.badItem, c.bad) << c.text;
  }
}

TEST(KeyList, GoesInAsAddWouldEachKey) {
  HeapDemo listed;
  HeapDemo added;
  listed.selectKind(2);
  added.selectKind(2);
  const std::vector<Key> keys = {9, 4, 7, 4, 1, 8, 2};
  EXPECT_EQ(listed.addKeys(keys), Outcome::KeysAdded);
  EXPECT_EQ(listed.lastDetail().count, 7u);
  // The result is the last key added, 2, and not the minimum, which is 1.
  EXPECT_EQ(listed.lastResult(), 2u);
  for (const Key key : keys) added.addKey(key);
  EXPECT_EQ(heapText(*listed.selectedHeap(), HeapKind::Binomial),
            heapText(*added.selectedHeap(), HeapKind::Binomial));
  EXPECT_EQ(listed.badListItem("x1"), Outcome::BadListItem);
  EXPECT_EQ(listed.lastDetail().item, "x1");
}

// The first keys of seed 1: the draws of std::mt19937(1) modulo 100, and modulo 2^32 the
// draws themselves.
TEST(RandomFill, DrawsArePinned) {
  // The second argument is the largest key, so 99 means modulo 100: the first draw, 1791095845,
  // becomes 45.
  RandomKeys small(1, 99);
  std::vector<Key> first;
  for (int i = 0; i < 8; ++i) first.push_back(small.next());
  EXPECT_EQ(first, (std::vector<Key>{45, 39, 24, 68, 63, 13, 91, 41}));
  // Here the modulus is 2^32, which does not fit in 32 bits, so the draws must come through
  // unchanged.
  RandomKeys whole(1, 4294967295u);
  EXPECT_EQ(whole.next(), 1791095845u);
  EXPECT_EQ(whole.next(), 4282876139u);
  // With a largest key of 0 the modulus is 1, which leaves 0 as the only possible key.
  RandomKeys zero(7, 0);
  EXPECT_EQ(zero.next(), 0u);
}

TEST(RandomFill, InsertsInTheOrderDrawnAndNamesTheSeed) {
  HeapDemo demo;
  demo.selectKind(0);
  EXPECT_EQ(demo.fill(5, 99, 1), Outcome::KeysFilled);
  EXPECT_EQ(demo.lastDetail().count, 5u);
  EXPECT_EQ(demo.lastDetail().seed, 1u);
  HeapDemo byHand;
  byHand.selectKind(0);
  // These are the first five draws pinned in the test above; another order could give another
  // tree.
  for (const Key key : {45u, 39u, 24u, 68u, 63u}) byHand.addKey(key);
  EXPECT_EQ(heapText(*demo.selectedHeap(), HeapKind::Binary),
            heapText(*byHand.selectedHeap(), HeapKind::Binary));
  EXPECT_EQ(demo.lastResult(), 63u);
}

TEST(RandomFill, CountsOutsideTheBoundsAreRefused) {
  HeapDemo demo;
  demo.selectKind(0);
  EXPECT_EQ(demo.fill(0, 99, 1), Outcome::InvalidNumber);
  EXPECT_EQ(demo.fill(HeapDemo::kMaxFill + 1, 99, 1), Outcome::InvalidNumber);
  EXPECT_FALSE(demo.history(0).canUndo());
}

TEST(RandomFill, CancelLeavesTheHeapAsItWas) {
  for (const HeapKindInfo& info : heapKinds()) {
    HeapDemo demo;
    const auto index = static_cast<std::int32_t>(info.kind);
    demo.selectKind(index);
    demo.addKeys({5, 3, 9});
    // Leaves two standing changes, the list and this delete-min, which are all that may remain
    // once the fill is cancelled.
    demo.deleteMinKey();
    const std::string before = fingerprint(demo);
    std::uint64_t seen = 0;
    // Returning false stops the fill. By then at least 200,000 keys have gone in, and all of them
    // must be gone again; the count is compared with >= because progress need not be reported for
    // each key.
    const Outcome outcome = demo.fill(1'000'000, 1000, 3, [&](std::uint64_t done) {
      seen = done;
      return done < 200'000;
    });
    EXPECT_EQ(outcome, Outcome::FillCancelled) << info.word;
    EXPECT_GE(seen, 200'000u);
    EXPECT_EQ(fingerprint(demo), before) << info.word;
    EXPECT_EQ(demo.history(index).standing().size(), 2u);
  }
}

}  // namespace
}  // namespace heapdemo::testing
