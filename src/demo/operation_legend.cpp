#include "demo/operation_legend.h"

#include <algorithm>
#include <array>

#include "picture/layout_painter.h"
#include "picture/tree_layout.h"

namespace heapdemo {

namespace {

constexpr std::size_t kEntryCount = std::size(kAllLegendEntries);

// The fills of the marks, as frame_picture's markColour gives them.
Colour fillOfMark(Mark mark) {
  switch (mark) {
    case Mark::Compared:
      return kComparedFill;
    case Mark::Chosen:
      return kChosenFill;
    case Mark::Moved:
      return kMovedFill;
    case Mark::Hole:
      return kHoleFill;
    case Mark::New:
      return kNewFill;
    case Mark::Linked:
      return kLinkedFill;
    case Mark::Carry:
      return kCarryFill;
    case Mark::Cut:
      return kCutFill;
  }
  return kSilver;
}

bool markedAt(const TraceFrame& frame, NodeRef node) {
  return std::any_of(frame.marks.begin(), frame.marks.end(),
                     [node](const auto& entry) { return entry.first == node; });
}

}  // namespace

LegendEntry legendEntryOf(Mark mark) {
  return static_cast<LegendEntry>(static_cast<std::uint8_t>(mark));
}

Swatch swatchOf(LegendEntry entry) {
  Swatch swatch;
  switch (entry) {
    case LegendEntry::Result:
      swatch.fill = kWhite;
      break;
    case LegendEntry::Minimum:
      swatch.ring = kMinimumRing;
      swatch.ringWidth = kMinimumRingWidth;
      break;
    case LegendEntry::Marked:
      swatch.fill = kMarkedFill;
      break;
    case LegendEntry::Selected:
      swatch.ring = kSelectionRing;
      swatch.ringWidth = kSelectionRingWidth;
      break;
    default:
      swatch.fill = fillOfMark(static_cast<Mark>(static_cast<std::uint8_t>(entry)));
      break;
  }
  swatch.label = cueLabel(swatch.fill);
  return swatch;
}

OperationLegend::OperationLegend(OperationTrace& trace) {
  std::array<bool, kEntryCount> used{};
  const auto use = [&used](LegendEntry e) { used[static_cast<std::size_t>(e)] = true; };
  const std::size_t shown = trace.shown();
  const std::size_t last = trace.frameCount() - 1;
  // As frame_picture paints them: facts and the selection only for the kinds stepped
  // through by copies.
  const bool extras = heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots;
  const NodeRef selected = extras ? trace.record().selected : 0;
  std::size_t laidOut = static_cast<std::size_t>(-1);
  for (std::size_t i = 0; i <= last; ++i) {
    const TraceFrame& frame = trace.frame(i);
    for (const auto& [node, mark] : frame.marks) use(legendEntryOf(mark));
    const bool highlight = i == last;
    if (!highlight && !extras) continue;
    trace.show(i);
    const NodeFacts* facts = extras ? trace.structure().facts() : nullptr;
    if (!highlight && facts == nullptr && selected == 0) continue;
    // Frames that show the same structure with the same marks look alike but for the
    // marks, which are counted above; the layout is made again only when it changes.
    if (!highlight && trace.structureAt(i) == laidOut && facts == nullptr) continue;
    laidOut = trace.structureAt(i);
    const TreeLayout layout = layoutHeap(trace.structure(), trace.kind());
    for (const PlacedElement& element : layout.elements) {
      const bool filled = markedAt(frame, element.node);
      const bool white = highlight && !filled && element.key == trace.lastResult();
      if (white) use(LegendEntry::Result);
      if (facts != nullptr) {
        if (facts->isMinimum(element.node)) use(LegendEntry::Minimum);
        if (!filled && !white && facts->marked(element.node)) use(LegendEntry::Marked);
      }
      if (selected != 0 && element.node == selected) use(LegendEntry::Selected);
    }
  }
  trace.show(shown);
  for (const LegendEntry e : kAllLegendEntries)
    if (used[static_cast<std::size_t>(e)]) entries_.push_back(e);
}

bool OperationLegend::has(LegendEntry entry) const {
  return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
}

}  // namespace heapdemo
