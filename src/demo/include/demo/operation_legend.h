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
};

inline constexpr LegendEntry kAllLegendEntries[] = {
    LegendEntry::Compared, LegendEntry::Chosen,  LegendEntry::Moved,  LegendEntry::Hole,
    LegendEntry::New,      LegendEntry::Linked,  LegendEntry::Carry,  LegendEntry::Cut,
    LegendEntry::Result,   LegendEntry::Minimum, LegendEntry::Marked, LegendEntry::Selected};

// The legend entry of a mark. O(1).
LegendEntry legendEntryOf(Mark mark);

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

 private:
  std::vector<LegendEntry> entries_;
};

}  // namespace heapdemo
