#include "render/heap_picture.h"

#include <QImage>
#include <algorithm>

#include "picture/layout_painter.h"
#include "render/painter_canvas.h"

namespace heapdemo {

namespace {

constexpr int kMinimumWidth = 120;
constexpr int kMinimumHeight = 75;

}  // namespace

void paintHeapPicture(QPainter& painter, QSize size, const TreeLayout& layout, Key lastResult) {
  painter.fillRect(0, 0, size.width(), size.height(), PainterCanvas::toQColor(kSilver));
  if (layout.empty()) return;
  PainterCanvas canvas(painter);
  LayoutPainter(layout, lastResult, canvas).run();
}

QSize heapPictureSize(const TreeLayout& layout) {
  if (layout.empty()) return {kMinimumWidth, kMinimumHeight};
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  PainterCanvas measuring(painter);
  const TextExtent extent =
      layout.paintedExtent([&measuring](std::string_view text) { return measuring.measure(text); });
  return {std::max(kMinimumWidth, extent.cx), std::max(kMinimumHeight, extent.cy)};
}

}  // namespace heapdemo
