#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "demo/operation_trace.h"
#include "picture/canvas.h"
#include "picture/pixel_rect.h"
#include "picture/tree_layout.h"
#include "stage/stage_frame.h"

namespace heapdemo {

// The stage of one operation: one placement for all of its frames, made from all of them, so
// that an element the step does not touch keeps its place from frame to frame and one box
// holds the whole operation.
// - Array kinds: each position has one place for the whole operation, the one it has in the
//   tree of the operation's largest shape.
// - Forests: each tree of the row has a slot of its own, in the order the trees first stand
//   in the row, as wide as that tree ever is while it stands there; a tree keeps its slot
//   while it stands in the row, and a tree linked under another is laid out inside the
//   slot of its new root's tree, whose width counted it.
// Depths keep the layout's heights. Building walks every state of the structure once, one
// layout each (O(states × n) time, O(n + trees) memory, the array kinds' identities
// O(states × n)); a frame is laid out again when asked for, O(n log n).
class OperationStage {
 public:
  // How marks are filled (the front end's colours).
  using MarkFill = std::function<Colour(Mark)>;

  // Operations larger than this, counted as the elements of every state of the structure
  // added up, get no stage: building it would cost more than a step-through may, and their
  // frames are painted one by one as laid out.
  static constexpr std::size_t kPlacementBudget = 2'000'000;
  // Nor do heaps of more elements than this: the window's speed rows at 10^5 and 10^6 keys
  // stay those of the frames laid out one by one.
  static constexpr std::size_t kStageElements = 10'000;

  // Whether trace is within the budget and the size. O(n + states).
  static bool fits(const OperationTrace& trace);

  // The stage of trace, laid out with options; measure gives the texts' extents (the
  // painting surface's font), markFill the marks' fills. The trace is left showing the
  // frame it showed. O(states × n).
  OperationStage(OperationTrace& trace, const LayoutOptions& options, TreeLayout::Measure measure,
                 MarkFill markFill);

  // The box every frame's ellipses and lines stand in; empty when no frame has elements.
  PixelRect bounds() const { return bounds_; }
  // One past the rightmost and lowest pixel painting any frame reaches (texts measured
  // by measure), as TreeLayout::paintedExtent. O(1).
  TextExtent paintedExtent() const { return extent_; }

  // The frame the trace shows, placed on the stage, into out (its arrays reused). trace must
  // be the one the stage was made from. O(n log n).
  void frameInto(const OperationTrace& trace, StageFrame& out) const;
  StageFrame frame(const OperationTrace& trace) const;

 private:
  // A tree's slot in the row: its left centre, and the left centre its layouts had.
  struct Slot {
    std::int32_t width = 0;
    std::int32_t left = 0;
  };

  void place(TreeLayout& layout, bool arrays) const;
  void lay(const OperationTrace& trace, TreeLayout& layout) const;

  HeapKind kind;
  LayoutOptions options;
  MarkFill markFill;
  bool arrays = false;
  // Array kinds: the x of each position (index = position).
  std::vector<std::int32_t> positionX;
  // Forests: the slot of each tree by its root's name.
  std::unordered_map<NodeRef, Slot> treeSlots;
  // Array kinds: each state's ids by position, and each frame's state.
  std::vector<std::vector<std::uint64_t>> stateIds;
  std::vector<std::size_t> frameState;
  PixelRect bounds_;
  TextExtent extent_{0, 0};
};

}  // namespace heapdemo
