#pragma once

#include <QWidget>

#include "picture/tree_layout.h"

namespace heapdemo {

class OperationTrace;

// Paints the frame a trace shows, the same picture as the handouts and the main window,
// fitted to the widget (enlarged at most twice) and centred in it. It only paints.
class FrameView : public QWidget {
  Q_OBJECT

 public:
  explicit FrameView(QWidget* parent = nullptr);

  // The trace to paint (null: nothing); call again after it shows another frame.
  void setTrace(const OperationTrace* trace);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const OperationTrace* trace = nullptr;
  TreeLayout layout;
};

}  // namespace heapdemo
