#pragma once

#include <cstdint>

#include "heaps/heap_step.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// The work of a heap's operations, counted from the steps it reports, alike for every kind:
// comparisons of keys, moves of keys or subtrees, links of two trees, and cuts.
struct WorkCounts {
  std::uint64_t comparisons = 0;
  std::uint64_t moves = 0;
  std::uint64_t links = 0;
  std::uint64_t cuts = 0;
  friend bool operator==(const WorkCounts&, const WorkCounts&) = default;
};

// An observer that adds up the work of the steps of the heap it watches. A scan for the
// least root (one step) counts a comparison for every root after the first, as many as the
// step says it scanned. O(1) a step.
class StepTally : public HeapObserver {
 public:
  void step(const HeapStep& step) override;
  const WorkCounts& counts() const { return counts_; }

 private:
  WorkCounts counts_;
};

}  // namespace heapdemo
