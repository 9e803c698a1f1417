/*
 * Lays out hand-made cost rows with CostsPlot and checks what the plot reports about itself: how
 * rows fall into pixel columns, how a range is cut, which row a point belongs to, and what paint
 * writes to a recording canvas. rowsOf supplies the input, so the tests know the costs, potentials
 * and running sums behind each plot. Expected positions come from the plot's own panels and
 * columns instead of fixed pixel numbers, which keeps the tests independent of the exact margins.
 */
#include "costs_plot/costs_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "test_support/recording_canvas.h"

namespace heapdemo {
namespace {

// Rows with the given actual costs, a potential that climbs by one a row and the sums and
// amortized costs that follow, as the table would give them.
std::vector<CostRow> rowsOf(const std::vector<std::uint64_t>& actuals, double potentialStep = 1) {
  std::vector<CostRow> rows;
  double potential = 0;
  std::uint64_t actualSum = 0;
  double amortizedSum = 0;
  for (std::size_t i = 0; i < actuals.size(); ++i) {
    CostRow row;
    row.index = i;
    row.change = i;
    row.words = "add " + std::to_string(i);
    row.sizeBefore = i;
    row.actual = actuals[i];
    // Read before the step is added, so each row starts at the potential where the last one ended.
    // For {3, 1} and a step of 1 the amortized costs are 3 + 1 - 0 = 4 and 1 + 2 - 1 = 2, giving
    // actual sums 3, 4 and amortized sums 4, 6.
    row.potentialBefore = potential;
    potential += potentialStep;
    row.potentialAfter = potential;
    row.amortized = static_cast<double>(row.actual) + row.potentialAfter - row.potentialBefore;
    actualSum += row.actual;
    amortizedSum += row.amortized;
    row.actualSum = actualSum;
    row.amortizedSum = amortizedSum;
    rows.push_back(row);
  }
  return rows;
}

TEST(CostsPlotColumns, OneColumnPerRowWhileTheyFit) {
  const auto rows = rowsOf({3, 1, 4, 1, 5});
  const CostsPlot plot(rows, {}, {}, 400, 300);
  ASSERT_EQ(plot.columns().size(), 5u);
  // Carries the right edge of one column to the next, so the columns must tile the cost panel from
  // its left to its right edge without gaps or overlaps.
  std::int32_t left = plot.costPanel().left;
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& column = plot.columns()[i];
    EXPECT_EQ(column.first, i);
    EXPECT_EQ(column.last, i + 1);
    EXPECT_EQ(column.peak, i);
    EXPECT_EQ(column.actual, rows[i].actual);
    EXPECT_EQ(column.left, left);
    EXPECT_GT(column.right, column.left);
    left = column.right;
  }
  EXPECT_EQ(left, plot.costPanel().right);
  // The scale holds the largest value: 5 actual, 6 amortized, 5 potential.
  EXPECT_GE(plot.costTop(), 6.0);
}

// A long history: every pixel column stands for a run of rows and keeps the largest of them,
// so a single expensive operation among 10^5 cheap ones still shows.
TEST(CostsPlotColumns, AggregationKeepsEachColumnsMaximum) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint64_t> cost(0, 20);
  std::vector<std::uint64_t> actuals(100'000);
  for (auto& a : actuals) a = cost(random);
  // Far above the 20 that the distribution can reach, so this row is the sole maximum of whichever
  // column holds it.
  actuals[54'321] = 900;
  const auto rows = rowsOf(actuals, 0.5);
  const CostsPlot plot(rows, {}, {}, 880, 400);
  const auto& columns = plot.columns();
  ASSERT_EQ(columns.size(), static_cast<std::size_t>(plot.costPanel().width()));
  std::size_t next = 0;
  for (const auto& column : columns) {
    // Runs must follow on from each other and hold at least one row. These are assertions because
    // the maximum below is dereferenced, which an empty run at the end of the rows would not
    // allow.
    ASSERT_EQ(column.first, next);
    ASSERT_LT(column.first, column.last);
    EXPECT_EQ(column.right - column.left, 1);
    // max_element gives the first of equal maxima, so a column's peak must be the earliest such
    // row. Ties are common here, with over a hundred rows a column and only 21 cheap costs.
    const auto peak =
        std::max_element(rows.begin() + static_cast<std::ptrdiff_t>(column.first),
                         rows.begin() + static_cast<std::ptrdiff_t>(column.last),
                         [](const CostRow& a, const CostRow& b) { return a.actual < b.actual; });
    EXPECT_EQ(column.actual, peak->actual);
    EXPECT_EQ(column.peak, peak->index);
    // The sums are running totals, so a column shows the total at its last row and not at its
    // peak.
    EXPECT_EQ(column.actualSum, rows[column.last - 1].actualSum);
    next = column.last;
  }
  EXPECT_EQ(next, rows.size());
  const auto* spike = plot.columnOf(54'321);
  ASSERT_NE(spike, nullptr);
  EXPECT_EQ(spike->actual, 900u);
  EXPECT_EQ(spike->peak, 54'321u);
  // A point on a column of many rows answers with the peak row, not with the first row of the run.
  EXPECT_EQ(plot.rowAt(spike->left, plot.costPanel().top + 5), 54'321u);
}

TEST(CostsPlotColumns, RangeCutsToTheRowsThereAre) {
  const auto rows = rowsOf(std::vector<std::uint64_t>(50, 2));
  // With 50 rows, {45, 100} keeps the five from 45 on, and {60, 3} starts past the end and becomes
  // first 50, count 0. An explicit {0, 0} shows nothing, whereas the default range passed in the
  // other tests shows every row.
  struct Case {
    CostsRange range;
    std::size_t first, count;
  } cases[] = {
      {{10, 5}, 10, 5},
      {{45, 100}, 45, 5},
      {{60, 3}, 50, 0},
      {{0, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    const CostsPlot plot(rows, {}, c.range, 400, 300);
    EXPECT_EQ(plot.shown().first, c.first);
    EXPECT_EQ(plot.shown().count, c.count);
    EXPECT_EQ(plot.columns().size(), c.count);
    if (c.count > 0) {
      EXPECT_EQ(plot.columns().front().first, c.first);
      ASSERT_NE(plot.columnOf(c.first), nullptr);
      EXPECT_EQ(plot.columnOf(c.first)->first, c.first);
      if (c.first > 0) {
        EXPECT_EQ(plot.columnOf(c.first - 1), nullptr);
      }
      EXPECT_EQ(plot.columnOf(c.first + c.count), nullptr);
    }
  }
}

TEST(CostsPlotHit, PointsToRows) {
  const auto rows = rowsOf({3, 1, 4, 1, 5, 9, 2, 6});
  // Shows rows 2 to 5, so column 0 is row 2: rowAt must answer with the index in the whole list,
  // not in the range shown.
  const CostsPlot plot(rows, {}, {2, 4}, 400, 300);
  const auto& columns = plot.columns();
  ASSERT_EQ(columns.size(), 4u);
  const auto cost = plot.costPanel();
  const auto sums = plot.sumPanel();
  // Panels are half-open: right and bottom already lie outside, and right - 1 and bottom - 1 are
  // the last pixels that hit a row.
  struct Case {
    std::int32_t x, y;
    std::optional<std::size_t> row;
  } cases[] = {
      {columns[0].left, cost.top, 2},
      {columns[0].right - 1, cost.bottom - 1, 2},
      {columns[1].left, (cost.top + cost.bottom) / 2, 3},
      {columns[3].right - 1, sums.top, 5},
      {columns[2].left, sums.bottom - 1, 4},
      {cost.left - 1, cost.top + 3, std::nullopt},     // on the axis
      {cost.right, cost.top + 3, std::nullopt},        // right of the panels
      {cost.left + 3, cost.top - 1, std::nullopt},     // the legend
      {cost.left + 3, cost.bottom + 2, std::nullopt},  // between the panels
      {cost.left + 3, sums.bottom, std::nullopt},      // the axis's numbers
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plot.rowAt(c.x, c.y), c.row) << c.x << "," << c.y;
  }
  const CostsPlot empty(std::span<const CostRow>{}, {}, {}, 400, 300);
  EXPECT_EQ(empty.rowAt(cost.left + 3, cost.top + 3), std::nullopt);
}

TEST(CostsPlotPaint, LeavesTheCanvasAsFoundAndWritesItsLabels) {
  auto rows = rowsOf({3, 1, 4, 1, 5});
  for (auto& row : rows) row.bound = 8;
  CostsPlotLabels labels;
  labels.title = "the skew heap";
  labels.bound = "3 log2 n";
  testing::RecordingCanvas canvas;
  CostsPlot(rows, labels, {}, 400, 300).paint(canvas);
  EXPECT_EQ(canvas.objectFaults(), "");
  const auto wrote = [&](const std::string& text) {
    return std::any_of(canvas.texts.begin(), canvas.texts.end(),
                       [&](const auto& t) { return t.text == text; });
  };
  EXPECT_TRUE(wrote("the skew heap"));
  EXPECT_TRUE(wrote("3 log2 n"));  // twice: the legend and the line's end
  EXPECT_TRUE(wrote("operation"));
  EXPECT_FALSE(wrote("no history"));

  // No bound in the rows: its label is nowhere.
  testing::RecordingCanvas unbound;
  // The temporary rows live until the end of this whole statement, so paint can still read them if
  // the plot only views them.
  CostsPlot(rowsOf({3, 1}), labels, {}, 400, 300).paint(unbound);
  EXPECT_FALSE(std::any_of(unbound.texts.begin(), unbound.texts.end(),
                           [](const auto& t) { return t.text == "3 log2 n"; }));
}

TEST(CostsPlotPaint, NoRowsSaysSo) {
  CostsPlotLabels labels;
  labels.noRows = "nothing yet";
  testing::RecordingCanvas canvas;
  CostsPlot(std::span<const CostRow>{}, labels, {}, 400, 300).paint(canvas);
  EXPECT_EQ(canvas.objectFaults(), "");
  ASSERT_FALSE(canvas.texts.empty());
  EXPECT_EQ(canvas.texts.back().text, "nothing yet");
}

// Tiny sizes and negative amortized costs still give a plot within its size.
TEST(CostsPlotPaint, StaysWithinItsSize) {
  // A falling potential makes row 0 cost 40 - 10 = 30 amortized and the others 1 - 10 = -9, so the
  // scale has to reach below zero.
  auto rows = rowsOf({40, 1, 1, 1}, -10);
  for (const auto& [w, h] : {std::pair{400, 300}, {10, 10}, {1, 1}}) {
    testing::RecordingCanvas canvas;
    const CostsPlot plot(rows, {}, {}, w, h);
    plot.paint(canvas);
    EXPECT_EQ(canvas.objectFaults(), "");
    EXPECT_LE(plot.costBottom(), rows[0].amortized);
    for (const auto& column : plot.columns()) {
      EXPECT_GE(plot.costY(column.amortizedLow), plot.costPanel().top);
      EXPECT_LT(plot.costY(column.amortizedLow), plot.costPanel().bottom);
    }
  }
}

}  // namespace
}  // namespace heapdemo
