#pragma once

#include "heaps/heap_step.h"
#include "heaps/work_counts.h"

namespace heapdemo {

// An observer that adds up the work of the steps it is handed, by the rule of
// heaps/work_counts.h. A heap counts faster through PriorityHeap::setTally(); this one
// counts steps that were kept, or that an observer passes on. O(1) a step.
class StepTally : public HeapObserver {
 public:
  void step(const HeapStep& step) override;
  const WorkCounts& counts() const { return counts_; }

 private:
  WorkCounts counts_;
};

}  // namespace heapdemo
