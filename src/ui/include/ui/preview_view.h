#pragma once

#include <QPoint>
#include <QWidget>

namespace heapdemo {

class PreviewPane;

// The window onto the heap's picture, over the interior of the preview frame. It paints
// what the pane draws for it and hands the pane the user's wheel, drags, clicks, keys and
// hovers; the pane decides what they do. A click on the picture's ground gives it the
// keyboard focus, shown by a focus frame.
class PreviewView : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewView(PreviewPane& pane);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  PreviewPane& pane;
  // Where the left button went down, and whether the mouse has moved far enough since for
  // a drag rather than a click.
  QPoint pressedAt;
  QPoint lastAt;
  bool pressed = false;
  bool dragging = false;
};

}  // namespace heapdemo
