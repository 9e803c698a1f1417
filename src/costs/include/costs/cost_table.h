#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "costs/cost_row.h"
#include "costs/kind_potential.h"
#include "demo/heap_demo.h"

namespace heapdemo {

// The costs of a tab's standing history (after undo and redo): one row per heap operation,
// a fill or a list one row per key it inserts, with the work the rule of heaps/work_counts.h
// counts, the kind's potential before and after and the amortized cost that follows.
class CostTable {
 public:
  // The rows of the standing history of kind's tab, made by replaying it on a fresh heap of
  // the kind with a step observer; the demo is not touched. Φ follows the steps as they come,
  // never recomputed from the whole heap: ΔΦ per step from the step and the few nodes it
  // names (roots, marks and trees; a pairing link's two roots, a removed root's children, a
  // cut's path up), and for the skew heap from the nodes of each operation's merge path;
  // it is 0 on the worst-case kinds. Cost: the replay, O(the standing operations' work),
  // and a hash lookup a step; a pairing heap's cut also walks the children along its path.
  // 10^5 operations of any kind take well under a second (docs/performance.md).
  // An index outside the table gives an empty table.
  static CostTable of(const HeapDemo& demo, std::int32_t kind);
  // The same for a list of changes run on a fresh heap of kind, a clear emptying it.
  static CostTable of(std::span<const HeapChange> changes, HeapKind kind);

  // The rows, in order. O(1).
  std::span<const CostRow> rows() const { return rows_; }
  // The kind's potential and bounds. O(1).
  const KindPotential& potential() const { return *potential_; }
  // The largest amortized cost of one row; 0 for no rows. O(1).
  double largestAmortized() const { return largestAmortized_; }

 private:
  explicit CostTable(const KindPotential& potential) : potential_(&potential) {}

  std::vector<CostRow> rows_;
  const KindPotential* potential_;
  double largestAmortized_ = 0;
};

}  // namespace heapdemo
