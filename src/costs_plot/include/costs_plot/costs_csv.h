#pragma once

#include <span>
#include <string>

#include "costs/cost_row.h"

namespace heapdemo {

// The rows as CSV (RFC 4180): a header line of column names, then a line a row, the words
// quoted, numbers as C writes them whatever the locale ("." for the decimal point), an
// empty field for no part or no bound. O(rows).
std::string costsCsv(std::span<const CostRow> rows);

}  // namespace heapdemo
