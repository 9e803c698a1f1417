#pragma once

#include "heaps/heap_kind.h"

namespace heapdemo {

// The description of the skew heap: its names, its factory and what it offers. O(1).
HeapKindInfo skewKind();

}  // namespace heapdemo
