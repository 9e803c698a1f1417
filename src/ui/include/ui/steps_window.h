#pragma once

#include <QWidget>
#include <cstddef>
#include <memory>

#include "demo/operation_record.h"
#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QTimer;

namespace heapdemo {

class CellStrip;
class FrameView;
class LegendView;
class OperationTrace;

// The step-through: the frames of one operation, each with its picture, its sentence, the
// pseudocode with the running line, the key array or the degree table, the legend of the
// operation's colours and rings, and the counters,
// moved through by buttons, a timer and the keys ← → Home End Space, whatever has the focus
// in the window. F1 asks for its help page; Escape and Ctrl+W close it. Its size and place
// are remembered. The picture follows the main window's textbook layout and positions; Ctrl+L
// and Ctrl+I (also in the picture's menu) ask the main window to turn that one option over.
// "Save handout…" writes the frames as the command line's "steps FILE" does.
class StepsWindow : public QWidget {
  Q_OBJECT

 public:
  // The most pages or files "Save handout…" writes without asking.
  static constexpr std::size_t kMostHandoutPages = 500;
  explicit StepsWindow(QWidget* parent = nullptr);
  ~StepsWindow() override;

  // Shows the frames of record, the latest operation of heap, which stands as the operation
  // left it; from the last frame. Null record or heap: the tab has no operation yet.
  void showOperation(const PriorityHeap* heap, HeapKind kind, const OperationRecord* record);
  // Brings the window up, in front, where it stood last time.
  void present();
  // The picture options to follow, shown at once and checked in the picture's menu.
  void setViewOptions(bool textbook, bool positions);

  const OperationTrace* trace() const { return trace_.get(); }
  std::size_t frame() const;
  bool playing() const;

  void showFrame(std::size_t i);
  void first();
  void back();
  void forward();
  void last();
  void togglePlay();
  // Writes the frames to path as StepsHandout::write does (a PDF handout of framesPerPage
  // frames a page, or one SVG a frame), the window staying on its frame; "" or the message.
  QString saveHandout(const QString& path, int framesPerPage);
  // "Save handout…": asks for the file and, for a PDF, the frames a page, then writes it;
  // a failure is shown in a message box.
  void askSaveHandout();
  // Whether stepping forward glides: the "Reduce motion" box unchecked and the operation on a
  // stage. How long a glide takes, from the speed slider: 1.5 s at the slowest, 0.15 s at the
  // fastest; Play steps at the same pace while gliding.
  bool glides() const;
  int glideMilliseconds() const;
  FrameView* framePicture() const { return picture; }

 signals:
  void helpRequested();
  // Ctrl+L, Ctrl+I or their menu entries: the shared option is to be turned over.
  void textbookToggleRequested();
  void positionsToggleRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void buildWidgets();
  void createOptionActions();
  // Takes the frame keys from every widget of the window, also those made later.
  void watchKeys();
  bool handleKey(int key);
  void updateFrame();
  void updateStrip();
  void stopPlaying();
  // Shows frame i, gliding to it from the frame shown when smooth and glides() allow.
  void moveTo(std::size_t i, bool smooth);
  int playInterval() const;

  std::unique_ptr<OperationTrace> trace_;
  QLabel* title = nullptr;
  FrameView* picture = nullptr;
  QLabel* sentence = nullptr;
  QListWidget* code = nullptr;
  CellStrip* strip = nullptr;
  LegendView* legend = nullptr;
  QLabel* counters = nullptr;
  QLabel* position = nullptr;
  QPushButton* firstButton = nullptr;
  QPushButton* backButton = nullptr;
  QPushButton* playButton = nullptr;
  QPushButton* forwardButton = nullptr;
  QPushButton* lastButton = nullptr;
  QPushButton* saveButton = nullptr;
  QSlider* speed = nullptr;
  QCheckBox* reduceMotion = nullptr;
  QTimer* timer = nullptr;
  QAction* textbookAction = nullptr;
  QAction* positionsAction = nullptr;
  bool placed = false;
};

}  // namespace heapdemo
