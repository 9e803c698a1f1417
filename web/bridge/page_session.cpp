/*
 * Passes the browser page's calls to one HeapDemo and turns each outcome into a status text in the
 * session's language. Field texts are parsed first, and one that cannot be read yields a message
 * in place of the change. The controls that change keys run through guarded() and end in show() or
 * outOfMemory(), which store the status and empty the key field's text. The picture takes two
 * steps: layout() stores layout_, style_ and extent_ for the selected heap, then paint() records a
 * part of it in canvas_. pick() and toolTip() search that stored layout, so it must be made anew
 * after a change to match the heap.
 */
#include "page_session.h"

#include <algorithm>
#include <array>
#include <new>
#include <sstream>

#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "heaps/position_changing_heap.h"
#include "heaps/translate_marker.h"
#include "script/demonstration_script.h"
#include "script/script_runner.h"
#include "texts/catalog.h"
#include "texts/core_words.h"

namespace heapdemo {

namespace {

// The window's thresholds (its picture's painting): keys below this many pixels tall are not
// written, ellipses below this are not drawn.
constexpr double kSmallestKeyHeight = 6.0;
constexpr double kSmallestEllipseHeight = 3.0;
// The WebAssembly memory the page is linked with (-sMAXIMUM_MEMORY, web/CMakeLists.txt).
constexpr std::int32_t kMemoryLimitMiB = 2048;
// The widest rank the window's picture leaves room for.
constexpr std::uint32_t kWidestRank = 99;

constexpr std::string_view kPage = "WebPage";
constexpr std::string_view kLecture = "heapdemo::LectureTools";

// The words of the page's own controls and messages, which heapdemo.js asks for by their
// source text (windowWord, phrase); listed here for lupdate, which reads C++ only.
[[maybe_unused]] constexpr std::array<const char*, 9> kPageWords{
    QT_TRANSLATE_NOOP("WebPage", "Copy link"),
    QT_TRANSLATE_NOOP("WebPage", "Link to this demonstration copied"),
    QT_TRANSLATE_NOOP("WebPage", "Link to this demonstration: %1"),
    QT_TRANSLATE_NOOP("WebPage", "The file %1 could not be read"),
    QT_TRANSLATE_NOOP("WebPage", "The link holds no script that can be read"),
    QT_TRANSLATE_NOOP("WebPage", "OK"),
    QT_TRANSLATE_NOOP("WebPage", "Yes"),
    QT_TRANSLATE_NOOP("WebPage", "No"),
    QT_TRANSLATE_NOOP("WebPage", "The picture is too large for an image file; save it as SVG"),
};

// The comparison is exact, so "EN" or an empty word also gives Russian.
Language languageOf(const std::string& word) {
  return word == "en" ? Language::English : Language::Russian;
}

}  // namespace

PageSession::PageSession(const std::string& language, RecordingCanvas::Measure measure)
    : language_(languageOf(language)), canvas_(measure) {
  // show() needs language_ to be set, which the initializer list has done by now. It stores the
  // ready text as the first status.
  demo_.selectKind(static_cast<std::int32_t>(HeapKind::Binary));
  status_ = show(Outcome::Ready);
}

std::string PageSession::word(const std::string& context, const std::string& source) const {
  const std::string text = texts::translate(language_, context, source);
  std::string plain;
  plain.reserve(text.size());
  // A doubled && is consumed as a pair and leaves one &, while a single & is dropped, also at the
  // end of the text. "Cut && &paste" becomes "Cut & paste".
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      plain += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '&') {
      plain += '&';
      ++i;
    }
  }
  return plain;
}

std::string PageSession::windowWord(const std::string& source) const {
  static constexpr std::array<std::string_view, 7> contexts{"heapdemo::MainDialog",
                                                            "heapdemo::LectureTools",
                                                            "heapdemo::FillDialog",
                                                            "heapdemo::ListDialog",
                                                            "heapdemo::HelpWindow",
                                                            "heapdemo::AboutDialog",
                                                            kPage};
  // The order of the contexts decides when several translate the same source. A translation equal
  // to its source counts as none, so the search goes on, and the page's own context answers when
  // no context gives a different text. The raw text is compared here because word() strips the &
  // marks, which would make an untranslated "&Add" look translated.
  for (const std::string_view context : contexts) {
    const std::string text = texts::translate(language_, context, source);
    if (text != source) return word(std::string(context), source);
  }
  return word(std::string(kPage), source);
}

std::string PageSession::phrase(const std::string& context, const std::string& source,
                                const std::string& argument) const {
  // This asks the catalog directly and not through word(), so an & in the text or in the argument
  // stays.
  return texts::arg(texts::translate(language_, context, source), {argument});
}

std::int32_t PageSession::kindCount(bool more) {
  return static_cast<std::int32_t>(more ? heapKinds().size() : courseKinds().size());
}

// An index that names no kind gives an empty text, here and in tabToolTip().
std::string PageSession::tabText(std::int32_t kind) const {
  const auto known = heapKindFromIndex(kind);
  return known ? texts::CoreWords(language_).kindDisplayName(*known) : std::string();
}

std::string PageSession::tabToolTip(std::int32_t kind) const {
  const auto known = heapKindFromIndex(kind);
  return known ? texts::CoreWords(language_).kindLongName(*known) : std::string();
}

bool PageSession::furtherKind(std::int32_t kind) {
  const auto known = heapKindFromIndex(kind);
  // An unknown index answers false, and the test of known must come first because the kind is
  // dereferenced after it.
  return known && !heapKindInfo(*known).course;
}

std::int32_t PageSession::offers(std::int32_t kind) {
  const KindOffers o = HeapDemo::offers(kind);
  // Each flag adds its own bit, so the sum can be taken apart again: a kind offering only add,
  // find-min and delete-min gives 1 | 2 | 4 = 7.
  return (o.add ? AddOffer : 0) | (o.findMin ? FindMinOffer : 0) |
         (o.deleteMin ? DeleteMinOffer : 0) | (o.increase ? IncreaseOffer : 0) |
         (o.decrease ? DecreaseOffer : 0) | (o.decreaseSelected ? DecreaseSelectedOffer : 0) |
         (o.deleteSelected ? DeleteSelectedOffer : 0) | (o.build ? BuildOffer : 0) |
         (o.sort ? SortOffer : 0) | (o.meld ? MeldOffer : 0);
}

std::string PageSession::show(Outcome outcome) {
  // The position that pick() put into the key field lasts until the next outcome is shown. The
  // detail is read from the demo here, so show() has to follow the call it reports before another
  // call replaces that detail.
  fieldText_.clear();
  status_ = texts::CoreWords(language_).outcomeText(outcome, demo_.lastDetail());
  return status_;
}

std::string PageSession::outOfMemory() {
  fieldText_.clear();
  status_ = texts::arg(texts::translate(language_, kPage,
                                        QT_TRANSLATE_NOOP("WebPage",
                                                          "Not enough memory for this operation: "
                                                          "the page may use at most %1 MiB")),
                       {std::to_string(kMemoryLimitMiB)});
  return status_;
}

// Every change goes through here: the core leaves the tab as it was when memory runs out and
// hands the bad_alloc on, which must not reach JavaScript as an abort.
template <class Change>
std::string PageSession::guarded(Change change) {
  try {
    // Composing the text stays inside the try as well, so a bad_alloc from show() also ends in the
    // memory message. Other exceptions are not caught.
    return show(change());
  } catch (const std::bad_alloc&) {
    return outOfMemory();
  }
}

std::string PageSession::selectKind(std::int32_t kind) {
  // An index that names no kind changes nothing: the tab, the key field's text and the last status
  // all stay.
  if (!heapKindFromIndex(kind)) return status_;
  demo_.selectKind(kind);
  return show(Outcome::Ready);
}

std::string PageSession::addKey(const std::string& keyField) {
  return guarded([&] {
    const auto key = HeapDemo::fieldValue(keyField);
    // A field without a readable number never reaches addKey(); invalidNumber() supplies the
    // outcome that show() words.
    return key ? demo_.addKey(*key) : demo_.invalidNumber();
  });
}

std::string PageSession::findMin() {
  return guarded([&] { return demo_.findMinKey(); });
}

std::string PageSession::deleteMin() {
  return guarded([&] { return demo_.deleteMinKey(); });
}

std::string PageSession::increase(const std::string& keyField, const std::string& deltaField) {
  return guarded([&] {
    const auto position = HeapDemo::fieldValue(keyField);
    const auto delta = HeapDemo::fieldValue(deltaField);
    // Both fields must be readable, or the heap is not asked to change at all.
    return position && delta ? demo_.increaseKeyAt(*position, *delta) : demo_.invalidNumber();
  });
}

std::string PageSession::decrease(const std::string& keyField, const std::string& deltaField) {
  return guarded([&] {
    // The delta is read first because both ways of decreasing need it. On a kind that decreases
    // its selected element the key field is not read, so whatever stands there cannot make the
    // call fail.
    const auto delta = HeapDemo::fieldValue(deltaField);
    if (HeapDemo::offers(demo_.selectedKind()).decreaseSelected)
      return delta ? demo_.decreaseSelected(*delta) : demo_.invalidNumber();
    const auto position = HeapDemo::fieldValue(keyField);
    return position && delta ? demo_.decreaseKeyAt(*position, *delta) : demo_.invalidNumber();
  });
}

std::string PageSession::deleteSelected() {
  return guarded([&] { return demo_.deleteSelected(); });
}

std::string PageSession::addList(const std::string& text) {
  return guarded([&] {
    const HeapDemo::KeyList list = HeapDemo::readKeyList(text);
    // One bad item refuses the whole list: the keys read before it are not added, and the outcome
    // names the item. buildList() and meldList() keep the same rule.
    return list.badItem ? demo_.badListItem(*list.badItem) : demo_.addKeys(list.keys);
  });
}

std::string PageSession::buildList(const std::string& text) {
  return guarded([&] {
    const HeapDemo::KeyList list = HeapDemo::readKeyList(text);
    return list.badItem ? demo_.badListItem(*list.badItem) : demo_.buildFrom(list.keys);
  });
}

std::string PageSession::sortHeap() {
  return guarded([&] { return demo_.sortHeap(); });
}

std::string PageSession::meldList(const std::string& text) {
  return guarded([&] {
    const HeapDemo::KeyList list = HeapDemo::readKeyList(text);
    return list.badItem ? demo_.badListItem(*list.badItem) : demo_.meldKeys(list.keys);
  });
}

std::string PageSession::fill(const std::string& count, const std::string& largest,
                              const std::string& seed) {
  // The views point into the caller's strings, which live until this call returns, so nothing is
  // copied.
  std::array<std::string_view, 3> words{count, largest, seed};
  // Blank fields are left out, as a fill line that names fewer words.
  std::size_t given = 0;
  // The words are packed towards the front in place. That works because given never runs ahead of
  // the word being read. With "20", "99" and an empty seed, given ends at 2 and readFill sees only
  // "20" and "99", with the clock's seed passed beside them.
  for (const std::string_view word : words)
    if (!word.empty()) words[given++] = word;
  std::string error;
  const std::optional<HeapChange> change =
      ScriptRunner::readFill(std::span<const std::string_view>(words.data(), given),
                             ScriptRunner::clockSeed(), error, language_);
  // Here the text comes from readFill and not from an Outcome, so show() is bypassed and its
  // clearing of the key field's text is repeated by hand.
  if (!change) {
    fieldText_.clear();
    status_ = error;
    return status_;
  }
  return guarded([&] { return demo_.fill(change->count, change->delta, change->seed); });
}

std::string PageSession::clear() {
  return guarded([&] { return demo_.clear(); });
}

std::string PageSession::undo() {
  return guarded([&] { return demo_.undo(); });
}

std::string PageSession::redo() {
  return guarded([&] { return demo_.redo(); });
}

std::string PageSession::pick(std::int32_t x, std::int32_t y) {
  const auto hit = layout_.hitTest(x, y);
  const auto kind = heapKindFromIndex(demo_.selectedKind());
  // The layout may be empty or the click beside every element; status and key field text then stay
  // as they were.
  if (!hit || !kind) return {};
  const PlacedElement& element = layout_.elements[*hit];
  const HeapKindInfo& info = heapKindInfo(*kind);
  // Selecting a node goes through the demo and so through guarded(), which empties the key field's
  // text. The branch below changes only the session's own texts and leaves the demo alone.
  if (info.changesBySelection) return guarded([&] { return demo_.selectNode(element.node); });
  if (!info.changesByPosition) return {};
  // The array kinds name their elements by position.
  fieldText_ = std::to_string(element.node);
  // The status is set directly because show() would clear the position just stored in fieldText_.
  status_ = texts::arg(texts::translate(language_, "heapdemo::MainDialog", "Position %1 selected"),
                       {fieldText_});
  return status_;
}

// As the window's picture composes it (PreviewPane::toolTipAt), from the same catalog texts.
std::string PageSession::toolTip(std::int32_t x, std::int32_t y) const {
  const auto hit = layout_.hitTest(x, y);
  const auto kind = heapKindFromIndex(demo_.selectedKind());
  const PriorityHeap* heap = demo_.selectedHeap();
  if (!hit || !kind || heap == nullptr) return {};
  constexpr std::string_view kPane = "heapdemo::PreviewPane";
  const PlacedElement& e = layout_.elements[*hit];
  const HeapKindInfo& info = heapKindInfo(*kind);
  // A header root is no element: the roots of a forest stand at depth 0.
  const std::uint32_t depth = info.rootIsHeader ? e.depth - 1 : e.depth;
  if (info.changesByPosition)
    return texts::arg(texts::translate(language_, kPane, "Key %1, position %2, depth %3"),
                      {std::to_string(e.key), std::to_string(e.node), std::to_string(depth)});
  std::string tip =
      texts::arg(texts::translate(language_, kPane, "Key %1, depth %2, degree %3"),
                 {std::to_string(e.key), std::to_string(depth), std::to_string(e.childCount)});
  // Facts are asked for only on kinds that show them and keep marks or ranks. The pointer may
  // still be null, and the tip then ends after the degree.
  const NodeFacts* facts =
      info.showsSelectionAndFacts && (info.marksNodes || info.keepsRanks) ? heap->facts() : nullptr;
  if (facts != nullptr) {
    // The rank is added only where the kind keeps ranks, while marks and the minimum are looked up
    // for every kind with facts. A marked node might read "Key 7, depth 1, degree 2, rank 2,
    // marked".
    if (info.keepsRanks)
      tip += texts::arg(texts::translate(language_, kPane, ", rank %1"),
                        {std::to_string(facts->rank(e.node))});
    if (facts->marked(e.node)) tip += texts::translate(language_, kPane, ", marked");
    if (facts->isMinimum(e.node)) tip += texts::translate(language_, kPane, ", the minimum");
  }
  return tip;
}

std::string PageSession::refuseFile(const std::string& name, double bytes) const {
  // A file of exactly the limit, 64 * 1024 * 1024 = 67108864 bytes, may still be read; one byte
  // more is refused with the limit named as 64 MB.
  if (bytes <= kMaxScriptBytes) return {};
  return texts::arg(texts::translate(language_, "ScriptFile",
                                     "%1 is larger than %2 MB; a script is never that long."),
                    {name, std::to_string(static_cast<int>(kMaxScriptBytes / (1024 * 1024)))});
}

std::string PageSession::heapText() const {
  const PriorityHeap* heap = demo_.selectedHeap();
  const auto kind = heapKindFromIndex(demo_.selectedKind());
  // The namespace is spelled out because the member of the same name hides the free function.
  return heap != nullptr && kind ? heapdemo::heapText(*heap, *kind) : std::string();
}

std::string PageSession::script(const std::string& savedAt) const {
  return demonstrationScript(demo_, savedAt);
}

std::string PageSession::openScript(const std::string& text, const std::string& name,
                                    bool fromLink) {
  // Cleared before anything can fail, so that notes of an earlier script are not shown with this
  // one.
  notes_.clear();
  try {
    // From empty heaps on the Binary tab, as heapdemo-cli starts.
    for (const HeapKindInfo& info : heapKinds()) {
      // clear() works on the selected tab, so each kind has to be selected before it is emptied.
      demo_.selectKind(info.index());
      demo_.clear();
    }
    demo_.selectKind(static_cast<std::int32_t>(HeapKind::Binary));
    // The runner needs both streams, but their contents are not shown; the message for a bad line
    // is taken from lastError().
    std::ostringstream out;
    std::ostringstream errors;
    // No writers: a script from a file or a link never writes anything.
    ScriptRunner runner(demo_, out, errors, language_, PictureWriter{}, HandoutWriter{});
    const int result = runner.runText(text);
    const bool good = result == ScriptRunner::kSuccess;
    const std::string shown =
        fromLink ? texts::translate(language_, kPage, QT_TRANSLATE_NOOP("WebPage", "from the link"))
                 : name;
    status_ = texts::arg(
        texts::translate(language_, kLecture,
                         good ? "Script %1 opened" : "Script %1 opened up to a bad line"),
        {shown});
    if (!good)
      notes_ = texts::arg(
          texts::translate(language_, kLecture,
                           "%1 stopped at a bad line: %2. What the lines before it did stands."),
          {shown, runner.lastError()});
    if (!runner.skippedLines().empty()) {
      std::string lines;
      for (const std::size_t line : runner.skippedLines())
        lines += (lines.empty() ? "" : ", ") + std::to_string(line);
      if (!notes_.empty()) notes_ += "\n\n";
      notes_ += texts::arg(
          texts::translate(language_, kLecture, "Lines that would write files were skipped: %1."),
          {lines});
    }
  } catch (const std::bad_alloc&) {
    outOfMemory();
  }
  fieldText_.clear();
  return status_;
}

bool PageSession::usesFurtherKinds() const {
  // Only the histories are looked at, so changes made with the controls count just as those of a
  // script do.
  for (const HeapKindInfo& info : heapKinds())
    if (!info.course && !demo_.history(info.index()).standing().empty()) return true;
  return false;
}

void PageSession::layout(bool textbook, bool positions, bool ranks) {
  const PriorityHeap* heap = demo_.selectedHeap();
  const auto kind = heapKindFromIndex(demo_.selectedKind());
  // Reset first, so that leaving early without a heap also leaves no extent or style of the heap
  // shown before. paint() then finds an empty layout and records nothing.
  extent_ = {};
  style_ = {};
  if (heap == nullptr || !kind) {
    layout_ = {};
    return;
  }
  // As the window's picture (HeapScene) lays a heap out and styles it.
  const HeapKindInfo& info = heapKindInfo(*kind);
  LayoutOptions options;
  options.textbook = textbook;
  const bool shownPositions = positions && info.changesByPosition;
  const bool shownRanks = ranks && info.keepsRanks;
  // Room right of every ellipse for the largest number's text.
  if (shownPositions) {
    // The array's size stands for its widest position: 1000 elements widen each column by the
    // width of "1000" and 4 pixels. Without the extra room the numbers would run into the
    // neighbouring column.
    if (const PositionChangingHeap* array = heap->byPosition())
      options.columnWidth =
          TreeLayout::kColumnWidth + canvas_.measure(std::to_string(array->size())).cx + 4;
  }
  if (shownRanks)
    options.columnWidth =
        TreeLayout::kColumnWidth + canvas_.measure(std::to_string(kWidestRank)).cx + 4;
  layoutHeapInto(layout_, *heap, *kind, options, demo_.lastResult());
  // positions is also set for ranks, since both are numbers beside the ellipse and paint() widens
  // its margin by this flag; ranks tells which of the two is meant.
  style_.positions = shownPositions || shownRanks;
  style_.ranks = shownRanks;
  // The course's pictures stay as they were: the kind says whether it draws these.
  if (info.showsSelectionAndFacts) {
    style_.selected = demo_.selection();
    // This pointer stays in style_ until the next layout(), so the heap must be laid out again
    // after a change before it is painted.
    style_.facts = info.marksNodes || info.keepsRanks ? heap->facts() : nullptr;
  }
  RecordingCanvas& measuring = canvas_;
  extent_ = layout_.paintedExtent(
      [&measuring](std::string_view text) { return measuring.measure(text); });
}

void PageSession::paint(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, double zoom) {
  // Emptied before the check below, so that an empty layout does not leave the previous picture in
  // the canvas.
  canvas_.clearCalls();
  if (layout_.empty()) return;
  const std::int32_t keyWidth = canvas_.measure("4294967295").cx;
  // An element outside the rectangle can still reach into it with its key or the number beside it,
  // so the search is widened. The key is taken at its widest, ten digits. With a key width of 70
  // and 49 for the seven zeros, the margin is 35 + 2 + 49 + 4 = 90 pixels.
  const std::int32_t margin =
      keyWidth / 2 + 2 + (style_.positions ? canvas_.measure("0000000").cx + 4 : 0);
  const std::vector<std::uint32_t> which =
      layout_.elementsMeeting(PixelRect{left, top, right, bottom}, margin);
  // A copy, so that what this zoom leaves out does not carry over to the next painting.
  PaintStyle style = style_;
  // With text 12 pixels high, zoom 0.5 gives exactly 6 and the keys are written; at 0.4 it gives
  // 4.8 and they are left out.
  style.keys = zoom * canvas_.measure("0").cy >= kSmallestKeyHeight;
  style.ellipses = zoom * 2 * TreeLayout::kHalfHeight >= kSmallestEllipseHeight;
  try {
    LayoutPainter(layout_, demo_.lastResult(), canvas_, nullptr, style).run(which);
  } catch (const std::bad_alloc&) {
    // A picture that does not fit is left out; the heap and its text form stay.
    canvas_.clearCalls();
  }
}

std::int32_t PageSession::memoryLimitMiB() {
  return kMemoryLimitMiB;
}

}  // namespace heapdemo
