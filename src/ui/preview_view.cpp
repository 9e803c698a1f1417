#include "ui/preview_view.h"

#include <QPainter>

namespace heapdemo {

PreviewView::PreviewView(const QImage& picture, const PreviewSurface& surface, QWidget* parent)
    : QWidget(parent), picture(picture), surface(surface) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void PreviewView::paintEvent(QPaintEvent* /*event*/) {
  if (picture.isNull()) return;
  QPainter painter(this);
  // A plain block copy; parts of the block beyond the picture are left as they are.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(0, 0), picture,
                    QRect(surface.hOffset, surface.vOffset, width(), height()));
}

}  // namespace heapdemo
