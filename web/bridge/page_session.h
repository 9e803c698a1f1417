#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "demo/heap_demo.h"
#include "picture/layout_painter.h"
#include "picture/tree_layout.h"
#include "recording_canvas.h"
#include "texts/language.h"

namespace heapdemo {

// What the browser page holds: one HeapDemo, as the window holds one, with every control's
// action as a call that answers the status line's text in the page's language. The page keeps
// no heap, layout or text logic of its own; it shows what these calls answer. A call that runs
// out of WebAssembly memory answers the memory message and leaves the heaps as HeapDemo leaves
// them (the tab as it was before the call).
class PageSession {
 public:
  // The bits of offers(): which of the window's kind controls the selected kind shows.
  enum Offer : std::int32_t {
    AddOffer = 1,
    FindMinOffer = 2,
    DeleteMinOffer = 4,
    IncreaseOffer = 8,
    DecreaseOffer = 16,
    DecreaseSelectedOffer = 32,
    DeleteSelectedOffer = 64,
    // The menu's entries that only some kinds show: "Build from a list…", "Sort the heap",
    // "Meld with a new heap of keys…".
    BuildOffer = 128,
    SortOffer = 256,
    MeldOffer = 512,
  };

  // The Binary tab selected, as in a newly shown window. language is "ru" or "en"; anything
  // else is Russian, the window's default.
  PageSession(const std::string& language, RecordingCanvas::Measure measure);

  // The window's text for source in context, translated, its & mnemonic marks removed (a
  // doubled && stays one &). O(log catalog).
  std::string word(const std::string& context, const std::string& source) const;
  // The window's text for source as word() gives it, from the first of the window's contexts
  // (main window, its tools, fill dialog, help, about box, the page's own) that translates it.
  std::string windowWord(const std::string& source) const;
  // The text with %1 filled in, translated as word() translates. O(log catalog).
  std::string phrase(const std::string& context, const std::string& source,
                     const std::string& argument) const;
  // The number of tabs with or without the further kinds, their texts and tooltips. O(1).
  static std::int32_t kindCount(bool more);
  std::string tabText(std::int32_t kind) const;
  std::string tabToolTip(std::int32_t kind) const;
  // Whether a kind is one of the further ones, which the "More heap kinds" option shows. O(1).
  static bool furtherKind(std::int32_t kind);
  // The Offer bits of a kind. O(1).
  static std::int32_t offers(std::int32_t kind);

  // ---- the controls; each answers the status text ----
  std::string selectKind(std::int32_t kind);
  std::int32_t selectedKind() const { return demo_.selectedKind(); }
  std::string addKey(const std::string& keyField);
  std::string findMin();
  std::string deleteMin();
  // As the window's buttons: the key field holds the position; the kinds that change a
  // selected element decrease it by the delta alone.
  std::string increase(const std::string& keyField, const std::string& deltaField);
  std::string decrease(const std::string& keyField, const std::string& deltaField);
  std::string deleteSelected();
  // A list of keys as the window's "Add a list of keys" reads it.
  std::string addList(const std::string& text);
  // A list built bottom-up into the selected heap, replacing it, as the window's list dialog
  // does with "Build bottom-up" chosen. O(k d).
  std::string buildList(const std::string& text);
  // The selected heap sorted in place, as the window's "Sort the heap". O(n d log_d n).
  std::string sortHeap();
  // A second heap made of the list, melded into the selected one, as the window's "Meld with a
  // new heap of keys…". O(k inserts) and the kind's union.
  std::string meldList(const std::string& text);
  // A random fill from the fill dialog's three fields, read as "fill N MAX SEED" reads them;
  // an empty seed takes the clock's. Bad fields are named as heapdemo-cli names them.
  std::string fill(const std::string& count, const std::string& largest, const std::string& seed);
  std::string clear();
  std::string undo();
  std::string redo();
  // A click on the picture at (x, y) in the layout's pixels: on a kind that changes a selected
  // element, the element there is selected; on one that changes keys by position, the position
  // goes to the key field (fieldText) and the status says so. "" when the click hits nothing
  // and so changes nothing. O(log n) to find the element, O(n) to select it.
  std::string pick(std::int32_t x, std::int32_t y);
  // The window's tooltip for the element at (x, y) in the layout's pixels: its key, position
  // or degree, depth, and on the further kinds what the node keeps; "" off every element.
  // O(log n).
  std::string toolTip(std::int32_t x, std::int32_t y) const;
  // What pick() put into the key field, "" when it put nothing.
  const std::string& fieldText() const { return fieldText_; }
  // The status text shown last.
  const std::string& status() const { return status_; }

  // ---- text form, scripts ----
  // The selected heap's text form as heapdemo-cli's show prints it. O(n).
  std::string heapText() const;
  // The script that rebuilds every tab, as the window's "Save script" writes it. O(changes).
  std::string script(const std::string& savedAt) const;
  // Rebuilds the heaps from a script as the window's "Open script" does, writing nothing:
  // lines that would write files are skipped. name is what the status names (a file name).
  // fromLink says the status names the link instead. Answers the status; notes() then holds
  // what the window tells in its message box, "" when it tells nothing.
  std::string openScript(const std::string& text, const std::string& name, bool fromLink);
  const std::string& notes() const { return notes_; }
  // The window's refusal of a script file of this size before it is read (a script is never
  // larger than kMaxScriptBytes), "" when it may be read. O(1).
  std::string refuseFile(const std::string& name, double bytes) const;
  // The window's limit for a script file.
  static constexpr double kMaxScriptBytes = 64.0 * 1024 * 1024;
  // Whether the script worked on a tab of a further kind, which the page then shows.
  bool usesFurtherKinds() const;

  // ---- the picture ----
  // Lays the selected heap out anew as the window's picture with its options (textbook layout,
  // array positions, ranks on the kinds that keep them); its painted width and height are then
  // extentX/Y. O(n).
  void layout(bool textbook, bool positions, bool ranks);
  std::int32_t extentX() const { return extent_.cx; }
  std::int32_t extentY() const { return extent_.cy; }
  // Records the painting of the part of the layout within the rectangle (layout pixels) at
  // the zoom the page shows it; keys too small to read are left out, then ellipses, so that
  // far-off views of large heaps stay quick. The calls are then in canvas().
  void paint(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
             double zoom);
  const RecordingCanvas& canvas() const { return canvas_; }

  // The page's language, for the further views of the bridge. O(1).
  Language language() const { return language_; }
  // The demo itself, for the further views of the bridge (not bound for JavaScript).
  HeapDemo& demo() { return demo_; }
  const HeapDemo& demo() const { return demo_; }

  // The most memory the page may take, in MiB, as the memory message names it.
  static std::int32_t memoryLimitMiB();

 private:
  std::string show(Outcome outcome);
  template <class Change>
  std::string guarded(Change change);
  std::string outOfMemory();

  Language language_;
  HeapDemo demo_;
  TreeLayout layout_;
  TextExtent extent_;
  PaintStyle style_;
  RecordingCanvas canvas_;
  std::string status_;
  std::string notes_;
  std::string fieldText_;
};

}  // namespace heapdemo
