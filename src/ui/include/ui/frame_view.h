#pragma once

#include <QSize>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "picture/tree_layout.h"

namespace heapdemo {

class OperationTrace;

// Paints the frame a trace shows, the same picture as the handouts and the main window,
// fitted to the widget (enlarged at most twice) and centred in it. It only paints, and only
// the part a paint event asks for; the layout is made when a paint needs it, once for each
// state of the structure, and the last two are kept, so that stepping back and forth, or
// through frames that change no structure, lays nothing out again.
class FrameView : public QWidget {
  Q_OBJECT

 public:
  explicit FrameView(QWidget* parent = nullptr);

  // The trace of a new operation to paint (null: nothing); forgets the layouts kept.
  void setTrace(const OperationTrace* trace);
  // The trace shows another frame: repaints. O(1); the layout waits for the paint.
  void frameChanged();
  // The main window's picture options: the textbook layout and, for the kinds kept in an
  // array, the positions beside the elements. Repaints.
  void setOptions(bool textbook, bool positions);
  // The layout painted for the frame shown (for tests). Lays it out if no paint has yet.
  const TreeLayout& shownLayout() const;
  // How many layouts have been made since the view was created (for tests).
  std::size_t layoutsMade() const { return made; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // One layout and what it was made for.
  struct Kept {
    std::size_t structure = 0;
    TreeLayout layout;
    // The picture's size: the layout's extent, with the rightmost position's text.
    QSize natural;
  };

  // The number of positions to write: 0 unless they are asked for and the kind has them.
  std::uint32_t shownPositions() const;
  // The layout of the frame shown, made now if it is not kept. O(1) when kept, else O(n).
  const Kept& current() const;

  const OperationTrace* trace = nullptr;
  bool textbook = false;
  bool positions = false;
  // The latest layout first.
  mutable std::optional<Kept> kept[2];
  mutable std::size_t made = 0;
};

}  // namespace heapdemo
