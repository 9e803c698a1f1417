#pragma once

#include <string>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// The heap's structure as the picture shows it, left to right: each element as its
// unsigned decimal key followed by its children in parentheses, separated by ", ". For
// the node kinds the header is left out and the roots are listed. An empty heap gives "".
// Built on the walk operations only, with no recursion, so a tree of any depth is listed.
// O(n).
std::string heapText(const HeapWalk& heap, HeapKind kind);

}  // namespace heapdemo
