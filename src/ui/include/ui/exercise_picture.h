#pragma once

#include <optional>

#include "heaps/priority_heap.h"
#include "ui/frame_view.h"

namespace heapdemo {

// The picture of an exercise: the frame the trace shows, as the steps window paints it, with
// a ring around the element to be shown as the right answer. A click on an element's ellipse
// names it; a click elsewhere names nothing.
class ExercisePicture : public FrameView {
  Q_OBJECT

 public:
  explicit ExercisePicture(QWidget* parent = nullptr);

  // The element of the frame shown to ring (the model's name), none for no ring. Repaints.
  void setHighlight(std::optional<NodeRef> element);
  std::optional<NodeRef> highlight() const { return ringed; }
  // Where the element of the frame shown stands in the widget, none when it is not shown.
  // O(n).
  std::optional<QPointF> centreOf(NodeRef element) const;

 signals:
  // The element whose ellipse was clicked, as the model names it at the frame shown.
  void elementClicked(NodeRef element);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::optional<NodeRef> ringed;
};

}  // namespace heapdemo
