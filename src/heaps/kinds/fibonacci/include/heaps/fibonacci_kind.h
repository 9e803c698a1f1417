#pragma once

#include "heaps/heap_kind.h"

namespace heapdemo {

// The description of the Fibonacci heap: its names, its factory and what it offers. O(1).
HeapKindInfo fibonacciKind();

}  // namespace heapdemo
