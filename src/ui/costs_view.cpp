/*
 * Draws cost rows as a plot that can be zoomed, scrolled and queried with the mouse. The visible
 * window is kept in first_ and count_, where a count_ of 0 means all rows, and shown() turns the
 * pair into a range that fits rows_. Zooming goes through showRange(), scrolling through the
 * horizontal bar and scrollContentsBy(). Painting and hit testing both build a plot() from this
 * state, so the row found under the pointer matches the one drawn there.
 */
#include "ui/costs_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "render/painter_canvas.h"

namespace heapdemo {

namespace {

QString number(double value) {
  return QString::number(value, 'g', 10);
}

}  // namespace

CostsView::CostsView(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName("costsView");
  viewport()->setObjectName("costsPlot");
  // Without tracking, move events come only while a button is held, and the readout of
  // mouseMoveEvent() would not follow a bare pointer.
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setMinimumSize(320, 240);
  updateScrollBar();
}

// The old range is read before rows_ is replaced, since it tells whether the window touched the
// old end. With 100 rows and a window of 20 starting at 80, growth to 105 moves the start to 85; a
// window starting at 40 stays put.
void CostsView::setRows(std::vector<CostRow> rows, CostsPlotLabels labels) {
  const CostsRange before = shown();
  const bool atEnd = count_ == 0 || before.first + before.count >= rows_.size();
  const bool extended = rows.size() >= rows_.size();
  rows_ = std::move(rows);
  labels_ = std::move(labels);
  if (count_ != 0) {
    // Cut from 100 rows to 60, a window of 20 at 80 starts at 40. Cut to 15, it starts at 0, and
    // count_ stays 20 for when the rows outgrow it again.
    if (!extended) {
      // A shorter history (an undo, another tab): the window stays where it can.
      first_ = std::min(first_, rows_.size() > count_ ? rows_.size() - count_ : 0);
    } else if (atEnd && rows_.size() > count_) {
      first_ = rows_.size() - count_;
    }
  }
  updateScrollBar();
  viewport()->update();
}

CostsRange CostsView::shown() const {
  if (count_ == 0 || count_ >= rows_.size()) return {0, rows_.size()};
  return {std::min(first_, rows_.size() - count_), count_};
}

// A count that covers all rows is stored as 0, so that rows added later are shown too.
void CostsView::showRange(std::size_t first, std::size_t count) {
  count = std::max(count, kFewestShown);
  if (count >= rows_.size()) {
    count_ = 0;
    first_ = 0;
  } else {
    count_ = count;
    first_ = std::min(first, rows_.size() - count);
  }
  updateScrollBar();
  viewport()->update();
}

// Keeps the row under x in place. With 20 rows from 40 on and x a quarter of the way across, the
// anchor is 45; zooming to 10 rows gives 45 - 2.5 = 42.5, so the window starts at 42.
void CostsView::zoomTo(std::size_t count, std::optional<int> x) {
  const CostsRange now = shown();
  const CostsPlot current = plot();
  const PixelRect area = current.costPanel();
  const int at = x.value_or((area.left + area.right) / 2);
  const double fraction =
      std::clamp(static_cast<double>(at - area.left) / std::max(1, area.width()), 0.0, 1.0);
  const double anchor = static_cast<double>(now.first) + fraction * static_cast<double>(now.count);
  const double first = anchor - fraction * static_cast<double>(count);
  // Zooming out near the start can give a negative first, such as 10 - 20 = -10. It must become 0
  // before the cast, as a negative double has no defined unsigned value.
  showRange(static_cast<std::size_t>(std::max(0.0, first)), count);
}

void CostsView::zoomIn(std::optional<int> x) {
  zoomTo(std::max(kFewestShown, shown().count / 2), x);
}

void CostsView::zoomOut(std::optional<int> x) {
  zoomTo(shown().count * 2, x);
}

void CostsView::showAll() {
  showRange(0, rows_.size());
}

CostsPlot CostsView::plot() const {
  return CostsPlot(rows_, labels_, shown(), viewport()->width(), viewport()->height());
}

QString CostsView::rowText(std::size_t row) const {
  if (row >= rows_.size()) return {};
  const CostRow& r = rows_[row];
  QStringList lines;
  lines << tr("Operation %1: %2").arg(r.index + 1).arg(QString::fromStdString(r.words));
  lines << tr("Size before: %1").arg(r.sizeBefore);
  lines << tr("Actual cost: %1 (comparisons %2, moves %3, links %4, cuts %5)")
               .arg(r.actual)
               .arg(r.work.comparisons)
               .arg(r.work.moves)
               .arg(r.work.links)
               .arg(r.work.cuts);
  lines << tr("Potential: %1 before, %2 after")
               .arg(number(r.potentialBefore), number(r.potentialAfter));
  lines << tr("Amortized cost: %1").arg(number(r.amortized));
  lines << tr("Running sums: actual %1, amortized %2").arg(r.actualSum).arg(number(r.amortizedSum));
  if (r.bound) lines << tr("Bound: %1").arg(number(*r.bound));
  return lines.join('\n');
}

void CostsView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  PainterCanvas canvas(painter);
  plot().paint(canvas);
}

void CostsView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBar();
}

// The bar's value is the index of the first row shown: 100 rows with 20 shown from 30 give a range
// of 0 to 80 and a value of 30. The range is set first because setValue() clamps to it.
void CostsView::updateScrollBar() {
  QScrollBar* bar = horizontalScrollBar();
  const CostsRange range = shown();
  // Otherwise setRange() could clamp the old value and have scrollContentsBy() store it in first_
  // halfway through.
  const QSignalBlocker quiet(bar);
  // Rows beyond an int's range scroll in steps of many rows; a history that long is not kept.
  const auto last = static_cast<int>(std::min<std::size_t>(rows_.size() - range.count, INT_MAX));
  bar->setRange(0, last);
  bar->setPageStep(
      static_cast<int>(std::min<std::size_t>(std::max<std::size_t>(range.count, 1), INT_MAX)));
  bar->setSingleStep(static_cast<int>(std::max<std::size_t>(1, range.count / 20)));
  bar->setValue(static_cast<int>(std::min<std::size_t>(range.first, INT_MAX)));
}

void CostsView::scrollContentsBy(int, int) {
  if (count_ == 0) return;
  first_ = static_cast<std::size_t>(std::max(0, horizontalScrollBar()->value()));
  viewport()->update();
}

// Only the sign of the delta counts. With 200 rows shown the single step is 10, so one plain wheel
// event moves the window by 30 rows.
void CostsView::wheelEvent(QWheelEvent* event) {
  const int steps =
      event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
  if (steps == 0) return;
  const int x = static_cast<int>(event->position().x());
  if (event->modifiers() & Qt::ControlModifier) {
    if (steps > 0) {
      zoomIn(x);
    } else {
      zoomOut(x);
    }
  } else {
    // Up, as a page reads, goes back in the history.
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + (steps > 0 ? -1 : 1) * 3 * bar->singleStep());
  }
  event->accept();
}

void CostsView::keyPressEvent(QKeyEvent* event) {
  QScrollBar* bar = horizontalScrollBar();
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      zoomIn();
      break;
    case Qt::Key_Minus:
      zoomOut();
      break;
    case Qt::Key_0:
      showAll();
      break;
    case Qt::Key_Left:
      bar->setValue(bar->value() - bar->singleStep());
      break;
    case Qt::Key_Right:
      bar->setValue(bar->value() + bar->singleStep());
      break;
    case Qt::Key_PageUp:
      bar->setValue(bar->value() - bar->pageStep());
      break;
    case Qt::Key_PageDown:
      bar->setValue(bar->value() + bar->pageStep());
      break;
    case Qt::Key_Home:
      bar->setValue(bar->minimum());
      break;
    case Qt::Key_End:
      bar->setValue(bar->maximum());
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  event->accept();
}

void CostsView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const std::optional<std::size_t> row = plot().rowAt(at.x(), at.y());
  // At once rather than after the tooltip's delay: the readout follows the pointer.
  if (row) {
    QToolTip::showText(event->globalPosition().toPoint(), rowText(*row), viewport());
  } else {
    QToolTip::hideText();
  }
}

void CostsView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  if (const std::optional<std::size_t> row = plot().rowAt(at.x(), at.y())) emit rowClicked(*row);
}

}  // namespace heapdemo
