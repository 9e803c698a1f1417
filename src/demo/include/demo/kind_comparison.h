#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "demo/heap_change.h"
#include "demo/kind_run_watch.h"
#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "heaps/work_counts.h"

namespace heapdemo {

// The operations of a tab's history that every kind offers, in order: adds, lists, fills,
// delete-mins and clears. The others (changes of one key) are left out and counted in
// leftOut. O(changes).
std::vector<HeapChange> comparedOperations(std::span<const HeapChange> changes,
                                           std::size_t* leftOut = nullptr);

// What one kind did with the operations: the answers of its find-mins and delete-mins in
// order, the work of its steps (heaps/work_counts.h), and (when timed) how long the
// operations took, counting included: the counting is the heap's own tally, a few additions
// a step, so the time is that of the one run that counts.
struct KindResult {
  HeapKind kind;
  std::vector<Key> answers;
  WorkCounts work;
  std::optional<std::chrono::nanoseconds> time;
};

// The first answer on which two kinds differ: a fault of an engine.
struct Disagreement {
  std::size_t answer;  // 0-based, in the order the operations give answers
  HeapKind first;
  Key firstAnswer;
  HeapKind other;
  Key otherAnswer;
};

// Runs the same operations on a fresh heap of every kind of the table and sets the results
// side by side: adds, lists, fills, find-mins, delete-mins and clears, the operations every
// kind offers (a change of one key does nothing where the kind has none). O(kinds · the
// operations' cost).
class KindComparison {
 public:
  explicit KindComparison(std::vector<HeapChange> operations);

  // The watch of a kind's run, or null for none; it outlives the run.
  using WatchOf = std::function<KindRunWatch*(HeapKind)>;
  // Runs every kind once, counting its work; with timed, keeps how long that run took. With
  // watchOf, each kind's watch follows the run row by row (a fill or a list a row per key),
  // within the time taken.
  void run(bool timed, const WatchOf& watchOf = {});
  const std::vector<KindResult>& results() const { return results_; }
  // The operations compared, in order.
  const std::vector<HeapChange>& compared() const { return operations; }
  // The first disagreement of the answers, none when every kind gave every answer alike.
  std::optional<Disagreement> disagreement() const;

 private:
  // Runs the operations on fresh heaps of the kind (a clear starts a new one), adding the
  // work of their steps to tally and their answers to answers.
  void apply(const HeapKindInfo& info, WorkCounts& tally, std::vector<Key>& answers,
             KindRunWatch* watch) const;

  std::vector<HeapChange> operations;
  std::vector<KindResult> results_;
};

}  // namespace heapdemo
