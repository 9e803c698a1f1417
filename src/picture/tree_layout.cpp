#include "picture/tree_layout.h"

#include <algorithm>
#include <limits>
#include <string>

namespace heapdemo {

namespace {

// Depths 0 to 49 cover any heap this program can hold; deeper trees grow the table.
constexpr std::size_t kInitialLevels = 50;

using Column = std::uint32_t;
using Depth = std::uint32_t;

std::int32_t columnX(Column column) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(TreeLayout::kColumnWidth) * column);
}

std::int32_t levelY(Depth depth) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(TreeLayout::kLevelHeight) * depth +
                                   TreeLayout::kLevelHeight / 2);
}

// One layout pass and its state: the highest column handed out so far at each depth, and
// the indices of the children placed so far whose parent is still being placed.
class LayoutBuilder {
 public:
  LayoutBuilder(const HeapWalk& heap, HeapKind kind, TreeLayout& layout)
      : heap(heap), hiddenRoot(heapKindInfo(kind).rootIsHeader), layout(layout) {}

  void run() {
    levelLastColumn.assign(kInitialLevels, 0);
    const NodeRef root = heap.root();
    // Counted first, so that the vectors are made once: growing them by copying took
    // a fifth of the pass.
    if (root != 0) reserve(countBelow(root));
    if (root != 0) placeSubtree(0, 1, root);
    if (!layout.elements.empty()) finishRows();
    finishBounds();
  }

 private:
  struct Placed {
    Column column;
    std::uint32_t index;  // kNone for the hidden root
  };

  // Places node and everything below it: first its children left to right, then node.
  Placed placeSubtree(Depth depth, Column startColumn, NodeRef node) {
    Column column = ownColumn(depth, startColumn);
    const std::size_t mark = pending.size();
    const NodeRef first = heap.firstChild(node);
    if (first != 0) column = placeChildren(depth, column, first);
    noteColumn(depth, column);
    if (hiddenRoot && depth == 0) {
      layout.tops.assign(pending.begin() + static_cast<std::ptrdiff_t>(mark), pending.end());
      pending.resize(mark);
      return {column, PlacedElement::kNone};
    }
    const std::uint32_t index = addElement(node, depth, column, mark);
    return {column, index};
  }

  // The elements of the subtree at node, node included. Iterative, one pass over the walk.
  std::size_t countBelow(NodeRef node) const {
    std::size_t count = 0;
    std::vector<NodeRef> stack{node};
    while (!stack.empty()) {
      const NodeRef x = stack.back();
      stack.pop_back();
      ++count;
      const NodeRef first = heap.firstChild(x);
      if (first == 0) continue;
      NodeRef child = first;
      do {
        stack.push_back(child);
        child = heap.nextSibling(child);
      } while (child != first);
    }
    return count;
  }

  void reserve(std::size_t walked) {
    layout.elements.reserve(walked);
    layout.children.reserve(walked);
    pending.reserve(walked);
  }

  // startColumn, or right of everything already placed at depth.
  Column ownColumn(Depth depth, Column startColumn) {
    const Column last = levelEntry(depth);
    return last >= startColumn ? last + 1 : startColumn;
  }

  // Places the children from the one after first round to first; returns the midpoint of
  // the columns of the first and last of them.
  Column placeChildren(Depth depth, Column column, NodeRef first) {
    const NodeRef start = heap.nextSibling(first);
    NodeRef e = start;
    Column next = column;
    Column firstColumn = 0;
    bool any = false;
    Column lastColumn = 0;
    do {
      const Placed child = placeSubtree(depth + 1, next, e);
      pending.push_back(child.index);
      if (!any) firstColumn = child.column;
      any = true;
      lastColumn = child.column;
      next = child.column + 1;
      e = heap.nextSibling(e);
    } while (e != start);
    return (firstColumn + lastColumn) >> 1;
  }

  // Appends node's element, taking the children pending since mark as its own.
  std::uint32_t addElement(NodeRef node, Depth depth, Column column, std::size_t mark) {
    const auto index = static_cast<std::uint32_t>(layout.elements.size());
    const auto firstChild = static_cast<std::uint32_t>(layout.children.size());
    const auto childCount = static_cast<std::uint32_t>(pending.size() - mark);
    for (std::size_t i = mark; i < pending.size(); ++i) {
      layout.elements[pending[i]].parent = index;
      layout.children.push_back(pending[i]);
    }
    pending.resize(mark);
    layout.elements.push_back({node, heap.keyAt(node), depth, column, columnX(column),
                               levelY(depth), PlacedElement::kNone, firstChild, childCount});
    if (depth >= depthCount) depthCount = depth + 1;
    if (!hiddenRoot && depth == 0) layout.tops.push_back(index);
    return index;
  }

  void noteColumn(Depth depth, Column column) {
    Column& last = levelEntry(depth);
    if (last < column) last = column;
  }

  // The table entry of depth, grown with zeros when the tree is deeper than it so far.
  Column& levelEntry(Depth depth) {
    if (depth >= levelLastColumn.size()) levelLastColumn.resize(std::size_t{depth} + 1, 0);
    return levelLastColumn[depth];
  }

  // The rows by a counting sort on depth, which keeps the drawing order, left to right.
  void finishRows() {
    layout.rowStart.assign(std::size_t{depthCount} + 1, 0);
    for (const PlacedElement& e : layout.elements) ++layout.rowStart[e.depth + 1];
    for (std::size_t d = 1; d < layout.rowStart.size(); ++d)
      layout.rowStart[d] += layout.rowStart[d - 1];
    layout.rowElements.resize(layout.elements.size());
    std::vector<std::uint32_t> fill(layout.rowStart.begin(), layout.rowStart.end() - 1);
    for (std::uint32_t i = 0; i < layout.elements.size(); ++i)
      layout.rowElements[fill[layout.elements[i].depth]++] = i;
  }

  void finishBounds() {
    if (layout.elements.empty()) return;
    PixelRect box{
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
    for (const PlacedElement& e : layout.elements) {
      box.left = std::min(box.left, e.x - TreeLayout::kHalfWidth);
      box.top = std::min(box.top, e.y - TreeLayout::kHalfHeight);
      box.right = std::max(box.right, e.x + TreeLayout::kHalfWidth);
      box.bottom = std::max(box.bottom, e.y + TreeLayout::kHalfHeight);
    }
    layout.bounds = box;
  }

  const HeapWalk& heap;
  bool hiddenRoot;
  TreeLayout& layout;
  std::vector<Column> levelLastColumn;
  std::vector<std::uint32_t> pending;
  Depth depthCount = 0;
};

// Whether (x, y) lies in the ellipse inscribed in the element's rectangle, which is
// 2 kHalfWidth by 2 kHalfHeight pixels, right and bottom exclusive. Pixel centres are
// tested, as a rasteriser would.
bool insideEllipse(const PlacedElement& e, std::int32_t x, std::int32_t y) {
  const double dx = (x + 0.5 - e.x) / TreeLayout::kHalfWidth;
  const double dy = (y + 0.5 - e.y) / TreeLayout::kHalfHeight;
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace

TreeLayout layoutHeap(const HeapWalk& heap, HeapKind kind) {
  TreeLayout layout;
  LayoutBuilder(heap, kind, layout).run();
  return layout;
}

std::optional<std::uint32_t> TreeLayout::hitTest(std::int32_t x, std::int32_t y) const {
  // Depth d spans y from 50 d + 9 to 50 d + 41, exclusive.
  const std::int64_t fromTop = std::int64_t{y} - (kLevelHeight / 2 - kHalfHeight);
  if (fromTop < 0) return std::nullopt;
  const std::int64_t depth = fromTop / kLevelHeight;
  if (fromTop % kLevelHeight >= 2 * kHalfHeight) return std::nullopt;
  if (depth >= static_cast<std::int64_t>(depthCount())) return std::nullopt;
  const std::span<const std::uint32_t> elementsOfRow = row(static_cast<std::size_t>(depth));
  // The first element of the row whose rectangle ends right of x.
  const auto it = std::partition_point(
      elementsOfRow.begin(), elementsOfRow.end(),
      [&](std::uint32_t index) { return elements[index].x + kHalfWidth <= x; });
  if (it == elementsOfRow.end() || elements[*it].x - kHalfWidth > x) return std::nullopt;
  if (!insideEllipse(elements[*it], x, y)) return std::nullopt;
  return *it;
}

TextExtent TreeLayout::paintedExtent(const Measure& measure) const {
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  const auto include = [&](std::int32_t r, std::int32_t b) {
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  };
  for (const PlacedElement& e : elements) {
    for (const std::uint32_t child : childrenOf(e)) {
      const PlacedElement& c = elements[child];
      const std::int32_t fromY = e.y + kHalfHeight;
      const std::int32_t toY = e.y + (kLevelHeight - kHalfHeight);
      if (c.x != e.x || toY != fromY) include(std::max(e.x, c.x) + 1, std::max(fromY, toY) + 1);
    }
    include(e.x + kHalfWidth, e.y + kHalfHeight);
    const std::string text = std::to_string(e.key);
    const TextExtent extent = measure(text);
    if (extent.cx > 0 && extent.cy > 0)
      include(e.x - extent.cx / 2 + extent.cx, e.y - extent.cy / 2 + extent.cy);
  }
  return {right, bottom};
}

}  // namespace heapdemo
