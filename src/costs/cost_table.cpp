#include "costs/cost_table.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "demo/random_keys.h"
#include "heaps/heap_step.h"

namespace heapdemo {

namespace {

// Keeps the textbook potential of a binomial or Fibonacci heap up to date from its steps:
// the number of roots (trees) and of marked nodes change only at the steps that name them,
// and a root's number of children, which a delete-min sets free, is counted from the links
// and cuts that made it. O(1) expected a step.
class PotentialTracker : public HeapObserver {
 public:
  explicit PotentialTracker(HeapKind kind) : kind(kind) {}

  void step(const HeapStep& step) override {
    switch (step.kind) {
      case StepKind::AddRoot:  // lazy Fibonacci insert
      case StepKind::NewTree:  // binomial insert
        ++roots;
        break;
      case StepKind::LinkUnder:  // lazy Fibonacci consolidation
      case StepKind::Link:       // binomial unite
        --roots;
        ++degrees[step.first];
        break;
      case StepKind::ChildrenUp:  // lazy Fibonacci delete-min: the children become roots
        roots += takeDegree(step.first);
        break;
      case StepKind::RemoveRoot:
        --roots;
        degrees.erase(step.first);
        break;
      case StepKind::CutRoot:  // binomial delete-min: the root leaves, its children stay
        roots += takeDegree(step.first) - 1;
        break;
      case StepKind::Cut:
      case StepKind::CascadeCut:
        ++roots;
        if (auto found = degrees.find(step.second); found != degrees.end()) --found->second;
        break;
      case StepKind::MarkNode:
        ++marks;
        break;
      case StepKind::UnmarkNode:
        --marks;
        break;
      default:
        break;
    }
  }

  // The textbook potential now.
  double textbook() const {
    return kind == HeapKind::LazyFibonacci ? static_cast<double>(roots + 2 * marks)
                                           : static_cast<double>(roots);
  }

 private:
  std::int64_t takeDegree(NodeRef node) {
    const auto found = degrees.find(node);
    if (found == degrees.end()) return 0;
    const std::int64_t degree = found->second;
    degrees.erase(found);
    return degree;
  }

  HeapKind kind;
  std::int64_t roots = 0;
  std::int64_t marks = 0;
  std::unordered_map<NodeRef, std::int64_t> degrees;
};

std::string changeWords(const HeapChange& change) {
  const auto number = [](std::uint32_t value) { return std::to_string(value); };
  switch (change.kind) {
    case HeapChange::Kind::Add:
    case HeapChange::Kind::AddList:
    case HeapChange::Kind::Fill:
      return "add " + number(change.value);
    case HeapChange::Kind::FindMin:
      return "findmin";
    case HeapChange::Kind::DeleteMin:
      return "deletemin";
    case HeapChange::Kind::Increase:
      return "increase " + number(change.value) + ' ' + number(change.delta);
    case HeapChange::Kind::Decrease:
      return "decrease " + number(change.value) + ' ' + number(change.delta);
    case HeapChange::Kind::DecreaseSelected:
      return "select " + number(change.value) + ' ' + number(change.count) + ", decrease " +
             number(change.delta);
    case HeapChange::Kind::DeleteSelected:
      return "select " + number(change.value) + ' ' + number(change.count) + ", delete";
    case HeapChange::Kind::Clear:
      return "clear";
  }
  return {};
}

// Runs the changes on a fresh heap and writes the rows.
class Replay {
 public:
  Replay(HeapKind kind, std::vector<CostRow>& rows, double& largest)
      : kind(kind), info(kindPotential(kind)), rows(rows), largest(largest) {
    restart();
  }

  void run(std::span<const HeapChange> changes) {
    for (std::size_t c = 0; c < changes.size(); ++c) {
      const HeapChange& change = changes[c];
      switch (change.kind) {
        case HeapChange::Kind::AddList:
          for (std::size_t k = 0; k < change.keys.size(); ++k)
            operate(HeapChange::of(HeapChange::Kind::Add, change.keys[k]), c, k, change.kind);
          break;
        case HeapChange::Kind::Fill: {
          RandomKeys random(change.seed, change.delta);
          for (std::uint32_t k = 0; k < change.count; ++k)
            operate(HeapChange::of(HeapChange::Kind::Add, random.next()), c, k, change.kind);
          break;
        }
        default:
          operate(change, c, std::nullopt, change.kind);
          break;
      }
    }
  }

 private:
  void restart() {
    heap = makeHeap(kind);
    tracker = std::make_unique<PotentialTracker>(kind);
    size = 0;
    phi = 0;
  }

  // Whether Φ follows the steps, or is read from the heap after each row.
  bool tracked() const { return kind == HeapKind::LazyFibonacci || kind == HeapKind::Binomial; }

  void operate(const HeapChange& change, std::size_t index, std::optional<std::size_t> part,
               HeapChange::Kind bounded) {
    CostRow row;
    row.index = rows.size();
    row.change = index;
    row.part = part;
    row.words = changeWords(change);
    row.sizeBefore = size;
    row.potentialBefore = phi;
    if (change.kind == HeapChange::Kind::Clear) {
      restart();
    } else {
      HeapObserver* const observer = tracked() ? tracker.get() : nullptr;
      const std::optional<Key> answer = change.apply(*heap, kind, {observer, &row.work});
      if (const std::optional<std::size_t> known = heap->knownSize()) {
        size = *known;
      } else if (change.kind == HeapChange::Kind::Add) {
        ++size;
      } else if (change.kind == HeapChange::Kind::DeleteMin && answer && size > 0) {
        --size;
      }
      if (tracked()) {
        phi = info.scale * tracker->textbook();
      } else if (info.analysis == CostAnalysis::Potential) {
        phi = potentialOf(*heap, kind);
      }
    }
    const WorkCounts& w = row.work;
    row.actual = w.comparisons + w.moves + w.links + w.cuts + w.rebuilds;
    row.potentialAfter = phi;
    row.amortized = static_cast<double>(row.actual) + row.potentialAfter - row.potentialBefore;
    row.actualSum = (rows.empty() ? 0 : rows.back().actualSum) + row.actual;
    row.amortizedSum = (rows.empty() ? 0 : rows.back().amortizedSum) + row.amortized;
    row.bound = costBound(kind, bounded, row.sizeBefore);
    if (row.amortized > largest) largest = row.amortized;
    rows.push_back(std::move(row));
  }

  HeapKind kind;
  const KindPotential& info;
  std::vector<CostRow>& rows;
  double& largest;
  std::unique_ptr<PriorityHeap> heap;
  std::unique_ptr<PotentialTracker> tracker;
  std::uint64_t size = 0;
  double phi = 0;
};

}  // namespace

CostTable CostTable::of(std::span<const HeapChange> changes, HeapKind kind) {
  CostTable table(kindPotential(kind));
  Replay(kind, table.rows_, table.largestAmortized_).run(changes);
  return table;
}

CostTable CostTable::of(const HeapDemo& demo, std::int32_t kind) {
  const std::optional<HeapKind> known = heapKindFromIndex(kind);
  if (!known) return CostTable(kindPotential(HeapKind::Binary));
  return of(demo.history(kind).standing(), *known);
}

}  // namespace heapdemo
