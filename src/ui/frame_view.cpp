#include "ui/frame_view.h"

#include <QPainter>
#include <algorithm>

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
  layout = trace != nullptr ? layoutHeap(trace->structure(), trace->kind()) : TreeLayout{};
  update();
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (trace == nullptr) return;
  const QSize natural = heapPictureSize(layout);
  const double scale =
      std::min({2.0, double(width()) / natural.width(), double(height()) / natural.height()});
  const QSizeF shown(natural.width() * scale, natural.height() * scale);
  painter.translate((width() - shown.width()) / 2, (height() - shown.height()) / 2);
  painter.scale(scale, scale);
  paintFramePicture(painter, natural, *trace, layout);
}

}  // namespace heapdemo
