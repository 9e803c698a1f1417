#include "costs/cost_watch.h"

namespace heapdemo {

HeapObserver* CostWatch::fresh(const PriorityHeap& heap) {
  meter_ = std::make_unique<PotentialMeter>(heap, kind_);
  return meter_->observer();
}

void CostWatch::starting(const HeapChange& row) {
  phiBefore_ = phi_;
  if (meter_) meter_->before(row);
}

void CostWatch::ended(const HeapChange& row, const WorkCounts& work) {
  // A clear has left a fresh heap and meter behind: Φ falls to 0.
  phi_ = row.kind == HeapChange::Kind::Clear || !meter_ ? 0 : meter_->after();
  const std::uint64_t actual =
      work.comparisons + work.moves + work.links + work.cuts + work.rebuilds;
  actualSum_ += actual;
  const double amortized = static_cast<double>(actual) + phi_ - phiBefore_;
  if (!largest_ || amortized > *largest_) largest_ = amortized;
}

}  // namespace heapdemo
