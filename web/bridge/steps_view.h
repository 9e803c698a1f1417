#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_legend.h"
#include "demo/operation_trace.h"
#include "demo/working_structures.h"
#include "exercise/predict_round.h"
#include "recording_canvas.h"
#include "stage/frame_strip.h"
#include "stage/operation_stage.h"
#include "stage/stage_frame.h"
#include "texts/language.h"

namespace heapdemo {

class PageSession;

// The page's step-through: the frames of one operation of the selected tab, as the window's
// steps window shows them, from the same core classes (OperationTrace, OperationLegend,
// WorkingStructures, OperationStage, frame_blend) and the same texts (StepSentences,
// WorkWords). The page asks for each part of the frame shown and replays its picture from a
// RecordingCanvas; it computes nothing of its own.
class StepsView {
 public:
  // Over session's demo, which must outlive the view. Shows nothing until showTab().
  StepsView(PageSession& session, const std::string& language, RecordingCanvas::Measure measure);
  ~StepsView();
  StepsView(const StepsView&) = delete;
  StepsView& operator=(const StepsView&) = delete;

  // ---- the "Operation:" list ----
  // Lists the selected tab's standing operations (and the latest one when it changed
  // nothing: a find-min or a refused change) and shows the latest from its last frame, as
  // the window's steps window follows the tab. O(standing changes).
  void showTab();
  // Follows the tab as showTab() does, then shows the standing change numbered change (from
  // the costs view's row). A key of a fill or a list is no operation of its own: false, and
  // the latest operation stays shown, as in the window. O(standing changes + replay).
  bool showChange(std::int32_t change);
  std::int32_t operationCount() const { return static_cast<std::int32_t>(listed_.size()); }
  // The list's entry as the window writes it: "3. Delete min key".
  std::string operationName(std::int32_t entry) const;
  // The entry shown, -1 when none.
  std::int32_t chosenOperation() const { return chosen_; }
  // Shows entry from its last frame: the latest from the demo's record, an earlier one made
  // again by replay. Answers "" or the message that it could not be made (memory).
  std::string chooseOperation(std::int32_t entry);

  // ---- the frame ----
  bool hasOperation() const { return trace_ != nullptr; }
  // "Binary heap: Add 5", or "No operation on this tab yet."
  std::string title() const;
  std::int32_t frameCount() const;
  std::int32_t frame() const;
  // Brings the operation to frame i (clamped), closing the question open; the verdict of an
  // answer just given stays on the frame it shows. O(steps between the frames).
  void showFrame(std::int32_t i);
  // The frame's sentence, with the verdict of the answer just given before it and the open
  // question after it, on lines of their own, as the window's steps window shows it.
  std::string sentence() const;
  // "comparisons 3 · moves 2 · …" and "step 3 of 12".
  std::string counters() const;
  std::string stepOf() const;
  // The pseudocode's lines, numbered as the window's list numbers them, joined by "\n";
  // the line the frame runs (1-based, 0: none).
  std::string pseudocode() const;
  std::int32_t line() const;
  // The frame's structure as heapdemo-cli's show prints it.
  std::string frameText() const;
  // The working structures of the frame, one line each as steps prints them, joined by "\n".
  std::string workLines() const;

  // ---- the strip: the key array or the degree table beside the picture ----
  // Its name as the window's strip is named ("Array", "Degree table"), "" when the frame
  // has none; the note under it (what a[0] holds and why), "" when none. Made anew for each
  // frame shown. O(n).
  std::string stripName() const;
  std::string stripNote() const;
  std::int32_t stripCount() const { return static_cast<std::int32_t>(strip_.cells.size()); }
  std::string stripLabel(std::int32_t i) const;
  std::string stripValue(std::int32_t i) const;
  // The cell's fill (0x00BBGGRR), -1 when the frame leaves it unmarked.
  std::int32_t stripFill(std::int32_t i) const;
  // Whether the cell is a[0], which is no cell of the heap; its tooltip then.
  bool stripApart(std::int32_t i) const;
  std::string stripToolTip(std::int32_t i) const;
  // The cells the moving key goes from and to, -1 when no key moves.
  std::int32_t stripArrowFrom() const;
  std::int32_t stripArrowTo() const;

  // ---- predict mode: the window's questions before each decision ----
  // Predict mode on or off; on, the questions of the operation shown are made (and of each
  // operation shown later), unless it is too large to ask about. O(frames + questions × n).
  void setPredict(bool on);
  bool predicting() const { return predicting_; }
  // Before a step forward: opens the question that stands before the next frame; true when
  // a question (that one, or one already open) holds the step back.
  bool holdForQuestion();
  // After a step forward: opens the question that stands before the next frame, if any.
  void askIfDue();
  bool questionOpen() const { return round_.openQuestion() != nullptr; }
  // Whether the open question is answered yes or no (else by an element).
  bool questionYesNo() const;
  // The answers, each settled as the window settles it: the frame that explains the answer is
  // then shown, its sentence led by the verdict. An element clicked in the picture at (x, y)
  // in the picture's pixels, a cell of the strip, yes or no, a key typed (K#N for the N-th
  // element with key K). Each answers whether it settled the question; answerTyped answers ""
  // or the window's message for a word that names no element.
  bool answerAt(std::int32_t x, std::int32_t y);
  bool answerCell(std::int32_t cell);
  bool answerYes(bool yes);
  std::string answerTyped(const std::string& typed);
  // "2 of 3 right", or the note that the operation is too large to ask about.
  std::string predictScore() const;
  std::string predictNote() const;

  // ---- the legend ----
  std::int32_t legendCount() const { return static_cast<std::int32_t>(legend_.size()); }
  std::string legendName(std::int32_t i) const;
  // The entry's swatch: fill (0x00BBGGRR), ring colour and width (0: none), its badge label.
  std::int32_t legendFill(std::int32_t i) const;
  std::int32_t legendRing(std::int32_t i) const;
  std::int32_t legendRingWidth(std::int32_t i) const;
  std::string legendLabel(std::int32_t i) const;

  // ---- the picture ----
  // Lays the operation out anew with the window's textbook layout option, when it changes:
  // on one stage for all frames when it fits (then it glides), else frame by frame.
  // O(states × n).
  void setTextbook(bool textbook);
  // Whether stepping forward can glide (the operation stands on a stage).
  bool canGlide() const { return stage_ != nullptr; }
  // Notes the frame shown as the start of a glide; call before showFrame().
  void holdForGlide();
  // Ends a glide.
  void dropGlide() { glideStart_.reset(); }
  // The painted width and height that hold every frame. O(1) on a stage.
  std::int32_t extentX() const;
  std::int32_t extentY() const;
  // Records the picture of the frame shown at the zoom the page shows it (keys too small to
  // read left out, then ellipses, as the main picture leaves them out); share in [0, 1)
  // paints the glide from the frame held that far on its way. The calls are then in canvas()
  // and figures(). O(n log n).
  void paint(double share, double zoom);
  const RecordingCanvas& canvas() const { return canvas_; }
  // The working structures drawn with the picture by paint(), as the window's frame picture
  // draws them: each figure an op code, whether it goes over the elements (1) or under them
  // (0), then its arguments (FigureOp); texts index figureTexts(), joined by "\n".
  enum FigureOp : std::int32_t {
    // x0 y0 x1 y1 colour width dash (0 solid, 1 dashed, 2 dotted)
    FigureLine = 1,
    // centre x y, radii x y, colour width dash: no fill
    FigureRing = 2,
    // left top width height fill, framed by a black line one pixel wide inside the box
    FigureBox = 3,
    // x y (top left) index
    FigureText = 4,
  };
  const std::vector<std::int32_t>& figures() const { return figures_; }
  const std::string& figureTexts() const { return figureTexts_; }

 private:
  void recordFigures(const std::vector<StageFigure>& figures);
  void figureText(bool over, std::int32_t x, std::int32_t y, const std::string& text);
  void show(const PriorityHeap* heap, HeapKind kind, const OperationRecord* record);
  // The operation's stage with the textbook option, none when it is past the stage's budget.
  void makeStage();
  // The frame shown, placed on the stage or laid out alone, into frame_. O(n log n).
  void placeCurrent();

  PageSession& session_;
  Language language_;
  RecordingCanvas::Measure measure_;
  RecordingCanvas canvas_;
  // What the list holds: each entry a standing change, or none for the latest.
  std::vector<std::optional<std::size_t>> listed_;
  std::vector<std::string> names_;
  std::int32_t latest_ = -1;
  std::int32_t chosen_ = -1;
  std::int32_t kind_ = 0;
  std::unique_ptr<OperationTrace> trace_;
  std::unique_ptr<WorkingStructures> work_;
  std::vector<LegendEntry> legend_;
  bool textbook_ = false;
  std::unique_ptr<OperationStage> stage_;
  StageFrame frame_;
  std::optional<StageFrame> glideStart_;
  FrameStrip strip_;
  // Predict mode: the round over every operation shown, the verdict to show with the next
  // frame shown and the one shown now.
  void makeQuestions();
  bool settle(std::optional<PredictRound::Verdict> verdict);
  bool predicting_ = false;
  bool tooLargeToAsk_ = false;
  std::size_t elements_ = 0;
  PredictRound round_;
  std::string nextVerdict_;
  std::string verdict_;
  std::vector<std::int32_t> figures_;
  std::string figureTexts_;
  std::int32_t figureTextCount_ = 0;
};

}  // namespace heapdemo
