#pragma once

#include <QSize>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "picture/tree_layout.h"
#include "stage/stage_frame.h"

class QTimer;

namespace heapdemo {

class OperationStage;
class OperationTrace;

// Paints the frame a trace shows, the same picture as the handouts and the main window,
// fitted to the widget (enlarged at most twice) and centred in it. Every frame of the
// operation stands on its stage (OperationStage): one placement and one size for all of them,
// fitted once, so that an element a step leaves alone keeps its pixels; an operation past the
// stage's budget has its frames laid out one by one. It only paints, and only the part a
// paint event asks for; the layout is made when a paint needs it, once for each state of the
// structure, and the last two are kept, so that stepping back and forth, or through frames
// that change no structure, lays nothing out again. Between two frames it can glide: the
// elements travel from their places in the one to those in the other, their fills blended,
// a timer repainting only while a glide runs.
class FrameView : public QWidget {
  Q_OBJECT

 public:
  // The clock of the glides, in milliseconds from any fixed point.
  using Clock = std::function<std::int64_t()>;

  explicit FrameView(QWidget* parent = nullptr);
  ~FrameView() override;

  // The trace of a new operation to paint (null: nothing); forgets the layouts kept and makes
  // the operation's stage (O(states × n) within its budget). The trace stays as it stood.
  void setTrace(OperationTrace* trace);
  // The trace shows another frame: repaints at rest, a glide ended. O(1); the layout waits
  // for the paint.
  void frameChanged();
  // The main window's picture options: the textbook layout and, for the kinds kept in an
  // array, the positions beside the elements. Repaints.
  void setOptions(bool textbook, bool positions);
  // The layout painted for the frame shown (for tests). Lays it out if no paint has yet.
  const TreeLayout& shownLayout() const;
  // How many layouts have been made since the view was created (for tests).
  std::size_t layoutsMade() const { return made; }

  // Where the layout's point (x, y) of the frame shown stands in the widget. O(1) when kept.
  QPointF devicePoint(std::int32_t x, std::int32_t y) const;
  // The device pixels a layout pixel takes. O(1) when kept.
  double scale() const;
  // The index in shownLayout().elements of the element whose painted ellipse holds the
  // widget's point, none beside every ellipse: the point goes back through the fit, and a
  // stage's frame is searched as it was placed. O(n) on a stage, else O(log n).
  std::optional<std::uint32_t> elementAt(QPointF point) const;

  // Whether the operation has a stage, and so can glide.
  bool canGlide() const { return stage != nullptr; }
  // The operation's stage, null when it has none (past its budget, or no trace). O(1).
  const OperationStage* operationStage() const { return stage.get(); }
  // Notes the frame the trace shows as the start of a glide; call before the trace moves.
  // O(n log n).
  void holdForGlide();
  // The trace has moved on from the frame held: glides to the frame it shows over
  // milliseconds. Without a held frame or a stage it repaints at rest. O(n log n).
  void glide(int milliseconds);
  // Ends a glide at once at the frame shown. O(1).
  void finishGlide();
  bool gliding() const { return glideTimer_ != nullptr && glideRunning; }
  // The timer that repaints during a glide (for tests: it runs only then).
  const QTimer* glideTimer() const { return glideTimer_; }
  // The clock the glides read (tests drive time through it).
  void setClock(Clock clock);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // One layout and what it was made for.
  struct Kept {
    std::size_t structure = 0;
    StageFrame frame;
    // The picture's size: the layout's extent (or the stage's), with the rightmost position's
    // text.
    QSize natural;
  };

  // The number of positions to write: 0 unless they are asked for and the kind has them.
  std::uint32_t shownPositions() const;
  // The layout of the frame shown, made now if it is not kept. O(1) when kept, else O(n).
  const Kept& current() const;
  LayoutOptions layoutOptions() const;
  QSize stageNatural() const;
  // The share of the glide done at the clock's time, in [0, 1].
  double glideShare() const;

  OperationTrace* trace = nullptr;
  bool textbook = false;
  bool positions = false;
  std::unique_ptr<OperationStage> stage;
  // The largest position the stage leaves room for (0: none written).
  std::uint32_t stagedPositions = 0;
  // The latest layout first.
  mutable std::optional<Kept> kept[2];
  mutable std::size_t made = 0;
  // The glide: its two ends, when it began and how long it takes.
  std::optional<StageFrame> glideStart;
  StageFrame glideEnd;
  std::int64_t glideBegan = 0;
  int glideLength = 0;
  bool glideRunning = false;
  QTimer* glideTimer_ = nullptr;
  Clock clock;
};

}  // namespace heapdemo
