#include "ui/cell_strip.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace heapdemo {

namespace {

constexpr int kCellWidth = 48;
constexpr int kGap = 4;

}  // namespace

CellStrip::CellStrip(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CellStrip::setCells(QString newTitle, std::vector<Cell> newCells) {
  title = std::move(newTitle);
  cells_ = std::move(newCells);
  updateGeometry();
  update();
}

QSize CellStrip::sizeHint() const {
  const int line = fontMetrics().height();
  return {kCellWidth * 8, line * 3 + kGap * 3};
}

void CellStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int line = fontMetrics().height();
  const QRect titleBox(0, 0, width(), line);
  painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, title);
  const int titleWidth = fontMetrics().horizontalAdvance(title) + kGap * 2;
  const int room = std::max(1, (width() - titleWidth) / kCellWidth);
  // The window of cells: the first marked one about a third in.
  std::size_t focus = 0;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].fill.isValid()) {
      focus = i;
      break;
    }
  }
  const auto shown = static_cast<std::size_t>(room);
  first = focus > shown / 3 ? focus - shown / 3 : 0;
  if (first + shown > cells_.size()) first = cells_.size() > shown ? cells_.size() - shown : 0;
  count = std::min(shown, cells_.size() - first);
  int x = titleWidth;
  const int top = line + kGap;
  for (std::size_t i = first; i < first + count; ++i, x += kCellWidth) {
    const Cell& cell = cells_[i];
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(x, 0, kCellWidth, line), Qt::AlignCenter, cell.label);
    const QRect box(x + 1, top, kCellWidth - 2, line + kGap * 2);
    painter.fillRect(box, cell.fill.isValid() ? cell.fill : QColor(0xC0, 0xC0, 0xC0));
    painter.setPen(QColor(0, 0, 0xFF));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, cell.value);
  }
  painter.setPen(palette().color(QPalette::WindowText));
  if (first > 0) painter.drawText(QRect(titleWidth - kGap * 2, top, kGap * 2, line), "…");
  if (first + count < cells_.size())
    painter.drawText(QRect(x, top, kCellWidth, line + kGap * 2), Qt::AlignLeft | Qt::AlignVCenter,
                     "…");
}

}  // namespace heapdemo
