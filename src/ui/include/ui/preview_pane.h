#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "picture/pixel_rect.h"
#include "picture/preview_surface.h"
#include "picture/resize_rule.h"
#include "picture/tree_layout.h"

class QGroupBox;
class QScrollBar;

namespace heapdemo {

class PreviewView;

// The heap's picture in the window: the preview frame with its two scroll bars, the
// off-screen picture of the selected heap and the view onto it. The pane lies over the
// frame and the bars and owns them; it draws the tree into the picture, scrolls the view
// by the bars, and makes the picture anew when the window is sized anew. All rectangles it
// takes and gives are in its parent's (the window's) coordinates.
class PreviewPane : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewPane(QWidget* parent);

  // Puts the frame and the bars at their rectangles; the pane covers all three.
  void place(const PixelRect& frame, const PixelRect& verticalBar, const PixelRect& horizontalBar);
  // Moves the frame and the bars by a change of the window's size, as ResizeRule says.
  void follow(ResizeDelta delta);

  PixelRect frameRect() const;
  PixelRect horizontalBarRect() const;
  const PreviewSurface& surface() const { return surface_; }
  // The off-screen picture the view shows a block of; null when it could not be had.
  const QImage& picture() const { return picture_; }
  // The layout of the tree drawn last.
  const TreeLayout& layout() const { return layout_; }

  // Makes the off-screen picture anew (white) for the window's client size and sets both
  // scroll ranges from it; the offsets stay. The picture is drawn by the next refresh.
  void rebuild(QSize clientSize);
  // Clears the picture to silver, draws the heap's tree with elements holding lastResult
  // white (nothing without a heap or kind) and repaints the view. O(n + picture pixels).
  void refresh(const PriorityHeap* heap, std::optional<HeapKind> kind, Key lastResult);

 private:
  enum class Axis { Horizontal, Vertical };

  QScrollBar* bar(Axis axis) const;
  // Translates a scroll bar action into a scroll code and handles it.
  void onScrollAction(Axis axis, int action);
  void onScrollReleased(Axis axis);
  // The move a scroll code asks for, if any: store the offset, repaint, set the thumb.
  void scroll(Axis axis, std::int32_t code, std::int32_t position);
  // Sets the children's geometry from the window rectangles and the pane's to their union.
  void arrange(const PixelRect& frame, const PixelRect& verticalBar,
               const PixelRect& horizontalBar);

  QGroupBox* frame = nullptr;
  QScrollBar* verticalBar = nullptr;
  QScrollBar* horizontalBar = nullptr;
  PreviewView* view = nullptr;
  PreviewSurface surface_;
  QImage picture_;
  TreeLayout layout_;
  // A thumb set from a scroll handler must not come back as a new action.
  bool scrolling = false;
};

}  // namespace heapdemo
