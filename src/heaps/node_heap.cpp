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

NodeHeap::~NodeHeap() {
  if (header == nullptr) return;
  releaseChildren(header);
  releaseNode(header);
  header = nullptr;
}

void NodeHeap::releaseChildren(HeapNode* owner) {
  HeapNode* const anchor = owner->child;
  if (anchor == nullptr) return;
  HeapNode* child = anchor;
  do {
    HeapNode* const following = child->next;
    releaseTree(child);
    child = following;
  } while (child != anchor);
}

void NodeHeap::releaseTree(HeapNode* n) {
  releaseChildren(n);
  releaseNode(n);
}

}  // namespace heapdemo
