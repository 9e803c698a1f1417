#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "demo/operation_record.h"
#include "exercise/predict_round.h"
#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "ui/large_text.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QKeyEvent;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QTimer;

namespace heapdemo {

class CellStrip;
class FrameView;
class HeapDemo;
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
// A scrubber beside "step 5 of 17" jumps to any frame; a list names the tab's standing
// operations, any of which is stepped through, made again by replay; "Large text" sets the
// words in a font for a lecture hall; each new sentence is announced to screen readers.
// With "Predict" checked, a step forward onto a frame that shows a decision waits for the
// student to say what comes: an element clicked in the picture or in the strip, Yes or No, or
// a key typed with Enter; the window then says right or wrong and shows the frame whose
// sentence explains the answer. → and Space do not pass an open question; ← and Home close it.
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
  // Follows the selected tab of demo: lists its standing operations (and the latest one when
  // it changed nothing, a find-min or a refused change) and shows the latest, as
  // showOperation does; an earlier operation the user chose stays while the tab and its
  // history stay as they are. demo must outlive the window or the next call. O(the standing
  // changes) for the list, a replay when the latest has no record (after undo or redo).
  void showTab(const HeapDemo& demo);
  // Follows the tab as showTab does and shows the operation of its standing change (an index
  // into the history's standing changes), made again by replay, as if chosen in the list;
  // false, with the latest shown, when that change is no single operation (a fill, a list).
  bool showChange(const HeapDemo& demo, std::size_t change);
  // Brings the window up, in front, where it stood last time.
  void present();
  // The picture options to follow, shown at once and checked in the picture's menu.
  void setViewOptions(bool textbook, bool positions);
  // The large text option, shown at once and checked in its check box. Every child widget
  // with the property kLargeTextProperty set true follows it; off gives every one its font.
  void setLargeText(bool on);
  // The width of the widest row, and the height every row needs at that width (the strip's
  // and the legend's wrapped rows included), so that nothing overlaps at any size the
  // window allows. O(rows).
  QSize minimumSizeHint() const override;
  static constexpr const char* kLargeTextProperty = "largeText";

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
  // Whether "Predict" is checked, and the question that waits for an answer (null: none).
  bool predicting() const;
  const PredictQuestion* openQuestion() const { return predict.openQuestion(); }
  const PredictRound& predictRound() const { return predict; }

 signals:
  void helpRequested();
  // Ctrl+L, Ctrl+I or their menu entries: the shared option is to be turned over.
  void textbookToggleRequested();
  void positionsToggleRequested();
  // The "Large text" check box was turned by the user: the option is the main window's.
  void largeTextToggled(bool on);

 protected:
  bool event(QEvent* event) override;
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

  // The scrubber (into controls, before the position), the list of the tab's operations and
  // the large text check box (into the options), added to the window's rows.
  void addNavigation(QBoxLayout& rows, QBoxLayout& controls);
  void updateScrubber();
  // Shows entry of the operations list: the demo's record of the latest, or a replay.
  void showListed(int entry);
  // Tells screen readers the sentence of the frame now shown, once per frame shown.
  void announceSentence();
  // Tells screen readers the sentence as it reads now.
  void announceNow();

  // Predict mode: the check box, the count, the answer typed and the Yes / No buttons.
  void addPredict(QBoxLayout& rows, QBoxLayout& controls);
  // The questions of the operation shown, made while the box is checked.
  void makeQuestions();
  // Before a step forward: opens the question that stands before the next frame, or flashes
  // the one open; true when a question holds the step back.
  bool holdForQuestion();
  // After a step forward: opens the question that stands before the next frame, if any.
  void askIfDue();
  void openQuestionBefore(std::size_t q);
  // Says right or wrong and shows the frame that explains the answer.
  void settle(std::optional<PredictRound::Verdict> verdict);
  bool handleAnswerKey(const QKeyEvent& key);
  bool isAnswerKey(const QKeyEvent& key) const;
  void answerAtPicture(QPoint point);
  void answerAtCell(QPoint point);
  void updatePredict();
  void flashQuestion();
  // The frame's sentence with the verdict before it and the open question after it.
  QString shownSentence() const;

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
  // The row of the window's options, one check box each, left-aligned with room for more,
  // and "Save handout…" at its right end.
  QBoxLayout* options = nullptr;
  QTimer* timer = nullptr;
  QAction* textbookAction = nullptr;
  QAction* positionsAction = nullptr;
  bool placed = false;

  QSlider* scrubber = nullptr;
  QComboBox* operations = nullptr;
  QCheckBox* largeTextBox = nullptr;
  LargeText largeText;
  int sentenceHeight = 0;
  // The picture's least height; large text takes from it what its words add.
  int pictureHeight = 0;
  // The tab listed: each entry of the list names a standing change, or none for the latest
  // operation that changed nothing.
  const HeapDemo* demo = nullptr;
  std::int32_t listedKind = -1;
  std::uint64_t listedRevision = 0;
  const OperationRecord* listedLatest = nullptr;
  std::uint64_t listedRecorded = 0;
  std::vector<std::optional<std::size_t>> listed;
  int latestEntry = -1;
  int chosenEntry = -1;
  // Which showOperation and frame the last announcement told.
  std::uint64_t shownOperation = 0;
  std::uint64_t announcedOperation = 0;
  std::size_t announcedFrame = 0;

  QCheckBox* predictBox = nullptr;
  QWidget* predictRow = nullptr;
  QLabel* predictScore = nullptr;
  QLabel* predictTyped = nullptr;
  QPushButton* yesButton = nullptr;
  QPushButton* noButton = nullptr;
  QTimer* flashTimer = nullptr;
  PredictRound predict;
  // The operation shown has too many frames and elements for questions.
  bool tooLargeToAsk = false;
  // The elements of the heap shown, 0 when its kind does not keep the count.
  std::size_t shownElements = 0;
  // The answer typed so far, and what a failed Enter said about it.
  QString typed;
  QString typedProblem;
  // Said before the sentence of the frame shown after an answer; the next verdict waits in
  // nextVerdict while the window moves to the frame that explains it.
  QString verdictText;
  QString nextVerdict;
  // The element each cell of the strip names (0: none), for answers clicked there.
  std::vector<NodeRef> cellElements;
};

}  // namespace heapdemo
