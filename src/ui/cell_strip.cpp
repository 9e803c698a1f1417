/*
 * Shows a row of labelled boxes that wraps to the width, with a title on the left, an optional
 * note below and an optional arrow between two boxes. setCells() stores the data, then relayout()
 * has place() compute the boxes and sets the scroll range, and scrollToMarks() brings the marked
 * cells into view. The boxes are kept in content coordinates, so painting and hit testing shift
 * them by the scroll bar's value. The height follows from the width through the same place(),
 * which keeps the size asked of the layout in step with what is drawn.
 */
#include "ui/cell_strip.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace heapdemo {

namespace {

constexpr int kCellWidth = 48;
constexpr int kGap = 4;
// The space that keeps a cell apart from the heap's cells.
constexpr int kApartGap = 14;
// Beyond these rows the strip scrolls, so that a large heap leaves room to the picture.
constexpr int kMaxRows = 4;

}  // namespace

// The height depends on the width, so the policy has to announce heightForWidth; without it a
// layout would not ask for the height of the wrapped rows.
CellStrip::CellStrip(QWidget* parent) : QAbstractScrollArea(parent) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Window);
  viewport()->setAutoFillBackground(false);
  noteLabel = new QLabel(this);
  noteLabel->setObjectName("stripNote");
  noteLabel->setWordWrap(true);
  noteLabel->hide();
}

void CellStrip::setCells(QString newTitle, std::vector<Cell> newCells, QString note,
                         std::optional<std::pair<std::size_t, std::size_t>> arrow) {
  title = std::move(newTitle);
  cells_ = std::move(newCells);
  arrow_ = arrow;
  // paintEvent() indexes the boxes with both ends unchecked, so an arrow with an end outside the
  // new cells is dropped here.
  if (arrow_ && (arrow_->first >= cells_.size() || arrow_->second >= cells_.size())) arrow_.reset();
  noteLabel->setText(note);
  noteLabel->setVisible(!note.isEmpty());
  // The note takes over the tool tip of the last cell apart that has one.
  QString tip;
  for (const Cell& cell : cells_)
    if (cell.apart && !cell.toolTip.isEmpty()) tip = cell.toolTip;
  noteLabel->setToolTip(tip);
  // The order matters: scrollToMarks() reads the boxes and scroll range that relayout() sets.
  // updateGeometry() then tells the parent layout that the height wanted may have changed.
  relayout();
  scrollToMarks();
  updateGeometry();
  viewport()->update();
}

// isVisible() is also false while the strip or a parent is hidden, so the note reads as empty
// until the strip is on screen.
QString CellStrip::note() const {
  return noteLabel->isVisible() ? noteLabel->text() : QString();
}

CellStrip::Metrics CellStrip::metrics() const {
  const QFontMetrics fm = fontMetrics();
  const int line = fm.height();
  // A row is the label line, the box and a gap: a font 16 pixels high gives 16 + 24 + 4 = 44.
  return {line, line + (line + kGap * 2) + kGap, fm.horizontalAdvance(title) + kGap * 2};
}

// Flows the cells into rows and returns the number of rows, 0 without cells. With a null pointer
// it only counts, which lets the height be asked for a width not yet in use; otherwise it yields
// one box per cell, in the same order.
int CellStrip::place(int width, std::vector<QRect>* placed) const {
  const Metrics m = metrics();
  if (placed != nullptr) placed->clear();
  int x = m.titleWidth;
  int row = 0;
  bool afterHeapCell = false;
  for (const Cell& cell : cells_) {
    // A run of cells apart after the heap's cells (a sorted part) starts after the gap too.
    if (cell.apart && afterHeapCell) x += kApartGap;
    afterHeapCell = !cell.apart;
    // Later rows start at the title's width too, so the columns line up. With a title of 40 and a
    // width of 150, cells start at 40 and 88; the third would end at 184 and wraps. The second
    // condition keeps a cell that is first in its row from wrapping, however narrow the strip.
    if (x + kCellWidth > width && x > m.titleWidth) {
      ++row;
      x = m.titleWidth;
    }
    if (placed != nullptr)
      placed->emplace_back(x + 1, row * m.rowHeight + m.line, kCellWidth - 2, m.line + kGap * 2);
    // A cell apart brings its own gap after it, so the gap added before it is needed only when it
    // follows a heap cell.
    x += kCellWidth + (cell.apart ? kApartGap : 0);
  }
  return cells_.empty() ? 0 : row + 1;
}

int CellStrip::noteHeight(int width) const {
  if (noteLabel->text().isEmpty()) return 0;
  return noteLabel->heightForWidth(width) + kGap;
}

int CellStrip::rowsHeight(int width) const {
  const int rowHeight = metrics().rowHeight;
  int shown = place(width, nullptr);
  // Past the limit the scroll bar takes part of the width, so the rows are counted again for what
  // remains. The clamp below keeps one row for the title when there are no cells.
  if (shown > kMaxRows) shown = place(width - verticalScrollBar()->sizeHint().width(), nullptr);
  return std::clamp(shown, 1, kMaxRows) * rowHeight;
}

int CellStrip::heightForWidth(int width) const {
  return rowsHeight(width) + noteHeight(width) + frameWidth() * 2;
}

QSize CellStrip::sizeHint() const {
  const int width = std::max(this->width(), kCellWidth * 8);
  return {kCellWidth * 8, heightForWidth(width)};
}

QSize CellStrip::minimumSizeHint() const {
  return {kCellWidth * 4, metrics().rowHeight};
}

void CellStrip::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  relayout();
  scrollToMarks();
}

// The margin for the note comes first, since it changes the viewport that the flow and the scroll
// range are measured against. Setting the range can show or hide the scroll bar, which resizes the
// viewport and leads back here through viewportEvent().
void CellStrip::relayout() {
  const int nh = noteHeight(width());
  setViewportMargins(0, 0, 0, nh);
  if (nh > 0) noteLabel->setGeometry(0, height() - nh + kGap, width(), nh - kGap);
  rows = place(viewport()->width(), &boxes);
  const int content = rows * metrics().rowHeight;
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, std::max(0, content - viewport()->height()));
  bar->setPageStep(viewport()->height());
  bar->setSingleStep(metrics().rowHeight);
}

// The marked cells and the arrow's ends: all of them when they fit, else the first.
void CellStrip::scrollToMarks() {
  // -1 means no mark found yet; real tops start at 0.
  int top = -1;
  int bottom = -1;
  const int line = metrics().line;
  for (std::size_t i = 0; i < cells_.size() && i < boxes.size(); ++i) {
    const bool active =
        cells_[i].fill.isValid() || (arrow_ && (arrow_->first == i || arrow_->second == i));
    if (!active) continue;
    const int cellTop = boxes[i].top() - line;
    const int cellBottom = boxes[i].bottom() + kGap;
    if (top < 0) top = cellTop;
    top = std::min(top, cellTop);
    bottom = std::max(bottom, cellBottom);
  }
  if (top < 0) return;
  QScrollBar* bar = verticalScrollBar();
  const int height = viewport()->height();
  // Marks taller than the viewport are shown from their top; otherwise the strip scrolls no
  // further than needed. With rows of 44 and a viewport of 88 at value 0, a mark in the third row
  // has its bottom at 131, so the bar goes to 43.
  if (bottom - top > height) {
    bar->setValue(top);
  } else if (top < bar->value()) {
    bar->setValue(top);
  } else if (bottom > bar->value() + height) {
    bar->setValue(bottom - height);
  }
}

QRect CellStrip::cellRect(std::size_t i) const {
  if (i >= boxes.size()) return {};
  return boxes[i].translated(0, -verticalScrollBar()->value());
}

bool CellStrip::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) {
    // The scroll bar came or went: the cells flow anew.
    const bool handled = QAbstractScrollArea::viewportEvent(event);
    relayout();
    return handled;
  }
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    for (std::size_t i = 0; i < cells_.size() && i < boxes.size(); ++i) {
      // Widens the box to the full cell and up over its label, so the label answers to the pointer
      // as well.
      const QRect area = cellRect(i).adjusted(-1, -metrics().line, 1, 0);
      if (area.contains(help->pos()) && !cells_[i].toolTip.isEmpty()) {
        QToolTip::showText(help->globalPos(), cells_[i].toolTip, viewport(), area);
        return true;
      }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void CellStrip::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const Metrics m = metrics();
  const int dy = -verticalScrollBar()->value();
  const QColor text = palette().color(QPalette::WindowText);
  painter.setPen(text);
  painter.drawText(QRect(0, dy, m.titleWidth, m.line), Qt::AlignLeft | Qt::AlignVCenter, title);
  for (std::size_t i = 0; i < cells_.size() && i < boxes.size(); ++i) {
    const Cell& cell = cells_[i];
    const QRect box = boxes[i].translated(0, dy);
    painter.setPen(text);
    painter.drawText(QRect(box.x() - 1, box.y() - m.line, kCellWidth, m.line), Qt::AlignCenter,
                     cell.label);
    painter.fillRect(box, cell.fill.isValid() ? cell.fill : QColor(0xC0, 0xC0, 0xC0));
    painter.setPen(QColor(0, 0, 0xFF));
    // A one pixel pen draws the right and bottom edges just outside the rectangle, hence the -1 to
    // stay within the filled box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, cell.value);
    if (cell.apart) {
      // Not one of the heap's cells: a dashed frame round its position and box.
      QPen dashed(text, 1, Qt::DashLine);
      painter.setPen(dashed);
      painter.drawRect(box.adjusted(-3, -m.line, 2, 2));
    }
  }
  if (arrow_) {
    // The key that moves: from where it was to where it went, under the boxes.
    const QRect from = boxes[arrow_->first].translated(0, dy);
    const QRect to = boxes[arrow_->second].translated(0, dy);
    const QPointF start(from.center().x(), from.bottom() + 3);
    const QPointF end(to.center().x(), to.bottom() + 3);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(text, 2));
    painter.drawLine(start, end);
    // The barbs lie behind the tip, against the direction of travel: to the left for an arrow
    // going right.
    const qreal direction = end.x() >= start.x() ? -1 : 1;
    QPainterPath head;
    head.moveTo(end);
    head.lineTo(end.x() + direction * 6, end.y() - 3);
    head.lineTo(end.x() + direction * 6, end.y() + 3);
    head.closeSubpath();
    painter.fillPath(head, text);
  }
}

}  // namespace heapdemo
