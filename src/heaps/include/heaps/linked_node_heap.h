#pragma once

#include <cstddef>

#include "heaps/linked_node.h"
#include "heaps/linked_node_pool.h"
#include "heaps/node_changing_heap.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

class HeapChecker;

// Common base of the textbook Fibonacci heap and the pairing heap: LinkedNode records
// under a header whose ring of children is the forest, the walk over them, the ring
// operations both kinds build on, and the test whether a node is an element.
class LinkedNodeHeap : public PriorityHeap, public NodeChangingHeap {
 public:
  // The header node (never drawn); its children are the trees. O(1).
  NodeRef root() const override { return ref(header); }
  // n's last child (the anchor of its ring), 0 when none. O(1).
  NodeRef firstChild(NodeRef n) const override { return ref(nodeAt(n)->child); }
  // The node right of n, round the ring. O(1).
  NodeRef nextSibling(NodeRef n) const override { return ref(nodeAt(n)->next); }
  // n's key. O(1).
  Key keyAt(NodeRef n) const override { return nodeAt(n)->key; }
  // Whether node is an element now: a record of this heap's pool that is in use, not the
  // header. O(log n): a binary search over the pool's chunks (see RecordPool::owns).
  bool holdsNode(NodeRef node) const override;

  // The number of elements. O(1).
  std::size_t size() const { return count; }
  // count. O(1).
  std::optional<std::size_t> knownSize() const override { return count; }
  // This heap itself: it changes an element named by its node. O(1).
  NodeChangingHeap* byNode() override { return this; }
  const NodeChangingHeap* byNode() const override { return this; }

 protected:
  LinkedNodeHeap();

  static NodeRef ref(const LinkedNode* node) { return reinterpret_cast<NodeRef>(node); }
  static LinkedNode* nodeAt(NodeRef n) { return reinterpret_cast<LinkedNode*>(n); }

  // A new element: a detached record, counted. O(1).
  LinkedNode* newNode(Key key);
  // Takes an element that is in no ring back. O(1).
  void releaseNode(LinkedNode* node);

  // Puts the detached node at the right end of owner's children (it becomes the anchor).
  static void appendChild(LinkedNode* owner, LinkedNode* node);
  // Puts the detached node at the left end of owner's children.
  static void prependChild(LinkedNode* owner, LinkedNode* node);
  // Takes node out of its parent's ring; it is left alone in a ring of its own, its parent
  // unchanged.
  static void unlinkChild(LinkedNode* node);
  // Moves every child of from, in order, into to's ring of children right after the child
  // at; each now has to as its parent. Returns how many moved. O(children).
  static std::size_t spliceChildrenAfter(LinkedNode* from, LinkedNode* to, LinkedNode* at);

  LinkedNode* header = nullptr;

 private:
  friend class HeapInvariants;

  LinkedNodePool pool;
  std::size_t count = 0;
};

// The ring operations run inside every operation's loops, so they are inline.

inline void LinkedNodeHeap::appendChild(LinkedNode* owner, LinkedNode* node) {
  prependChild(owner, node);
  owner->child = node;
}

inline void LinkedNodeHeap::prependChild(LinkedNode* owner, LinkedNode* node) {
  node->parent = owner;
  LinkedNode* const last = owner->child;
  if (last == nullptr) {
    owner->child = node;
    node->next = node;
    node->prev = node;
    return;
  }
  // Between the last child and the first: the new first.
  LinkedNode* const first = last->next;
  node->prev = last;
  node->next = first;
  last->next = node;
  first->prev = node;
}

inline void LinkedNodeHeap::unlinkChild(LinkedNode* node) {
  LinkedNode* const parent = node->parent;
  if (node->next == node) {
    parent->child = nullptr;
  } else {
    if (parent->child == node) parent->child = node->prev;
    node->prev->next = node->next;
    node->next->prev = node->prev;
  }
  node->next = node;
  node->prev = node;
}

}  // namespace heapdemo
