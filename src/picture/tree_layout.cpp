#include "picture/tree_layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <numeric>
#include <string>

namespace heapdemo {

namespace {

// Depths 0 to 49 cover any heap this program can hold; deeper trees grow the table.
constexpr std::size_t kInitialLevels = 50;

using Column = std::uint32_t;
using Depth = std::uint32_t;

std::int32_t columnX(Column column, std::int32_t width) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(width) * column);
}

std::int32_t levelY(Depth depth) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(TreeLayout::kLevelHeight) * depth +
                                   TreeLayout::kLevelHeight / 2);
}

// One layout pass and its state: the highest column handed out so far at each depth, and
// the indices of the children placed so far whose parent is still being placed.
class LayoutBuilder {
 public:
  LayoutBuilder(const HeapWalk& heap, HeapKind kind, const LayoutOptions& options,
                std::optional<Key> findKey, TreeLayout& layout)
      : findKey(findKey),
        heap(heap),
        kind(kind),
        hiddenRoot(heapKindInfo(kind).rootIsHeader),
        options(options),
        layout(layout) {}

  void run() {
    levelLastColumn.assign(kInitialLevels, 0);
    const NodeRef root = heap.root();
    // Counted first, so that the vectors are made once: growing them by copying took
    // a fifth of the pass. A layout made again into the arrays of an earlier one has room
    // for as many as before, which an operation changes by one: no count, and no fresh pages.
    if (root != 0 && layout.elements.capacity() == 0) {
      reserve(countBelow(root));
    } else {
      pending.reserve(layout.elements.capacity());
    }
    if (root != 0 && options.textbook) {
      placeTextbook(root);
    } else if (root != 0) {
      placeSubtree(0, 1, root);
    }
    if (!layout.elements.empty()) finishRows();
    finishBounds();
  }

 private:
  struct Placed {
    Column column;
    std::uint32_t index;  // kNone for the hidden root
  };

  // One element being placed: its column so far, where its children's indices start in
  // pending, the ring of its children and the next one to place, and the columns of its
  // first and last placed child.
  struct Frame {
    NodeRef node;
    Key key;
    Depth depth;
    Column column;
    std::size_t mark;
    NodeRef start;
    NodeRef next;
    bool started;
    bool anyPlaced;
    Column nextColumn;
    Column firstColumn;
    Column lastColumn;
  };

  // Places node and everything below it: first its children left to right (the ring from
  // the one after firstChild round to firstChild), then node over the midpoint of the
  // columns of its first and last child. An explicit stack instead of recursion: a pairing,
  // skew or leftist heap can be a path as long as the heap is large.
  Placed placeSubtree(Depth depth, Column startColumn, NodeRef node) {
    std::vector<Frame> frames;
    enter(frames, depth, startColumn, node);
    for (;;) {
      Frame& f = frames.back();
      if (f.start != 0 && (!f.started || f.next != f.start)) {
        const NodeRef child = f.next;
        f.started = true;
        f.next = heap.nextSibling(child);
        const Depth childDepth = f.depth + 1;
        const Column childStart = f.nextColumn;
        enter(frames, childDepth, childStart, child);
        continue;
      }
      const Placed placed = finish(f);
      frames.pop_back();
      if (frames.empty()) return placed;
      Frame& parent = frames.back();
      pending.push_back(placed.index);
      if (!parent.anyPlaced) parent.firstColumn = placed.column;
      parent.anyPlaced = true;
      parent.lastColumn = placed.column;
      parent.nextColumn = placed.column + 1;
    }
  }

  void enter(std::vector<Frame>& frames, Depth depth, Column startColumn, NodeRef node) {
    // Elements are entered in the text form's order: the first one holding the key sought
    // is the one to note.
    const Key key = heap.keyAt(node);
    if (soughtNode == 0 && findKey && key == *findKey && !(hiddenRoot && depth == 0))
      soughtNode = node;
    const Column column = ownColumn(depth, startColumn);
    const NodeRef first = heap.firstChild(node);
    const NodeRef start = first != 0 ? heap.nextSibling(first) : 0;
    frames.push_back(
        {node, key, depth, column, pending.size(), start, start, false, false, column, 0, 0});
  }

  // Node's own place once its children stand.
  Placed finish(const Frame& f) {
    const Column column = f.anyPlaced ? (f.firstColumn + f.lastColumn) >> 1 : f.column;
    noteColumn(f.depth, column);
    if (hiddenRoot && f.depth == 0) {
      layout.tops.assign(pending.begin() + static_cast<std::ptrdiff_t>(f.mark), pending.end());
      pending.resize(f.mark);
      return {column, PlacedElement::kNone};
    }
    return {column, addElement(f.node, f.key, f.depth, column, f.mark)};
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

  // Appends node's element, holding key, taking the children pending since mark as its own.
  std::uint32_t addElement(NodeRef node, Key key, Depth depth, Column column, std::size_t mark) {
    const auto index = static_cast<std::uint32_t>(layout.elements.size());
    const auto firstChild = static_cast<std::uint32_t>(layout.children.size());
    const auto childCount = static_cast<std::uint32_t>(pending.size() - mark);
    for (std::size_t i = mark; i < pending.size(); ++i) {
      layout.elements[pending[i]].parent = index;
      layout.children.push_back(pending[i]);
    }
    pending.resize(mark);
    layout.elements.push_back({node, key, depth, column, columnX(column, options.columnWidth),
                               levelY(depth), PlacedElement::kNone, firstChild, childCount});
    if (depth >= depthCount) depthCount = depth + 1;
    if (!hiddenRoot && depth == 0) layout.tops.push_back(index);
    if (soughtNode != 0 && node == soughtNode) layout.found = index;
    return index;
  }

  // ---- the textbook layout ----

  // The children of node in the order the textbook layout shows them.
  std::vector<NodeRef> textbookChildren(NodeRef node, bool top) const {
    std::vector<NodeRef> walk;
    const NodeRef anchor = heap.firstChild(node);
    if (anchor == 0) return walk;
    NodeRef x = heap.nextSibling(anchor);
    for (;;) {
      walk.push_back(x);
      if (x == anchor) break;
      x = heap.nextSibling(x);
    }
    const HeapKindInfo& info = heapKindInfo(kind);
    if (!info.rootIsHeader) {
      // The walk shows the highest position first; positions go up left to right.
      std::reverse(walk.begin(), walk.end());
    } else if (top && kind == HeapKind::Fibonacci) {
      // The walk shows positions 1, 2, ... and the anchor, position 0, last.
      std::rotate(walk.rbegin(), walk.rbegin() + 1, walk.rend());
    } else if (top && kind == HeapKind::Binomial) {
      // Binomial roots come in decreasing degree: by increasing degree instead.
      std::reverse(walk.begin(), walk.end());
    }
    // The other forests' walks run along their root lists already, left to right.
    return walk;
  }

  // Every leaf takes the next free column; a parent stands over the midpoint of its first
  // and last child, which may lie between two columns.
  void placeTextbook(NodeRef root) {
    Column nextLeaf = 1;
    struct Frame {
      NodeRef node;
      Depth depth;
      std::vector<NodeRef> children;
      std::size_t next = 0;
      std::size_t mark;
      std::int32_t firstX = 0;
      std::int32_t lastX = 0;
    };
    std::vector<Frame> stack;
    stack.push_back({root, 0, textbookChildren(root, hiddenRoot), 0, pending.size()});
    while (!stack.empty()) {
      Frame& f = stack.back();
      if (f.next < f.children.size()) {
        const NodeRef child = f.children[f.next++];
        stack.push_back({child, f.depth + 1, textbookChildren(child, false), 0, pending.size()});
        continue;
      }
      const Frame done = std::move(stack.back());
      stack.pop_back();
      std::int32_t x = 0;
      if (done.children.empty()) {
        x = columnX(nextLeaf++, options.columnWidth);
      } else {
        x = (layout.elements[pending[done.mark]].x + layout.elements[pending.back()].x) / 2;
      }
      std::uint32_t index = PlacedElement::kNone;
      if (hiddenRoot && done.depth == 0) {
        layout.tops.assign(pending.begin() + static_cast<std::ptrdiff_t>(done.mark), pending.end());
        pending.resize(done.mark);
      } else {
        index = addElement(done.node, heap.keyAt(done.node), done.depth, 0, done.mark);
        layout.elements[index].x = x;
        layout.elements[index].column =
            static_cast<Column>(x / std::max<std::int32_t>(1, options.columnWidth));
      }
      if (!stack.empty() && index != PlacedElement::kNone) pending.push_back(index);
    }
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

  std::optional<Key> findKey;
  const HeapWalk& heap;
  HeapKind kind;
  bool hiddenRoot;
  const LayoutOptions& options;
  TreeLayout& layout;
  std::vector<Column> levelLastColumn;
  std::vector<std::uint32_t> pending;
  Depth depthCount = 0;
  // The first element entered holding findKey, 0 while none has been.
  NodeRef soughtNode = 0;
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

TreeLayout layoutHeap(const HeapWalk& heap, HeapKind kind, const LayoutOptions& options) {
  TreeLayout layout;
  LayoutBuilder(heap, kind, options, std::nullopt, layout).run();
  return layout;
}

TreeLayout layoutHeap(const HeapWalk& heap, HeapKind kind, const LayoutOptions& options,
                      Key findKey) {
  TreeLayout layout;
  LayoutBuilder(heap, kind, options, findKey, layout).run();
  return layout;
}

void layoutHeapInto(TreeLayout& layout, const HeapWalk& heap, HeapKind kind,
                    const LayoutOptions& options, std::optional<Key> findKey) {
  layout.elements.clear();
  layout.children.clear();
  layout.tops.clear();
  layout.rowElements.clear();
  layout.rowStart.clear();
  layout.bounds = {};
  layout.found.reset();
  LayoutBuilder(heap, kind, options, findKey, layout).run();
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

std::optional<std::uint32_t> TreeLayout::hitTestPlaced(std::int32_t x, std::int32_t y) const {
  for (std::size_t k = elements.size(); k-- > 0;)
    if (insideEllipse(elements[k], x, y)) return static_cast<std::uint32_t>(k);
  return std::nullopt;
}

std::vector<std::uint32_t> TreeLayout::elementsMeeting(const PixelRect& area,
                                                       std::int32_t textMargin) const {
  std::vector<std::uint32_t> found;
  if (empty() || area.right <= area.left || area.bottom <= area.top) return found;
  const std::int64_t left = area.left;
  const std::int64_t right = area.right;
  const auto rowTop = [](std::size_t d) {
    return std::int64_t{kLevelHeight} * static_cast<std::int64_t>(d) + kLevelHeight / 2 -
           kHalfHeight;
  };
  const std::int64_t reach = std::max<std::int64_t>(kHalfWidth, textMargin) + 1;
  // A fitted view takes in the whole tree: every element meets it by its row alone, and
  // the search and the sort below would only find them all again.
  if (left <= std::int64_t{bounds.left} + kHalfWidth - reach &&
      right >= std::int64_t{bounds.right} - kHalfWidth + reach && area.top <= rowTop(0) &&
      area.bottom >= rowTop(depthCount() - 1) + 2 * kHalfHeight + 1) {
    found.resize(elements.size());
    std::iota(found.begin(), found.end(), 0u);
    return found;
  }
  for (std::size_t d = 0; d < depthCount(); ++d) {
    const std::span<const std::uint32_t> elementsOfRow = row(d);
    const std::int64_t top = rowTop(d);
    // The ellipses and texts of the row.
    if (top < area.bottom && top + 2 * kHalfHeight + 1 > area.top) {
      auto it = std::partition_point(
          elementsOfRow.begin(), elementsOfRow.end(),
          [&](std::uint32_t i) { return std::int64_t{elements[i].x} + reach <= left; });
      for (; it != elementsOfRow.end() && std::int64_t{elements[*it].x} - reach < right; ++it)
        found.push_back(*it);
    }
    // The lines from the row's parents down to the next row, each from the parent's bottom
    // to the child's top; along the next row the ends of both move right, so the lines that
    // cross the area lie together.
    if (d + 1 >= depthCount()) continue;
    const std::int64_t bandTop = top + 2 * kHalfHeight;
    const std::int64_t bandBottom = rowTop(d + 1) + 1;
    if (!(bandTop < area.bottom && bandBottom > area.top)) continue;
    const std::span<const std::uint32_t> next = row(d + 1);
    const auto lowEnd = [&](std::uint32_t c) {
      const PlacedElement& e = elements[c];
      return e.parent == PlacedElement::kNone ? std::int64_t{e.x}
                                              : std::min<std::int64_t>(e.x, elements[e.parent].x);
    };
    const auto highEnd = [&](std::uint32_t c) {
      const PlacedElement& e = elements[c];
      return e.parent == PlacedElement::kNone ? std::int64_t{e.x}
                                              : std::max<std::int64_t>(e.x, elements[e.parent].x);
    };
    auto it = std::partition_point(next.begin(), next.end(),
                                   [&](std::uint32_t c) { return highEnd(c) + 1 < left; });
    for (; it != next.end() && lowEnd(*it) - 1 <= right; ++it) {
      const std::uint32_t parent = elements[*it].parent;
      if (parent != PlacedElement::kNone) found.push_back(parent);
    }
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

TextExtent TreeLayout::paintedExtent(const Measure& measure) const {
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  const auto include = [&](std::int32_t r, std::int32_t b) {
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  };
  // Every line runs from its parent's bottom to its child's top, between their centres, so
  // it ends within the ellipses' reach and the ellipses stand for it.
  std::array<char, 10> digits;
  for (const PlacedElement& e : elements) {
    include(e.x + kHalfWidth, e.y + kHalfHeight);
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), e.key).ptr;
    const TextExtent extent =
        measure({digits.data(), static_cast<std::size_t>(end - digits.data())});
    if (extent.cx > 0 && extent.cy > 0)
      include(e.x - extent.cx / 2 + extent.cx, e.y - extent.cy / 2 + extent.cy);
  }
  return {right, bottom};
}

}  // namespace heapdemo
