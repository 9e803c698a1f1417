#include "heaps/node_heap.h"

namespace heapdemo {

NodeRef NodeHeap::root() const {
  return reinterpret_cast<NodeRef>(header);
}

NodeRef NodeHeap::firstChild(NodeRef n) const {
  return reinterpret_cast<NodeRef>(nodeAt(n)->child);
}

NodeRef NodeHeap::nextSibling(NodeRef n) const {
  return reinterpret_cast<NodeRef>(nodeAt(n)->next);
}

Key NodeHeap::keyAt(NodeRef n) const {
  return nodeAt(n)->key;
}

// Every node, the header included, lives in the pool's chunks, which go with the pool: no
// walk is needed, so that a heap left half-linked by an operation that ran out of memory is
// destroyed as safely as any other.
NodeHeap::~NodeHeap() = default;

}  // namespace heapdemo
