/*
 * Compares the whole text of costCsv with a literal, for two hand-built rows and for none.
 */
#include "costs/cost_csv.h"

#include <gtest/gtest.h>

#include <vector>

namespace heapdemo {
namespace {

// The one CSV form of a history's costs, which heapdemo-cli writes and the window copies.
TEST(CostCsv, QuotesWordsAndLeavesMissingFieldsEmpty) {
  CostRow fill;
  // Index, change and part count from 0 here and from 1 in the text: 0, 2 and 1 become 1, 3 and 2.
  fill.index = 0;
  fill.change = 2;
  fill.part = 1;
  // Inner quotes come out doubled, inside a quoted field.
  fill.words = "add \"17\"";
  fill.actual = 3;
  fill.work.comparisons = 2;
  fill.work.links = 1;
  fill.potentialAfter = 0.5;
  fill.amortized = 3.5;
  fill.actualSum = 3;
  fill.amortizedSum = 3.5;
  fill.bound = 4.25;
  CostRow plain = fill;
  plain.index = 1;
  plain.part.reset();
  // The comma before an empty bound stays, so the row still has all 17 fields.
  plain.bound.reset();
  plain.words = "deletemin";
  const std::vector<CostRow> rows{fill, plain};
  const std::string header =
      "index,change,part,operation,size,comparisons,moves,links,cuts,rebuilds,actual,"
      "potential_before,potential_after,amortized,actual_sum,amortized_sum,bound\r\n";
  EXPECT_EQ(costCsv(rows), header +
                               "1,3,2,\"add \"\"17\"\"\",0,2,0,1,0,0,3,0,0.500000000,3.500000000,3,"
                               "3.500000000,4.250000000\r\n"
                               "2,3,,deletemin,0,2,0,1,0,0,3,0,0.500000000,3.500000000,3,"
                               "3.500000000,\r\n");
  // No rows: the header alone.
  EXPECT_EQ(costCsv({}), header);
}

}  // namespace
}  // namespace heapdemo
