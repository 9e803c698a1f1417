#include "heaps/fibonacci_heap.h"

namespace heapdemo {

namespace {

HeapNode* predecessorOf(HeapNode* node) {
  HeapNode* p = node->next;
  while (p->next != node) p = p->next;
  return p;
}

// Splices a detached node in behind the anchor of owner's child list, or makes it the
// anchor of an empty list.
void spliceChild(HeapNode* owner, HeapNode* node) {
  if (owner->child == nullptr) {
    owner->child = node;
    node->next = node;
  } else {
    node->next = owner->child->next;
    owner->child->next = node;
  }
}

}  // namespace

FibonacciHeap::FibonacciHeap() {
  header = newNode(0);
  // Only entry 0 must be -1 now; the rest is filled too so that no entry is ever unset.
  degreeTable.fill(kNone);
}

void FibonacciHeap::raiseMaxDegree(std::uint32_t degree) {
  if (maxDegree < degree) maxDegree = degree;
}

void FibonacciHeap::addRoot(HeapNode* node) {
  spliceChild(header, node);
  node->parent = header;
  ++header->degree;
  raiseMaxDegree(node->degree);
}

void FibonacciHeap::rebuildDegreeTable(std::int32_t skip) {
  clearDegreeTable();
  const std::int32_t roots = static_cast<std::int32_t>(rootCount());
  // The anchor's predecessor is the last root, known only at the end of the pass.
  HeapNode* previous = nullptr;
  HeapNode* node = anchor();
  for (std::int32_t position = 0; position < roots; ++position) {
    if (position == skip) {
      skipped = {position, node, previous};
    } else if (degreeTable[node->degree] == kNone) {
      degreeTable[node->degree] = position;
      entryNode[node->degree] = node;
      entryPredecessor[node->degree] = previous;
    }
    previous = node;
    node = node->next;
  }
  if (skip == 0) skipped.predecessor = previous;
  if (roots > 0 && skip != 0) {
    const std::uint32_t anchorDegree = anchor()->degree;
    if (degreeTable[anchorDegree] == 0) entryPredecessor[anchorDegree] = previous;
  }
}

FibonacciHeap::RootRef FibonacciHeap::tableEntry(std::uint32_t d) const {
  return {degreeTable[d], entryNode[d], entryPredecessor[d]};
}

void FibonacciHeap::clearDegreeTable() {
  for (std::uint32_t d = 0; d <= maxDegree + 1; ++d) degreeTable[d] = kNone;
}

std::int32_t FibonacciHeap::linkAt(const RootRef& a, const RootRef& b) {
  const bool bIsParent = !(b.node->key > a.node->key);
  const RootRef& parent = bIsParent ? b : a;
  const RootRef& child = bIsParent ? a : b;

  if (anchor() == child.node) header->child = child.node->next;
  child.predecessor->next = child.node->next;

  spliceChild(parent.node, child.node);
  child.node->parent = parent.node;
  ++parent.node->degree;
  raiseMaxDegree(parent.node->degree);
  --header->degree;
  return parent.position < child.position ? parent.position : parent.position - 1;
}

Key FibonacciHeap::insert(Key key) {
  // The table still describes the roots from before the new one comes in at position 1.
  const bool hasDegreeZero = anchor() != nullptr && degreeTable[0] != kNone;
  RootRef older = hasDegreeZero ? tableEntry(0) : RootRef{kNone, nullptr, nullptr};
  HeapNode* const added = newNode(key);
  addRoot(added);
  std::int32_t carry = 1;
  std::uint32_t degree = 0;
  if (hasDegreeZero) {
    // Only the anchor keeps its position; the root that followed it now follows the new one.
    if (older.position >= 1) ++older.position;
    if (older.predecessor == anchor()) older.predecessor = added;
    carry = linkAt({1, added, anchor()}, older);
    degree = 1;
  }
  if (rootCount() > 1) rebuildDegreeTable(carry);
  while (degreeTable[degree] != kNone) {
    carry = linkAt(skipped, tableEntry(degree));
    rebuildDegreeTable(carry);
    ++degree;
  }
  rebuildDegreeTable(kNone);
  return key;
}

FibonacciHeap::LeastRoot FibonacciHeap::firstLeastRoot() const {
  HeapNode* least = anchor();
  HeapNode* leastPredecessor = nullptr;
  HeapNode* previous = least;
  HeapNode* node = least->next;
  for (std::uint32_t i = 1; i < rootCount(); ++i, previous = node, node = node->next) {
    if (node->key < least->key) {
      least = node;
      leastPredecessor = previous;
    }
  }
  // The anchor's predecessor is the last root visited.
  return {least, least == anchor() ? previous : leastPredecessor};
}

Key FibonacciHeap::findMin() const {
  if (anchor() == nullptr) return 0;
  return firstLeastRoot().node->key;
}

void FibonacciHeap::moveToRoots(HeapNode* node, HeapNode* predecessor) {
  HeapNode* const parent = node->parent;
  predecessor->next = node->next;
  if (parent->child == node) parent->child = parent->degree > 1 ? node->next : nullptr;
  addRoot(node);
}

void FibonacciHeap::dropRoot(HeapNode* m, HeapNode* predecessor) {
  if (m->next == m) {
    header->child = nullptr;
  } else {
    predecessor->next = m->next;
    if (anchor() == m) header->child = m->next;
  }
  --header->degree;
  releaseNode(m);
}

Key FibonacciHeap::extractMin() {
  if (anchor() == nullptr) return 0;
  auto [m, predecessor] = firstLeastRoot();
  const Key key = m->key;
  HeapNode* const firstMoved = m->child;
  if (firstMoved != nullptr) {
    // The children leave from the anchor onward, so the one before each of them is always
    // the last child of the ring.
    HeapNode* const lastChild = predecessorOf(firstMoved);
    HeapNode* child = firstMoved;
    for (std::uint32_t i = 0; i < m->degree; ++i) {
      HeapNode* const following = child->next;
      moveToRoots(child, lastChild);
      child = following;
    }
    // Moved roots went in behind the anchor, so a minimum that followed the anchor now
    // follows the first of them.
    if (predecessor == anchor()) predecessor = firstMoved;
  }
  dropRoot(m, predecessor);
  if (anchor() != nullptr) {
    rebuildDegreeTable(kNone);
  } else {
    clearDegreeTable();
  }
  return key;
}

Key FibonacciHeap::remove(std::uint32_t x) {
  return x;
}

}  // namespace heapdemo
