#include "ui/frame_view.h"

#include <QPainter>
#include <algorithm>

#include "demo/array_model.h"
#include "demo/operation_trace.h"
#include "render/frame_picture.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"

namespace heapdemo {

FrameView::FrameView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(200, 120);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameView::setTrace(const OperationTrace* shown) {
  trace = shown;
  layout = TreeLayout{};
  if (trace != nullptr) {
    LayoutOptions options;
    options.textbook = textbook;
    // As the main window: room beside every ellipse for the largest position's text.
    if (const std::uint32_t count = shownPositions())
      options.columnWidth = TreeLayout::kColumnWidth + positionsWidth(count);
    layout = layoutHeap(trace->structure(), trace->kind(), options);
  }
  update();
}

void FrameView::setOptions(bool textbookLayout, bool showPositions) {
  textbook = textbookLayout;
  positions = showPositions;
  setTrace(trace);
}

std::uint32_t FrameView::shownPositions() const {
  if (!positions || trace == nullptr || !heapKindInfo(trace->kind()).changesByPosition) return 0;
  const ArrayModel* array = trace->array();
  return array != nullptr ? array->count() : 0;
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (trace == nullptr) return;
  const std::uint32_t shown = shownPositions();
  QSize natural = heapPictureSize(layout);
  // The rightmost position's text stands right of the rightmost ellipse.
  if (shown > 0 && !layout.empty()) natural.rwidth() += positionsWidth(shown);
  const double scale =
      std::min({2.0, double(width()) / natural.width(), double(height()) / natural.height()});
  const QSizeF size(natural.width() * scale, natural.height() * scale);
  painter.translate((width() - size.width()) / 2, (height() - size.height()) / 2);
  painter.scale(scale, scale);
  paintFramePicture(painter, natural, *trace, layout, shown > 0);
}

}  // namespace heapdemo
