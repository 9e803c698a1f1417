#pragma once

#include "heaps/heap_kind.h"

namespace heapdemo {

// The description of the lazy Fibonacci heap: its names, its factory and what it offers. O(1).
HeapKindInfo lazyFibonacciKind();

}  // namespace heapdemo
