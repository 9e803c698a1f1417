#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "costs/cost_row.h"
#include "costs_plot/costs_plot.h"
#include "page_session.h"
#include "recording_canvas.h"

namespace heapdemo {

// The page's costs view, as the window's CostsWindow: the rows of the selected tab's standing
// history (CostTable), the plot painted by the core's CostsPlot into a RecordingCanvas for the
// page to replay, the row under the pointer in the window's words, and the table as CSV. The
// page keeps which rows are shown (zoom and scroll); the rows and every text come from here.
class PageCosts {
 public:
  // Over the session's demo, which must outlive this. Holds no rows until refresh().
  PageCosts(const PageSession& session, RecordingCanvas::Measure measure);

  // Takes the rows of the selected tab's history anew, after a change or another tab.
  // O(the replay of the standing history).
  void refresh();
  std::int32_t rowCount() const { return static_cast<std::int32_t>(rows_.size()); }
  // The plot's title for the selected kind, as the window's costs picture names it. O(1).
  std::string title() const { return labels_.title; }

  // Records the plot of count rows from first at width x height pixels (the counts cut to
  // the rows there are); the calls are then in canvas(). O(width + rows shown).
  void paint(std::int32_t first, std::int32_t count, std::int32_t width, std::int32_t height);
  const RecordingCanvas& canvas() const { return canvas_; }
  // The row under (x, y) of the plot painted last, -1 off the panels. O(log width).
  std::int32_t rowAt(std::int32_t x, std::int32_t y) const;
  // The window's tooltip for a row: its words, size, costs, potential and sums; "" for none.
  std::string rowText(std::int32_t row) const;
  // The standing change a row belongs to, which the steps view is opened on when the row
  // is clicked; -1 for no row. O(1).
  std::int32_t rowChange(std::int32_t row) const;

  // The rows as the window copies them (costCsv). O(rows).
  std::string csv() const;
  // The window's status after the table was copied. O(log catalog).
  std::string copiedText() const;

 private:
  const PageSession& session_;
  Language language_;
  std::vector<CostRow> rows_;
  CostsPlotLabels labels_;
  std::optional<CostsPlot> plot_;
  RecordingCanvas canvas_;
};

}  // namespace heapdemo
