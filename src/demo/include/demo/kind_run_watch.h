#pragma once

#include "demo/heap_change.h"
#include "heaps/priority_heap.h"
#include "heaps/work_counts.h"

namespace heapdemo {

// Follows one kind's run of a comparison, row by row as a cost table counts them (a fill or
// a list one row per key), for figures that need the steps, such as the potential: so that
// the comparison's own run gives them, with no second replay.
class KindRunWatch {
 public:
  virtual ~KindRunWatch() = default;
  // The run starts on heap, a fresh heap of the kind, at first and after each clear (which
  // starting() and ended() frame); the observer for its steps, or null. heap outlives the
  // rows on it.
  virtual HeapObserver* fresh(const PriorityHeap& heap) = 0;
  // row is about to run.
  virtual void starting(const HeapChange& row) = 0;
  // row has run, with work its steps' work.
  virtual void ended(const HeapChange& row, const WorkCounts& work) = 0;
};

}  // namespace heapdemo
