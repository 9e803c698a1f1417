#pragma once

#include "heaps/heap_node.h"
#include "heaps/node_pool.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

class HeapChecker;

// Common base of the node heaps: the walk operations over HeapNode records under a
// header node, and the release of every node.
class NodeHeap : public PriorityHeap {
 public:
  // The header node (never drawn), 0 while there is none. O(1).
  NodeRef root() const override;
  // n's child (the anchor of its children), 0 when none. O(1).
  NodeRef firstChild(NodeRef n) const override;
  // n's next. O(1).
  NodeRef nextSibling(NodeRef n) const override;
  // n's key. O(1).
  Key keyAt(NodeRef n) const override;
  // Gives every node back with the pool's chunks. O(chunks).
  ~NodeHeap() override;

 protected:
  NodeHeap() = default;

  static HeapNode* nodeAt(NodeRef n) { return reinterpret_cast<HeapNode*>(n); }
  // A detached node: degree 0, no parent or child, next pointing to itself.
  HeapNode* newNode(Key key) { return pool.acquire(key); }
  void releaseNode(HeapNode* node) { pool.release(node); }

  HeapNode* header = nullptr;

 private:
  friend class HeapChecker;
  friend class HeapInvariants;

  NodePool pool;
};

}  // namespace heapdemo
