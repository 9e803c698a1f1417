#pragma once

#include <QString>

#include "demo/heap_demo.h"
#include "heaps/heap_kind.h"

namespace heapdemo {

// The words both front ends share, in the current language (see Translations).

// The status bar's text for an outcome.
QString outcomeText(Outcome outcome);
// The kind's tab text, which is also what F1 searches the help for.
QString kindDisplayName(HeapKind kind);
// The kind's tab tooltip.
QString kindLongName(HeapKind kind);
// The heap as messages name it ("the binary heap").
QString kindHeapName(HeapKind kind);

}  // namespace heapdemo
