#pragma once

#include <cstdint>
#include <vector>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "picture/canvas.h"

namespace heapdemo::testing {

// The tree picture as one post-order pass that lays out and draws at once, kept as the
// reference that the layout and its painter must match call for call:
// column c is centred at x = 60c, depth d at y = 50d + 25; a parent stands over the
// integer midpoint of its first and last child; elements whose key equals lastResult are
// filled white, others silver; the node kinds' header (depth 0) is not drawn.
// Precondition: heap.root() != 0 (a heap without root draws nothing). O(n).
void referenceDrawHeap(const PriorityHeap& heap, HeapKind kind, Key lastResult, Canvas& surface);

// One drawing pass and its state: the highest column handed out so far at each depth.
// Every pen and brush it creates is deleted by the step that created it, and the ones
// current before the pass are current again afterwards, also when a canvas call throws.
class ReferenceTreeDrawing {
 public:
  using Column = std::uint32_t;
  using Depth = std::uint32_t;

  ReferenceTreeDrawing(const PriorityHeap& heap, HeapKind kind, Key lastResult, Canvas& surface);

  // Draws the tree below heap.root(); nothing when the root is 0. O(n), recursion as deep
  // as the tree.
  void run();

 private:
  struct Centre {
    std::int32_t x;
    std::int32_t y;
  };

  // Places and draws node and everything below it; returns node's column.
  Column drawSubtree(Depth depth, Column startColumn, NodeRef node);
  // startColumn, or right of everything already placed at depth.
  Column ownColumn(Depth depth, Column startColumn);
  // Draws the children from the one after first round to first, appending their columns;
  // returns the midpoint of the first and last of them.
  Column placeChildren(Depth depth, Column column, NodeRef first,
                       std::vector<Column>& childColumns);
  void noteColumn(Depth depth, Column column);
  // The node kinds' header, at depth 0, is walked but never shown.
  bool isShown(Depth depth) const;
  void drawElement(Centre centre, NodeRef node, const std::vector<Column>& childColumns);
  // Last child's line first, so that the lines are drawn right to left.
  void drawLines(Centre centre, const std::vector<Column>& childColumns);
  void drawEllipse(Centre centre);
  void writeKey(Centre centre, NodeRef node);
  // The table entry of depth, grown with zeros when the tree is deeper than it so far.
  Column& levelEntry(Depth depth);

  const PriorityHeap& heap;
  HeapKind kind;
  Key lastResult;
  Canvas& surface;
  std::vector<Column> levelLastColumn;
};

}  // namespace heapdemo::testing
