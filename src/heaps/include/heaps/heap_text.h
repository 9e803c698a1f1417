#pragma once

#include <string>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// The heap's structure as the picture shows it, left to right: each element as its
// unsigned decimal key followed by its children in parentheses, separated by ", ". For
// the node kinds the header is left out and the roots are listed. On the kinds beyond the
// course's that mark nodes, a marked element's key is followed by '*' ("17*"). An empty
// heap gives "".
// Built on the walk operations only, with no recursion, so a tree of any depth is listed.
// O(n).
std::string heapText(const HeapWalk& heap, HeapKind kind);
// The first limit characters of heapText(heap, kind), all of it when it is shorter; the
// walk stops there, so a huge heap's beginning costs what the beginning holds. The text
// is ASCII, so no character is cut in two. O(min(n, limit) + the depth where it stops).
std::string heapText(const HeapWalk& heap, HeapKind kind, std::size_t limit);

// The n-th element (from 1) that holds key, counted in the order heapText lists keys; 0
// when there is none. How heapdemo-cli's "select K N" and a saved click name an element.
// O(n).
NodeRef elementWithKey(const HeapWalk& heap, HeapKind kind, Key key, std::uint32_t nth);
// Which of the elements that hold its key node (an element of heap) is, counted as
// elementWithKey counts. O(n).
std::uint32_t ordinalOfElement(const HeapWalk& heap, HeapKind kind, NodeRef node);

}  // namespace heapdemo
