#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "picture/layout_painter.h"
#include "picture/pixel_rect.h"
#include "picture/preview_surface.h"
#include "picture/resize_rule.h"
#include "picture/tree_layout.h"
#include "render/heap_scene.h"

class QGroupBox;
class QPainter;
class QScrollBar;

namespace heapdemo {

class PreviewView;

// The heap's picture in the window: the preview frame with its two scroll bars and the
// view onto the picture. The pane lies over the frame and the bars and owns them. It lays
// the selected heap out and paints the part the view shows on demand, so the whole tree can
// be reached however large; at actual size the picture is the one of the picture files,
// pixel for pixel, on a surface tied to the window's size as before. It zooms (by hand
// 10 % to 400 %, fitted as far down as the heap needs), scrolls by the bars, the wheel,
// drags and keys, brings the highlighted result into view, and answers what lies under a
// point. All rectangles it takes and gives are in its parent's (the window's) coordinates.
class PreviewPane : public QWidget {
  Q_OBJECT

 public:
  // What the picture shows beyond today's: the array positions, the textbook layout.
  struct Options {
    bool positions = false;
    bool textbook = false;
    // The leftist heap's ranks, written beside its elements.
    bool ranks = false;
    friend bool operator==(const Options&, const Options&) = default;
  };
  // Why the picture is drawn anew; it decides where the view goes.
  enum class Refresh { Operation, DeleteMin, TabChange, Rebuild };

  explicit PreviewPane(QWidget* parent);

  // Puts the frame and the bars at their rectangles; the pane covers all three.
  void place(const PixelRect& frame, const PixelRect& verticalBar, const PixelRect& horizontalBar);
  // Moves the frame and the bars by a change of the window's size, as ResizeRule says.
  void follow(ResizeDelta delta);

  PixelRect frameRect() const;
  PixelRect horizontalBarRect() const;
  const PreviewSurface& surface() const { return surface_; }
  const TreeLayout& layout() const { return scene_.layout(); }
  Options options() const { return options_; }
  // What the picture shows now, for a picture file that is to show the same: the options
  // and the selection the last refresh drew.
  const PictureOptions& pictureOptions() const { return drawn_; }
  double zoom() const { return surface_.zoom; }
  // The picture at actual size on the whole surface, or the whole tree where it reaches
  // further, as the view shows a block of it there. For tests: it is as large as the tree.
  QImage surfaceImage() const;

  // Sizes the surface anew for the window's client size and sets both scroll ranges; the
  // offsets stay. The picture is drawn by the next refresh.
  void rebuild(QSize clientSize);
  // Lays the heap out (nothing without a heap or kind) with elements holding lastResult
  // highlighted and repaints the view. The ranges follow the tree. After a tab change, a
  // rebuild or a delete-min a view that shows nothing of the tree goes back to the root;
  // after an operation a highlighted element out of view comes into view. O(n).
  void refresh(const PriorityHeap* heap, std::optional<HeapKind> kind, Key lastResult, Refresh why);
  void setOptions(Options options);
  // The element drawn in the selection ring, 0 for none; takes effect at the next refresh.
  void setSelection(NodeRef selected) { selected_ = selected; }
  // Lets go of the heap before it is released; the next refresh names the next one.
  void forgetHeap();

  void zoomIn();
  void zoomOut();
  void actualSize();
  // The whole heap in the frame, centred.
  void fitWhole();

  // ---- what the view hands on ----
  void paintView(QPainter& painter, const QRect& area) const;
  // Wheel: scrolls down and up, across with Shift, zooms about point with Ctrl. False when
  // it does nothing.
  bool wheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers, QPoint point);
  // Moves the view by pixels of the view.
  void scrollBy(int dx, int dy);
  // Arrows, PgUp, PgDn, Home, End; false for other keys.
  bool scrollKey(int key, Qt::KeyboardModifiers modifiers);
  // A click at point (view coordinates): on an element of an array kind, reports its
  // position; on one of a kind that changes a selected element, reports its node; true then.
  bool click(QPoint point);
  // The tooltip of the element under point: key, position (array kinds), depth, degree
  // (node kinds); "" when no element is there.
  QString toolTipAt(QPoint point) const;
  // The element under a point of the view, none when there is none.
  std::optional<std::uint32_t> elementAt(QPoint point) const;
  // Where an element's centre shows in the view.
  QPoint viewPointOf(std::uint32_t element) const;

 signals:
  void zoomChanged(double zoom);
  // A click on the element at this array position.
  void positionClicked(std::uint32_t position);
  // A click on an element of a kind that changes a selected element.
  void nodeClicked(NodeRef node);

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
  // Ranges and thumbs from the surface's arithmetic.
  void updateBars();
  void relayout();
  void setZoom(double zoom, QPoint about);
  // The layout coordinates of a view point, and back.
  double layoutX(double viewX) const;
  double layoutY(double viewY) const;
  // Whether an element's ellipse shows whole in the view.
  bool inView(std::uint32_t element) const;
  // Scrolls so that the element stands in the middle of the view, as far as the ranges let.
  void centreOn(std::uint32_t element);
  void showRootIfNothingShows();
  // The first element holding the last result, if any, comes into view. O(1).
  void bringIntoView();

  QGroupBox* frame = nullptr;
  QScrollBar* verticalBar = nullptr;
  QScrollBar* horizontalBar = nullptr;
  PreviewView* view = nullptr;
  PreviewSurface surface_;
  // The layout and style of the picture, as the picture files draw it.
  HeapScene scene_;
  std::optional<HeapKind> kind_;
  const PriorityHeap* heap_ = nullptr;
  Options options_;
  NodeRef selected_ = 0;
  // The options and selection the scene was drawn with.
  PictureOptions drawn_;
  // A thumb set from a scroll handler must not come back as a new action.
  bool scrolling = false;
};

}  // namespace heapdemo
