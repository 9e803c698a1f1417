#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "demo/operation_trace.h"
#include "demo/word_zero_note.h"
#include "picture/canvas.h"
#include "picture/tree_layout.h"

namespace heapdemo {

// The strip beside a step-through's picture at the frame a trace shows: the key array of
// the array kinds (a[0] first, apart, on the binary heap) or the Fibonacci heap's degree
// table, each cell with its label, its value and its fill where the frame marks it, so that
// every front end draws the same cells. The words around it (the strip's name, a[0]'s note)
// are each front end's, from the same catalog.
struct FrameStrip {
  enum class Name : std::uint8_t { None, Array, DegreeTable };
  struct Cell {
    std::string label;  // a position or a degree
    std::string value;  // a key; "" for an empty entry
    std::optional<Colour> fill;
    bool apart = false;   // a[0] or a sort's sorted part, which are no cells of the heap
    NodeRef element = 0;  // the picture's element the cell shows; 0: none (a[0], empty)
    bool sorted = false;  // in a heap sort's sorted part, past the heap part
  };
  Name name = Name::None;
  std::vector<Cell> cells;
  // What a[0] holds and why, on the binary heap.
  std::optional<WordZeroNote> wordZero;
  // The key that moves at the frame, from the cell at first to the one at second.
  std::optional<std::pair<std::size_t, std::size_t>> arrow;
};

// The fill of a heap sort's sorted part, in every front end.
inline constexpr Colour kSortedFill = 0x00C9E6C8;

// The strip of the frame trace shows; shown is the picture's layout of that frame (the
// degree table follows its trees' order). O(n).
FrameStrip frameStrip(const OperationTrace& trace, const TreeLayout& shown);

// The fill of a[0] where the frame uses it, in the picture's colours: written (as a moved
// key), or compared with as the root's parent; none where the frame leaves it alone. O(1).
std::optional<Colour> wordZeroFill(const TraceFrame& frame);

}  // namespace heapdemo
