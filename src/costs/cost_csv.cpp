/*
 * Turns cost rows into CSV text. costCsv builds each record in the column order of its header,
 * passing the operation's words through field for quoting and the real-valued costs through
 * costNumber.
 */
#include "costs/cost_csv.h"

#include <cmath>
#include <cstdio>

namespace heapdemo {

namespace {

std::string field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote inside a quoted field is doubled, so a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

std::string costNumber(double value, int decimals) {
  // Within 10^-9 of a whole number is one: a sum of logarithms lands there by rounding.
  const double whole = std::round(value);
  // 2.9999999999 gives "3", and -0.0000000001 gives "0" rather than a negative zero, since the
  // cast to an integer drops the sign.
  if (std::fabs(value - whole) < 1e-9) return std::to_string(static_cast<long long>(whole));
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string costCsv(std::span<const CostRow> rows) {
  std::string out =
      "index,change,part,operation,size,comparisons,moves,links,cuts,rebuilds,actual,"
      "potential_before,potential_after,amortized,actual_sum,amortized_sum,bound\r\n";
  for (const CostRow& row : rows) {
    const WorkCounts& w = row.work;
    // These values must stay in step with the header's names; a column added to one needs its
    // partner at the same place in the other.
    for (const std::string& value :
         {std::to_string(row.index + 1), std::to_string(row.change + 1),
          row.part ? std::to_string(*row.part + 1) : std::string(), field(row.words),
          std::to_string(row.sizeBefore), std::to_string(w.comparisons), std::to_string(w.moves),
          std::to_string(w.links), std::to_string(w.cuts), std::to_string(w.rebuilds),
          std::to_string(row.actual), costNumber(row.potentialBefore, 9),
          costNumber(row.potentialAfter, 9), costNumber(row.amortized, 9),
          std::to_string(row.actualSum), costNumber(row.amortizedSum, 9),
          row.bound ? costNumber(*row.bound, 9) : std::string()}) {
      out += value;
      out += ',';
    }
    // The comma after the last value becomes the CR of the line end, so no record ends in an extra
    // empty field.
    out.back() = '\r';
    out += '\n';
  }
  return out;
}

}  // namespace heapdemo
