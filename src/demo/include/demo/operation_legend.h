#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "demo/operation_trace.h"
#include "picture/swatch.h"

namespace heapdemo {

// One line of a step-through's legend: a mark, or what the picture adds to the marks.
enum class LegendEntry : std::uint8_t {
  Compared,  // the eight marks, in the order of Mark
  Chosen,
  Moved,
  Hole,
  New,
  Linked,
  Carry,
  Cut,
  Result,    // white: the key the operation answered, on the last frame
  Minimum,   // the green ring of the minimum pointer (the kinds that keep facts)
  Marked,    // salmon: a node that has lost a child (the kinds that keep facts)
  Selected,  // the red ring of the selected element (operations on a selected element)
  // The working structures the stage draws (StageFigure), not fills of elements:
  FirstPath,    // solid blue: the right path of the tree holding the place (skew, leftist)
  SecondPath,   // dashed red: the right path of the tree set aside
  MergedPath,   // dotted green: the merge path built so far
  UniteRows,    // the binomial unite's labelled rows: the queues, root taken, carry, result
  DegreeSlot,   // a slot of the degree array A[d], a dashed line to the root it holds
  PairBracket,  // a bracket over a pair of pass 1 (pairing), numbered
  MeldOrder,    // (k): the order of pass 2's melds (pairing)
  HoleKey,      // the box beside the hole holding the moving key (array kinds)
};

inline constexpr LegendEntry kAllLegendEntries[] = {
    LegendEntry::Compared,  LegendEntry::Chosen,     LegendEntry::Moved,
    LegendEntry::Hole,      LegendEntry::New,        LegendEntry::Linked,
    LegendEntry::Carry,     LegendEntry::Cut,        LegendEntry::Result,
    LegendEntry::Minimum,   LegendEntry::Marked,     LegendEntry::Selected,
    LegendEntry::FirstPath, LegendEntry::SecondPath, LegendEntry::MergedPath,
    LegendEntry::UniteRows, LegendEntry::DegreeSlot, LegendEntry::PairBracket,
    LegendEntry::MeldOrder, LegendEntry::HoleKey};

// Whether the entry explains a figure of the working structures rather than an element's
// fill or ring; such an entry's swatch is the figure, and its Swatch is an element's plain
// silver. O(1).
constexpr bool isFigure(LegendEntry entry) {
  return entry >= LegendEntry::FirstPath;
}

// The legend entry of a mark. O(1).
LegendEntry legendEntryOf(Mark mark);
// The fill the step-through paints a mark's elements in (picture/swatch.h). O(1).
Colour markFill(Mark mark);

// How an element of the entry looks in the step-through's pictures: the same fill, ring and
// label that LayoutPainter gives it there. O(1).
Swatch swatchOf(LegendEntry entry);

// The legend of one operation: exactly the fills and rings that its frames' pictures use,
// in the order of LegendEntry, so that a legend explains every colour shown and lists
// nothing else. Plain C++; the words are texts::StepSentences::legendName and legendMeaning.
class OperationLegend {
 public:
  // Reads every frame of trace, which is left showing the frame it showed. O(marks) a frame,
  // plus one layout of the last frame (the highlight) and, for the kinds that show facts or a
  // selection, one layout of each state of the structure the frames show (O(n) each), not
  // one a frame.
  explicit OperationLegend(OperationTrace& trace);

  std::span<const LegendEntry> entries() const { return entries_; }
  bool has(LegendEntry entry) const;
  // Adds the entries of the figures the frames draw (OperationStage::figureEntries, made
  // above this layer), keeping the order of LegendEntry and each entry once.
  // O(entries log entries).
  void add(std::span<const LegendEntry> figures);

 private:
  std::vector<LegendEntry> entries_;
};

}  // namespace heapdemo
