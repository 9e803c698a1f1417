#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "costs/cost_row.h"

namespace heapdemo {

class HeapDemo;

// Where the front ends get the rows of a tab's standing history: the demonstration and the
// kind of the tab (its HeapKind as a number). The window and heapdemo-cli are each given one,
// so that both plot the same rows.
using CostRowsSource = std::function<std::vector<CostRow>(const HeapDemo&, std::int32_t kind)>;

}  // namespace heapdemo
