#pragma once

#include <cstdint>

#include "heaps/priority_heap.h"

namespace heapdemo {

// What a picture may show of a node beyond its key, for the kinds that keep more: the
// textbook Fibonacci heap's marks and minimum pointer, the leftist heap's ranks. Each answer
// is O(1) and changes nothing.
class NodeFacts {
 public:
  virtual ~NodeFacts() = default;
  // Whether node carries the mark of a child that has lost a child of its own.
  virtual bool marked(NodeRef /*node*/) const { return false; }
  // Whether node is the one the minimum pointer names.
  virtual bool isMinimum(NodeRef /*node*/) const { return false; }
  // The node's rank (the leftist heap's null-path length, 1 for a node with a missing
  // child); 0 where the kind keeps none.
  virtual std::uint32_t rank(NodeRef /*node*/) const { return 0; }
};

}  // namespace heapdemo
