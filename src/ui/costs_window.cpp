/*
 * Puts a CostsView into a window of its own with buttons for zooming, saving a picture and copying
 * a table. showTab() fetches the rows of a tab through source_, which setRowsSource() must have
 * set before, and hands them to the view. The view then is the one holder of the rows: the CSV and
 * the picture are made from it. kind_ remembers the heap kind last shown, so that a saved picture
 * gets the matching title.
 */
#include "ui/costs_window.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "costs/cost_csv.h"
#include "demo/heap_demo.h"
#include "render/costs_picture.h"
#include "render/picture_file.h"
#include "ui/costs_view.h"

namespace heapdemo {

CostsWindow::CostsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("costsWindow");
  setWindowTitle(tr("Costs of the tab's history"));
  view_ = new CostsView(this);
  status_ = new QLabel(this);
  status_->setObjectName("costsStatus");
  auto* zoomIn = new QPushButton(tr("Zoom &in"), this);
  auto* zoomOut = new QPushButton(tr("Zoom &out"), this);
  auto* all = new QPushButton(tr("Show &all"), this);
  auto* save = new QPushButton(tr("&Save picture…"), this);
  save->setObjectName("costsSave");
  auto* copy = new QPushButton(tr("&Copy table as CSV"), this);
  copy->setObjectName("costsCopy");
  auto* help = new QPushButton(tr("&Help"), this);
  auto* close = new QPushButton(tr("Close"), this);
  // The lambdas drop the bool that clicked() carries. Passed on, it would convert to the optional
  // x as 0, and the zoom would hold the left edge instead of the middle.
  connect(zoomIn, &QPushButton::clicked, view_, [this] { view_->zoomIn(); });
  connect(zoomOut, &QPushButton::clicked, view_, [this] { view_->zoomOut(); });
  connect(all, &QPushButton::clicked, view_, &CostsView::showAll);
  connect(save, &QPushButton::clicked, this, &CostsWindow::askSave);
  connect(copy, &QPushButton::clicked, this, &CostsWindow::copyTable);
  connect(help, &QPushButton::clicked, this, &CostsWindow::helpRequested);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // The view reports a position in its rows; listeners get the change that the row belongs to. The
  // check keeps an index past the end from being read.
  connect(view_, &CostsView::rowClicked, this, [this](std::size_t row) {
    if (row < view_->rows().size()) emit changeChosen(view_->rows()[row].change);
  });

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {zoomIn, zoomOut, all, save, copy}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(close);
  auto* rows = new QVBoxLayout(this);
  rows->addWidget(view_, 1);
  rows->addWidget(status_);
  rows->addLayout(buttons);
  status_->setText(
      tr("Ctrl+wheel, + and − zoom, 0 shows all; a click opens the steps window "
         "on the operation"));
  resize(900, 600);
}

void CostsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CostsWindow::setRowsSource(CostRowsSource source) {
  source_ = std::move(source);
}

// An index that names no heap kind, or a missing source, gives an empty plot; in the first case it
// has the labels of the binary heap.
void CostsWindow::showTab(const HeapDemo& demo) {
  const std::int32_t kind = demo.selectedKind();
  const std::optional<HeapKind> heapKind = heapKindFromIndex(kind);
  kind_ = heapKind.value_or(HeapKind::Binary);
  std::vector<CostRow> rows = heapKind && source_ ? source_(demo, kind) : std::vector<CostRow>{};
  view_->setRows(std::move(rows), costsPlotLabels(kind_));
}

void CostsWindow::present() {
  show();
  raise();
  activateWindow();
  view_->setFocus();
}

// Draws the plot at the viewport's size and with its current zoom, so the file shows the rows now
// on screen, not the whole history. The result is an error text, which askSave() shows unless it
// is empty.
std::string CostsWindow::saveTo(const std::string& path) const {
  const QSize size = view_->viewport()->size();
  const CostsPlot plot = view_->plot();
  return writeDrawing(path, size, QString::fromStdString(costsPlotLabels(kind_).title),
                      [&plot](Canvas& canvas) { plot.paint(canvas); });
}

void CostsWindow::noteNoSingleOperation() {
  status_->setText(
      tr("That operation is one key of a fill or a list, which the steps window "
         "shows only as a whole change: it shows the tab's latest operation"));
}

// Takes all rows the view holds, whatever part of them is zoomed in on.
QString CostsWindow::tableCsv() const {
  return QString::fromStdString(costCsv(view_->rows()));
}

void CostsWindow::askSave() {
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Save the costs picture"), QString(),
      tr("PNG picture (*.png);;SVG picture (*.svg);;PDF document (*.pdf)"));
  // An empty path means that the dialog was cancelled.
  if (path.isEmpty()) return;
  const std::string problem = saveTo(path.toStdString());
  if (!problem.empty()) QMessageBox::warning(this, windowTitle(), QString::fromStdString(problem));
}

void CostsWindow::copyTable() {
  QGuiApplication::clipboard()->setText(tableCsv());
  status_->setText(tr("The table of %n operation(s) copied as CSV", nullptr,
                      static_cast<int>(view_->rows().size())));
}

}  // namespace heapdemo
