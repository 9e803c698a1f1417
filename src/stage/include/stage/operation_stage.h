#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "demo/operation_trace.h"
#include "picture/canvas.h"
#include "picture/pixel_rect.h"
#include "picture/tree_layout.h"
#include "stage/stage_frame.h"

namespace heapdemo {

// Declared only: the stage's users need no more of them.
class WorkingStructures;
struct WorkRow;

// The stage of one operation: one placement for all of its frames, made from all of them, so
// that an element the step does not touch keeps its place from frame to frame and one box
// holds the whole operation.
// - Array kinds: each position has one place for the whole operation, the one it has in the
//   tree of the operation's largest shape.
// - Forests: each tree of the row has a slot of its own, in the order the trees first stand
//   in the row, as wide as that tree ever is while it stands there; a tree keeps its slot
//   while it stands in the row, and a tree linked under another is laid out inside the
//   slot of its new root's tree, whose width counted it.
// - With rowName given, the working structures (WorkingStructures) are drawn too: a binomial
//   unite's queues, taken root, carry and result as labelled rows, one above the other, each
//   tree in a slot of its row's own (so a tree keeps its pixels while it stays in its row,
//   and one that changes rows moves); a slot is the tree's for one stay in the row, and goes
//   to the leftmost place no tree standing in the row with it holds, so that a row is about
//   as wide as its widest frame; the frames before and after the unite stand in the
//   result's row. A lazy Fibonacci consolidation's degree array as a row of slots above the
//   roots, each with a line to the root it holds; a pairing delete-min's pairs as brackets
//   over the roots, numbered, and pass 2's meld order as small numbers; a skew or leftist
//   meld's right paths and merge path as paths along the edges; an array kind's hole as a
//   slot beside its element holding the moving key. The whole operation is moved right and
//   down as far as these reach left of and above its elements, so one box holds them all.
// Depths keep the layout's heights. Building walks every state of the structure once, one
// layout each (O(states × n) time, O(n + trees) memory, the array kinds' identities
// O(states × n)); a frame is laid out again when asked for, O(n log n).
class OperationStage {
 public:
  // How marks are filled (the front end's colours).
  using MarkFill = std::function<Colour(Mark)>;
  // The name a row of working structures is labelled with (the front end's words).
  using RowName = std::function<std::string(const WorkRow&)>;

  // Operations larger than this, counted as the elements of every state of the structure
  // added up, get no stage: building it would cost more than a step-through may, and their
  // frames are painted one by one as laid out.
  static constexpr std::size_t kPlacementBudget = 2'000'000;
  // Nor do heaps of more elements than this: the window's speed rows at 10^5 and 10^6 keys
  // stay those of the frames laid out one by one.
  static constexpr std::size_t kStageElements = 10'000;
  // How far above its root's ellipse a degree array slot's line ends (past the pen's
  // antialiased edge), so that it crosses no root on its way.
  static constexpr std::int32_t kSlotLineGap = 3;

  // Whether trace is within the budget and the size. O(n + states).
  static bool fits(const OperationTrace& trace);

  // The stage of trace, laid out with options; measure gives the texts' extents (the
  // painting surface's font), markFill the marks' fills. The trace is left showing the
  // frame it showed. O(states × n).
  // With rowName, the working structures are drawn (figures of each frame); without, none.
  OperationStage(OperationTrace& trace, const LayoutOptions& options, TreeLayout::Measure measure,
                 MarkFill markFill, RowName rowName = {});
  ~OperationStage();
  OperationStage(const OperationStage&) = delete;
  OperationStage& operator=(const OperationStage&) = delete;

  // The box every frame's ellipses and lines stand in; empty when no frame has elements.
  PixelRect bounds() const { return bounds_; }
  // One past the rightmost and lowest pixel painting any frame reaches (texts measured
  // by measure), as TreeLayout::paintedExtent. O(1).
  TextExtent paintedExtent() const { return extent_; }
  // The legend's entries of every figure some frame draws, in the order of LegendEntry
  // (for OperationLegend::add). O(1).
  std::span<const LegendEntry> figureEntries() const { return figureEntries_; }

  // The frame the trace shows, placed on the stage, into out (its arrays reused). trace must
  // be the one the stage was made from. O(n log n).
  void frameInto(const OperationTrace& trace, StageFrame& out) const;
  StageFrame frame(const OperationTrace& trace) const;

 private:
  // A tree's slot in the row for one stay there: its width, its left centre, and the frames
  // of the stay (first and last).
  struct Slot {
    std::int32_t width = 0;
    std::int32_t left = 0;
    std::size_t from = 0;
    std::size_t to = 0;
  };

  // The unite's rows, which are bands of the picture: HeapQueue .. Result.
  static constexpr std::size_t kBands = 5;

  // Places layout, laid out from the trace's frame frame, on the stage.
  void place(TreeLayout& layout, bool arrays, std::size_t frame) const;
  void lay(const OperationTrace& trace, TreeLayout& layout, std::size_t frame) const;
  // The band of each top of layout at the frame the structures show (0 without unite rows).
  std::unordered_map<NodeRef, std::size_t> bandsOf(const TreeLayout& layout) const;
  // Each element of layout by its name into at (left empty without working structures). O(n).
  void indexInto(const TreeLayout& layout, std::unordered_map<NodeRef, std::uint32_t>& at) const;
  // The figures of the frame the structures show over layout, whose elements at indexes
  // (indexInto), unshifted. O(slots).
  void figuresOf(const TreeLayout& layout, const std::unordered_map<NodeRef, std::uint32_t>& at,
                 std::vector<StageFigure>& out) const;
  // The figures of row alone appended to out: its paths, or all but its paths. O(its slots).
  void rowFiguresOf(const WorkRow& row, bool paths, const TreeLayout& layout,
                    const std::unordered_map<NodeRef, std::uint32_t>& at,
                    std::vector<StageFigure>& out) const;
  void shift(TreeLayout& layout, std::vector<StageFigure>& figures) const;

  HeapKind kind;
  LayoutOptions options;
  MarkFill markFill;
  bool arrays = false;
  // Array kinds: the x of each position (index = position).
  std::vector<std::int32_t> positionX;
  // Forests: the slots of each tree by its root's name, in each band, one a stay.
  std::array<std::unordered_map<NodeRef, std::vector<Slot>>, kBands> treeSlots;
  // The working structures and their names; null when none are drawn.
  mutable std::unique_ptr<WorkingStructures> work;
  RowName rowName;
  TreeLayout::Measure measure;
  // Whether the frames place the trees by a unite's rows; each band's top, added to y.
  bool byRows = false;
  std::array<std::int32_t, kBands> bandTop{};
  // How far every frame is moved so that the figures stay right of and below 0.
  // Forests: the leftmost centre any state's layout has, where the first slot starts.
  std::int32_t originX = std::numeric_limits<std::int32_t>::max();
  // The y of the roots as laid out (every root stands at depth 0).
  std::int32_t rootY = TreeLayout::kLevelHeight / 2;
  std::int32_t shiftX = 0;
  std::int32_t shiftY = 0;
  // Array kinds: each state's ids by position, and each frame's state.
  std::vector<std::vector<std::uint64_t>> stateIds;
  std::vector<std::size_t> frameState;
  PixelRect bounds_;
  TextExtent extent_{0, 0};
  std::vector<LegendEntry> figureEntries_;
};

}  // namespace heapdemo
