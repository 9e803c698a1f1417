/*
 * Replays one list of heap operations on a fresh heap of each kind and keeps, per kind, the work
 * counted, the answers given and, on request, the time taken. The list is first narrowed to the
 * operations that can be compared; run() then hands it to apply() kind by kind, and disagreement()
 * reads the results the last run left. With a watch, apply() goes row by row through WatchedRun;
 * without one it counts straight into the kind's tally.
 */
#include "demo/kind_comparison.h"

#include <memory>
#include <utility>

#include "demo/random_keys.h"

namespace heapdemo {

// Keeps the order of changes. leftOut may be null; otherwise it is overwritten with the number
// dropped, not added to.
std::vector<HeapChange> comparedOperations(std::span<const HeapChange> changes,
                                           std::size_t* leftOut) {
  std::vector<HeapChange> operations;
  std::size_t skipped = 0;
  for (const HeapChange& change : changes) {
    switch (change.kind) {
      case HeapChange::Kind::Add:
      case HeapChange::Kind::AddList:
      case HeapChange::Kind::Fill:
      case HeapChange::Kind::FindMin:
      case HeapChange::Kind::DeleteMin:
      case HeapChange::Kind::Clear:
      case HeapChange::Kind::Build:
      case HeapChange::Kind::Meld:
        operations.push_back(change);
        break;
      default:
        ++skipped;
        break;
    }
  }
  if (leftOut != nullptr) *leftOut = skipped;
  return operations;
}

KindComparison::KindComparison(std::vector<HeapChange> operations)
    : operations(std::move(operations)) {}

namespace {

// One kind's run under a watch: each row with its own tally, added to the kind's.
class WatchedRun {
 public:
  WatchedRun(const HeapKindInfo& info, WorkCounts& tally, KindRunWatch& watch)
      : info(info), tally(tally), watch(watch), heap(info.make()), observer(watch.fresh(*heap)) {}

  PriorityHeap& current() { return *heap; }

  // The watch gets this row's work alone, while the kind's tally gets the sum. The counters are
  // added field by field, so a new one in WorkCounts needs a line here too.
  std::optional<Key> row(const HeapChange& change) {
    watch.starting(change);
    WorkCounts work;
    const std::optional<Key> answer = change.apply(*heap, info.kind, {observer, &work});
    tally.comparisons += work.comparisons;
    tally.moves += work.moves;
    tally.links += work.links;
    tally.cuts += work.cuts;
    tally.rebuilds += work.rebuilds;
    watch.ended(change, work);
    return answer;
  }

  // Reported as a row with no work. The observer was obtained for the heap being replaced, so it
  // is fetched again before the next row uses it.
  void clear() {
    const HeapChange change = HeapChange::of(HeapChange::Kind::Clear);
    watch.starting(change);
    heap = info.make();
    observer = watch.fresh(*heap);
    watch.ended(change, {});
  }

  // Inserts, a row each, as a cost table splits a fill or a list.
  template <class Keys>
  void inserts(const Keys& keys) {
    for (const Key key : keys) row(HeapChange::of(HeapChange::Kind::Add, key));
  }

 private:
  const HeapKindInfo& info;
  WorkCounts& tally;
  KindRunWatch& watch;
  std::unique_ptr<PriorityHeap> heap;
  // Declared after heap because the constructor passes *heap to fresh(), and members are
  // initialized in declaration order.
  HeapObserver* observer;
};

}  // namespace

// Adds to tally and answers without resetting them, so the caller passes both empty.
void KindComparison::apply(const HeapKindInfo& info, WorkCounts& tally, std::vector<Key>& answers,
                           KindRunWatch* watch) const {
  if (watch != nullptr) {
    WatchedRun run(info, tally, *watch);
    for (const HeapChange& operation : operations) {
      switch (operation.kind) {
        case HeapChange::Kind::Clear:
          run.clear();
          break;
        case HeapChange::Kind::AddList:
          run.inserts(operation.keys);
          break;
        case HeapChange::Kind::Fill: {
          // delta holds the largest key: with 99 the modulus is 100, and a draw of 1234 becomes
          // key 34.
          RandomKeys random(operation.seed, operation.delta);
          for (std::uint32_t i = 0; i < operation.count; ++i)
            run.row(HeapChange::of(HeapChange::Kind::Add, random.next()));
          break;
        }
        case HeapChange::Kind::Build:
          // Building from 5, 3, 8 on a kind without positions gives four rows, a clear and three
          // inserts. An empty build there leaves the heap as it is, as in the unwatched run below.
          if (run.current().byPosition() != nullptr) {
            run.row(operation);
          } else if (!operation.keys.empty()) {
            run.clear();
            run.inserts(operation.keys);
          }
          break;
        case HeapChange::Kind::Meld:
          // No clear here, unlike a build: the second heap's keys join those already held.
          if (info.melds) {
            run.row(operation);
          } else {
            run.inserts(operation.keys);
          }
          break;
        default:
          // A row without an answer adds no entry, so an index into answers counts answers, not
          // operations.
          if (const std::optional<Key> answer = run.row(operation)) answers.push_back(*answer);
          break;
      }
    }
    return;
  }
  std::unique_ptr<PriorityHeap> heap = info.make();
  for (const HeapChange& operation : operations) {
    // As the window clears: a new heap, which is no work.
    if (operation.kind == HeapChange::Kind::Clear) {
      heap = info.make();
      continue;
    }
    // A kind without the bottom-up build takes the same keys as a clear and inserts, and a
    // kind without a meld takes the second heap's keys as inserts: the same keys, so that
    // every kind gives the same answers after.
    const bool buildsAsInserts =
        operation.kind == HeapChange::Kind::Build && heap->byPosition() == nullptr;
    const bool meldsAsInserts = operation.kind == HeapChange::Kind::Meld && !info.melds;
    if (buildsAsInserts || meldsAsInserts) {
      if (buildsAsInserts) {
        if (operation.keys.empty()) continue;
        heap = info.make();
      }
      HeapChange inserts = HeapChange::of(HeapChange::Kind::AddList);
      inserts.keys = operation.keys;
      inserts.apply(*heap, info.kind, {nullptr, &tally});
      continue;
    }
    if (const std::optional<Key> answer = operation.apply(*heap, info.kind, {nullptr, &tally}))
      answers.push_back(*answer);
  }
}

void KindComparison::run(bool timed, const WatchOf& watchOf) {
  results_.clear();
  for (const HeapKindInfo& info : heapKinds()) {
    KindResult result{info.kind, {}, {}, std::nullopt};
    // One run that counts as it goes: timing a second, silent run would cost the whole
    // comparison twice the kinds' own time.
    const auto start = std::chrono::steady_clock::now();
    apply(info, result.work, result.answers, watchOf ? watchOf(info.kind) : nullptr);
    // The time includes making the heap and whatever the watch does during the run.
    if (timed)
      result.time = std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::steady_clock::now() - start);
    results_.push_back(std::move(result));
  }
}

// Checks each kind against the first, over the answers both have. With 3, 5, 9 first, another
// kind's 3, 6 differs at index 1 (5 against 6), while 3, 5 counts as agreeing.
std::optional<Disagreement> KindComparison::disagreement() const {
  if (results_.empty()) return std::nullopt;
  const KindResult& first = results_.front();
  for (const KindResult& other : results_) {
    const std::size_t common = std::min(first.answers.size(), other.answers.size());
    for (std::size_t i = 0; i < common; ++i) {
      if (first.answers[i] != other.answers[i])
        return Disagreement{i, first.kind, first.answers[i], other.kind, other.answers[i]};
    }
  }
  return std::nullopt;
}

}  // namespace heapdemo
