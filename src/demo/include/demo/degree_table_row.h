#pragma once

#include <cstdint>
#include <vector>

#include "heaps/priority_heap.h"
#include "picture/tree_layout.h"

namespace heapdemo {

class OperationTrace;

// One entry of the Fibonacci heap's degree table as a student reads it beside the picture:
// its degree and the root it names, by that root's key; root 0 for an empty entry.
struct DegreeTableEntry {
  std::uint32_t degree = 0;
  NodeRef root = 0;
  Key key = 0;
};

// The degree table at the trace's frame shown, its entries in the picture's order: those
// naming a root left to right as the picture draws their trees (the roots in walk order,
// from the anchor's next round to the anchor), then the empty ones by degree. A root the
// table still names after it was linked under another stands where its tree is drawn.
// Empty for any kind but the Fibonacci heap. O(n).
std::vector<DegreeTableEntry> degreeTableRow(const OperationTrace& trace);

// The same entries in the order of the picture shown, drawn as shown (a frame placed on the
// operation's stage keeps each tree in the slot of its first appearance, not in walk order):
// those naming a root by the x of the top of the tree that root stands in, left to right,
// then those naming a root shown nowhere, then the empty ones, each group by degree.
// O(n + entries log entries).
std::vector<DegreeTableEntry> degreeTableRow(const OperationTrace& trace, const TreeLayout& shown);

}  // namespace heapdemo
