// The compact form of steps names, at each frame, the elements whose place the step changed.
// Checked against the heap itself at every frame, on heaps small enough to be copied at
// every step: every change named holds at the frame, and for the node kinds no element
// changes its parent unnamed.
#include "script/place_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "demo/heap_demo.h"
#include "heaps/array_heap.h"

namespace heapdemo::testing {
namespace {

constexpr Key kRoot = 0;  // the keys are all greater, so 0 stands for "no parent"

// Each key's parent key at the frame shown (kRoot for a root). Keys are distinct.
std::map<Key, Key> parentsOf(const StepModel& walk, HeapKind kind) {
  std::map<Key, Key> parents;
  if (walk.root() == 0) return parents;
  std::vector<NodeRef> pending{walk.root()};
  if (!heapKindInfo(kind).rootIsHeader) parents[walk.keyAt(walk.root())] = kRoot;
  while (!pending.empty()) {
    const NodeRef x = pending.back();
    pending.pop_back();
    const bool header = x == walk.root() && heapKindInfo(kind).rootIsHeader;
    forEachChild(walk, x, [&](NodeRef child) {
      parents[walk.keyAt(child)] = header ? kRoot : walk.keyAt(x);
      pending.push_back(child);
      return true;
    });
  }
  return parents;
}

void checkLastOperation(HeapDemo& demo, HeapKind kind) {
  const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(kind));
  ASSERT_NE(record, nullptr);
  OperationTrace trace(*demo.selectedHeap(), kind, *record);
  const auto* array = dynamic_cast<const ArrayHeap*>(demo.selectedHeap());
  const bool nodes = array == nullptr;
  PlaceChanges changes(nodes ? 0 : array->arityOf());
  trace.show(0);
  std::map<Key, Key> before = parentsOf(trace.structure(), kind);
  for (std::size_t i = 1; i < trace.frameCount(); ++i) {
    trace.show(i);
    const std::vector<PlaceChange> named = changes.at(trace, i);
    ASSERT_EQ(trace.shown(), i);
    const std::map<Key, Key> now = parentsOf(trace.structure(), kind);
    // A lowered key is the same element under its new key.
    if (const HeapStep& step = trace.frame(i).step;
        trace.frame(i).moment == TraceFrame::Moment::Step && step.kind == StepKind::NodeDecreased) {
      before[step.secondKey] = before[step.firstKey];
      before.erase(step.firstKey);
      for (auto& entry : before)
        if (entry.second == step.firstKey) entry.second = step.secondKey;
    }
    std::vector<Key> covered;
    for (const PlaceChange& change : named) {
      SCOPED_TRACE(::testing::Message() << "frame " << i << " key " << change.key);
      covered.push_back(change.key);
      switch (change.to) {
        case PlaceChange::To::Parent:
          ASSERT_TRUE(now.contains(change.key));
          EXPECT_EQ(now.at(change.key), change.parent);
          break;
        case PlaceChange::To::Root:
          ASSERT_TRUE(now.contains(change.key));
          EXPECT_EQ(now.at(change.key), kRoot);
          break;
        case PlaceChange::To::Removed:
          EXPECT_FALSE(now.contains(change.key));
          break;
        case PlaceChange::To::ChildrenToRoots:
          for (const auto& [key, parent] : before) {
            if (parent != change.key) continue;
            covered.push_back(key);
            EXPECT_EQ(now.at(key), kRoot) << key;
          }
          break;
        case PlaceChange::To::ChildrenSwapped:
          break;
      }
    }
    // The hole of the array kinds shows the held key wherever it goes, so their frames
    // are checked for what they name only.
    if (nodes) {
      for (const auto& [key, parent] : now) {
        const auto it = before.find(key);
        if (it != before.end() && it->second == parent) continue;
        EXPECT_NE(std::find(covered.begin(), covered.end(), key), covered.end())
            << "frame " << i << ": key " << key << " moved unnamed";
      }
      for (const auto& [key, parent] : before) {
        if (now.contains(key)) continue;
        EXPECT_NE(std::find(covered.begin(), covered.end(), key), covered.end())
            << "frame " << i << ": key " << key << " left unnamed";
      }
    }
    before = now;
  }
}

class PlaceChangesOfEveryKind : public ::testing::TestWithParam<HeapKind> {};

TEST_P(PlaceChangesOfEveryKind, NameEveryMoveOfRandomOperations) {
  const HeapKind kind = GetParam();
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(kind));
  std::vector<Key> keys(300);
  std::iota(keys.begin(), keys.end(), Key{1});
  // Ten apart, so that a key lowered by one stays distinct.
  for (Key& key : keys) key *= 10;
  std::mt19937 random(19);
  std::shuffle(keys.begin(), keys.end(), random);
  const std::vector<Key> later(keys.end() - 20, keys.end());
  keys.resize(keys.size() - 20);
  demo.addKeys(keys);
  const KindOffers offers = HeapDemo::offers(static_cast<std::int32_t>(kind));
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    switch (round % 4) {
      case 0:
      case 2:
        demo.deleteMinKey();
        break;
      case 1:
        demo.addKey(later[static_cast<std::size_t>(round)]);
        break;
      default:
        if (offers.decreaseSelected &&
            demo.selectKey(keys[static_cast<std::size_t>(round)], 1) == Outcome::KeySelected) {
          if (round % 8 == 3)
            demo.decreaseSelected(1);
          else
            demo.deleteSelected();
        } else if (offers.increase) {
          // The new key ends in a digit of its own, so that the keys stay distinct.
          demo.increaseKeyAt(1, static_cast<std::uint32_t>(1000 + round));
        } else {
          demo.addKey(static_cast<Key>(round));  // below every other key: it climbs to the top
        }
        break;
    }
    checkLastOperation(demo, kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlaceChangesOfEveryKind,
                         ::testing::Values(HeapKind::Binary, HeapKind::Dary, HeapKind::Binomial,
                                           HeapKind::Fibonacci, HeapKind::LazyFibonacci,
                                           HeapKind::Pairing, HeapKind::Skew, HeapKind::Leftist),
                         [](const auto& info) {
                           return std::string(heapKindInfo(info.param).word) == "lazy-fibonacci"
                                      ? std::string("LazyFibonacci")
                                      : std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
}  // namespace heapdemo::testing
