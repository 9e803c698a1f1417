#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "costs/cost_row.h"
#include "picture/canvas.h"
#include "picture/pixel_rect.h"

namespace heapdemo {

// The texts of the plot, in the language the caller shows; an empty one is left out.
struct CostsPlotLabels {
  std::string title;
  std::string actual = "actual";
  std::string amortized = "amortized";
  std::string potential = "potential";
  std::string sums = "running sums";
  std::string actualSum = "actual";
  std::string amortizedSum = "amortized";
  // The kind's bound, e.g. "2 log2 n + 1"; drawn only where the rows give one.
  std::string bound;
  // Under the operations' axis.
  std::string operations = "operation";
  // In place of the panels when there are no rows.
  std::string noRows = "no history";
};

// The rows drawn: first and how many (cut to the rows there are).
struct CostsRange {
  std::size_t first = 0;
  std::size_t count = SIZE_MAX;
};

// The plot of a history's costs, in plain C++ on any Canvas: an upper panel of bars of the
// actual cost per operation, the potential as a shaded curve behind them, the amortized cost
// as a line (where it differs from the actual cost) and the kind's bound for reference; a lower
// panel of the running sums of actual and amortized cost; axes with ticks. Where there are more
// rows than pixel columns, each column stands for a run of rows and draws their largest cost, so
// that no peak is lost and drawing costs O(width) after an O(rows) pass. The rows must outlive the
// plot.
class CostsPlot {
 public:
  // The rows one column of the panels stands for, and what it draws.
  struct Column {
    std::int32_t left = 0;  // pixels, right exclusive
    std::int32_t right = 0;
    std::size_t first = 0;  // rows, last exclusive
    std::size_t last = 0;
    // The row of the largest actual cost (the first such), the one the column answers for.
    std::size_t peak = 0;
    std::uint64_t actual = 0;
    double amortizedLow = 0;
    double amortizedHigh = 0;
    double potential = 0;  // the largest potential after a row of the column
    std::optional<double> bound;
    std::uint64_t actualSum = 0;  // at the column's last row
    double amortizedSum = 0;
  };

  // width x height pixels. O(rows in range).
  CostsPlot(std::span<const CostRow> rows, CostsPlotLabels labels, CostsRange range,
            std::int32_t width, std::int32_t height);

  // Fills the whole size white and draws the plot; the canvas's pen, brush and position are
  // left as they were found, objects deleted. O(width + ticks).
  void paint(Canvas& canvas) const;

  // The row at (x, y): the peak row of the column under x, within either panel; none outside
  // them or with no rows. O(log width).
  std::optional<std::size_t> rowAt(std::int32_t x, std::int32_t y) const;

  // The column that draws row, if the row is in range. O(log width).
  const Column* columnOf(std::size_t row) const;

  // Where the panels' data is drawn.
  PixelRect costPanel() const { return costArea; }
  PixelRect sumPanel() const { return sumArea; }
  // The pixel row of a value in each panel (its scale fits the range's values).
  std::int32_t costY(double value) const;
  std::int32_t sumY(double value) const;
  double costTop() const { return costHigh; }
  double costBottom() const { return costLow; }
  const std::vector<Column>& columns() const { return cols; }
  const CostsRange& shown() const { return range; }

  // Colours, for the legend and for those who check the pixels.
  static constexpr Colour kActualColour = 0x00B48246;     // steel blue
  static constexpr Colour kAmortizedColour = 0x000050D8;  // red-orange
  static constexpr Colour kPotentialShade = 0x00C8EBC8;   // pale green
  static constexpr Colour kPotentialEdge = 0x00208020;    // green
  static constexpr Colour kBoundColour = 0x00A03CA0;      // purple
  static constexpr Colour kGridColour = 0x00E6E6E6;
  static constexpr Colour kBackground = 0x00FFFFFF;

  // The plot's margins round the panels, in pixels.
  static constexpr std::int32_t kLeftMargin = 64;
  static constexpr std::int32_t kRightMargin = 16;
  static constexpr std::int32_t kTopMargin = 40;
  static constexpr std::int32_t kPanelGap = 44;
  static constexpr std::int32_t kBottomMargin = 40;

 private:
  void gather();
  void paintCostPanel(Canvas& canvas) const;
  void paintSumPanel(Canvas& canvas) const;
  void paintAmortizedLine(Canvas& canvas) const;
  void paintBound(Canvas& canvas) const;
  void paintLegend(Canvas& canvas) const;
  void paintOperationAxis(Canvas& canvas, const PixelRect& area) const;
  void paintValueAxis(Canvas& canvas, const PixelRect& area, double low, double high,
                      bool cost) const;
  std::int32_t centreOf(const Column& column) const { return (column.left + column.right) / 2; }

  std::span<const CostRow> rows;
  CostsPlotLabels labels;
  CostsRange range;
  std::int32_t width;
  std::int32_t height;
  PixelRect costArea;
  PixelRect sumArea;
  std::vector<Column> cols;
  // Whether some row's amortized cost is not its actual cost.
  bool amortizedDiffers = false;
  // Whether some row has a potential other than 0.
  bool potentialShown = false;
  double costLow = 0;
  double costHigh = 1;
  double sumLow = 0;
  double sumHigh = 1;
};

}  // namespace heapdemo
