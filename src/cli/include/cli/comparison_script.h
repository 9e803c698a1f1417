#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/kind_comparison.h"

namespace heapdemo {

// heapdemo-cli's "compare": a script of the operations every kind offers, run on every kind
// and printed as one table.
class ComparisonScript {
 public:
  // The operations of a script of add, fill, findmin, deletemin and clear lines (blank
  // lines and # comments skipped; add and fill read as in any script, a fill without a seed
  // drawn once from seed). Any other line is an error naming it, in error. O(text).
  static std::optional<std::vector<ComparedOperation>> read(std::string_view text,
                                                            std::uint32_t seed, std::string& error);
  // The table: a row per kind, labelled by its script word, with its answers (the first
  // few and their count), its comparisons, moves, links and cuts, and its time in ms when
  // timed; then a line saying whether every kind gave the same answers.
  static std::string table(const KindComparison& comparison, bool timed);
};

}  // namespace heapdemo
