// The working structures of every frame against the structure the frame shows: a unite's
// queues, taken root, carry and result are the forest's roots with their degrees; A[d] of a
// consolidation holds a root of degree d; the Fibonacci table names the roots at the
// positions it holds; the pairs are the trees pass 1 melds; a meld's paths are chains of
// the trees; the hole and a[0] are the model's. Every operation of random sequences, and
// the frames visited out of order give the rows they gave in order.
#include "demo/working_structures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "demo/array_model.h"
#include "demo/forest_model.h"
#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

using Moment = TraceFrame::Moment;

std::vector<NodeRef> childrenOf(const HeapWalk& walk, NodeRef x) {
  std::vector<NodeRef> out;
  forEachChild(walk, x, [&out](NodeRef c) {
    out.push_back(c);
    return true;
  });
  return out;
}

std::uint32_t degreeIn(const HeapWalk& walk, NodeRef x) {
  return static_cast<std::uint32_t>(childrenOf(walk, x).size());
}

const WorkRow* rowOf(const WorkingStructures& w, WorkName name) {
  for (const WorkRow& row : w.rows())
    if (row.name == name) return row.active ? &row : nullptr;
  return nullptr;
}

std::vector<NodeRef> elementsOf(const WorkRow* row) {
  std::vector<NodeRef> out;
  if (row != nullptr)
    for (const WorkSlot& slot : row->cells)
      if (!slot.empty()) out.push_back(slot.element);
  return out;
}

// A comparable form of the active rows, to check that frames give the same rows however
// they are reached.
std::string dump(const WorkingStructures& w) {
  std::string out;
  for (const WorkRow& row : w.rows()) {
    if (!row.active) continue;
    out += std::to_string(static_cast<int>(row.name)) + ":" + std::to_string(row.detail) + "[";
    for (const WorkSlot& s : row.cells)
      out += std::to_string(s.element) + "/" + std::to_string(s.key) + "/" +
             std::to_string(s.label) + " ";
    out += "]";
  }
  return out;
}

class WorkingStructuresTest : public ::testing::TestWithParam<HeapKind> {
 protected:
  void SetUp() override { demo.selectKind(static_cast<std::int32_t>(GetParam())); }
  // Runs op and checks the structures of each of its frames; returns the names of the rows
  // that were active at some frame.
  std::set<WorkName> check(const std::function<void(HeapDemo&)>& op);
  void checkFrame(const OperationTrace& trace, const WorkingStructures& w, std::size_t i);

  HeapDemo demo;
  bool sentinelSeen = false;
  std::size_t meldBegin = 0;
};

void WorkingStructuresTest::checkFrame(const OperationTrace& trace, const WorkingStructures& w,
                                       std::size_t i) {
  const HeapKind kind = GetParam();
  const StepModel& walk = trace.structure();
  const TraceFrame& f = trace.frame(i);
  const bool step = f.moment == Moment::Step;
  SCOPED_TRACE("frame " + std::to_string(i));
  // Every slot names an element of the frame with its key (a[0] is no element).
  for (const WorkRow& row : w.rows()) {
    if (!row.active || row.name == WorkName::CellZero) continue;
    for (const WorkSlot& slot : row.cells)
      if (!slot.empty()) {
        EXPECT_EQ(walk.keyAt(slot.element), slot.key);
      }
  }
  switch (kind) {
    case HeapKind::Binary:
    case HeapKind::Dary: {
      const ArrayModel& a = *trace.array();
      const WorkRow* hole = rowOf(w, WorkName::Hole);
      const bool holeShown = step && a.hole() != 0 && a.hole() <= a.count();
      ASSERT_EQ(hole != nullptr, holeShown);
      if (hole != nullptr) {
        ASSERT_EQ(hole->cells.size(), 1u);
        EXPECT_EQ(hole->cells[0].element, a.hole());
        EXPECT_EQ(hole->cells[0].label, a.hole());
        EXPECT_EQ(hole->cells[0].key, a.held());
      }
      const WorkRow* zero = rowOf(w, WorkName::CellZero);
      if (kind == HeapKind::Dary || !step) {
        EXPECT_EQ(zero, nullptr);
        break;
      }
      if (f.step.kind == StepKind::Sentinel) sentinelSeen = true;
      ASSERT_NE(zero, nullptr);
      EXPECT_EQ(zero->cells.at(0).key, a.wordZero());
      EXPECT_EQ(zero->detail, static_cast<std::int64_t>(sentinelSeen ? CellZeroReason::Sentinel
                                                                     : CellZeroReason::Stale));
      break;
    }
    case HeapKind::Binomial: {
      const auto& forest = dynamic_cast<const ForestModel&>(walk);
      const bool running = forest.unite().running;
      for (const WorkName name : {WorkName::HeapQueue, WorkName::OtherQueue, WorkName::Taken,
                                  WorkName::Carry, WorkName::Result})
        EXPECT_EQ(rowOf(w, name) != nullptr, running);
      if (!running) break;
      // The queues, the taken root, the carry and the result are the forest's roots.
      std::vector<NodeRef> named;
      for (const WorkName name : {WorkName::HeapQueue, WorkName::OtherQueue, WorkName::Taken,
                                  WorkName::Carry, WorkName::Result}) {
        for (const WorkSlot& s : rowOf(w, name)->cells)
          if (!s.empty()) {
            named.push_back(s.element);
            EXPECT_EQ(s.label, degreeIn(walk, s.element)) << "the degree of " << s.key;
          }
      }
      std::vector<NodeRef> roots = childrenOf(walk, walk.root());
      std::sort(named.begin(), named.end());
      std::sort(roots.begin(), roots.end());
      EXPECT_EQ(named, roots);
      for (const WorkName name : {WorkName::HeapQueue, WorkName::OtherQueue}) {
        const auto& q = rowOf(w, name)->cells;
        EXPECT_TRUE(std::is_sorted(q.begin(), q.end(), [](const WorkSlot& a, const WorkSlot& b) {
          return a.label < b.label;
        })) << "a queue is taken smallest degree first";
      }
      std::set<std::int64_t> degrees;
      for (const WorkSlot& s : rowOf(w, WorkName::Result)->cells) degrees.insert(s.label);
      EXPECT_EQ(degrees.size(), rowOf(w, WorkName::Result)->cells.size())
          << "the result holds one tree a degree";
      EXPECT_EQ(rowOf(w, WorkName::Carry)->cells.size(), 1u);
      EXPECT_EQ(rowOf(w, WorkName::Carry)->cells[0].element, forest.carry());
      if (step && f.step.kind == StepKind::Carry) {
        EXPECT_EQ(rowOf(w, WorkName::Carry)->cells[0].element, forest.element(f.step.first));
      }
      break;
    }
    case HeapKind::Fibonacci: {
      const auto& forest = dynamic_cast<const ForestModel&>(walk);
      const WorkRow* table = rowOf(w, WorkName::DegreeTable);
      const auto entries = trace.degreeTable();
      ASSERT_NE(table, nullptr);
      ASSERT_EQ(table->cells.size(), entries.size());
      for (std::size_t d = 0; d < entries.size(); ++d) {
        EXPECT_EQ(table->cells[d].empty(), entries[d] < 0) << "entry " << d;
        if (entries[d] >= 0) {
          EXPECT_EQ(table->cells[d].label, entries[d]);
        }
      }
      // Where the table has just been made, each entry names the root at its position, of
      // its degree.
      if (i == 0 || (step && f.step.kind == StepKind::TableRebuilt)) {
        for (std::size_t d = 0; d < entries.size(); ++d) {
          if (entries[d] < 0) continue;
          const NodeRef x = table->cells[d].element;
          EXPECT_EQ(forest.positionOf(x), entries[d]);
          EXPECT_EQ(forest.degreeOf(x), d);
        }
      }
      break;
    }
    case HeapKind::LazyFibonacci: {
      const WorkRow* a = rowOf(w, WorkName::DegreeArray);
      if (a == nullptr) break;
      ASSERT_TRUE(step);
      const std::vector<NodeRef> roots = childrenOf(walk, walk.root());
      std::set<NodeRef> seen;
      for (std::size_t d = 0; d < a->cells.size(); ++d) {
        const WorkSlot& s = a->cells[d];
        if (s.empty()) continue;
        EXPECT_NE(std::find(roots.begin(), roots.end(), s.element), roots.end())
            << "A[" << d << "] holds a root";
        EXPECT_EQ(degreeIn(walk, s.element), d) << "A[" << d << "] holds a root of degree " << d;
        EXPECT_TRUE(seen.insert(s.element).second);
      }
      if (f.step.kind == StepKind::CompareKeys && i + 1 < trace.frameCount() &&
          trace.frame(i + 1).step.kind == StepKind::LinkUnder) {
        // The root met and the one in its slot.
        const std::uint32_t d = degreeIn(walk, f.step.second);
        ASSERT_LT(d, a->cells.size());
        EXPECT_EQ(a->cells[d].element, f.step.first);
      }
      if (f.step.kind == StepKind::NewMinimum) {
        // The scan has passed every root; a lone root was never compared.
        const std::vector<NodeRef> left = elementsOf(a);
        if (roots.size() > 1) {
          EXPECT_TRUE(left.empty());
        } else {
          EXPECT_EQ(left, roots);
        }
      }
      break;
    }
    case HeapKind::Pairing: {
      const WorkRow* pairs = rowOf(w, WorkName::Pairs);
      const WorkRow* order = rowOf(w, WorkName::SecondPass);
      if (step && f.step.kind == StepKind::PairingPass) {
        ASSERT_NE(pairs, nullptr);
        const std::vector<NodeRef> roots = childrenOf(walk, walk.root());
        std::vector<NodeRef> trees = elementsOf(pairs);
        // Pass 1 melds the trees of the removed root, the rightmost roots.
        if (f.step.a == 1) {
          ASSERT_LE(trees.size(), roots.size());
        }
        if (f.step.a == 1 && trace.operation() == Operation::DeleteMin) {
          EXPECT_EQ(trees, roots);
        }
        for (std::size_t k = 0; k < pairs->cells.size(); ++k)
          EXPECT_EQ(pairs->cells[k].label, static_cast<std::int64_t>(k / 2));
        if (f.step.a == 2) {
          ASSERT_NE(order, nullptr);
          std::vector<NodeRef> melded = elementsOf(order);
          ASSERT_FALSE(melded.empty());
          EXPECT_EQ(melded.front(), roots.back()) << "pass 2 starts at the right";
          for (const NodeRef x : melded)
            EXPECT_NE(std::find(roots.begin(), roots.end(), x), roots.end());
          EXPECT_EQ(melded.size(), (trees.size() + 1) / 2);
        }
      }
      if (order != nullptr) {
        EXPECT_NE(pairs, nullptr);
      }
      break;
    }
    case HeapKind::Skew:
    case HeapKind::Leftist: {
      const WorkRow* first = rowOf(w, WorkName::FirstRightPath);
      const WorkRow* second = rowOf(w, WorkName::SecondRightPath);
      const WorkRow* merged = rowOf(w, WorkName::MergedPath);
      EXPECT_EQ(first != nullptr, merged != nullptr);
      EXPECT_EQ(second != nullptr, merged != nullptr);
      if (merged == nullptr) break;
      const auto chain = [&](const std::vector<NodeRef>& path) {
        for (std::size_t k = 0; k + 1 < path.size(); ++k) {
          const std::vector<NodeRef> c = childrenOf(walk, path[k]);
          ASSERT_FALSE(c.empty());
          // A right child is the last of two; a lone child may be either.
          EXPECT_EQ(c.back(), path[k + 1]) << "a path goes down right children";
        }
      };
      if (f.step.kind == StepKind::CompareKeys && elementsOf(merged).empty()) {
        // The meld's first frame: both paths start at the trees' roots, and go down them.
        EXPECT_EQ(elementsOf(first).front(), f.step.first);
        EXPECT_EQ(elementsOf(second).front(), f.step.second);
        chain(elementsOf(first));
        chain(elementsOf(second));
      }
      if (f.step.kind == StepKind::LinkUnder) {
        // Merged: a chain from the tree's root down to the tree attached last.
        const std::vector<NodeRef> path = elementsOf(merged);
        const std::vector<NodeRef> roots = childrenOf(walk, walk.root());
        ASSERT_FALSE(path.empty());
        EXPECT_NE(std::find(roots.begin(), roots.end(), path.front()), roots.end());
        EXPECT_EQ(path.back(), f.step.second);
        for (std::size_t k = 0; k + 1 < path.size(); ++k) {
          const std::vector<NodeRef> c = childrenOf(walk, path[k]);
          EXPECT_NE(std::find(c.begin(), c.end(), path[k + 1]), c.end());
        }
        std::vector<NodeRef> both = elementsOf(first);
        const std::vector<NodeRef> b = elementsOf(second);
        both.insert(both.end(), b.begin(), b.end());
        std::sort(both.begin(), both.end());
        std::vector<NodeRef> sorted = path;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, both) << "the merge path is the two right paths merged";
      }
      break;
    }
  }
}

std::set<WorkName> WorkingStructuresTest::check(const std::function<void(HeapDemo&)>& op) {
  const HeapKind kind = GetParam();
  op(demo);
  std::set<WorkName> used;
  const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(kind));
  if (record == nullptr) return used;
  OperationTrace trace(*demo.selectedHeap(), kind, *record);
  WorkingStructures w(trace);
  EXPECT_EQ(w.shown(), trace.shown());
  sentinelSeen = false;
  std::vector<std::string> dumps;
  for (std::size_t i = 0; i < trace.frameCount() && !HasFailure(); ++i) {
    trace.show(i);
    w.show(i);
    checkFrame(trace, w, i);
    dumps.push_back(dump(w));
    for (const WorkRow& row : w.rows())
      if (row.active) used.insert(row.name);
  }
  // Out of order, the same rows.
  std::mt19937 rng(static_cast<unsigned>(trace.frameCount()));
  for (int k = 0; k < 20 && !dumps.empty(); ++k) {
    const std::size_t i = rng() % dumps.size();
    w.show(i);
    EXPECT_EQ(dump(w), dumps[i]) << "frame " << i << " reached out of order";
  }
  return used;
}

TEST_P(WorkingStructuresTest, EveryFrameOfRandomSequences) {
  const HeapKind kind = GetParam();
  std::mt19937 rng(20261225u + static_cast<unsigned>(kind));
  const bool byPosition = heapKindInfo(kind).changesByPosition;
  std::set<WorkName> used;
  for (int step = 0; step < 300 && !HasFailure(); ++step) {
    const unsigned choice = rng() % 8;
    const Key key = rng() % 3 == 0 ? rng() % 4 : rng() % 60 + 1;
    std::set<WorkName> names;
    if (choice < 4) {
      names = check([key](HeapDemo& d) { d.addKey(key); });
    } else if (choice < 6) {
      names = check([](HeapDemo& d) { d.deleteMinKey(); });
    } else if (!byPosition) {
      const std::vector<Key> keys = sortedKeys(*demo.selectedHeap(), kind);
      if (keys.empty()) continue;
      const Key chosen = keys[rng() % keys.size()];
      const std::uint32_t delta = rng() % 30;
      const bool remove = choice == 7;
      names = check([=](HeapDemo& d) {
        d.selectKey(chosen, 1);
        if (remove) {
          d.deleteSelected();
        } else {
          d.decreaseSelected(delta);
        }
      });
    } else {
      names = check([&rng](HeapDemo& d) { d.decreaseKeyAt(rng() % 8 + 1, rng() % 20); });
    }
    used.insert(names.begin(), names.end());
  }
  // Each of the kind's structures appeared.
  const std::vector<WorkName> expected = [&]() -> std::vector<WorkName> {
    switch (kind) {
      case HeapKind::Binary:
        return {WorkName::Hole, WorkName::CellZero};
      case HeapKind::Dary:
        return {WorkName::Hole};
      case HeapKind::Binomial:
        return {WorkName::HeapQueue, WorkName::OtherQueue, WorkName::Taken, WorkName::Carry,
                WorkName::Result};
      case HeapKind::Fibonacci:
        return {WorkName::DegreeTable};
      case HeapKind::LazyFibonacci:
        return {WorkName::DegreeArray};
      case HeapKind::Pairing:
        return {WorkName::Pairs, WorkName::SecondPass};
      case HeapKind::Skew:
      case HeapKind::Leftist:
        return {WorkName::FirstRightPath, WorkName::SecondRightPath, WorkName::MergedPath};
    }
    return {};
  }();
  for (const WorkName name : expected)
    EXPECT_TRUE(used.count(name)) << "row " << static_cast<int>(name) << " never shown";
}

INSTANTIATE_TEST_SUITE_P(Kinds, WorkingStructuresTest, ::testing::ValuesIn(allKinds()),
                         [](const auto& info) { return kindName(info.param); });

// A large heap: the structures are made from the steps, and a delete-min's frames hold
// nothing that is not in them.
TEST(WorkingStructures, LargeBinomialDeleteMinShowsItsUnite) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::Binomial));
  ASSERT_EQ(demo.fill(5000, 100000, 3), Outcome::KeysFilled);
  demo.deleteMinKey();
  OperationTrace trace(*demo.selectedHeap(), HeapKind::Binomial,
                       *demo.lastOperation(static_cast<std::int32_t>(HeapKind::Binomial)));
  WorkingStructures w(trace);
  std::size_t uniting = 0;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    w.show(i);
    if (rowOf(w, WorkName::Carry) != nullptr) ++uniting;
  }
  EXPECT_GT(uniting, 5u);
  w.show(trace.frameCount() - 1);
  EXPECT_EQ(rowOf(w, WorkName::Result), nullptr) << "the result is the heap at the end";
}

// Beyond the copies' budget the pairing passes come from the steps alone: a root of 20000
// children gives 10000 pairs, shown from pass 1 to the end of pass 2.
TEST(WorkingStructures, LargePairingDeleteMinPairsEveryChild) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::Pairing));
  std::vector<Key> keys;
  for (Key k = 1; k <= 20001; ++k) keys.push_back(k);
  demo.selectedHeap()->insertAll(keys);
  demo.deleteMinKey();
  OperationTrace trace(*demo.selectedHeap(), HeapKind::Pairing,
                       *demo.lastOperation(static_cast<std::int32_t>(HeapKind::Pairing)));
  WorkingStructures w(trace);
  std::size_t most = 0;
  std::size_t melds = 0;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    w.show(i);
    if (const WorkRow* pairs = rowOf(w, WorkName::Pairs))
      most = std::max(most, pairs->cells.size());
    if (const WorkRow* order = rowOf(w, WorkName::SecondPass))
      melds = std::max(melds, order->cells.size());
  }
  EXPECT_EQ(most, 20000u);
  EXPECT_EQ(melds, 10000u);
}

}  // namespace
}  // namespace heapdemo::testing
