#pragma once

#include <QString>

#include "demo/heap_demo.h"
#include "heaps/heap_kind.h"

namespace heapdemo {

// The words both front ends share, in the current language (see Translations).

// The status bar's text for an outcome; for those that name a count, a seed or an item,
// the text with the detail of the operation filled in.
QString outcomeText(Outcome outcome, const HeapDemo::Detail& detail = {});
// The kind's tab text, which is also what F1 searches the help for.
QString kindDisplayName(HeapKind kind);
// The kind's tab tooltip.
QString kindLongName(HeapKind kind);
// The heap as messages name it ("the binary heap").
QString kindHeapName(HeapKind kind);

}  // namespace heapdemo
