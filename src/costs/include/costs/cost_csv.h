#pragma once

#include <span>
#include <string>

#include "costs/cost_row.h"

namespace heapdemo {

// The rows as CSV (RFC 4180): a header row of English column names, then one record per
// row, CRLF after each, fields quoted where they hold a comma, a quote or a line break.
// The row, its change (among the standing ones) and its key of a fill or a list count from
// 1, as the printed table's lines do.
// Whole numbers as integers, potentials and amortized costs to 9 decimals (the pairing
// heap's are real), an empty field where a row has no part or no bound. O(rows).
std::string costCsv(std::span<const CostRow> rows);

// A potential or an amortized cost as the printed table and the CSV write it: a whole
// number as one, anything else with decimals decimal places. O(1).
std::string costNumber(double value, int decimals);

}  // namespace heapdemo
