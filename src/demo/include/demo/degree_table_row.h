#pragma once

#include <cstdint>
#include <vector>

#include "heaps/priority_heap.h"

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

}  // namespace heapdemo
