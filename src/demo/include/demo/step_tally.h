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
// least root (one step) counts a comparison for every root after the first, read from the
// heap's walk as the step arrives. O(1) a step, O(roots) a scan.
class StepTally : public HeapObserver {
 public:
  // rootIsHeader says whether the watched heaps' roots are headers.
  explicit StepTally(bool rootIsHeader) : rootIsHeader(rootIsHeader) {}

  // The heap whose steps arrive from now on (the tally is its observer).
  void watch(const HeapWalk* watched) { heap = watched; }
  void step(const HeapStep& step) override;
  const WorkCounts& counts() const { return counts_; }

 private:
  std::uint64_t rootsBesideTheFirst() const;

  const HeapWalk* heap = nullptr;
  bool rootIsHeader;
  WorkCounts counts_;
};

}  // namespace heapdemo
