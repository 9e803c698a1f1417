#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "costs/potential_meter.h"
#include "demo/kind_run_watch.h"

namespace heapdemo {

// The cost figures of one kind's run of a comparison, taken in that run: the total actual
// cost and the largest amortized cost of a row, with Φ from a PotentialMeter, as a cost table
// of the same rows gives them (CostTable). O(1) a row beyond the meter's work.
class CostWatch : public KindRunWatch {
 public:
  explicit CostWatch(HeapKind kind) : kind_(kind) {}

  HeapObserver* fresh(const PriorityHeap& heap) override;
  void starting(const HeapChange& row) override;
  void ended(const HeapChange& row, const WorkCounts& work) override;

  HeapKind kind() const { return kind_; }
  // The sum of the rows' actual costs. O(1).
  std::uint64_t actualSum() const { return actualSum_; }
  // The largest amortized cost of one row; 0 for no rows. O(1).
  double largestAmortized() const { return largest_.value_or(0); }

 private:
  HeapKind kind_;
  std::unique_ptr<PotentialMeter> meter_;
  double phi_ = 0;
  double phiBefore_ = 0;
  std::uint64_t actualSum_ = 0;
  std::optional<double> largest_;
};

}  // namespace heapdemo
