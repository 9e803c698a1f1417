#include "demo/operation_legend.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "picture/layout_painter.h"
#include "picture/tree_layout.h"

namespace heapdemo {

namespace {

constexpr std::size_t kEntryCount = std::size(kAllLegendEntries);

bool markedAt(const TraceFrame& frame, NodeRef node) {
  return std::any_of(frame.marks.begin(), frame.marks.end(),
                     [node](const auto& entry) { return entry.first == node; });
}

}  // namespace

Colour markFill(Mark mark) {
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
      if (isFigure(entry)) break;
      swatch.fill = markFill(static_cast<Mark>(static_cast<std::uint8_t>(entry)));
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
  // What a structure shows whatever the frame's marks, gathered once for each state of the
  // structure (frames in a row that show the same state share it): its minimum's ring, the
  // selection's ring and the nodes the facts mark. Each frame then only checks its marks
  // against them, so that a large heap's many frames of one state cost O(marks) each rather
  // than a layout each.
  std::size_t laidOut = static_cast<std::size_t>(-1);
  std::unordered_set<NodeRef> marked;
  for (std::size_t i = 0; i <= last; ++i) {
    const TraceFrame& frame = trace.frame(i);
    for (const auto& [node, mark] : frame.marks) use(legendEntryOf(mark));
    const bool highlight = i == last;
    if (!highlight && !extras) continue;
    if (trace.structureAt(i) != laidOut || highlight) {
      trace.show(i);
      const NodeFacts* facts = extras ? trace.structure().facts() : nullptr;
      marked.clear();
      if (highlight || facts != nullptr || selected != 0) {
        laidOut = trace.structureAt(i);
        const TreeLayout layout = layoutHeap(trace.structure(), trace.kind());
        for (const PlacedElement& element : layout.elements) {
          if (highlight && !markedAt(frame, element.node) && element.key == trace.lastResult())
            use(LegendEntry::Result);
          if (facts != nullptr) {
            if (facts->isMinimum(element.node)) use(LegendEntry::Minimum);
            if (facts->marked(element.node)) marked.insert(element.node);
          }
          if (selected != 0 && element.node == selected) use(LegendEntry::Selected);
        }
      }
    }
    // Salmon shows on a marked node that neither a mark's fill nor the result's white covers.
    if (marked.empty() || used[static_cast<std::size_t>(LegendEntry::Marked)]) continue;
    std::unordered_set<NodeRef> covered;
    for (const auto& [node, mark] : frame.marks)
      if (marked.count(node) != 0) covered.insert(node);
    if (highlight)
      for (const NodeRef node : marked)
        if (trace.structure().keyAt(node) == trace.lastResult()) covered.insert(node);
    if (marked.size() > covered.size()) use(LegendEntry::Marked);
  }
  trace.show(shown);
  for (const LegendEntry e : kAllLegendEntries)
    if (used[static_cast<std::size_t>(e)]) entries_.push_back(e);
}

void OperationLegend::add(std::span<const LegendEntry> figures) {
  entries_.insert(entries_.end(), figures.begin(), figures.end());
  std::sort(entries_.begin(), entries_.end());
  entries_.erase(std::unique(entries_.begin(), entries_.end()), entries_.end());
}

bool OperationLegend::has(LegendEntry entry) const {
  return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
}

}  // namespace heapdemo
