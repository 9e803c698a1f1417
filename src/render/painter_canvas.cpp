#include "render/painter_canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>

#include "render/line_runs.h"

namespace heapdemo {

namespace {

constexpr Colour kBlack = 0x000000;

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets the picture's font on the painter and hands back its metrics on the device.
QFontMetrics setPictureFont(QPainter& painter) {
  painter.setFont(PainterCanvas::pictureFont());
  return painter.fontMetrics();
}

bool isPixelDevice(const QPainter& painter) {
  return painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Raster;
}

// The device's pixels (within the clip, if any) in the painter's coordinates, whole pixels
// included; none when the painter scales or turns, where the canvas does not cull.
std::optional<PixelRect> visibleArea(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  // The world transform, not the device transform: a widget's painter is redirected into its
  // window's backing store, whose offset the device transform adds.
  const QTransform transform = painter.worldTransform();
  if (device == nullptr || transform.type() > QTransform::TxTranslate) return std::nullopt;
  QRectF area(-transform.dx(), -transform.dy(), device->width(), device->height());
  if (painter.hasClipping()) area &= painter.clipBoundingRect();
  if (area.isEmpty()) return PixelRect{};
  const QRect pixels = area.toAlignedRect();
  return PixelRect{pixels.left(), pixels.top(), pixels.left() + pixels.width(),
                   pixels.top() + pixels.height()};
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, Culling culling, Drawing drawing)
    : painter(painter),
      objects{{kStockPen, true, kBlack}, {kStockBrush, false, kWhite}},
      pixelDevice(drawing == Drawing::Exact && isPixelDevice(painter)),
      smooth(drawing == Drawing::Smooth),
      extents(setPictureFont(painter)),
      ascent(painter.fontMetrics().ascent()),
      textMargin(std::max(painter.fontMetrics().height(), painter.fontMetrics().maxWidth())) {
  if (pixelDevice && culling == Culling::ToDevice) visible = visibleArea(painter);
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  painter.setRenderHint(QPainter::TextAntialiasing, smooth);
  usePen(kBlack);
  useBrush(kWhite);
}

QFont PainterCanvas::pictureFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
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
  const Entry* entry = find(object);
  if (entry == nullptr) return 0;
  Object& current = entry->isPen ? currentPen : currentBrush;
  const Object previous = current;
  current = object;
  return previous;
}

void PainterCanvas::deleteObject(Object object) {
  if (object == kStockPen || object == kStockBrush) return;
  if (object == currentPen || object == currentBrush) return;
  std::erase_if(objects, [object](const Entry& entry) { return entry.object == object; });
}

void PainterCanvas::moveTo(std::int32_t x, std::int32_t y) {
  currentX = x;
  currentY = y;
}

void PainterCanvas::lineTo(std::int32_t x, std::int32_t y) {
  if (pixelDevice) {
    const auto runs =
        visible ? lineRuns(currentX, currentY, x, y, *visible) : lineRuns(currentX, currentY, x, y);
    if (!runs.empty()) {
      const QColor colour = toQColor(colourOf(currentPen));
      for (const PixelRun& run : runs) {
        painter.fillRect(run.x, run.y, run.width, run.height, colour);
      }
    }
  } else if (x != currentX || y != currentY) {
    usePen(colourOf(currentPen));
    painter.drawLine(currentX, currentY, x, y);
  }
  moveTo(x, y);
}

void PainterCanvas::ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
  // Qt's aliased outline of a w x h rectangle covers w + 1 columns and h + 1 rows.
  if (right <= left || bottom <= top) return;
  // A pixel of margin, against rounding in the rasteriser.
  if (!mayShow(left, top, right, bottom, 1)) return;
  usePen(colourOf(currentPen));
  useBrush(colourOf(currentBrush));
  painter.drawEllipse(left, top, right - left - 1, bottom - top - 1);
}

TextExtent PainterCanvas::measure(std::string_view text) {
  return extents.extent(text);
}

void PainterCanvas::write(std::int32_t x, std::int32_t y, std::string_view text) {
  if (visible) {
    const TextExtent extent = extents.extent(text);
    if (!mayShow(x, y, x + extent.cx, y + extent.cy, textMargin)) return;
  }
  // Qt writes text in the pen's colour, and text is always black here.
  usePen(kBlack);
  painter.drawText(x, y + ascent, toQString(text));
}

void PainterCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                             std::int32_t bottom, Colour colour) {
  if (right <= left || bottom <= top) return;
  if (!mayShow(left, top, right, bottom, 0)) return;
  painter.fillRect(left, top, right - left, bottom - top, toQColor(colour));
}

Canvas::Object PainterCanvas::add(bool isPen, Colour colour) {
  // Names are reused only after they wrap round, and never while alive or as 0.
  while (nextObject == 0 || find(nextObject) != nullptr) ++nextObject;
  const Object object = nextObject++;
  objects.push_back({object, isPen, colour});
  return object;
}

const PainterCanvas::Entry* PainterCanvas::find(Object object) const {
  // The newest objects are the ones asked for most.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    if (it->object == object) return &*it;
  }
  return nullptr;
}

Colour PainterCanvas::colourOf(Object object) const {
  // Only current objects are asked for, and they cannot be deleted.
  return find(object)->colour;
}

bool PainterCanvas::mayShow(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom, std::int32_t margin) const {
  if (!visible) return true;
  const std::int64_t m = margin;
  return left - m < visible->right && right + m > visible->left && top - m < visible->bottom &&
         bottom + m > visible->top;
}

void PainterCanvas::usePen(Colour colour) {
  if (painterPen == colour) return;
  QPen pen(toQColor(colour), smooth ? 0 : 1);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painterPen = colour;
}

void PainterCanvas::useBrush(Colour colour) {
  if (painterBrush == colour) return;
  painter.setBrush(toQColor(colour));
  painterBrush = colour;
}

}  // namespace heapdemo
