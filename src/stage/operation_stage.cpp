#include "stage/operation_stage.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "demo/array_model.h"
#include "picture/layout_painter.h"
#include "stage/frame_blend.h"

namespace heapdemo {

namespace {

std::size_t elementCount(const HeapWalk& walk) {
  const NodeRef root = walk.root();
  if (root == 0) return 0;
  std::size_t count = 0;
  std::vector<NodeRef> stack{root};
  while (!stack.empty()) {
    const NodeRef x = stack.back();
    stack.pop_back();
    ++count;
    forEachChild(walk, x, [&stack](NodeRef child) {
      stack.push_back(child);
      return true;
    });
  }
  return count;
}

// The number of states of the structure the trace's frames show (frames in a row with the
// same state count once).
std::size_t stateCount(const OperationTrace& trace) {
  std::size_t states = 0;
  for (std::size_t i = 0; i < trace.frameCount(); ++i)
    if (i == 0 || trace.structureAt(i) != trace.structureAt(i - 1)) ++states;
  return states;
}

// Each element's top element (its tree's root in the row), by the drawing order's rule that
// a parent comes after its children.
std::vector<std::uint32_t> topsOf(const TreeLayout& layout) {
  std::vector<std::uint32_t> top(layout.elements.size());
  for (std::size_t k = layout.elements.size(); k-- > 0;) {
    const std::uint32_t parent = layout.elements[k].parent;
    top[k] = parent == PlacedElement::kNone ? static_cast<std::uint32_t>(k) : top[parent];
  }
  return top;
}

PixelRect unite(const PixelRect& a, const PixelRect& b, bool aEmpty) {
  if (aEmpty) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

bool OperationStage::fits(const OperationTrace& trace) {
  const std::size_t n = elementCount(trace.structure()) + 1;
  return n <= kStageElements + 1 && n * stateCount(trace) <= kPlacementBudget;
}

OperationStage::OperationStage(OperationTrace& trace, const LayoutOptions& layoutOptions,
                               TreeLayout::Measure measure, MarkFill fill)
    : kind(trace.kind()),
      options(layoutOptions),
      markFill(std::move(fill)),
      arrays(trace.array() != nullptr) {
  const std::size_t shown = trace.shown();
  TreeLayout layout;
  // The trees in the order they first stand in the row.
  std::vector<NodeRef> order;
  std::size_t largest = 0;
  // Array kinds: the keys of the state before, by position, for following the keys.
  std::vector<Key> keysBefore;
  std::uint64_t nextId = 1;
  frameState.assign(trace.frameCount(), 0);
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    if (i > 0 && trace.structureAt(i) == trace.structureAt(i - 1)) {
      frameState[i] = frameState[i - 1];
      continue;
    }
    trace.show(i);
    frameState[i] = i == 0 ? 0 : frameState[i - 1] + 1;
    layoutHeapInto(layout, trace.structure(), kind, options, std::nullopt);
    if (arrays) {
      const ArrayModel& array = *trace.array();
      if (stateIds.empty() || array.count() > largest) {
        largest = array.count();
        positionX.assign(std::size_t{largest} + 1, 0);
        for (const PlacedElement& e : layout.elements)
          if (e.node < positionX.size()) positionX[e.node] = e.x;
      }
      // A key standing where it stood keeps its id; one that changed its place takes the id
      // of a place it left, holding that key before; else it is new.
      std::vector<std::uint64_t> ids(std::size_t{array.count()} + 1, 0);
      std::vector<Key> keys(ids.size(), 0);
      for (std::uint32_t p = 1; p <= array.count(); ++p) keys[p] = array.keyAt(p);
      std::unordered_multimap<Key, std::uint32_t> left;
      const std::vector<std::uint64_t>* idsBefore = stateIds.empty() ? nullptr : &stateIds.back();
      if (idsBefore != nullptr)
        for (std::uint32_t p = 1; p < keysBefore.size(); ++p)
          if (p >= keys.size() || keys[p] != keysBefore[p]) left.emplace(keysBefore[p], p);
      for (std::uint32_t p = 1; p < keys.size(); ++p) {
        if (idsBefore != nullptr && p < keysBefore.size() && keys[p] == keysBefore[p]) {
          ids[p] = (*idsBefore)[p];
          continue;
        }
        const auto from = left.find(keys[p]);
        if (from != left.end()) {
          ids[p] = (*idsBefore)[from->second];
          left.erase(from);
        } else {
          ids[p] = nextId++;
        }
      }
      keysBefore = std::move(keys);
      stateIds.push_back(std::move(ids));
      continue;
    }
    // Forests: each tree's span of centres, the widest it is in the row.
    const std::vector<std::uint32_t> top = topsOf(layout);
    std::unordered_map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> span;
    for (std::uint32_t k = 0; k < layout.elements.size(); ++k) {
      const std::int32_t x = layout.elements[k].x;
      const auto [it, added] = span.try_emplace(top[k], x, x);
      if (!added) it->second = {std::min(it->second.first, x), std::max(it->second.second, x)};
    }
    for (const std::uint32_t t : layout.tops) {
      const NodeRef root = layout.elements[t].node;
      const auto [slot, added] = treeSlots.try_emplace(root);
      if (added) order.push_back(root);
      slot->second.width = std::max(slot->second.width, span[t].second - span[t].first);
    }
  }
  // The first slot starts where a layout's first column stands, so that the stage keeps the
  // left margin of a frame laid out alone (its leftmost ellipse and the badge at its upper
  // left inside the picture).
  std::int32_t left = options.columnWidth;
  for (const NodeRef root : order) {
    Slot& slot = treeSlots[root];
    slot.left = left;
    left += slot.width + options.columnWidth;
  }
  // The box of the whole operation: every state placed once more.
  bool none = true;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    if (i > 0 && frameState[i] == frameState[i - 1]) continue;
    trace.show(i);
    lay(trace, layout);
    if (layout.empty()) continue;
    bounds_ = unite(bounds_, layout.bounds, none);
    none = false;
    const TextExtent extent = layout.paintedExtent(measure);
    extent_ = {std::max(extent_.cx, extent.cx), std::max(extent_.cy, extent.cy)};
  }
  trace.show(shown);
}

void OperationStage::lay(const OperationTrace& trace, TreeLayout& layout) const {
  layoutHeapInto(layout, trace.structure(), kind, options, std::nullopt);
  place(layout, arrays);
}

void OperationStage::place(TreeLayout& layout, bool byPosition) const {
  if (byPosition) {
    for (PlacedElement& e : layout.elements)
      if (e.node < positionX.size()) e.x = positionX[e.node];
  } else {
    const std::vector<std::uint32_t> top = topsOf(layout);
    std::unordered_map<std::uint32_t, std::int32_t> least;
    for (std::uint32_t k = 0; k < layout.elements.size(); ++k) {
      const auto [it, added] = least.try_emplace(top[k], layout.elements[k].x);
      if (!added) it->second = std::min(it->second, layout.elements[k].x);
    }
    for (std::uint32_t k = 0; k < layout.elements.size(); ++k) {
      const auto slot = treeSlots.find(layout.elements[top[k]].node);
      if (slot != treeSlots.end()) layout.elements[k].x += slot->second.left - least[top[k]];
    }
  }
  settleLayout(layout);
}

void OperationStage::frameInto(const OperationTrace& trace, StageFrame& out) const {
  lay(trace, out.layout);
  const TreeLayout& layout = out.layout;
  out.ids.resize(layout.elements.size());
  out.fills.resize(layout.elements.size());
  const std::vector<std::uint64_t>* ids =
      arrays && trace.shown() < frameState.size() && frameState[trace.shown()] < stateIds.size()
          ? &stateIds[frameState[trace.shown()]]
          : nullptr;
  const TraceFrame& f = trace.frame(trace.shown());
  // As the layout painter fills them at rest (LayoutPainter::fillOf with the frame's marks).
  const NodeFacts* facts = heapKindInfo(kind).stepRecording == StepRecording::Snapshots
                               ? trace.structure().facts()
                               : nullptr;
  const bool highlight = trace.highlights();
  for (std::size_t k = 0; k < layout.elements.size(); ++k) {
    const PlacedElement& e = layout.elements[k];
    out.ids[k] = ids != nullptr && e.node < ids->size() ? (*ids)[e.node] : e.node;
    Colour fill = facts != nullptr && facts->marked(e.node) ? kMarkedFill : kSilver;
    if (highlight && e.key == trace.lastResult()) fill = kWhite;
    for (const auto& [node, mark] : f.marks)
      if (node == e.node) {
        fill = markFill(mark);
        break;
      }
    out.fills[k] = fill;
  }
}

StageFrame OperationStage::frame(const OperationTrace& trace) const {
  StageFrame out;
  frameInto(trace, out);
  return out;
}

}  // namespace heapdemo
