#include "costs/cost_table.h"

#include <memory>
#include <string>
#include <vector>

#include "costs/potential_meter.h"
#include "demo/random_keys.h"

namespace heapdemo {

namespace {

// The keys of a build or a meld as its script line names them, the first few only: a row's
// words name the operation, the table is no place for a list of thousands.
std::string keyWords(const std::vector<Key>& keys) {
  constexpr std::size_t kShown = 5;
  std::string words;
  for (std::size_t k = 0; k < keys.size() && k < kShown; ++k) {
    // Appended piece by piece: g++ 12's link-time optimiser takes a prefixed temporary
    // string here for an overflow and stops the optimised build.
    if (k > 0) words += ' ';
    words += std::to_string(keys[k]);
  }
  if (keys.size() > kShown) words += " … (" + std::to_string(keys.size()) + ")";
  return words;
}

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
    case HeapChange::Kind::Build:
      return "build " + keyWords(change.keys);
    case HeapChange::Kind::Sort:
      return "sort";
    case HeapChange::Kind::Meld:
      return "meld " + keyWords(change.keys);
  }
  return {};
}

// Runs the changes on a fresh heap and writes the rows.
class Replay {
 public:
  Replay(HeapKind kind, std::vector<CostRow>& rows, double& largest)
      : kind(kind), rows(rows), largest(largest) {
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
    meter = std::make_unique<PotentialMeter>(*heap, kind);
    size = 0;
    phi = 0;
  }

  // A build's bound counts the keys it builds from, not the heap it replaces. A meld pays
  // for its second heap too, whose inserts report no steps but leave their potential: its
  // keys' inserts, each within the insert's bound at the size after, and the union.
  std::optional<double> boundOf(const HeapChange& change, HeapChange::Kind bounded,
                                std::uint64_t before) const {
    const std::uint64_t keys = change.keys.size();
    if (change.kind == HeapChange::Kind::Build) return costBound(kind, bounded, keys);
    if (change.kind != HeapChange::Kind::Meld) return costBound(kind, bounded, before);
    const std::optional<double> insert = costBound(kind, HeapChange::Kind::Add, before + keys);
    const std::optional<double> meld = costBound(kind, HeapChange::Kind::Meld, before + keys);
    if (!insert || !meld) return std::nullopt;
    return static_cast<double>(keys) * *insert + *meld;
  }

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
      meter->before(change);
      const std::optional<Key> answer = change.apply(*heap, kind, {meter->observer(), &row.work});
      if (const std::optional<std::size_t> known = heap->knownSize()) {
        size = *known;
      } else if (change.kind == HeapChange::Kind::Add) {
        ++size;
      } else if (change.kind == HeapChange::Kind::DeleteMin && answer && size > 0) {
        --size;
      } else if (change.kind == HeapChange::Kind::Meld) {
        size += change.keys.size();
      }
      phi = meter->after();
    }
    const WorkCounts& w = row.work;
    row.actual = w.comparisons + w.moves + w.links + w.cuts + w.rebuilds;
    row.potentialAfter = phi;
    row.amortized = static_cast<double>(row.actual) + row.potentialAfter - row.potentialBefore;
    row.actualSum = (rows.empty() ? 0 : rows.back().actualSum) + row.actual;
    row.amortizedSum = (rows.empty() ? 0 : rows.back().amortizedSum) + row.amortized;
    row.bound = boundOf(change, bounded, row.sizeBefore);
    if (rows.empty() || row.amortized > largest) largest = row.amortized;
    rows.push_back(std::move(row));
  }

  HeapKind kind;
  std::vector<CostRow>& rows;
  double& largest;
  std::unique_ptr<PriorityHeap> heap;
  std::unique_ptr<PotentialMeter> meter;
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
  if (!known) return CostTable(kindPotential(static_cast<HeapKind>(kind)));
  return of(demo.history(kind).standing(), *known);
}

}  // namespace heapdemo
