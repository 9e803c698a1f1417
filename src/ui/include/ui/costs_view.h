#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "costs/cost_row.h"
#include "costs_plot/costs_plot.h"
#include "heaps/heap_kind.h"

namespace heapdemo {

// The costs plot of a history in a scrolled view: all rows at first, zoomed in and out by
// Ctrl+wheel, + and − (0 shows all again), scrolled by the wheel, the arrows, Page Up and
// Down, Home and End and the scroll bar. The pointer over an operation shows its row as a
// tooltip; a click on one reports it. New rows that extend the history keep the window of
// rows shown, and one that reached the end follows it.
class CostsView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit CostsView(QWidget* parent = nullptr);

  // The rows to plot and the texts they are labelled with. O(rows).
  void setRows(std::vector<CostRow> rows, CostsPlotLabels labels);
  const std::vector<CostRow>& rows() const { return rows_; }
  // The rows shown: from first, count of them.
  CostsRange shown() const;
  // Shows count rows (at least kFewestShown) from first, cut to the rows there are.
  void showRange(std::size_t first, std::size_t count);
  // Zooms by a factor of 2 about the row at column x of the viewport (its centre when none).
  void zoomIn(std::optional<int> x = std::nullopt);
  void zoomOut(std::optional<int> x = std::nullopt);
  void showAll();
  // The plot as painted now, at the viewport's size. O(rows shown).
  CostsPlot plot() const;
  // The tooltip's text of a row, in the program's language.
  QString rowText(std::size_t row) const;

  // The fewest rows a zoom shows.
  static constexpr std::size_t kFewestShown = 4;

 signals:
  // A click on the operation of rows()[row].
  void rowClicked(std::size_t row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void updateScrollBar();
  // Zooms to count rows keeping the row at viewport column x where it is.
  void zoomTo(std::size_t count, std::optional<int> x);

  std::vector<CostRow> rows_;
  CostsPlotLabels labels_;
  std::size_t first_ = 0;
  // 0: every row.
  std::size_t count_ = 0;
};

}  // namespace heapdemo
