// The parts of the Fibonacci heap's root index on their own, where the heaps of the
// differential test do not reach: slot sets of several summary levels against std::set, the
// queue's order on equal keys, and more roots waiting for the queue than the list holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "heaps/heap_node.h"
#include "heaps/root_index.h"
#include "heaps/slot_queue.h"
#include "heaps/slot_set.h"

namespace heapdemo::testing {
namespace {

using Slot = SlotSet::Slot;

// "" when every query of the set agrees with the model at the probed slots.
std::string setDifference(const SlotSet& set, const std::set<Slot>& model,
                          const std::vector<Slot>& probes) {
  if (set.size() != model.size()) return "size " + std::to_string(set.size());
  const Slot lowest = model.empty() ? SlotSet::kNone : *model.begin();
  const Slot highest = model.empty() ? SlotSet::kNone : *model.rbegin();
  if (set.lowest() != lowest) return "lowest " + std::to_string(set.lowest());
  if (set.highest() != highest) return "highest " + std::to_string(set.highest());
  for (const Slot s : probes) {
    const auto above = model.upper_bound(s);
    const Slot next = above == model.end() ? SlotSet::kNone : *above;
    const std::string at = " at " + std::to_string(s);
    if (set.contains(s) != (model.count(s) == 1)) return "contains" + at;
    if (set.nextAbove(s) != next) return "nextAbove " + std::to_string(set.nextAbove(s)) + at;
    if (set.countAbove(s) != static_cast<std::size_t>(std::distance(above, model.end())))
      return "countAbove " + std::to_string(set.countAbove(s)) + at;
  }
  return {};
}

struct SetCase {
  const char* name;
  std::size_t capacity;
  std::size_t initial;  // reset() makes {0, ..., initial - 1}
  // Members are drawn from a few clusters far apart, so that whole words and summary
  // words empty and fill again.
  std::size_t clusters;
};

class SlotSetLevels : public ::testing::TestWithParam<SetCase> {};

TEST_P(SlotSetLevels, AgreesWithAnOrderedSet) {
  const SetCase& c = GetParam();
  SlotSet set;
  set.reset(c.capacity, c.initial);
  std::set<Slot> model;
  for (std::size_t i = 0; i < c.initial; ++i) model.insert(static_cast<Slot>(i));
  std::mt19937 rng(7);
  const auto draw = [&] {
    const std::size_t spread = std::max<std::size_t>(c.capacity / c.clusters, 1);
    const std::size_t base = rng() % c.clusters * spread;
    return static_cast<Slot>(
        std::min(c.capacity - 1, base + rng() % std::min<std::size_t>(spread, 200)));
  };
  for (int step = 0; step < 4000; ++step) {
    const Slot s = draw();
    if (model.count(s) == 1) {
      set.erase(s);
      model.erase(s);
    } else {
      set.insert(s);
      model.insert(s);
    }
    // Counting starts halfway, so that the tree is built from a set already in use.
    const std::vector<Slot> probes{s, draw(), draw(), 0, static_cast<Slot>(c.capacity - 1)};
    if (step < 2000) {
      ASSERT_EQ(set.size(), model.size());
      ASSERT_EQ(set.highest(), model.empty() ? SlotSet::kNone : *model.rbegin());
      continue;
    }
    ASSERT_EQ(setDifference(set, model, probes), "") << "step " << step;
  }
  std::vector<Slot> visited;
  set.forEach([&](Slot s) { visited.push_back(s); });
  ASSERT_EQ(visited, std::vector<Slot>(model.begin(), model.end()));
  // Emptied cluster by cluster, so that whole summary words empty too.
  for (const Slot s : visited) {
    set.erase(s);
    model.erase(s);
    ASSERT_EQ(setDifference(set, model, {0, s, draw()}), "") << "after erasing " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(Capacities, SlotSetLevels,
                         ::testing::Values(SetCase{"OneLevel", 63, 0, 1},
                                           SetCase{"TwoLevelsOfTwoWords", 65, 65, 2},
                                           SetCase{"TwoLevels", 4000, 100, 8},
                                           SetCase{"ThreeLevels", 4096, 4096, 8},
                                           SetCase{"FourLevels", 64 * 64 * 64 + 1, 5000, 40},
                                           SetCase{"FiveLevels", std::size_t{1} << 24, 0, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlotQueue, GivesTheLeastKeyFirstAndOnEqualKeysTheHighestSlot) {
  std::mt19937 rng(3);
  SlotQueue queue;
  queue.clear(0);
  std::set<std::pair<Key, Slot>> model;  // (key, -slot): the queue's order
  const auto draw = [&] { return static_cast<Key>(rng() % 16); };
  // Appended out of order and ordered at once, as a renumbering fills it.
  Slot next = 0;
  for (; next < 500; ++next) {
    const Key key = draw();
    queue.append(key, next);
    model.insert({key, -next});
  }
  queue.order();
  for (int step = 0; step < 20000; ++step) {
    if (model.empty() || rng() % 3 != 0) {
      const Key key = draw();
      queue.push(key, next);
      model.insert({key, -next});
      ++next;
    } else {
      ASSERT_EQ(queue.topKey(), model.begin()->first) << "step " << step;
      ASSERT_EQ(queue.topSlot(), -model.begin()->second) << "step " << step;
      queue.pop();
      model.erase(model.begin());
    }
    ASSERT_EQ(queue.size(), model.size());
  }
}

// Roots that enter without an extraction in between wait for the queue; once the waiting
// list is full, those still roots are queued, and the least root is found either way.
TEST(RootIndex, FindsTheLeastRootWhenMoreRootsEnterThanWaitAtOnce) {
  std::vector<std::unique_ptr<HeapNode>> nodes;
  RootIndex index;
  std::vector<Slot> slots;
  std::mt19937 rng(11);
  for (std::size_t i = 0; i < 3 * RootIndex::kMostWaiting + 5; ++i) {
    nodes.push_back(std::make_unique<HeapNode>());
    nodes.back()->key = static_cast<Key>(rng() % 10);
    // All of one degree: each enters its list first, nearest the anchor.
    index.makeRoom(1);
    slots.push_back(index.enter(nodes.back().get()));
    ASSERT_EQ(index.firstOfDegree(0), slots.back());
    // The first least in position order: the least key, the latest among equals.
    std::size_t best = 0;
    for (std::size_t j = 0; j < slots.size(); ++j)
      if (nodes[j]->key <= nodes[best]->key) best = j;
    ASSERT_EQ(index.least(), slots[best]) << "after " << i + 1 << " entries";
    ASSERT_EQ(index.positionOf(slots.front()), static_cast<std::int32_t>(slots.size()));
  }
  // Emptied least first, the keys come out in order.
  index.queueWaiting();
  Key last = 0;
  while (index.size() > 0) {
    const Slot s = index.least();
    ASSERT_GE(index.node(s)->key, last);
    last = index.node(s)->key;
    index.leaveLeast(s);
  }
  EXPECT_EQ(index.least(), RootIndex::kNone);
}

}  // namespace
}  // namespace heapdemo::testing
