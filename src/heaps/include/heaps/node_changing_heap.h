#pragma once

#include <cstdint>

#include "heaps/priority_heap.h"

namespace heapdemo {

// The node kinds that change an element named by its node, as the window's selection and
// heapdemo-cli's "select" name it: decrease its key, or delete it.
class NodeChangingHeap {
 public:
  virtual ~NodeChangingHeap() = default;
  // Lowers the key of node (an element of this heap) by delta and restores the heap
  // order; returns the new key. Refused, with 0 and nothing changed, when the key is not
  // above delta (an accepted decrease leaves a key of at least 1).
  virtual Key decreaseNode(NodeRef node, std::uint32_t delta) = 0;
  // Removes node (an element of this heap) and returns its key.
  virtual Key removeNode(NodeRef node) = 0;
  // Whether node is an element of this heap now (the header, if any, is none).
  virtual bool holdsNode(NodeRef node) const = 0;
};

}  // namespace heapdemo
