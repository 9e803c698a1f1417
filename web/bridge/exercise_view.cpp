/*
 * Runs one heap exercise for a web page: it passes the page's answers to session_ and keeps a
 * picture of the frame shown. start() and the answer methods change the session, and layOut() then
 * rebuilds layout_ from the session's trace. Hit testing, extents, the ring and the element
 * lookups all read layout_, so it has to follow each change of frame. Drawing is a separate call:
 * paint() records layout_ into canvas_, and the page has to make it after a change to see the new
 * frame.
 */
#include "exercise_view.h"

#include <array>

#include "demo/operation_legend.h"
#include "exercise/exercise_task.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "heaps/translate_marker.h"
#include "picture/layout_painter.h"
#include "texts/catalog.h"
#include "texts/core_words.h"

namespace heapdemo {

namespace {

// Catalog context for the texts looked up here. The QT_TRANSLATE_NOOP markers below repeat it as a
// literal, so both spellings have to stay equal: a text is marked under one and looked up under
// the other.
constexpr char kWindow[] = "heapdemo::ExerciseWindow";

// The window's task list, in its order.
constexpr std::array<ExerciseTask, 8> kTasks{
    ExerciseTask::Add,    ExerciseTask::DeleteMin, ExerciseTask::Increase, ExerciseTask::Decrease,
    ExerciseTask::Delete, ExerciseTask::Build,     ExerciseTask::Sort,     ExerciseTask::Meld};

// Only the exact word "en" selects English; any other, "EN" included, gives Russian.
Language languageOf(const std::string& word) {
  return word == "en" ? Language::English : Language::Russian;
}

// Has to hold before a number from the page is cast to HeapKind. The -1 that kindAt() returns for
// "none" fails it.
bool knownKind(std::int32_t kind) {
  return kind >= 0 && kind < static_cast<std::int32_t>(heapKinds().size());
}

}  // namespace

// session_ reads the member language_, which works because the class declares language_ before
// session_: members are initialised in declaration order. The canvas and the extents share one
// measure, so recorded and reported sizes agree.
ExerciseView::ExerciseView(const std::string& language, RecordingCanvas::Measure measure)
    : language_(languageOf(language)), measure_(measure), canvas_(measure), session_(language_) {}

std::int32_t ExerciseView::taskCount(std::int32_t kind) {
  if (!knownKind(kind)) return 0;
  std::int32_t count = 0;
  for (const ExerciseTask task : kTasks) count += TaskRules::offers(HeapKind(kind), task) ? 1 : 0;
  return count;
}

std::int32_t ExerciseView::task(std::int32_t kind, std::int32_t index) {
  if (!knownKind(kind)) return -1;
  // The && lets index count down only on offered tasks. With Add and Increase offered but not
  // DeleteMin, index 1 drops to 0 at Add, stays 0 at DeleteMin and returns Increase. A negative
  // index never meets 0, so it ends in -1.
  for (const ExerciseTask task : kTasks)
    if (TaskRules::offers(HeapKind(kind), task) && index-- == 0) return std::int32_t(task);
  return -1;
}

// Takes the enum value that task() returns, not a position in the kind's list.
std::string ExerciseView::taskName(std::int32_t task) const {
  const char* source = "";
  switch (static_cast<ExerciseTask>(task)) {
    case ExerciseTask::Add:
      source = QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Add a key");
      break;
    case ExerciseTask::DeleteMin:
      source = QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Delete the minimum");
      break;
    case ExerciseTask::Increase:
      source = QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Increase a key");
      break;
    case ExerciseTask::Decrease:
      source = QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Decrease a key");
      break;
    case ExerciseTask::Delete:
      source = QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Delete an element");
      break;
    case ExerciseTask::Build:
      source = QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Build a list bottom-up");
      break;
    case ExerciseTask::Sort:
      source = QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Sort the heap");
      break;
    case ExerciseTask::Meld:
      source = QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Meld with a heap of keys");
      break;
  }
  return texts::translate(language_, kWindow, source);
}

std::int32_t ExerciseView::kindCount(bool more) {
  return static_cast<std::int32_t>((more ? heapKinds() : courseKinds()).size());
}

// Turns a list position into a kind's value; the two can differ, so the page has to pass this
// result on, not its index.
std::int32_t ExerciseView::kindAt(bool more, std::int32_t index) {
  const auto kinds = more ? heapKinds() : courseKinds();
  if (index < 0 || index >= static_cast<std::int32_t>(kinds.size())) return -1;
  return static_cast<std::int32_t>(kinds[static_cast<std::size_t>(index)].kind);
}

std::string ExerciseView::kindName(std::int32_t kind) const {
  if (!knownKind(kind)) return {};
  return texts::CoreWords(language_).kindDisplayName(HeapKind(kind));
}

// Replaces arguments outside their range instead of refusing them: start(-1, 99, -5, 0) asks for
// Binary, DeleteMin, size 0 and seed 1.
bool ExerciseView::start(std::int32_t kind, std::int32_t task, std::int32_t size,
                         std::int32_t seed) {
  ExerciseSetup setup;
  setup.kind = knownKind(kind) ? HeapKind(kind) : HeapKind::Binary;
  setup.task = task >= 0 && task < std::int32_t(kTasks.size()) ? ExerciseTask(task)
                                                               : ExerciseTask::DeleteMin;
  // Out of range, as typed into a field: the problem names the size, as the window's would.
  setup.size = size < 0 ? 0 : static_cast<std::uint32_t>(size);
  // Clamped before the cast, as a seed of -1 would otherwise wrap to 4294967295.
  setup.seed = seed < 1 ? 1 : static_cast<std::uint32_t>(seed);
  const bool made = session_.start(setup) == ExerciseProblem::None;
  // Runs after a refusal too, so that layout_ matches whatever the session now holds.
  layOut();
  return made;
}

// Lays out before the page sees the flags, so positions it asks for next belong to the new frame.
// An answer that moves on and finishes gives 1 | 4 = 5.
std::int32_t ExerciseView::bits(const ExerciseSession::Reply& reply) {
  if (reply.moved) layOut();
  return (reply.moved ? Moved : 0) | (reply.ringed ? Ringed : 0) |
         (reply.finishedNow ? FinishedNow : 0);
}

std::int32_t ExerciseView::answerAt(std::int32_t x, std::int32_t y) {
  if (!ready()) return 0;
  const auto hit = layout_.hitTest(x, y);
  // A click beside the elements never reaches the session, so it can't count as a wrong answer.
  if (!hit) return 0;
  return bits(session_.answerElement(layout_.elements[*hit].node));
}

std::int32_t ExerciseView::answerTyped(const std::string& typed) {
  return bits(session_.answerTyped(typed));
}

std::int32_t ExerciseView::carryOutShown() {
  return bits(session_.carryOutShown());
}

std::string ExerciseView::solution() const {
  return ready() ? session_.exercise()->solution() : std::string();
}

std::string ExerciseView::frameText() const {
  if (!ready()) return {};
  const OperationTrace& trace = session_.exercise()->trace();
  return heapText(trace.structure(), trace.kind());
}

// The time comes as a JavaScript number, hence the double; the cast drops fractions of a
// millisecond.
std::string ExerciseView::tryLine(std::int32_t seed, std::int32_t right, std::int32_t total,
                                  double milliseconds, const std::string& date) const {
  return texts::Phrase(texts::translate(language_, kWindow,
                                        QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow",
                                                          "seed %1: %2 of %3, %4, %5")))
      .arg(seed)
      .arg(right)
      .arg(total)
      .arg(ExerciseSession::clockText(static_cast<std::int64_t>(milliseconds)), date);
}

void ExerciseView::setTextbook(bool textbook) {
  textbook_ = textbook;
  layOut();
}

void ExerciseView::layOut() {
  // Emptied before the ready() test, so without an exercise no old element can still be hit.
  layout_ = TreeLayout();
  if (!ready()) return;
  const OperationTrace& trace = session_.exercise()->trace();
  LayoutOptions options;
  options.textbook = textbook_;
  layoutHeapInto(layout_, trace.structure(), trace.kind(), options, std::nullopt);
}

std::int32_t ExerciseView::extentX() const {
  return ready() ? layout_.paintedExtent(measure_).cx : 0;
}

std::int32_t ExerciseView::extentY() const {
  return ready() ? layout_.paintedExtent(measure_).cy : 0;
}

void ExerciseView::paint() {
  // Cleared before the early return, so that replaying with nothing to draw doesn't repeat the
  // previous frame.
  canvas_.clearCalls();
  if (!ready() || layout_.elements.empty()) return;
  const OperationTrace& trace = session_.exercise()->trace();
  PaintStyle style;
  style.cues = true;
  // Facts and the selected element are handed to the style only for kinds whose steps are recorded
  // as snapshots.
  if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots) {
    style.facts = trace.structure().facts();
    style.selected = trace.record().selected;
  }
  // The frame's marks, as the window's exercise picture fills them.
  PaintMarks marks;
  marks.highlight = trace.highlights();
  for (const auto& [node, mark] : trace.frame(trace.shown()).marks)
    marks.fills.emplace_back(node, markFill(mark));
  // The painter gets the address of marks, a local, so it is built and run within this one
  // statement.
  LayoutPainter(layout_, trace.lastResult(), canvas_, &marks, style).run();
}

const PlacedElement* ExerciseView::placed(NodeRef element) const {
  for (const PlacedElement& e : layout_.elements)
    if (e.node == element) return &e;
  return nullptr;
}

const PlacedElement* ExerciseView::placed(const std::string& name) const {
  const std::optional<ActionName> read = ActionName::read(name);
  // Both tests come before the session's exercise and *read are dereferenced below.
  if (!ready() || !read) return nullptr;
  const OperationTrace& trace = session_.exercise()->trace();
  // The nth number tells equal keys apart; 0 means that no element matches.
  const NodeRef element = elementWithKey(trace.structure(), trace.kind(), read->key, read->nth);
  return element != 0 ? placed(element) : nullptr;
}

// -1 covers both cases: no answer is ringed, or the ringed element has no place in layout_.
std::int32_t ExerciseView::ringX() const {
  const std::optional<NodeRef> ringed = session_.highlight();
  const PlacedElement* e = ringed ? placed(*ringed) : nullptr;
  return e != nullptr ? e->x : -1;
}

std::int32_t ExerciseView::ringY() const {
  const std::optional<NodeRef> ringed = session_.highlight();
  const PlacedElement* e = ringed ? placed(*ringed) : nullptr;
  return e != nullptr ? e->y : -1;
}

std::int32_t ExerciseView::elementX(const std::string& name) const {
  const PlacedElement* e = placed(name);
  return e != nullptr ? e->x : -1;
}

std::int32_t ExerciseView::elementY(const std::string& name) const {
  const PlacedElement* e = placed(name);
  return e != nullptr ? e->y : -1;
}

}  // namespace heapdemo
