// The page's bridge to the core: embind classes and functions that web/heapdemo.js calls.
// A further view (the steps of an operation, an exercise, the costs) is a class of its own
// beside PageSession, over the same core classes the window's view uses, built from the
// session's HeapDemo (PageSession hands it out to C++ only) and bound here; it paints through a
// RecordingCanvas as the picture does, so the page replays its frames with the same code.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <cstdint>
#include <string>

#include "exercise_view.h"
#include "page_costs.h"
#include "page_session.h"
#include "steps_view.h"
#include "texts/version.h"

namespace {

// Text is measured by the page, in the font it paints the picture with (the window's fixed
// font), so that layout and painting agree. Under node (the bridge's tests) a host that sets no
// measure gets a fixed-pitch stand-in.
EM_JS(void, page_measure, (const char* text, std::int32_t length, std::int32_t* extent), {
  const words = UTF8ToString(text, length);
  const measure = Module["measureText"];
  const size = measure ? measure(words) : [ 8 * words.length, 16 ];
  HEAP32[extent >> 2] = size[0] | 0;
  HEAP32[(extent >> 2) + 1] = size[1] | 0;
});

// Hands the text to JavaScript as pointer and byte length, because a string_view need not end in a
// zero byte. The script writes width and height straight into extent through HEAP32, which is why
// it is an array of two 32-bit integers. With no Module.measureText, a text of three ASCII letters
// measures 24 by 16. The factories below pass this function's address to each view, so all of them
// measure alike.
heapdemo::TextExtent measure(std::string_view text) {
  std::int32_t extent[2] = {0, 0};
  page_measure(text.data(), static_cast<std::int32_t>(text.size()), extent);
  return {extent[0], extent[1]};
}

// The recorded calls as views into the session's memory, valid until the next paint().
emscripten::val ops(const heapdemo::PageSession& session) {
  // Bound by reference, since a local copy would be destroyed on return and leave the view
  // pointing at freed memory. The view itself copies nothing. Growth of the WebAssembly memory
  // also detaches such views, so the page should fetch a fresh one for each replay rather than
  // keep it.
  const auto& calls = session.canvas().ops();
  return emscripten::val(emscripten::typed_memory_view(calls.size(), calls.data()));
}

// Returned by value and turned into a JavaScript string, so unlike the view from ops() it outlives
// the next paint(). The page still has to read both after the same paint(), as the two describe
// one recording.
std::string texts(const heapdemo::PageSession& session) {
  return session.canvas().texts();
}

// Wraps the constant in a function because class_function binds functions, and returns std::string
// so that the page receives an ordinary JavaScript string.
std::string version() {
  return heapdemo::kVersion;
}

// Stands in for the constructor so that &measure can be supplied here: the page passes only the
// language. The new object belongs to the JavaScript handle, and embind does not free it reliably
// by itself, so the page has to call delete() on the handle when it is done. The same goes for the
// other three factories.
heapdemo::PageSession* makeSession(const std::string& language) {
  return new heapdemo::PageSession(language, &measure);
}

// Takes the session by non-const reference, so the page has to create a PageSession first and pass
// it in. The language is an argument of its own here, while PageCosts reads it from the session.
heapdemo::StepsView* makeSteps(heapdemo::PageSession& session, const std::string& language) {
  return new heapdemo::StepsView(session, language, &measure);
}

// Views the canvas of the StepsView, not that of the session, so painting the main picture leaves
// these calls alone. The lifetime is as for ops() above: fetch it again after each paint of the
// steps.
emscripten::val stepsOps(const heapdemo::StepsView& steps) {
  const auto& calls = steps.canvas().ops();
  return emscripten::val(emscripten::typed_memory_view(calls.size(), calls.data()));
}

std::string stepsTexts(const heapdemo::StepsView& steps) {
  return steps.canvas().texts();
}

// A second buffer beside the recorded calls, with its own element type, which decides the kind of
// typed array the page gets. It is a view as well, so it has to be read before the StepsView
// changes its figures; figureTexts, bound below, is a separate call.
emscripten::val stepsFigures(const heapdemo::StepsView& steps) {
  const auto& figures = steps.figures();
  return emscripten::val(emscripten::typed_memory_view(figures.size(), figures.data()));
}

// The const session shows that the costs only read it. The new object has no rows until the page
// calls refresh().
heapdemo::PageCosts* makeCosts(const heapdemo::PageSession& session) {
  return new heapdemo::PageCosts(session, &measure);
}

// PageCosts::paint() clears the canvas before it records, so a view kept from an earlier paint no
// longer describes that picture. Before the first paint there is nothing recorded to replay.
emscripten::val costsOps(const heapdemo::PageCosts& costs) {
  const auto& calls = costs.canvas().ops();
  return emscripten::val(emscripten::typed_memory_view(calls.size(), calls.data()));
}

std::string costsTexts(const heapdemo::PageCosts& costs) {
  return costs.canvas().texts();
}

// Needs no PageSession: an exercise makes its own heap from kind, task, size and seed, so it can
// run without touching the heaps on the page's tabs.
heapdemo::ExerciseView* makeExercise(const std::string& language) {
  return new heapdemo::ExerciseView(language, &measure);
}

// ExerciseView::paint() clears the canvas even when there is no exercise, so the page then gets an
// empty recording and can replay it like any other.
emscripten::val exerciseOps(const heapdemo::ExerciseView& exercise) {
  const auto& calls = exercise.canvas().ops();
  return emscripten::val(emscripten::typed_memory_view(calls.size(), calls.data()));
}

std::string exerciseTexts(const heapdemo::ExerciseView& exercise) {
  return exercise.canvas().texts();
}

}  // namespace

// Registers the classes when the module starts, so the page can use them only once the module has
// loaded. The quoted names are what the script calls: renaming a C++ method leaves the page
// working as long as its string stays, while changing a string breaks the calls to it.
EMSCRIPTEN_BINDINGS(heapdemo_page) {
  using heapdemo::PageSession;
  // Names bound with class_function are called on the class itself, so the page can list kinds or
  // read the version before it has a session. Those bound with function need an object; for the
  // free functions ops and texts embind passes that object as the first argument.
  // allow_raw_pointers() is needed because the factory returns a plain pointer.
  emscripten::class_<PageSession>("PageSession")
      .constructor(&makeSession, emscripten::allow_raw_pointers())
      .function("word", &PageSession::word)
      .function("windowWord", &PageSession::windowWord)
      .function("phrase", &PageSession::phrase)
      .class_function("version", &version)
      .class_function("kindCount", &PageSession::kindCount)
      .class_function("furtherKind", &PageSession::furtherKind)
      .class_function("offers", &PageSession::offers)
      .class_function("memoryLimitMiB", &PageSession::memoryLimitMiB)
      .function("tabText", &PageSession::tabText)
      .function("tabToolTip", &PageSession::tabToolTip)
      .function("selectKind", &PageSession::selectKind)
      .function("selectedKind", &PageSession::selectedKind)
      .function("addKey", &PageSession::addKey)
      .function("findMin", &PageSession::findMin)
      .function("deleteMin", &PageSession::deleteMin)
      .function("increase", &PageSession::increase)
      .function("decrease", &PageSession::decrease)
      .function("deleteSelected", &PageSession::deleteSelected)
      .function("addList", &PageSession::addList)
      .function("buildList", &PageSession::buildList)
      .function("sortHeap", &PageSession::sortHeap)
      .function("meldList", &PageSession::meldList)
      .function("fill", &PageSession::fill)
      .function("clear", &PageSession::clear)
      .function("undo", &PageSession::undo)
      .function("redo", &PageSession::redo)
      .function("pick", &PageSession::pick)
      .function("fieldText", &PageSession::fieldText)
      .function("toolTip", &PageSession::toolTip)
      .function("refuseFile", &PageSession::refuseFile)
      .function("status", &PageSession::status)
      .function("heapText", &PageSession::heapText)
      .function("script", &PageSession::script)
      .function("openScript", &PageSession::openScript)
      .function("notes", &PageSession::notes)
      .function("usesFurtherKinds", &PageSession::usesFurtherKinds)
      .function("layout", &PageSession::layout)
      .function("extentX", &PageSession::extentX)
      .function("extentY", &PageSession::extentY)
      .function("paint", &PageSession::paint)
      .function("ops", &ops)
      .function("texts", &texts);

  using heapdemo::StepsView;
  // The constructor's arguments follow makeSteps: a session, then the language. The names ops,
  // texts and figures lead to the free functions above, so that each view offers the same ops and
  // texts calls and the page can replay them with shared code.
  emscripten::class_<StepsView>("StepsView")
      .constructor(&makeSteps, emscripten::allow_raw_pointers())
      .function("showTab", &StepsView::showTab)
      .function("showChange", &StepsView::showChange)
      .function("operationCount", &StepsView::operationCount)
      .function("operationName", &StepsView::operationName)
      .function("chosenOperation", &StepsView::chosenOperation)
      .function("chooseOperation", &StepsView::chooseOperation)
      .function("hasOperation", &StepsView::hasOperation)
      .function("title", &StepsView::title)
      .function("frameCount", &StepsView::frameCount)
      .function("frame", &StepsView::frame)
      .function("showFrame", &StepsView::showFrame)
      .function("sentence", &StepsView::sentence)
      .function("counters", &StepsView::counters)
      .function("stepOf", &StepsView::stepOf)
      .function("pseudocode", &StepsView::pseudocode)
      .function("line", &StepsView::line)
      .function("frameText", &StepsView::frameText)
      .function("workLines", &StepsView::workLines)
      .function("stripName", &StepsView::stripName)
      .function("stripNote", &StepsView::stripNote)
      .function("stripCount", &StepsView::stripCount)
      .function("stripLabel", &StepsView::stripLabel)
      .function("stripValue", &StepsView::stripValue)
      .function("stripFill", &StepsView::stripFill)
      .function("stripApart", &StepsView::stripApart)
      .function("stripToolTip", &StepsView::stripToolTip)
      .function("stripArrowFrom", &StepsView::stripArrowFrom)
      .function("stripArrowTo", &StepsView::stripArrowTo)
      .function("setPredict", &StepsView::setPredict)
      .function("predicting", &StepsView::predicting)
      .function("holdForQuestion", &StepsView::holdForQuestion)
      .function("askIfDue", &StepsView::askIfDue)
      .function("questionOpen", &StepsView::questionOpen)
      .function("questionYesNo", &StepsView::questionYesNo)
      .function("answerAt", &StepsView::answerAt)
      .function("answerCell", &StepsView::answerCell)
      .function("answerYes", &StepsView::answerYes)
      .function("answerTyped", &StepsView::answerTyped)
      .function("predictScore", &StepsView::predictScore)
      .function("predictNote", &StepsView::predictNote)
      .function("legendCount", &StepsView::legendCount)
      .function("legendName", &StepsView::legendName)
      .function("legendFill", &StepsView::legendFill)
      .function("legendRing", &StepsView::legendRing)
      .function("legendRingWidth", &StepsView::legendRingWidth)
      .function("legendLabel", &StepsView::legendLabel)
      .function("setTextbook", &StepsView::setTextbook)
      .function("canGlide", &StepsView::canGlide)
      .function("holdForGlide", &StepsView::holdForGlide)
      .function("dropGlide", &StepsView::dropGlide)
      .function("extentX", &StepsView::extentX)
      .function("extentY", &StepsView::extentY)
      .function("paint", &StepsView::paint)
      .function("ops", &stepsOps)
      .function("texts", &stepsTexts)
      .function("figures", &stepsFigures)
      .function("figureTexts", &StepsView::figureTexts);

  using heapdemo::PageCosts;
  // The order of calls matters: refresh() loads the rows, paint() builds the plot from them, and
  // only then can rowAt() find a row under the pointer. After another refresh() it answers -1
  // until the next paint().
  emscripten::class_<PageCosts>("PageCosts")
      .constructor(&makeCosts, emscripten::allow_raw_pointers())
      .function("refresh", &PageCosts::refresh)
      .function("rowCount", &PageCosts::rowCount)
      .function("title", &PageCosts::title)
      .function("paint", &PageCosts::paint)
      .function("rowAt", &PageCosts::rowAt)
      .function("rowText", &PageCosts::rowText)
      .function("rowChange", &PageCosts::rowChange)
      .function("csv", &PageCosts::csv)
      .function("copiedText", &PageCosts::copiedText)
      .function("ops", &costsOps)
      .function("texts", &costsTexts);

  using heapdemo::ExerciseView;
  // The task and kind lists, the size limit and the ring's radii are class functions, so the page
  // can fill its controls before it makes an exercise. After start() or an answer with the Moved
  // bit, the page calls paint() and then reads ops and texts. Times cross as double, an ordinary
  // JavaScript number, where a 64-bit integer would need a BigInt.
  emscripten::class_<ExerciseView>("ExerciseView")
      .constructor(&makeExercise, emscripten::allow_raw_pointers())
      .class_function("taskCount", &ExerciseView::taskCount)
      .class_function("task", &ExerciseView::task)
      .class_function("kindCount", &ExerciseView::kindCount)
      .class_function("kindAt", &ExerciseView::kindAt)
      .class_function("largestSize", &ExerciseView::largestSize)
      .class_function("ringRadiusX", &ExerciseView::ringRadiusX)
      .class_function("ringRadiusY", &ExerciseView::ringRadiusY)
      .function("taskName", &ExerciseView::taskName)
      .function("kindName", &ExerciseView::kindName)
      .function("start", &ExerciseView::start)
      .function("answerAt", &ExerciseView::answerAt)
      .function("answerTyped", &ExerciseView::answerTyped)
      .function("carryOutShown", &ExerciseView::carryOutShown)
      .function("taskLine", &ExerciseView::taskLine)
      .function("message", &ExerciseView::message)
      .function("progress", &ExerciseView::progress)
      .function("result", &ExerciseView::result)
      .function("ready", &ExerciseView::ready)
      .function("finished", &ExerciseView::finished)
      .function("nothingToDo", &ExerciseView::nothingToDo)
      .function("showingAnswer", &ExerciseView::showingAnswer)
      .function("score", &ExerciseView::score)
      .function("total", &ExerciseView::total)
      .function("milliseconds", &ExerciseView::milliseconds)
      .function("seed", &ExerciseView::seed)
      .function("solution", &ExerciseView::solution)
      .function("frameText", &ExerciseView::frameText)
      .function("tryLine", &ExerciseView::tryLine)
      .function("setTextbook", &ExerciseView::setTextbook)
      .function("extentX", &ExerciseView::extentX)
      .function("extentY", &ExerciseView::extentY)
      .function("paint", &ExerciseView::paint)
      .function("ringX", &ExerciseView::ringX)
      .function("ringY", &ExerciseView::ringY)
      .function("elementX", &ExerciseView::elementX)
      .function("elementY", &ExerciseView::elementY)
      .function("ops", &exerciseOps)
      .function("texts", &exerciseTexts);
}
