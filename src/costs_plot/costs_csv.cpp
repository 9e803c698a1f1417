/*
 * Builds one CSV text from cost rows: a header line, then one line a row in the order given, each
 * ended by CR LF. Absent parts and bounds become empty fields, so a row keeps the header's sixteen
 * columns.
 */
#include "costs_plot/costs_csv.h"

#include <cstdio>

namespace heapdemo {

namespace {

// Ten significant digits with trailing zeros dropped, so 2.50 gives 2.5 and 3 gives 3.
std::string real(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// A quote inside the text is doubled: a"b becomes "a""b". Commas and line breaks then stay within
// the field.
std::string quotedField(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

}  // namespace

std::string costsCsv(std::span<const CostRow> rows) {
  std::string out =
      "operation,change,part,words,size_before,comparisons,moves,links,cuts,actual,"
      "potential_before,potential_after,amortized,actual_sum,amortized_sum,bound\r\n";
  for (const CostRow& row : rows) {
    out += std::to_string(row.index + 1) + ',' + std::to_string(row.change + 1) + ',' +
           (row.part ? std::to_string(*row.part + 1) : std::string()) + ',' +
           quotedField(row.words) + ',' + std::to_string(row.sizeBefore) + ',' +
           std::to_string(row.work.comparisons) + ',' + std::to_string(row.work.moves) + ',' +
           std::to_string(row.work.links) + ',' + std::to_string(row.work.cuts) + ',' +
           std::to_string(row.actual) + ',' + real(row.potentialBefore) + ',' +
           real(row.potentialAfter) + ',' + real(row.amortized) + ',' +
           std::to_string(row.actualSum) + ',' + real(row.amortizedSum) + ',' +
           (row.bound ? real(*row.bound) : std::string()) + "\r\n";
  }
  return out;
}

}  // namespace heapdemo
