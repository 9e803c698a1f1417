#pragma once

#include <memory>

#include "costs/kind_potential.h"
#include "demo/heap_change.h"
#include "heaps/heap_step.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// A kind's potential Φ kept up to date from the steps of the operations run on one heap,
// never recomputed from the whole heap: the number of roots, trees and marks, a skew heap's
// right-heavy nodes, a pairing heap's Σ log2 of binary subtree sizes, each from the step and
// the few nodes it names; a meld's second heap, built by inserts that report no steps, is
// learnt as it joins from its new nodes only. 0 on the worst-case kinds and the course
// Fibonacci heap.
class PotentialMeter {
 public:
  // Follows heap, a fresh (empty) heap of kind that outlives the meter. O(1).
  PotentialMeter(const PriorityHeap& heap, HeapKind kind);
  ~PotentialMeter();
  PotentialMeter(const PotentialMeter&) = delete;
  PotentialMeter& operator=(const PotentialMeter&) = delete;

  // The observer to run every operation on the heap with; null where Φ needs no steps.
  HeapObserver* observer();
  // Call before change runs on the heap. O(1).
  void before(const HeapChange& change);
  // Φ, scaled (kindPotential), after the operation that just ran. O(the nodes its steps
  // named) on the skew heap, O(1) on the others.
  double after();

 private:
  struct Trackers;

  const PriorityHeap& heap_;
  HeapKind kind_;
  const KindPotential& info_;
  std::unique_ptr<Trackers> trackers_;
};

}  // namespace heapdemo
