#pragma once

#include "heaps/heap_kind.h"

namespace heapdemo {

// The description of the pairing heap: its names, its factory and what it offers. O(1).
HeapKindInfo pairingKind();

}  // namespace heapdemo
