/*
 * Bookkeeping on pooled nodes: newNode and releaseNode change count together with the pool, and
 * spliceChildrenAfter moves a whole circular child ring in one go. The header is taken from the
 * pool directly, so count leaves it out.
 */
#include "heaps/linked_node_heap.h"

namespace heapdemo {

LinkedNodeHeap::LinkedNodeHeap() {
  header = pool.acquire(0);
}

bool LinkedNodeHeap::holdsNode(NodeRef node) const {
  // A free record's parent is null, as is the header's; every element has one.
  return node != ref(header) && pool.owns(node) && nodeAt(node)->parent != nullptr;
}

LinkedNode* LinkedNodeHeap::newNode(Key key) {
  ++count;
  return pool.acquire(key);
}

void LinkedNodeHeap::releaseNode(LinkedNode* node) {
  --count;
  pool.release(node);
}

std::size_t LinkedNodeHeap::spliceChildrenAfter(LinkedNode* from, LinkedNode* to, LinkedNode* at) {
  LinkedNode* const last = from->child;
  if (last == nullptr) return 0;
  LinkedNode* const first = last->next;
  LinkedNode* child = first;
  std::size_t moved = 0;
  do {
    child->parent = to;
    child = child->next;
    ++moved;
  } while (child != first);
  from->child = nullptr;
  LinkedNode* const after = at->next;
  at->next = first;
  first->prev = at;
  last->next = after;
  after->prev = last;
  // child names the last node of its ring, so splicing after it makes the moved last node the new
  // last.
  if (to->child == at) to->child = last;
  return moved;
}

}  // namespace heapdemo
