#pragma once

#include <QWidget>
#include <cstdint>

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
  // The main window's picture options: the textbook layout and, for the kinds kept in an
  // array, the positions beside the elements. Repaints.
  void setOptions(bool textbook, bool positions);
  // The layout painted (for tests).
  const TreeLayout& shownLayout() const { return layout; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The number of positions to write: 0 unless they are asked for and the kind has them.
  std::uint32_t shownPositions() const;

  const OperationTrace* trace = nullptr;
  bool textbook = false;
  bool positions = false;
  TreeLayout layout;
};

}  // namespace heapdemo
