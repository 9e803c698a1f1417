#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "costs_plot/cost_rows_source.h"
#include "heaps/heap_kind.h"

class QLabel;
class QPushButton;

namespace heapdemo {

class CostsView;
class HeapDemo;

// The costs view of the main window (Ctrl+G): the plot of the selected tab's history, its
// actual cost per operation, amortized cost, potential and running sums, following the tab
// and its new operations while shown. The rows come from a source the main window sets; a
// click on an operation asks for the steps window on it.
class CostsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CostsWindow(QWidget* parent = nullptr);

  void setRowsSource(CostRowsSource source);
  // Shows the rows of demo's selected tab. demo must outlive the window or the next call.
  // O(the source's rows).
  void showTab(const HeapDemo& demo);
  // Brings the window up, in front.
  void present();
  CostsView* view() const { return view_; }
  // The plot as shown (its rows and zoom) written to path, PNG, SVG or PDF by its name; ""
  // or one line naming the file and what went wrong.
  std::string saveTo(const std::string& path) const;
  // Says that the operation clicked is part of a change of many keys (a fill, a list), which
  // the steps window does not step through alone.
  void noteNoSingleOperation();
  // The table of the rows as CSV, a header line first.
  QString tableCsv() const;

 signals:
  // The operation of the standing change (an index into the tab's standing changes) chosen.
  void changeChosen(std::size_t change);
  void helpRequested();

 protected:
  // Escape closes the window, as it closes a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void askSave();
  void copyTable();

  CostRowsSource source_;
  CostsView* view_ = nullptr;
  QLabel* status_ = nullptr;
  HeapKind kind_ = HeapKind::Binary;
};

}  // namespace heapdemo
