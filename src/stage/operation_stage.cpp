#include "stage/operation_stage.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "demo/array_model.h"
#include "demo/working_structures.h"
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
                               TreeLayout::Measure measureText, MarkFill fill, RowName names)
    : kind(trace.kind()),
      options(layoutOptions),
      markFill(std::move(fill)),
      arrays(trace.array() != nullptr),
      rowName(std::move(names)),
      measure(std::move(measureText)) {
  const std::size_t shown = trace.shown();
  if (rowName) {
    work = std::make_unique<WorkingStructures>(trace);
    for (std::size_t i = 0; i < trace.frameCount() && kind == HeapKind::Binomial && !byRows; ++i) {
      work->show(i);
      for (const WorkRow& row : work->rows()) byRows = byRows || row.active;
    }
  }
  TreeLayout layout;
  // The stays in each band (a tree and its stay's index) in the order they begin.
  std::array<std::vector<std::pair<NodeRef, std::size_t>>, kBands> order;
  // Each band's deepest reach below its roots.
  std::array<std::int32_t, kBands> depth{};
  std::size_t largest = 0;
  // Array kinds: the keys of the state before, by position, for following the keys.
  std::vector<Key> keysBefore;
  std::uint64_t nextId = 1;
  frameState.assign(trace.frameCount(), 0);
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    const bool sameState = i > 0 && trace.structureAt(i) == trace.structureAt(i - 1);
    if (sameState) {
      frameState[i] = frameState[i - 1];
      // A unite's rows may change while the structure does not.
      if (!byRows) continue;
    } else {
      trace.show(i);
      frameState[i] = i == 0 ? 0 : frameState[i - 1] + 1;
      layoutHeapInto(layout, trace.structure(), kind, options, std::nullopt);
      if (!layout.tops.empty()) rootY = layout.elements[layout.tops.front()].y;
      // The row starts where the layout starts its trees, right of the picture's edge.
      for (const PlacedElement& e : layout.elements) originX = std::min(originX, e.x);
    }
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
    if (byRows) work->show(i);
    const std::unordered_map<NodeRef, std::size_t> bands = bandsOf(layout);
    // Forests: each tree's span of centres, the widest it is in its band, and its depth.
    const std::vector<std::uint32_t> top = topsOf(layout);
    std::unordered_map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> span;
    std::unordered_map<std::uint32_t, std::int32_t> deepest;
    for (std::uint32_t k = 0; k < layout.elements.size(); ++k) {
      const std::int32_t x = layout.elements[k].x;
      const auto [it, added] = span.try_emplace(top[k], x, x);
      if (!added) it->second = {std::min(it->second.first, x), std::max(it->second.second, x)};
      std::int32_t& reach = deepest[top[k]];
      reach = std::max(reach, layout.elements[k].y - layout.elements[top[k]].y);
    }
    for (const std::uint32_t t : layout.tops) {
      const NodeRef root = layout.elements[t].node;
      const auto band = bands.find(root);
      const std::size_t b = band != bands.end() ? band->second : 0;
      // A unite's tree that comes back to a row begins a stay of its own there; without the
      // rows a tree has one stay, its first to its last frame.
      std::vector<Slot>& slots = treeSlots[b][root];
      if (slots.empty() || (byRows && slots.back().to + 1 != i)) {
        slots.push_back({0, 0, i, i});
        order[b].emplace_back(root, slots.size() - 1);
      }
      Slot& slot = slots.back();
      slot.to = i;
      slot.width = std::max(slot.width, span[t].second - span[t].first);
      depth[b] = std::max(depth[b], deepest[t]);
    }
  }
  // The rows start where a layout starts its trees, so that the stage keeps the left margin of
  // a frame laid out alone (its leftmost ellipse and the badge at its upper left inside the
  // picture).
  if (originX == std::numeric_limits<std::int32_t>::max()) originX = 0;
  for (std::size_t b = 0; b < kBands; ++b) {
    std::int32_t left = originX;
    for (std::size_t k = 0; k < order[b].size(); ++k) {
      Slot& slot = treeSlots[b][order[b][k].first][order[b][k].second];
      if (!byRows) {
        slot.left = left;
        left += slot.width + options.columnWidth;
        continue;
      }
      // A unite's rows: each stay at the leftmost place that keeps a column from every stay
      // placed before it that shares a frame with it, so that a place left is taken again. A
      // slot for every tree ever in the row made the result's row many times wider than any
      // of its frames. O(stays²) a row.
      std::vector<std::pair<std::int32_t, std::int32_t>> taken;
      for (std::size_t j = 0; j < k; ++j) {
        const Slot& other = treeSlots[b][order[b][j].first][order[b][j].second];
        if (other.from <= slot.to && slot.from <= other.to)
          taken.emplace_back(other.left, other.left + other.width);
      }
      std::sort(taken.begin(), taken.end());
      std::int32_t at = originX;
      for (const auto& [from, to] : taken) {
        if (at + slot.width + options.columnWidth <= from) break;
        at = std::max(at, to + options.columnWidth);
      }
      slot.left = at;
    }
    // Each row as deep as its deepest tree, a level apart from the next.
    if (b + 1 < kBands) bandTop[b + 1] = bandTop[b] + depth[b] + TreeLayout::kLevelHeight;
  }
  // The box of the whole operation: every state placed once more, with its figures at each
  // frame.
  bool none = true;
  PixelRect reach;
  bool noFigures = true;
  std::vector<StageFigure> figures;
  // The layout's elements by name, made once per layout: a frame that keeps the state asks
  // only for the few elements its figures name.
  std::unordered_map<NodeRef, std::uint32_t> at;
  std::array<bool, std::size(kAllLegendEntries)> figureUsed{};
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    const bool sameState = i > 0 && frameState[i] == frameState[i - 1];
    if (sameState && !work) continue;
    if (work) work->show(i);
    const bool laid = !sameState || byRows;
    if (!sameState) trace.show(i);
    if (laid) {
      lay(trace, layout, i);
      indexInto(layout, at);
      figuresOf(layout, at, figures);
    } else if (work) {
      // Over the same layout a row that this frame leaves as it was has the figures it had
      // at the frame before, which reach no further: only the rows changed are made again.
      figures.clear();
      for (const std::size_t r : work->changedAt(i)) {
        rowFiguresOf(work->rows()[r], true, layout, at, figures);
        rowFiguresOf(work->rows()[r], false, layout, at, figures);
      }
    }
    for (const StageFigure& f : figures) {
      figureUsed[static_cast<std::size_t>(f.entry)] = true;
      PixelRect box = f.box;
      if (f.kind == StageFigure::Kind::Path)
        box = {std::min(f.box.left, f.box.right) - TreeLayout::kHalfWidth,
               std::min(f.box.top, f.box.bottom) - TreeLayout::kHalfHeight,
               std::max(f.box.left, f.box.right) + TreeLayout::kHalfWidth,
               std::max(f.box.top, f.box.bottom) + TreeLayout::kHalfHeight};
      if (f.kind == StageFigure::Kind::Slot && !f.label.empty()) box.top -= measure(f.label).cy;
      reach = unite(reach, box, noFigures);
      noFigures = false;
    }
    // The same layout as the frame before reaches as far.
    if (layout.empty() || !laid) continue;
    bounds_ = unite(bounds_, layout.bounds, none);
    none = false;
    const TextExtent extent = layout.paintedExtent(measure);
    extent_ = {std::max(extent_.cx, extent.cx), std::max(extent_.cy, extent.cy)};
  }
  if (!noFigures) {
    // A little room between the figures and the picture's edge.
    constexpr std::int32_t kMargin = 6;
    shiftX = std::max(0, kMargin - reach.left);
    shiftY = std::max(0, kMargin - reach.top);
    extent_ = {std::max(extent_.cx, reach.right + kMargin) + shiftX,
               std::max(extent_.cy, reach.bottom + kMargin) + shiftY};
    if (!none) {
      bounds_ = {bounds_.left + shiftX, bounds_.top + shiftY, bounds_.right + shiftX,
                 bounds_.bottom + shiftY};
    }
  }
  for (const LegendEntry e : kAllLegendEntries)
    if (figureUsed[static_cast<std::size_t>(e)]) figureEntries_.push_back(e);
  if (work) work->show(shown);
  trace.show(shown);
}

OperationStage::~OperationStage() = default;

void OperationStage::lay(const OperationTrace& trace, TreeLayout& layout, std::size_t frame) const {
  layoutHeapInto(layout, trace.structure(), kind, options, std::nullopt);
  place(layout, arrays, frame);
}

std::unordered_map<NodeRef, std::size_t> OperationStage::bandsOf(const TreeLayout& layout) const {
  std::unordered_map<NodeRef, std::size_t> bands;
  if (!byRows) return bands;
  // Before and after the unite every tree stands in the result's row.
  for (const std::uint32_t t : layout.tops) bands[layout.elements[t].node] = kBands - 1;
  for (const WorkRow& row : work->rows()) {
    const auto b = static_cast<std::size_t>(row.name);
    if (!row.active || b >= kBands) continue;
    for (const WorkSlot& slot : row.cells)
      if (!slot.empty()) bands[slot.element] = b;
  }
  return bands;
}

void OperationStage::place(TreeLayout& layout, bool byPosition, std::size_t frame) const {
  if (byPosition) {
    for (PlacedElement& e : layout.elements)
      if (e.node < positionX.size()) e.x = positionX[e.node];
  } else {
    const std::unordered_map<NodeRef, std::size_t> bands = bandsOf(layout);
    const std::vector<std::uint32_t> top = topsOf(layout);
    std::unordered_map<std::uint32_t, std::int32_t> least;
    for (std::uint32_t k = 0; k < layout.elements.size(); ++k) {
      const auto [it, added] = least.try_emplace(top[k], layout.elements[k].x);
      if (!added) it->second = std::min(it->second, layout.elements[k].x);
    }
    for (std::uint32_t k = 0; k < layout.elements.size(); ++k) {
      const NodeRef root = layout.elements[top[k]].node;
      const auto band = bands.find(root);
      const std::size_t b = band != bands.end() ? band->second : 0;
      const auto slots = treeSlots[b].find(root);
      if (slots == treeSlots[b].end()) continue;
      // The stay that holds the frame; without the rows the one stay.
      const Slot* slot = &slots->second.front();
      for (const Slot& stay : slots->second)
        if (stay.from <= frame && frame <= stay.to) slot = &stay;
      layout.elements[k].x += slot->left - least[top[k]];
      layout.elements[k].y += bandTop[b];
    }
  }
  settleLayout(layout);
}

void OperationStage::indexInto(const TreeLayout& layout,
                               std::unordered_map<NodeRef, std::uint32_t>& at) const {
  at.clear();
  if (!work) return;
  at.reserve(layout.elements.size());
  for (std::uint32_t k = 0; k < layout.elements.size(); ++k) at.emplace(layout.elements[k].node, k);
}

void OperationStage::figuresOf(const TreeLayout& layout,
                               const std::unordered_map<NodeRef, std::uint32_t>& at,
                               std::vector<StageFigure>& out) const {
  out.clear();
  if (!work) return;
  // Paths first: they go under the elements.
  for (const WorkRow& row : work->rows()) rowFiguresOf(row, true, layout, at, out);
  for (const WorkRow& row : work->rows()) rowFiguresOf(row, false, layout, at, out);
}

void OperationStage::rowFiguresOf(const WorkRow& row, bool paths, const TreeLayout& layout,
                                  const std::unordered_map<NodeRef, std::uint32_t>& at,
                                  std::vector<StageFigure>& out) const {
  if (!row.active) return;
  const auto element = [&](NodeRef x) -> const PlacedElement* {
    const auto it = at.find(x);
    return it != at.end() ? &layout.elements[it->second] : nullptr;
  };
  // The roots' y (every tree's root stands at the same depth), the lines' height.
  const std::int32_t line = std::max<std::int32_t>(1, measure("0").cy);
  const std::int32_t firstLeft = originX;
  const std::int32_t slotHeight = line + 6;
  const std::int32_t slotWidth = std::max<std::int32_t>(28, measure("000").cx + 8);
  const auto text = [&](StageFigure::Kind kind, LegendEntry entry, std::int32_t left,
                        std::int32_t top, std::string words) {
    const TextExtent e = measure(words);
    StageFigure f;
    f.kind = kind;
    f.entry = entry;
    f.box = {left, top, left + e.cx, top + e.cy};
    f.text = std::move(words);
    out.push_back(std::move(f));
  };
  if (paths) {
    std::uint8_t style = 0;
    if (row.name == WorkName::SecondRightPath)
      style = 1;
    else if (row.name == WorkName::MergedPath)
      style = 2;
    else if (row.name != WorkName::FirstRightPath)
      return;
    const PlacedElement* before = nullptr;
    for (const WorkSlot& slot : row.cells) {
      const PlacedElement* e = slot.empty() ? nullptr : element(slot.element);
      if (e == nullptr) continue;
      if (before != nullptr || row.cells.size() == 1) {
        const PlacedElement& from = before != nullptr ? *before : *e;
        StageFigure f;
        f.kind = StageFigure::Kind::Path;
        f.box = {from.x, from.y, e->x, e->y};
        f.style = style;
        f.entry = style == 0   ? LegendEntry::FirstPath
                  : style == 1 ? LegendEntry::SecondPath
                               : LegendEntry::MergedPath;
        out.push_back(f);
      }
      before = e;
    }
    return;
  }
  {
    switch (row.name) {
      case WorkName::HeapQueue:
      case WorkName::OtherQueue:
      case WorkName::Taken:
      case WorkName::Carry:
      case WorkName::Result: {
        if (!byRows) break;
        const std::string name = rowName(row);
        const TextExtent e = measure(name);
        text(StageFigure::Kind::RowLabel, LegendEntry::UniteRows,
             firstLeft - TreeLayout::kHalfWidth - 10 - e.cx,
             bandTop[static_cast<std::size_t>(row.name)] + rootY - e.cy / 2, name);
        break;
      }
      case WorkName::DegreeArray: {
        // Above the roots, a level's room left for the lines down to them.
        const std::int32_t top =
            rootY - TreeLayout::kHalfHeight - TreeLayout::kLevelHeight / 2 - slotHeight;
        const std::int32_t first = firstLeft - TreeLayout::kHalfWidth;
        for (std::size_t d = 0; d < row.cells.size(); ++d) {
          const WorkSlot& slot = row.cells[d];
          StageFigure f;
          f.kind = StageFigure::Kind::Slot;
          f.entry = LegendEntry::DegreeSlot;
          const std::int32_t left = first + static_cast<std::int32_t>(d) * (slotWidth + 4);
          f.box = {left, top, left + slotWidth, top + slotHeight};
          f.label = std::to_string(d);
          if (!slot.empty()) {
            f.text = std::to_string(slot.key);
            if (const PlacedElement* e = element(slot.element)) {
              // Ending short of the roots' top row keeps the whole line above every
              // root's ellipse: a line to a far root crosses the roots between, which
              // the step does not touch and which keep their pixels so.
              f.linked = true;
              f.x2 = e->x;
              f.y2 = e->y - TreeLayout::kHalfHeight - kSlotLineGap;
            }
          }
          out.push_back(std::move(f));
        }
        const std::string name = rowName(row);
        const TextExtent e = measure(name);
        text(StageFigure::Kind::RowLabel, LegendEntry::DegreeSlot, first - 10 - e.cx,
             top + (slotHeight - e.cy) / 2, name);
        break;
      }
      case WorkName::Pairs: {
        std::unordered_map<std::int64_t, std::pair<std::int32_t, std::int32_t>> span;
        std::vector<std::int64_t> labels;
        for (const WorkSlot& slot : row.cells) {
          const PlacedElement* e = slot.empty() ? nullptr : element(slot.element);
          if (e == nullptr) continue;
          const auto [it, added] = span.try_emplace(slot.label, e->x, e->x);
          if (added) labels.push_back(slot.label);
          it->second = {std::min(it->second.first, e->x), std::max(it->second.second, e->x)};
        }
        const std::int32_t y = rootY - TreeLayout::kHalfHeight - 8;
        for (const std::int64_t label : labels) {
          const std::string number = std::to_string(label + 1);
          const TextExtent e = measure(number);
          StageFigure f;
          f.kind = StageFigure::Kind::Bracket;
          f.entry = LegendEntry::PairBracket;
          const auto [from, to] = span[label];
          f.box = {from - TreeLayout::kHalfWidth + 4, y - e.cy, to + TreeLayout::kHalfWidth - 4, y};
          f.x2 = y + 5;
          f.text = number;
          out.push_back(std::move(f));
        }
        break;
      }
      case WorkName::SecondPass: {
        // Above the pairs' numbers.
        const std::int32_t top = rootY - TreeLayout::kHalfHeight - 8 - 2 * line - 2;
        for (std::size_t k = 0; k < row.cells.size(); ++k) {
          const PlacedElement* e = row.cells[k].empty() ? nullptr : element(row.cells[k].element);
          if (e == nullptr) continue;
          const std::string number = "(" + std::to_string(k + 1) + ")";
          text(StageFigure::Kind::Number, LegendEntry::MeldOrder, e->x - measure(number).cx / 2,
               top, number);
        }
        break;
      }
      case WorkName::Hole: {
        for (const WorkSlot& slot : row.cells) {
          const PlacedElement* e = slot.empty() ? nullptr : element(slot.element);
          if (e == nullptr) continue;
          // The moving key held beside the hole, above its right shoulder.
          StageFigure f;
          f.kind = StageFigure::Kind::Slot;
          f.entry = LegendEntry::HoleKey;
          const std::int32_t left = e->x + TreeLayout::kHalfWidth;
          const std::int32_t top = e->y - TreeLayout::kHalfHeight - slotHeight;
          f.box = {left, top, left + slotWidth, top + slotHeight};
          f.text = std::to_string(slot.key);
          f.linked = true;
          f.x2 = e->x + TreeLayout::kHalfWidth / 2;
          f.y2 = e->y - TreeLayout::kHalfHeight + 2;
          out.push_back(std::move(f));
        }
        break;
      }
      default:
        break;
    }
  }
}

void OperationStage::shift(TreeLayout& layout, std::vector<StageFigure>& figures) const {
  if (shiftX == 0 && shiftY == 0) return;
  for (PlacedElement& e : layout.elements) {
    e.x += shiftX;
    e.y += shiftY;
  }
  settleLayout(layout);
  for (StageFigure& f : figures) {
    f.box = {f.box.left + shiftX, f.box.top + shiftY, f.box.right + shiftX, f.box.bottom + shiftY};
    if (f.kind == StageFigure::Kind::Slot) {
      f.x2 += shiftX;
      f.y2 += shiftY;
    } else if (f.kind == StageFigure::Kind::Bracket) {
      f.x2 += shiftY;
    }
  }
}

void OperationStage::frameInto(const OperationTrace& trace, StageFrame& out) const {
  if (work) work->show(trace.shown());
  lay(trace, out.layout, trace.shown());
  std::unordered_map<NodeRef, std::uint32_t> at;
  indexInto(out.layout, at);
  figuresOf(out.layout, at, out.figures);
  shift(out.layout, out.figures);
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
