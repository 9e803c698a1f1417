#pragma once

#include <algorithm>
#include <cstdint>

#include "heaps/priority_heap.h"

namespace heapdemo {

// The positions of a tree of arity d stored level by level from position 1: the children of
// p are d(p-1)+2 .. dp+1. Their ring, as the walk reads it, is first, last, last-1, ...,
// first+1, so the picture shows the highest position leftmost. The engines and the
// step-through's models of the array heaps both read the tree through these.
struct DaryLayout {
  // The parent of position (2 or more). O(1).
  static constexpr std::uint32_t parentOf(std::uint32_t position, std::uint32_t d) {
    return (position - 2) / d + 1;
  }
  // The lowest child position of position, widened so that positions near the top of a huge
  // heap cannot wrap around. O(1).
  static constexpr std::uint64_t firstChildOf(std::uint64_t position, std::uint32_t d) {
    return std::uint64_t{d} * (position - 1) + 2;
  }
  // The walk's entry into x's ring of children among count elements, 0 when x has none. O(1).
  static constexpr NodeRef firstChild(NodeRef x, std::uint32_t d, std::uint32_t count) {
    const std::uint64_t first = firstChildOf(x, d);
    return first <= count ? static_cast<NodeRef>(first) : 0;
  }
  // The position after x in the ring of its siblings among count elements; 0 for the root.
  // O(1).
  static constexpr NodeRef nextSibling(NodeRef x, std::uint32_t d, std::uint32_t count) {
    if (x == 1) return 0;
    const std::uint64_t parent = parentOf(static_cast<std::uint32_t>(x), d);
    if (x != firstChild(parent, d, count)) return x - 1;
    const std::uint64_t last = std::uint64_t{d} * parent + 1;
    return static_cast<NodeRef>(std::min<std::uint64_t>(last, count));
  }
};

}  // namespace heapdemo
