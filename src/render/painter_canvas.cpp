#include "render/painter_canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPen>
#include <QString>

#include "render/line_runs.h"

namespace heapdemo {

namespace {

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter)
    : painter(painter),
      objects{{kStockPen, {true, 0x000000}}, {kStockBrush, {false, kWhite}}},
      pixelDevice(painter.paintEngine() != nullptr &&
                  painter.paintEngine()->type() == QPaintEngine::Raster) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  applyPen();
  applyBrush();
}

QColor PainterCanvas::toQColor(Colour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

Canvas::Object PainterCanvas::createPen(Colour colour) {
  return add(true, colour);
}

Canvas::Object PainterCanvas::createBrush(Colour colour) {
  return add(false, colour);
}

Canvas::Object PainterCanvas::select(Object object) {
  const auto it = objects.find(object);
  if (it == objects.end()) return 0;
  Object& current = it->second.isPen ? currentPen : currentBrush;
  const Object previous = current;
  current = object;
  if (it->second.isPen) {
    applyPen();
  } else {
    applyBrush();
  }
  return previous;
}

void PainterCanvas::deleteObject(Object object) {
  if (object == kStockPen || object == kStockBrush) return;
  if (object == currentPen || object == currentBrush) return;
  objects.erase(object);
}

void PainterCanvas::moveTo(std::int32_t x, std::int32_t y) {
  currentX = x;
  currentY = y;
}

void PainterCanvas::lineTo(std::int32_t x, std::int32_t y) {
  if (pixelDevice) {
    const QColor colour = toQColor(objects.at(currentPen).colour);
    for (const PixelRun& run : lineRuns(currentX, currentY, x, y)) {
      painter.fillRect(run.x, run.y, run.width, run.height, colour);
    }
  } else if (x != currentX || y != currentY) {
    painter.drawLine(currentX, currentY, x, y);
  }
  moveTo(x, y);
}

void PainterCanvas::ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
  // Qt's aliased outline of a w x h rectangle covers w + 1 columns and h + 1 rows.
  if (right <= left || bottom <= top) return;
  painter.drawEllipse(left, top, right - left - 1, bottom - top - 1);
}

TextExtent PainterCanvas::measure(std::string_view text) {
  const QFontMetrics metrics = painter.fontMetrics();
  return {metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

void PainterCanvas::write(std::int32_t x, std::int32_t y, std::string_view text) {
  // Qt writes text in the pen's colour, and text is always black here.
  const QPen objectPen = painter.pen();
  painter.setPen(Qt::black);
  painter.drawText(x, y + painter.fontMetrics().ascent(), toQString(text));
  painter.setPen(objectPen);
}

Canvas::Object PainterCanvas::add(bool isPen, Colour colour) {
  // Names are reused only after they wrap round, and never while alive or as 0.
  while (nextObject == 0 || objects.contains(nextObject)) ++nextObject;
  const Object object = nextObject++;
  objects[object] = {isPen, colour};
  return object;
}

void PainterCanvas::applyPen() {
  QPen pen(toQColor(objects.at(currentPen).colour), 1);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
}

void PainterCanvas::applyBrush() {
  painter.setBrush(toQColor(objects.at(currentBrush).colour));
}

}  // namespace heapdemo
