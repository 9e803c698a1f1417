#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "picture/canvas.h"
#include "picture/pixel_rect.h"

namespace heapdemo {

// One element of the heap as the picture places it.
struct PlacedElement {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  NodeRef node;
  Key key;
  // Depth in the walk: the root of an array kind is at 0, the roots of a kind whose root
  // is a header at 1. The centre is (60 column, 50 depth + 25).
  std::uint32_t depth;
  std::uint32_t column;
  std::int32_t x;
  std::int32_t y;
  // The parent's index in TreeLayout::elements, kNone for a top element.
  std::uint32_t parent;
  // The children's indices are TreeLayout::children[firstChild, firstChild + childCount),
  // left to right.
  std::uint32_t firstChild;
  std::uint32_t childCount;
};

// The placed elements of a heap's tree, apart from any painting: the parent of each
// element stands over the integer midpoint of its first and last child, every subtree
// right of what its levels already hold. Elements are kept in drawing order, each after
// its children; the top elements (the root, or the roots of a forest) are listed left to
// right.
struct TreeLayout {
  using Measure = std::function<TextExtent(std::string_view)>;

  // The half-sizes of an element's ellipse and the distances of the grid.
  static constexpr std::int32_t kColumnWidth = 60;
  static constexpr std::int32_t kLevelHeight = 50;
  static constexpr std::int32_t kHalfWidth = 24;
  static constexpr std::int32_t kHalfHeight = 16;

  std::vector<PlacedElement> elements;
  std::vector<std::uint32_t> children;
  std::vector<std::uint32_t> tops;
  // The elements of each depth left to right: those of depth d are
  // rowElements[rowStart[d], rowStart[d + 1]).
  std::vector<std::uint32_t> rowElements;
  std::vector<std::uint32_t> rowStart;
  // The box of every ellipse and line; empty when there are no elements.
  PixelRect bounds;
  // The first element, in the order the text form lists them, that holds the key layoutHeap
  // was asked to find, noted by the walk that places the elements; none when no element
  // holds it, when no key was asked for, and in the textbook layout, whose walk takes the
  // children in another order.
  std::optional<std::uint32_t> found;

  bool empty() const { return elements.empty(); }
  std::span<const std::uint32_t> childrenOf(const PlacedElement& element) const {
    return {children.data() + element.firstChild, element.childCount};
  }
  // The number of depths below which there is an element.
  std::size_t depthCount() const { return rowStart.empty() ? 0 : rowStart.size() - 1; }
  std::span<const std::uint32_t> row(std::size_t depth) const {
    return {rowElements.data() + rowStart[depth], rowStart[depth + 1] - rowStart[depth]};
  }

  // The element whose ellipse holds the point (inscribed in its rectangle, right and
  // bottom exclusive), none when no ellipse does. O(log n).
  std::optional<std::uint32_t> hitTest(std::int32_t x, std::int32_t y) const;
  // The same for a layout whose elements were moved off the grid of depths (an operation's
  // stage stacks rows of trees and shifts the whole to make room for labels), where a row's
  // depth no longer tells its height: every ellipse is tried, the last drawn first. O(n).
  std::optional<std::uint32_t> hitTestPlaced(std::int32_t x, std::int32_t y) const;

  // One past the rightmost and the lowest pixel that painting the layout reaches, with text
  // measured by measure (the font of the surface); 0, 0 when there is nothing to paint. A
  // line counts both of its ends. O(n).
  TextExtent paintedExtent(const Measure& measure) const;

  // The elements whose painting may reach area, in drawing order: those whose ellipse, or a
  // text up to textMargin wider on either side, meets it, and the parents of the lines that
  // cross it. Painting just these paints every pixel of area that painting all would.
  // An area that takes in the whole tree gives every element, unsorted work skipped.
  // O(shown + log n).
  std::vector<std::uint32_t> elementsMeeting(const PixelRect& area, std::int32_t textMargin) const;
};

// How to lay a tree out. The default is the picture of the main window.
struct LayoutOptions {
  // The distance of two columns; wider leaves room beside every ellipse.
  std::int32_t columnWidth = TreeLayout::kColumnWidth;
  // As textbooks draw trees: children left to right in position order (array kinds:
  // ascending positions; Fibonacci roots from position 0; binomial roots by increasing
  // degree; the other forests along their root lists), every leaf in a column of its own, each
  // parent centred over its first and last child. No two elements overlap.
  bool textbook = false;
};

// Lays the heap's tree out: a walk through root, firstChild, nextSibling and keyAt, the
// root of a kind whose root is a header left out. O(n), recursion as deep as the tree.
TreeLayout layoutHeap(const HeapWalk& heap, HeapKind kind, const LayoutOptions& options = {});
// The same, noting in TreeLayout::found the first element holding findKey, in the same walk.
TreeLayout layoutHeap(const HeapWalk& heap, HeapKind kind, const LayoutOptions& options,
                      Key findKey);
// The same into layout, whatever it held, reusing its arrays: for a picture laid out again
// after every operation, where fresh arrays of a million elements cost their pages each time.
void layoutHeapInto(TreeLayout& layout, const HeapWalk& heap, HeapKind kind,
                    const LayoutOptions& options, std::optional<Key> findKey);

}  // namespace heapdemo
