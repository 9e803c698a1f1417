#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "heaps/work_counts.h"

namespace heapdemo {

// One heap operation of a tab's standing history with what it cost: the work the rule of
// heaps/work_counts.h counts, the kind's potential before and after it, and the amortized
// cost that follows. A fill or a list is one row per key it inserts, each naming the
// change it belongs to.
struct CostRow {
  // The row's place among the rows, from 0, and the standing change it belongs to (an
  // index into DemoHistory::standing()).
  std::size_t index = 0;
  std::size_t change = 0;
  // Set on the rows of a fill or a list: which of its keys this row inserts, from 0.
  std::optional<std::size_t> part;
  // The operation in the words of the text form ("add 17", "delete-min", …), English; the
  // front ends translate them.
  std::string words;
  // The number of elements before the operation.
  std::uint64_t sizeBefore = 0;
  // The work counted, and its sum: the actual cost.
  WorkCounts work;
  std::uint64_t actual = 0;
  // The potential before and after, in units of work (already scaled), and the amortized
  // cost: actual + potentialAfter − potentialBefore, exactly as computed.
  double potentialBefore = 0;
  double potentialAfter = 0;
  double amortized = 0;
  // Running sums over the rows up to this one, this one included.
  std::uint64_t actualSum = 0;
  double amortizedSum = 0;
  // The kind's bound for this operation at sizeBefore, in units of work: amortized for the
  // kinds with a potential, worst case for the others; none where the kind states none.
  std::optional<double> bound;
};

}  // namespace heapdemo
