// Steps that an operation counted rather than kept, made again when asked for: over random
// operations of every kind, a controller that keeps few steps gives the same records and the
// same frames as one that keeps them all, and its steps name its own heap's nodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

// The steps with their nodes renamed 1, 2, ... in the order they first appear, so that two
// heaps' records compare although their nodes live at different addresses.
std::vector<HeapStep> canonical(const StepList& steps) {
  std::map<NodeRef, NodeRef> names;
  const auto name = [&names](NodeRef node) {
    if (node == 0) return NodeRef{0};
    return names.try_emplace(node, names.size() + 1).first->second;
  };
  std::vector<HeapStep> renamed(steps.begin(), steps.end());
  for (HeapStep& step : renamed) {
    step.first = name(step.first);
    step.second = name(step.second);
  }
  return renamed;
}

bool sameStep(const HeapStep& x, const HeapStep& y) {
  return std::tie(x.kind, x.first, x.second, x.firstKey, x.secondKey, x.a, x.b, x.third) ==
         std::tie(y.kind, y.first, y.second, y.firstKey, y.secondKey, y.a, y.b, y.third);
}

// What a frame shows, apart from the model's names for nodes.
std::string frameText(OperationTrace& trace, std::size_t i, HeapKind kind) {
  trace.show(i);
  const TraceFrame& f = trace.frame(i);
  std::string text = heapText(trace.structure(), kind);
  text += " m" + std::to_string(static_cast<int>(f.moment)) + " l" + std::to_string(f.line);
  text += " k" + std::to_string(f.firstKey) + "," + std::to_string(f.secondKey);
  text += " p" + std::to_string(f.firstPosition) + "," + std::to_string(f.secondPosition);
  text += " d" + std::to_string(f.firstDegree) + "," + std::to_string(f.secondDegree);
  text += " c" + std::to_string(f.counters.comparisons) + "," + std::to_string(f.counters.moves) +
          "," + std::to_string(f.counters.links) + "," + std::to_string(f.counters.rebuilds) + "," +
          std::to_string(f.counters.cuts);
  text += f.closing ? " closing" : "";
  for (const auto& [node, mark] : f.marks) text += " " + std::to_string(static_cast<int>(mark));
  return text;
}

struct Case {
  HeapKind kind;
  std::size_t kept;    // the steps the bounded controller keeps
  std::uint32_t fill;  // keys filled before the random operations
};

class DroppedStepsTest : public ::testing::TestWithParam<Case> {
 protected:
  DroppedStepsTest() : bounded(GetParam().kept), whole(kAll) {
    for (HeapDemo* demo : {&bounded, &whole}) demo->selectKind(tab());
  }
  std::int32_t tab() const { return static_cast<std::int32_t>(GetParam().kind); }
  // Runs op on both controllers and checks that they answer alike.
  template <class Op>
  void both(Op op) {
    ASSERT_EQ(op(bounded), op(whole));
  }
  void compareRecords(int round);

  HeapDemo bounded;
  HeapDemo whole;
};

void DroppedStepsTest::compareRecords(int round) {
  const HeapKind kind = GetParam().kind;
  const OperationRecord* remade = bounded.lastOperation(tab());
  const OperationRecord* kept = whole.lastOperation(tab());
  ASSERT_EQ(remade == nullptr, kept == nullptr) << "round " << round;
  if (remade == nullptr) return;
  EXPECT_EQ(remade->operation, kept->operation);
  EXPECT_EQ(remade->outcome, kept->outcome);
  EXPECT_EQ(remade->lastResult, kept->lastResult);
  EXPECT_EQ(remade->snapshots.size(), kept->snapshots.size());
  const std::vector<HeapStep> x = canonical(remade->steps);
  const std::vector<HeapStep> y = canonical(kept->steps);
  ASSERT_EQ(x.size(), y.size()) << "round " << round;
  for (std::size_t i = 0; i < x.size(); ++i)
    ASSERT_TRUE(sameStep(x[i], y[i])) << "round " << round << ", step " << i;
  if (heapKindInfo(kind).changesByPosition) {
    // Positions are the same in both heaps.
    for (std::size_t i = 0; i < x.size(); ++i)
      ASSERT_TRUE(sameStep(remade->steps[i], kept->steps[i])) << "step " << i;
  }
  // The frames are rebuilt from each controller's own heap: steps that named the other
  // heap's nodes would give other frames, or none.
  OperationTrace fromRemade(*bounded.selectedHeap(), kind, *remade);
  OperationTrace fromKept(*whole.selectedHeap(), kind, *kept);
  ASSERT_EQ(fromRemade.frameCount(), fromKept.frameCount()) << "round " << round;
  for (std::size_t i = 0; i < fromKept.frameCount(); ++i)
    ASSERT_EQ(frameText(fromRemade, i, kind), frameText(fromKept, i, kind))
        << "round " << round << ", frame " << i;
}

TEST_P(DroppedStepsTest, RandomOperationsGiveTheStepsKeptWhole) {
  const HeapKind kind = GetParam().kind;
  const KindOffers offers = HeapDemo::offers(tab());
  std::mt19937 random(0x5EED + static_cast<unsigned>(kind));
  if (GetParam().fill > 0) both([&](HeapDemo& d) { return d.fill(GetParam().fill, 5000, 7); });
  compareRecords(-1);
  for (int round = 0; round < 50; ++round) {
    const auto key = static_cast<Key>(random() % 3000);
    const auto delta = static_cast<std::uint32_t>(random() % 400);
    const auto size = static_cast<std::uint32_t>(sortedKeys(*whole.selectedHeap(), kind).size());
    const std::uint32_t position = size == 0 ? 1 : 1 + static_cast<std::uint32_t>(random() % size);
    switch (random() % 12) {
      case 0:
      case 1:
      case 2:
        both([&](HeapDemo& d) { return d.addKey(key); });
        break;
      case 3:
      case 4:
      case 5:
        both([](HeapDemo& d) { return d.deleteMinKey(); });
        break;
      case 6:
        both([](HeapDemo& d) { return d.findMinKey(); });
        break;
      case 7:
        if (offers.increase) both([&](HeapDemo& d) { return d.increaseKeyAt(position, delta); });
        if (offers.decreaseSelected && size > 0) {
          const std::vector<Key> keys = sortedKeys(*whole.selectedHeap(), kind);
          const Key chosen = keys[random() % keys.size()];
          both([&](HeapDemo& d) { return d.selectKey(chosen, 1); });
          both([&](HeapDemo& d) { return d.decreaseSelected(delta); });
        }
        break;
      case 8:
        if (offers.decrease && !offers.decreaseSelected)
          both([&](HeapDemo& d) { return d.decreaseKeyAt(position, delta); });
        if (offers.deleteSelected && size > 0) {
          const std::vector<Key> keys = sortedKeys(*whole.selectedHeap(), kind);
          const Key chosen = keys[random() % keys.size()];
          both([&](HeapDemo& d) { return d.selectKey(chosen, 1); });
          both([](HeapDemo& d) { return d.deleteSelected(); });
        }
        break;
      case 9:
        both([&](HeapDemo& d) { return d.addKeys({key, key / 2, key + 1}); });
        break;
      case 10:
        both([](HeapDemo& d) { return d.undo(); });
        break;
      default:
        both([](HeapDemo& d) { return d.redo(); });
        break;
    }
    ASSERT_EQ(heapText(*bounded.selectedHeap(), kind), heapText(*whole.selectedHeap(), kind));
    compareRecords(round);
  }
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const HeapKind kind : allKinds())
    for (const std::size_t kept : {std::size_t{0}, std::size_t{3}})
      for (const std::uint32_t fill : {0u, 1200u}) all.push_back({kind, kept, fill});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DroppedStepsTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) {
                           return kindName(info.param.kind) + "_keeping" +
                                  std::to_string(info.param.kept) + "_filled" +
                                  std::to_string(info.param.fill);
                         });

// A fill of many keys and one delete-min that links them all: the steps come back whole on
// the default bound too, in the order the engine reported them.
TEST(DroppedStepsBound, ALargeDeleteMinIsRemadeWhole) {
  for (const HeapKind kind : {HeapKind::LazyFibonacci, HeapKind::Pairing}) {
    HeapDemo bounded;
    HeapDemo whole(kAll);
    for (HeapDemo* demo : {&bounded, &whole}) {
      demo->selectKind(static_cast<std::int32_t>(kind));
      demo->fill(80'000, 1'000'000, 3);
      demo->deleteMinKey();
    }
    const StepList& kept = whole.lastOperation(static_cast<std::int32_t>(kind))->steps;
    ASSERT_GT(kept.size(), HeapDemo::kStepsKept) << kindName(kind);
    const std::vector<HeapStep> x =
        canonical(bounded.lastOperation(static_cast<std::int32_t>(kind))->steps);
    const std::vector<HeapStep> y = canonical(kept);
    ASSERT_EQ(x.size(), y.size());
    for (std::size_t i = 0; i < x.size(); ++i) ASSERT_TRUE(sameStep(x[i], y[i])) << i;
  }
}

// A heap changed other than through the controller is no replay of its changes: its record
// then holds no steps rather than steps of another heap.
TEST(DroppedStepsBound, AHeapChangedBehindTheControllerGivesNoSteps) {
  HeapDemo demo(0);
  demo.selectKind(static_cast<std::int32_t>(HeapKind::Pairing));
  demo.fill(2000, 5000, 1);
  demo.deleteMinKey();
  demo.selectedHeap()->insert(1);
  const OperationRecord* record = demo.lastOperation(demo.selectedKind());
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->steps.empty());
  EXPECT_EQ(record->outcome, Outcome::KeyDeleted);
}

}  // namespace
}  // namespace heapdemo::testing
