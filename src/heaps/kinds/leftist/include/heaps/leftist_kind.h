#pragma once

#include "heaps/heap_kind.h"

namespace heapdemo {

// The description of the leftist heap: its names, its factory and what it offers. O(1).
HeapKindInfo leftistKind();

}  // namespace heapdemo
