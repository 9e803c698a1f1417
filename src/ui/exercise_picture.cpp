#include "ui/exercise_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace heapdemo {

ExercisePicture::ExercisePicture(QWidget* parent) : FrameView(parent) {
  setCursor(Qt::PointingHandCursor);
}

void ExercisePicture::setHighlight(std::optional<NodeRef> element) {
  ringed = element;
  update();
}

std::optional<QPointF> ExercisePicture::centreOf(NodeRef element) const {
  for (const PlacedElement& e : shownLayout().elements)
    if (e.node == element) return devicePoint(e.x, e.y);
  return std::nullopt;
}

void ExercisePicture::paintEvent(QPaintEvent* event) {
  FrameView::paintEvent(event);
  // No ring while gliding: the element is on its way, and the ring marks where it stood.
  if (!ringed || gliding()) return;
  const std::optional<QPointF> centre = centreOf(*ringed);
  if (!centre) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A ring a little outside the ellipse, in the palette's highlight, thick enough to be seen
  // from the back of a room.
  const double s = scale();
  QPen pen(palette().highlight().color(), std::max(3.0, 3 * s));
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(*centre, (TreeLayout::kHalfWidth + 6) * s, (TreeLayout::kHalfHeight + 6) * s);
}

void ExercisePicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return FrameView::mousePressEvent(event);
  // The same mapping and placement as the painting: the element under the point as drawn.
  const std::optional<std::uint32_t> hit = elementAt(event->position());
  if (hit) emit elementClicked(shownLayout().elements[*hit].node);
}

}  // namespace heapdemo
