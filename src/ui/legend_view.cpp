#include "ui/legend_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "render/legend_swatch.h"
#include "texts/step_words.h"

namespace heapdemo {

namespace {

// Between a swatch and its name, and between two entries of a row.
constexpr int kGap = 4;
constexpr int kEntryGap = 14;

}  // namespace

LegendView::LegendView(QWidget* parent) : QWidget(parent) {
  setAccessibleName(tr("Legend"));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void LegendView::setEntries(std::vector<LegendEntry> entries) {
  entries_ = std::move(entries);
  names_.clear();
  for (const LegendEntry e : entries_) names_ << legendName(e);
  setAccessibleDescription(names_.join(QStringLiteral("; ")));
  updateGeometry();
  update();
}

QSize LegendView::swatchSize() const {
  const QSize natural = LegendSwatch::size();
  return {static_cast<int>(std::ceil(natural.width() * kSwatchScale)),
          static_cast<int>(std::ceil(natural.height() * kSwatchScale))};
}

std::vector<LegendView::Item> LegendView::arrange(int width) const {
  std::vector<Item> out;
  const QSize swatch = swatchSize();
  const QFontMetrics metrics = fontMetrics();
  // Each name gets at least the room of its longest word, so that wrapping never cuts one.
  int x = 0;
  int y = 0;
  int rowHeight = 0;
  for (const QString& name : names_) {
    int widest = 0;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      widest = std::max(widest, metrics.horizontalAdvance(word));
    const int nameRoom = std::max(widest, width - swatch.width() - kGap);
    const QRect needed = metrics.boundingRect(QRect(0, 0, nameRoom, 1 << 20),
                                              Qt::TextWordWrap | Qt::AlignLeft, name);
    const int itemWidth = swatch.width() + kGap + needed.width();
    if (x > 0 && x + itemWidth > width) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    const int height = std::max(swatch.height(), needed.height());
    Item item;
    item.swatch = QRect(QPoint(x, y + (height - swatch.height()) / 2), swatch);
    item.name = QRect(x + swatch.width() + kGap, y + (height - needed.height()) / 2, needed.width(),
                      needed.height());
    out.push_back(item);
    rowHeight = std::max(rowHeight, height);
    x += itemWidth + kEntryGap;
  }
  return out;
}

int LegendView::heightForWidth(int width) const {
  int bottom = 0;
  for (const Item& item : arrange(width))
    bottom = std::max({bottom, item.swatch.bottom() + 1, item.name.bottom() + 1});
  return bottom;
}

QSize LegendView::sizeHint() const {
  const int width = 600;
  return {width, heightForWidth(width)};
}

QSize LegendView::minimumSizeHint() const {
  // As narrow as a swatch and the longest word of a name.
  int widest = 0;
  for (const QString& name : names_)
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      widest = std::max(widest, fontMetrics().horizontalAdvance(word));
  const int width = names_.isEmpty() ? 0 : swatchSize().width() + kGap + widest;
  // One row: the layouts that place it (vertical boxes) give it its height for the width it
  // gets, and the steps window asks for that height at its least width. A height set from the
  // width it had before the first layout would keep a window taller than it needs.
  return {width, names_.isEmpty() ? 0 : std::max(swatchSize().height(), fontMetrics().height())};
}

void LegendView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const std::vector<Item> placed = arrange(width());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    painter.save();
    painter.translate(placed[i].swatch.topLeft());
    painter.scale(kSwatchScale, kSwatchScale);
    LegendSwatch::paint(painter, QPoint(0, 0), entries_[i], PainterCanvas::Drawing::Smooth);
    painter.restore();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(placed[i].name, Qt::TextWordWrap | Qt::AlignLeft, names_[i]);
  }
}

}  // namespace heapdemo
