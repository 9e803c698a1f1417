/*
 * Turns one recorded heap operation into the strings, numbers and draw calls a page asks for, one
 * frame at a time. Choosing an entry goes through show(), which builds the trace, the working
 * structures, the stage if the operation fits one, the legend and the questions. showFrame() then
 * moves the trace and the working structures together and refills frame_ and strip_, which the
 * getters, the answers and paint() read. showTab() has to run first, and again after the tab's
 * history changes, because the entries keep positions in that history. A glide needs
 * holdForGlide(), then showFrame(), then paint() with a share below 1.
 */
#include "steps_view.h"

#include <algorithm>
#include <new>
#include <utility>

#include "exercise/exercise_words.h"
#include "exercise/predict_questions.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "page_session.h"
#include "picture/layout_painter.h"
#include "stage/frame_blend.h"
#include "texts/catalog.h"
#include "texts/step_sentences.h"
#include "texts/work_words.h"

namespace heapdemo {

namespace {

constexpr std::string_view kSteps = "heapdemo::StepsWindow";
// Naming each answer counts through the heap, once for every question: past this many frames
// times elements the questions would take seconds to make, as the window judges it.
constexpr std::size_t kMostQuestionWork = 20'000'000;
// The main picture's thresholds (page_session.cpp): keys below this many pixels tall are not
// written, ellipses below this are not drawn.
constexpr double kSmallestKeyHeight = 6.0;
constexpr double kSmallestEllipseHeight = 3.0;

// Every word but "en" gives Russian, the empty one too, so an unknown language is not an error.
Language languageOf(const std::string& word) {
  return word == "en" ? Language::English : Language::Russian;
}

// The right paths' colours (0x00BBGGRR), as the window's frame picture draws them: blue the
// tree holding the place, red the tree set aside, green the merge path.
Colour pathColour(std::uint8_t style) {
  // In 0x00B4771F the high byte B4 is the blue part and 1F the red one. Styles from 2 on all fall
  // to the green, so a further style needs a case of its own.
  switch (style) {
    case 0:
      return 0x00B4771F;
    case 1:
      return 0x002827D6;
    default:
      return 0x002CA02C;
  }
}

constexpr Colour kBlack = 0x00000000;
// A slot that holds a root: cornsilk.
constexpr Colour kFilledSlot = 0x00DCF8FF;
// A right path is drawn this wide along its edges, around a lone element this far out.
constexpr std::int32_t kPathWidth = 7;
constexpr std::int32_t kPathRingGap = 4;

// The picture's style for a trace's frames, as the window's frame picture paints them.
PaintStyle frameStyle(const OperationTrace& trace) {
  PaintStyle style;
  // Only kinds recorded as snapshots bring facts and a selected element; the others keep the
  // style's defaults. Keys and ellipses are left to paint(), because they depend on the zoom.
  if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots) {
    style.facts = trace.structure().facts();
    style.selected = trace.record().selected;
  }
  style.cues = true;
  return style;
}

}  // namespace

StepsView::StepsView(PageSession& session, const std::string& language,
                     RecordingCanvas::Measure measure)
    : session_(session), language_(languageOf(language)), measure_(measure), canvas_(measure) {}

StepsView::~StepsView() = default;

// Starts the list over from the selected tab and ends by choosing the latest entry, which replaces
// the frame shown. listed_ and names_ grow in step, so an entry's number indexes both.
void StepsView::showTab() {
  const HeapDemo& demo = session_.demo();
  kind_ = demo.selectedKind();
  listed_.clear();
  names_.clear();
  const texts::StepSentences sentences(language_);
  const OperationRecord* latest = demo.lastOperation(kind_);
  const std::span<const HeapChange> standing = demo.history(kind_).standing();
  for (std::size_t i = 0; i < standing.size(); ++i) {
    // Skipped changes still count in i. With a fill, an insertion and a deletion standing, listed_
    // holds 1 and 2, and the names begin with 2 and 3.
    if (!HeapDemo::isSingleOperation(standing[i])) continue;
    listed_.emplace_back(i);
    // Numbered by its place among the tab's standing changes, lists and fills included.
    names_.push_back(texts::arg(
        texts::translate(language_, kSteps, "%1. %2"),
        {std::to_string(i + 1), sentences.operationTitle(HeapDemo::namedRecord(standing[i]))}));
  }
  // An operation with one of these outcomes is looked for among the standing changes; after any
  // other outcome it gets an entry of its own below.
  const bool changed = latest != nullptr && (latest->outcome == Outcome::KeyAdded ||
                                             latest->outcome == Outcome::KeyDeleted ||
                                             latest->outcome == Outcome::KeyChanged);
  latest_ = -1;
  if (latest != nullptr && !changed) {
    // A find-min or a refused change: the latest operation, though no change of the history.
    listed_.emplace_back();
    // No number goes before this name, since the operation has no place among the standing
    // changes; its empty entry in listed_ says the same.
    names_.push_back(sentences.operationTitle(*latest));
    latest_ = operationCount() - 1;
  } else if (!listed_.empty() && !standing.empty() && *listed_.back() + 1 == standing.size()) {
    // The last entry is the latest operation only if no change stands after it: with four standing
    // changes it must hold 3. If a fill or a list came last, latest_ stays -1 and the view shows
    // nothing until an entry is chosen.
    latest_ = operationCount() - 1;
  }
  chooseOperation(latest_);
}

bool StepsView::showChange(std::int32_t change) {
  showTab();
  // Tested before the cast below, which would turn a negative number into a huge position.
  if (change < 0) return false;
  // Entries hold positions among all standing changes, so the number has to be searched for: with
  // 1 and 2 listed, change 2 is entry 1. The entry without a position never matches.
  const auto it = std::find(listed_.begin(), listed_.end(),
                            std::optional<std::size_t>(static_cast<std::size_t>(change)));
  if (it == listed_.end()) return false;
  chooseOperation(static_cast<std::int32_t>(it - listed_.begin()));
  return true;
}

std::string StepsView::operationName(std::int32_t entry) const {
  return entry >= 0 && entry < operationCount() ? names_[static_cast<std::size_t>(entry)]
                                                : std::string();
}

// An entry out of range empties the view and counts as no error. After a failure for want of
// memory chosen_ still names the entry, though no frames are there.
std::string StepsView::chooseOperation(std::int32_t entry) {
  const HeapDemo& demo = session_.demo();
  const auto kind = heapKindFromIndex(kind_);
  chosen_ = entry >= 0 && entry < operationCount() ? entry : -1;
  if (!kind || chosen_ < 0) {
    // The kind is a mere filler: show() returns before reading it when the heap is null.
    show(nullptr, HeapKind::Binary, nullptr);
    return {};
  }
  try {
    // The latest operation is read from the demo as it stands, without a replay. latest_ can also
    // come from the history alone, while the demo has no last operation; the second test then
    // sends the entry on to the replay.
    if (chosen_ == latest_ && demo.lastOperation(kind_) != nullptr) {
      show(demo.selectedHeap(), *kind, demo.lastOperation(kind_));
    } else if (const auto change = listed_[static_cast<std::size_t>(chosen_)]) {
      // The replayed heap lasts only while the frames are made: the trace keeps its own copy.
      const auto replayed = demo.replayOperation(kind_, *change);
      if (replayed)
        show(replayed->heap.get(), *kind, &replayed->record);
      else
        show(nullptr, *kind, nullptr);
    } else {
      // Reached by the entry that holds no change, once the demo has no last operation to read it
      // from.
      show(nullptr, *kind, nullptr);
    }
  } catch (const std::bad_alloc&) {
    // show() may have failed halfway, with a trace but no legend or frame; this call drops what it
    // had built.
    show(nullptr, *kind, nullptr);
    return texts::translate(language_, kSteps, "Not enough memory to make this operation again.");
  }
  return {};
}

// Lets go of everything from the operation before, the stage and the working structures ahead of
// the trace they were made from, then builds anew in the order the parts need each other. A null
// heap or record leaves the view empty.
void StepsView::show(const PriorityHeap* heap, HeapKind kind, const OperationRecord* record) {
  glideStart_.reset();
  stage_.reset();
  work_.reset();
  trace_.reset();
  legend_.clear();
  frame_ = {};
  strip_ = {};
  round_.clear();
  nextVerdict_.clear();
  verdict_.clear();
  tooLargeToAsk_ = false;
  if (heap == nullptr || record == nullptr) return;
  trace_ = std::make_unique<OperationTrace>(*heap, kind, *record);
  // A heap that does not know its size counts as 0 here; makeQuestions(), the one reader, raises
  // that to 1.
  elements_ = heap->knownSize().value_or(0);
  work_ = std::make_unique<WorkingStructures>(*trace_);
  // Has to come before the legend, which takes in the stage's figures, and before showFrame(),
  // which places the frame on the stage.
  makeStage();
  // Every colour and ring the operation's frames use, explained once for all its frames,
  // and the working structures the stage draws with them.
  OperationLegend colours(*trace_);
  if (stage_ != nullptr) colours.add(stage_->figureEntries());
  legend_.assign(colours.entries().begin(), colours.entries().end());
  makeQuestions();
  showFrame(frameCount() - 1);
}

std::string StepsView::title() const {
  if (trace_ == nullptr)
    return texts::translate(language_, kSteps, "No operation on this tab yet.");
  return texts::StepSentences(language_).stepsTitle(trace_->kind(), trace_->record());
}

std::int32_t StepsView::frameCount() const {
  return trace_ != nullptr ? static_cast<std::int32_t>(trace_->frameCount()) : 0;
}

std::int32_t StepsView::frame() const {
  return trace_ != nullptr ? static_cast<std::int32_t>(trace_->shown()) : 0;
}

void StepsView::showFrame(std::int32_t i) {
  if (trace_ == nullptr) return;
  // With 12 frames, -1 becomes 0 and 40 becomes 11. The clamp needs a trace of at least one frame,
  // or its upper bound would lie below 0.
  const auto to = static_cast<std::size_t>(std::clamp(i, 0, frameCount() - 1));
  // Any move closes the question open; only an answer's move brings a verdict along.
  round_.close();
  // settle() fills nextVerdict_ just before it calls this method. The exchange leaves it empty, so
  // the move after that one clears the verdict again.
  verdict_ = std::exchange(nextVerdict_, {});
  trace_->show(to);
  // Must stand at the same frame as trace_: workLines() reads from here, while the sentence, the
  // counters and the line come from the trace.
  work_->show(to);
  // The frame is placed here, so that its extent is known before it is painted and the
  // degree table follows the trees as the picture shows them.
  placeCurrent();
  strip_ = frameStrip(*trace_, frame_.layout);
}

std::string StepsView::stripName() const {
  switch (strip_.name) {
    case FrameStrip::Name::Array:
      return texts::translate(language_, kSteps, "Array");
    case FrameStrip::Name::DegreeTable:
      return texts::translate(language_, kSteps, "Degree table");
    case FrameStrip::Name::None:
      break;
  }
  return {};
}

std::string StepsView::stripNote() const {
  return strip_.wordZero ? texts::StepSentences(language_).wordZeroSentence(*strip_.wordZero)
                         : std::string();
}

std::string StepsView::stripLabel(std::int32_t i) const {
  return i >= 0 && i < stripCount() ? strip_.cells[static_cast<std::size_t>(i)].label
                                    : std::string();
}

std::string StepsView::stripValue(std::int32_t i) const {
  return i >= 0 && i < stripCount() ? strip_.cells[static_cast<std::size_t>(i)].value
                                    : std::string();
}

// A colour of the form 0x00BBGGRR is never negative, which leaves -1 free for an unmarked cell and
// for an index out of range.
std::int32_t StepsView::stripFill(std::int32_t i) const {
  if (i < 0 || i >= stripCount()) return -1;
  const auto& fill = strip_.cells[static_cast<std::size_t>(i)].fill;
  return fill ? static_cast<std::int32_t>(*fill) : -1;
}

bool StepsView::stripApart(std::int32_t i) const {
  return i >= 0 && i < stripCount() && strip_.cells[static_cast<std::size_t>(i)].apart;
}

std::string StepsView::stripToolTip(std::int32_t i) const {
  if (!stripApart(i)) return {};
  return texts::translate(language_, kSteps,
                          "a[0] is not one of the heap's cells: an insertion writes its key there "
                          "as a sentinel, so that the climb stops at the root without a separate "
                          "test.");
}

std::int32_t StepsView::stripArrowFrom() const {
  return strip_.arrow ? static_cast<std::int32_t>(strip_.arrow->first) : -1;
}

std::int32_t StepsView::stripArrowTo() const {
  return strip_.arrow ? static_cast<std::int32_t>(strip_.arrow->second) : -1;
}

std::string StepsView::sentence() const {
  if (trace_ == nullptr) return {};
  std::string text = texts::StepSentences(language_).frameSentence(*trace_, trace_->shown());
  if (!verdict_.empty()) text = verdict_ + '\n' + text;
  if (const PredictQuestion* q = round_.openQuestion())
    text += '\n' + ExerciseWords(language_).question(q->kind);
  return text;
}

void StepsView::setPredict(bool on) {
  // Setting the mode it already has must not rebuild the questions, as that would clear the round
  // and any question open in it.
  if (on == predicting_) return;
  predicting_ = on;
  makeQuestions();
}

void StepsView::makeQuestions() {
  tooLargeToAsk_ = false;
  round_.clear();
  if (!predicting_ || trace_ == nullptr) return;
  const std::size_t elements = std::max<std::size_t>(1, elements_);
  // Dividing the limit avoids a product that could overflow, and the minimum of 1 keeps the
  // divisor from being zero. With 1,000 elements 20,000 frames are still asked about, 20,001 are
  // not.
  tooLargeToAsk_ = trace_->frameCount() > kMostQuestionWork / elements;
  if (!tooLargeToAsk_) round_.setQuestions(PredictQuestions::of(*trace_));
}

bool StepsView::holdForQuestion() {
  if (!predicting_ || trace_ == nullptr) return false;
  if (questionOpen()) return true;
  // The question is looked up for the frame after the one shown, so it is put before the step that
  // would give its answer away. Once open, it holds each further step until an answer or another
  // move closes it.
  if (const std::optional<std::size_t> q = round_.dueBefore(trace_->shown() + 1)) {
    round_.open(*q);
    return true;
  }
  return false;
}

// The same lookup as in holdForQuestion(), but made after a step, so there is nothing to hold
// back. A question already open is left alone.
void StepsView::askIfDue() {
  if (!predicting_ || trace_ == nullptr || questionOpen()) return;
  if (const std::optional<std::size_t> q = round_.dueBefore(trace_->shown() + 1)) round_.open(*q);
}

bool StepsView::questionYesNo() const {
  const PredictQuestion* q = round_.openQuestion();
  return q != nullptr && q->yesNo;
}

// Expects the round to have just taken an answer. An empty verdict leaves the frame and the
// question as they are. Otherwise the text waits in nextVerdict_, showFrame() moves it to
// verdict_, and sentence() puts it first.
bool StepsView::settle(std::optional<PredictRound::Verdict> verdict) {
  const PredictQuestion* q = round_.answered();
  if (!verdict || q == nullptr || trace_ == nullptr) return false;
  // The right answer, not the one given: yes or no, or the name of the element.
  const std::string answer =
      q->yesNo ? texts::translate(language_, kSteps, q->yes ? "yes" : "no") : q->answer.name.text();
  switch (*verdict) {
    case PredictRound::Verdict::Right:
      nextVerdict_ = texts::translate(language_, kSteps, "Right.");
      break;
    case PredictRound::Verdict::RightByTie:
      nextVerdict_ = texts::arg(
          texts::translate(language_, kSteps,
                           "Right: the keys are equal, and the program takes %1 by its rule: %2"),
          {answer, ExerciseWords(language_).tieRule(trace_->kind())});
      break;
    case PredictRound::Verdict::Wrong:
      nextVerdict_ =
          texts::arg(texts::translate(language_, kSteps, "Wrong: the answer is %1."), {answer});
      break;
  }
  // q is read for the last time here, before showFrame() closes the round's question.
  showFrame(static_cast<std::int32_t>(q->explanation));
  return true;
}

bool StepsView::answerAt(std::int32_t x, std::int32_t y) {
  if (!questionOpen() || questionYesNo()) return false;
  // The click is tested against frame_, the frame at rest, and not against a blend on its way
  // there, so a glide still held ends here.
  glideStart_.reset();
  // A stage places its frames off the rows of depth that the quick search reads.
  const auto hit =
      stage_ != nullptr ? frame_.layout.hitTestPlaced(x, y) : frame_.layout.hitTest(x, y);
  // A click beside every element is no answer.
  return hit && settle(round_.answerElement(frame_.layout.elements[*hit].node));
}

bool StepsView::answerCell(std::int32_t cell) {
  if (!questionOpen() || questionYesNo() || cell < 0 || cell >= stripCount()) return false;
  const NodeRef element = strip_.cells[static_cast<std::size_t>(cell)].element;
  // An element of 0 means the cell stands for none; the question then stays open.
  return element != 0 && settle(round_.answerElement(element));
}

bool StepsView::answerYes(bool yes) {
  return settle(round_.answerYes(yes));
}

// An empty result does not say that the question was settled: it also comes back when none is
// open, when nothing was typed, or when the round refuses the name. questionOpen() tells these
// apart from a settled one.
std::string StepsView::answerTyped(const std::string& typed) {
  if (!questionOpen() || questionYesNo() || typed.empty()) return {};
  if (const std::optional<ActionName> name = ActionName::read(typed)) {
    settle(round_.answerName(*name));
    return {};
  }
  return texts::arg(
      texts::translate(language_, kSteps,
                       "%1 names no element: type a key, or K#N for the N-th element with key K"),
      {typed});
}

std::string StepsView::predictScore() const {
  return texts::arg(texts::translate(language_, kSteps, "%1 of %2 right"),
                    {std::to_string(round_.right()), std::to_string(round_.asked())});
}

std::string StepsView::predictNote() const {
  if (!tooLargeToAsk_) return {};
  return texts::translate(language_, kSteps,
                          "This operation is too large to ask about; its steps go on without "
                          "questions.");
}

std::string StepsView::counters() const {
  if (trace_ == nullptr) return {};
  return texts::StepSentences(language_).countersText(trace_->frame(trace_->shown()).counters);
}

std::string StepsView::stepOf() const {
  if (trace_ == nullptr) return {};
  // The frame at 0 is not counted as a step: 13 frames make 12 steps, and the last one reads as
  // step 12 of 12.
  return texts::StepSentences(language_).stepOfText(trace_->shown(), trace_->frameCount() - 1);
}

std::string StepsView::pseudocode() const {
  if (trace_ == nullptr) return {};
  std::string text;
  const texts::Lines lines = texts::StepSentences(language_).pseudocode(trace_->pseudocode());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Numbered as the window's list, the help pages and the handouts number them.
    const std::string number = std::to_string(i + 1);
    if (i > 0) text += '\n';
    text += std::string(number.size() < 2 ? 2 - number.size() : 0, ' ') + number + "  " + lines[i];
  }
  return text;
}

std::int32_t StepsView::line() const {
  return trace_ != nullptr ? trace_->frame(trace_->shown()).line : 0;
}

std::string StepsView::frameText() const {
  return trace_ != nullptr ? heapText(trace_->structure(), trace_->kind()) : std::string();
}

std::string StepsView::workLines() const {
  if (work_ == nullptr) return {};
  std::string text;
  for (const std::string& row : texts::WorkWords(language_).lines(*work_))
    text += (text.empty() ? "" : "\n") + row;
  return text;
}

std::string StepsView::legendName(std::int32_t i) const {
  if (i < 0 || i >= legendCount()) return {};
  return texts::StepSentences(language_).legendName(legend_[static_cast<std::size_t>(i)]);
}

// An index out of range gives 0, which is also the value of black, so callers should go by
// legendCount().
std::int32_t StepsView::legendFill(std::int32_t i) const {
  if (i < 0 || i >= legendCount()) return 0;
  return static_cast<std::int32_t>(swatchOf(legend_[static_cast<std::size_t>(i)]).fill);
}

std::int32_t StepsView::legendRing(std::int32_t i) const {
  if (i < 0 || i >= legendCount()) return 0;
  return static_cast<std::int32_t>(swatchOf(legend_[static_cast<std::size_t>(i)]).ring);
}

std::int32_t StepsView::legendRingWidth(std::int32_t i) const {
  if (i < 0 || i >= legendCount()) return 0;
  return swatchOf(legend_[static_cast<std::size_t>(i)]).ringWidth;
}

std::string StepsView::legendLabel(std::int32_t i) const {
  if (i < 0 || i >= legendCount()) return {};
  return std::string(swatchOf(legend_[static_cast<std::size_t>(i)]).label);
}

void StepsView::setTextbook(bool textbook) {
  if (textbook == textbook_) return;
  textbook_ = textbook;
  // Only the stage is made anew; trace, legend and questions stay. Showing the same frame again
  // places it in the new layout, and like any move it closes an open question and drops the
  // verdict.
  makeStage();
  if (trace_ != nullptr) showFrame(frame());
}

void StepsView::makeStage() {
  // The held frame has the old stage's positions and could not be blended with frames placed on
  // another one.
  glideStart_.reset();
  stage_.reset();
  if (trace_ == nullptr || !OperationStage::fits(*trace_)) return;
  LayoutOptions options;
  options.textbook = textbook_;
  // The working structures are drawn with the frames, labelled in the page's language.
  const texts::WorkWords words(language_);
  // The callback takes its own copy of words, since the local one is gone when this method
  // returns.
  stage_ =
      std::make_unique<OperationStage>(*trace_, options, measure_, markFill,
                                       [words](const WorkRow& row) { return words.name(row); });
}

void StepsView::holdForGlide() {
  glideStart_.reset();
  if (stage_ == nullptr || trace_ == nullptr) return;
  // Taken from the stage while the trace still stands at the old frame; after showFrame() the
  // start of the glide could no longer be had. Without a stage nothing is held, and paint() goes
  // straight to the next frame.
  glideStart_ = stage_->frame(*trace_);
}

void StepsView::placeCurrent() {
  if (stage_ != nullptr) {
    stage_->frameInto(*trace_, frame_);
    return;
  }
  LayoutOptions options;
  options.textbook = textbook_;
  layoutHeapInto(frame_.layout, trace_->structure(), trace_->kind(), options, std::nullopt);
  // The layout call fills the layout alone. When setTextbook() has just given up a stage, that
  // stage's fills and figures would otherwise stay in frame_ and be painted.
  frame_.fills.clear();
  frame_.ids.clear();
  frame_.figures.clear();
}

std::int32_t StepsView::extentX() const {
  if (trace_ == nullptr) return 0;
  // Without a stage this measures only the frame shown, so the extent can change from one frame to
  // the next.
  return stage_ != nullptr ? stage_->paintedExtent().cx : frame_.layout.paintedExtent(measure_).cx;
}

std::int32_t StepsView::extentY() const {
  if (trace_ == nullptr) return 0;
  return stage_ != nullptr ? stage_->paintedExtent().cy : frame_.layout.paintedExtent(measure_).cy;
}

void StepsView::figureText(bool over, std::int32_t x, std::int32_t y, const std::string& text) {
  // The text's index is the count before it is raised: "5" and then "7" get 0 and 1, and
  // figureTexts_ becomes "5\n7".
  figures_.insert(figures_.end(), {FigureText, over ? 1 : 0, x, y, figureTextCount_++});
  // Goes by the count and not by whether figureTexts_ is empty, so that an empty first text keeps
  // its place. A line break inside a text would shift the indices after it.
  if (figureTextCount_ > 1) figureTexts_ += '\n';
  figureTexts_ += text;
}

// As the window's frame picture paints the figures (paintFigures), each text placed here.
void StepsView::recordFigures(const std::vector<StageFigure>& figures) {
  for (const StageFigure& f : figures) {
    // Right paths lie under the elements so that the keys stay readable; every other figure goes
    // over them.
    const bool over = f.kind != StageFigure::Kind::Path;
    const std::int32_t on = over ? 1 : 0;
    switch (f.kind) {
      case StageFigure::Kind::Path: {
        // The style serves twice: it picks the colour here and goes out below as the dash, so that
        // 0 is a solid blue line, 1 a dashed red one and 2 a dotted green one.
        const auto colour = static_cast<std::int32_t>(pathColour(f.style));
        // A path of a single element has a box shrunk to a point and no edge to follow, so it
        // becomes a ring around that element.
        if (f.box.left == f.box.right && f.box.top == f.box.bottom)
          figures_.insert(
              figures_.end(),
              {FigureRing, on, f.box.left, f.box.top, TreeLayout::kHalfWidth + kPathRingGap,
               TreeLayout::kHalfHeight + kPathRingGap, colour, kPathWidth, f.style});
        else
          figures_.insert(figures_.end(), {FigureLine, on, f.box.left, f.box.top, f.box.right,
                                           f.box.bottom, colour, kPathWidth, f.style});
        break;
      }
      case StageFigure::Kind::Slot: {
        // The dashed line runs from the middle of the slot's bottom edge to (x2, y2).
        if (f.linked)
          figures_.insert(figures_.end(),
                          {FigureLine, on, f.box.left + f.box.width() / 2, f.box.bottom, f.x2, f.y2,
                           static_cast<std::int32_t>(kBlack), 1, 1});
        figures_.insert(figures_.end(),
                        {FigureBox, on, f.box.left, f.box.top, f.box.width(), f.box.height(),
                         static_cast<std::int32_t>(f.text.empty() ? kWhite : kFilledSlot)});
        if (!f.text.empty()) {
          // Centred both ways: in a box 40 wide, a text 10 wide starts 15 from the left edge.
          const TextExtent e = measure_(f.text);
          figureText(over, f.box.left + (f.box.width() - e.cx) / 2,
                     f.box.top + (f.box.height() - e.cy) / 2, f.text);
        }
        if (!f.label.empty()) {
          // The label is centred as well, with its lower edge on the top of the box.
          const TextExtent e = measure_(f.label);
          figureText(over, f.box.left + (f.box.width() - e.cx) / 2, f.box.top - e.cy, f.label);
        }
        break;
      }
      case StageFigure::Kind::Bracket: {
        const auto black = static_cast<std::int32_t>(kBlack);
        // A bar along the bottom of the box, then a leg from each end. Here x2 is a height, the y
        // where both legs stop, unlike in a slot, where it is an x.
        figures_.insert(figures_.end(), {FigureLine, on, f.box.left, f.box.bottom, f.box.right,
                                         f.box.bottom, black, 2, 0});
        figures_.insert(figures_.end(),
                        {FigureLine, on, f.box.left, f.box.bottom, f.box.left, f.x2, black, 2, 0});
        figures_.insert(figures_.end(), {FigureLine, on, f.box.right, f.box.bottom, f.box.right,
                                         f.x2, black, 2, 0});
        const TextExtent e = measure_(f.text);
        // Stands one pixel above the bar, centred over it.
        figureText(over, f.box.left + (f.box.width() - e.cx) / 2, f.box.bottom - e.cy - 1, f.text);
        break;
      }
      case StageFigure::Kind::RowLabel:
      case StageFigure::Kind::Number:
        figureText(over, f.box.left, f.box.top, f.text);
        break;
    }
  }
}

void StepsView::paint(double share, double zoom) {
  // Cleared before anything else, so that without an operation the page gets an empty picture and
  // not the last one.
  canvas_.clearCalls();
  figures_.clear();
  figureTexts_.clear();
  figureTextCount_ = 0;
  if (trace_ == nullptr) return;
  try {
    PaintStyle style = frameStyle(*trace_);
    // Measured in pixels on the page: with a "0" 16 high, keys are written down to a zoom of
    // 0.375, which gives exactly 6.
    style.keys = zoom * measure_("0").cy >= kSmallestKeyHeight;
    style.ellipses = zoom * 2 * TreeLayout::kHalfHeight >= kSmallestEllipseHeight;
    // A share of 1 or more is no blend: it falls through to the frame at rest. A negative one is
    // raised to 0, the start of the glide.
    if (glideStart_ && stage_ != nullptr && share < 1.0) {
      // On the way: every element in the fill the blend gives it, no highlight.
      const StageFrame between = blendFrames(*glideStart_, frame_, std::max(0.0, share));
      PaintMarks marks;
      marks.fills.reserve(between.fills.size());
      // Pairs fills and elements by position, so the blend must list both in the same order, with
      // an element for each fill.
      for (std::size_t k = 0; k < between.fills.size(); ++k)
        marks.fills.emplace_back(between.layout.elements[k].node, between.fills[k]);
      recordFigures(between.figures);
      if (!between.empty())
        LayoutPainter(between.layout, trace_->lastResult(), canvas_, &marks, style).run();
      return;
    }
    // The glide has arrived. A later paint() with a share below 1 shows the frame at rest until
    // holdForGlide() is called again.
    glideStart_.reset();
    PaintMarks marks;
    marks.highlight = trace_->highlights();
    for (const auto& [node, mark] : trace_->frame(trace_->shown()).marks)
      marks.fills.emplace_back(node, markFill(mark));
    recordFigures(frame_.figures);
    if (!frame_.empty())
      LayoutPainter(frame_.layout, trace_->lastResult(), canvas_, &marks, style).run();
  } catch (const std::bad_alloc&) {
    // Half a picture would be misleading, so calls, figures and texts all go and the page gets an
    // empty one. The count of texts is reset by the next paint().
    canvas_.clearCalls();
    figures_.clear();
    figureTexts_.clear();
  }
}

}  // namespace heapdemo
