/*
 * Draws a heap as ellipses joined by lines, one row per depth. The walk settles and draws a node's
 * children first, so that a parent can stand midway above columns that are already fixed. Each
 * level keeps the rightmost column taken so far in levelLastColumn, which the whole walk shares
 * and which keeps two nodes of a level off the same column.
 */
#include "test_support/reference_tree_drawing.h"

#include <string>

#include "picture/selected_object.h"

namespace heapdemo::testing {

namespace {

// Depths 0 to 49 cover any heap this program can hold; deeper trees grow the table.
constexpr std::size_t kInitialLevels = 50;

constexpr std::int32_t kColumnWidth = 60;
constexpr std::int32_t kLevelHeight = 50;
constexpr std::int32_t kHalfWidth = 24;
constexpr std::int32_t kHalfHeight = 16;
// From a centre down to the top of the rectangle one level below.
constexpr std::int32_t kLineDrop = kLevelHeight - kHalfHeight;

// Column 1 is centred at x = 60 and column 2 at 120, which leaves 12 between ellipses 48 wide.
std::int32_t columnX(ReferenceTreeDrawing::Column column) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(kColumnWidth) * column);
}

std::int32_t levelY(ReferenceTreeDrawing::Depth depth) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(kLevelHeight) * depth +
                                   kLevelHeight / 2);
}

}  // namespace

void referenceDrawHeap(const PriorityHeap& heap, HeapKind kind, Key lastResult, Canvas& surface) {
  ReferenceTreeDrawing(heap, kind, lastResult, surface).run();
}

ReferenceTreeDrawing::ReferenceTreeDrawing(const PriorityHeap& heap, HeapKind kind, Key lastResult,
                                           Canvas& surface)
    : heap(heap), kind(kind), lastResult(lastResult), surface(surface) {}

void ReferenceTreeDrawing::run() {
  levelLastColumn.assign(kInitialLevels, 0);
  const NodeRef root = heap.root();
  // Columns count from 1, because a 0 in the table means that the level is still empty.
  if (root != 0) drawSubtree(0, 1, root);
  levelLastColumn.clear();
}

ReferenceTreeDrawing::Column ReferenceTreeDrawing::drawSubtree(Depth depth, Column startColumn,
                                                               NodeRef node) {
  Column column = ownColumn(depth, startColumn);
  const NodeRef first = heap.firstChild(node);
  std::vector<Column> childColumns;
  if (first != 0) column = placeChildren(depth, column, first, childColumns);
  noteColumn(depth, column);
  // A header root still gets a column, but neither it nor the lines to its children are drawn, so
  // the children stand as separate trees.
  if (isShown(depth)) drawElement({columnX(column), levelY(depth)}, node, childColumns);
  return column;
}

ReferenceTreeDrawing::Column ReferenceTreeDrawing::ownColumn(Depth depth, Column startColumn) {
  const Column last = levelEntry(depth);
  return last >= startColumn ? last + 1 : startColumn;
}

// Siblings form a ring, so a lone child must be its own next sibling. The loop starts after first
// and takes first last, which puts it rightmost. Children in columns 1 and 4 put the parent in 2,
// the half rounded down.
ReferenceTreeDrawing::Column ReferenceTreeDrawing::placeChildren(
    Depth depth, Column column, NodeRef first, std::vector<Column>& childColumns) {
  const NodeRef start = heap.nextSibling(first);
  NodeRef e = start;
  Column next = column;
  do {
    const Column g = drawSubtree(depth + 1, next, e);
    childColumns.push_back(g);
    next = g + 1;
    e = heap.nextSibling(e);
  } while (e != start);
  return (childColumns.front() + childColumns.back()) >> 1;
}

void ReferenceTreeDrawing::noteColumn(Depth depth, Column column) {
  Column& last = levelEntry(depth);
  if (last < column) last = column;
}

bool ReferenceTreeDrawing::isShown(Depth depth) const {
  return !(heapKindInfo(kind).rootIsHeader && depth == 0);
}

void ReferenceTreeDrawing::drawElement(Centre centre, NodeRef node,
                                       const std::vector<Column>& childColumns) {
  SelectedObject pen(surface, surface.createPen(kBlue));
  drawLines(centre, childColumns);
  // Every node whose key equals lastResult turns white, duplicates included.
  SelectedObject brush(surface,
                       surface.createBrush(heap.keyAt(node) == lastResult ? kWhite : kSilver));
  drawEllipse(centre);
  writeKey(centre, node);
  // The pen goes back before the brush.
  pen.restore();
  brush.restore();
}

void ReferenceTreeDrawing::drawLines(Centre centre, const std::vector<Column>& childColumns) {
  for (auto it = childColumns.rbegin(); it != childColumns.rend(); ++it) {
    surface.moveTo(centre.x, centre.y + kHalfHeight);
    // The line ends at the child's top edge: from depth 0 it runs from y = 41 to 59.
    surface.lineTo(columnX(*it), centre.y + kLineDrop);
  }
}

void ReferenceTreeDrawing::drawEllipse(Centre centre) {
  surface.ellipse(centre.x - kHalfWidth, centre.y - kHalfHeight, centre.x + kHalfWidth,
                  centre.y + kHalfHeight);
}

void ReferenceTreeDrawing::writeKey(Centre centre, NodeRef node) {
  // Keys are unsigned, so they are written unsigned: 4294967295, never -1.
  const std::string text = std::to_string(heap.keyAt(node));
  const TextExtent extent = surface.measure(text);
  surface.write(centre.x - extent.cx / 2, centre.y - extent.cy / 2, text);
}

ReferenceTreeDrawing::Column& ReferenceTreeDrawing::levelEntry(Depth depth) {
  // Growing the table can move it, so a reference from here must not be held across a call for a
  // deeper level.
  if (depth >= levelLastColumn.size()) levelLastColumn.resize(std::size_t{depth} + 1, 0);
  return levelLastColumn[depth];
}

}  // namespace heapdemo::testing
