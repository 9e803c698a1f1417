/*
 * Passes paint, mouse, wheel, key and tooltip events on to the pane, which holds the picture's
 * state; the view itself keeps only the state of a mouse press. A left press becomes a drag once
 * the pointer has moved far enough, and counts as a click on release only if it did not.
 */
#include "ui/preview_view.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "ui/preview_pane.h"

namespace heapdemo {

PreviewView::PreviewView(PreviewPane& pane) : QWidget(&pane), pane(pane) {
  // Focus by clicks only: the tab order stays the template's.
  setFocusPolicy(Qt::ClickFocus);
  // Qt does not erase the background under this attribute, so paintView has to cover the whole
  // exposed area.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PreviewView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = pane.toolTipAt(help->pos());
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return QWidget::event(event);
}

void PreviewView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  pane.paintView(painter, event->rect());
  if (hasFocus()) {
    // A dotted frame in the highlight colour, one pixel in: the picture takes the keys.
    QPen pen(palette().color(QPalette::Highlight), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width: in a view 100 wide, x is
    // 1 and the width 97, so the right edge falls on column 98.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

void PreviewView::wheelEvent(QWheelEvent* event) {
  if (pane.wheel(event->angleDelta(), event->modifiers(), event->position().toPoint())) {
    event->accept();
  } else {
    event->ignore();
  }
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed = true;
  dragging = false;
  pressedAt = lastAt = event->position().toPoint();
}

void PreviewView::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed) return;
  const QPoint at = event->position().toPoint();
  if (!dragging && (at - pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
    dragging = true;
    setCursor(Qt::ClosedHandCursor);
  }
  if (dragging) {
    // The picture follows the pointer.
    pane.scrollBy(lastAt.x() - at.x(), lastAt.y() - at.y());
    // Each move scrolls only by the distance since the last one. From x 100 to 90 the offset grows
    // by 10 and the picture goes 10 pixels left.
    lastAt = at;
  }
}

void PreviewView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed) return QWidget::mouseReleaseEvent(event);
  pressed = false;
  if (dragging) {
    dragging = false;
    unsetCursor();
    return;
  }
  pane.click(event->position().toPoint());
}

void PreviewView::keyPressEvent(QKeyEvent* event) {
  if (!pane.scrollKey(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

void PreviewView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // paintEvent draws the dotted frame only with focus, so a change of focus needs a repaint.
  update();
}

void PreviewView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace heapdemo
