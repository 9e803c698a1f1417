#include "fibonacci_heap.h"

namespace heapdemo {

namespace {

HeapNode* predecessorOf(HeapNode* node, HeapNode* from) {
  HeapNode* p = from;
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

HeapNode* FibonacciHeap::rootAt(std::int32_t position) const {
  HeapNode* node = anchor();
  for (std::int32_t i = 0; i < position; ++i) node = node->next;
  return node;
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
  const std::int32_t roots = static_cast<std::int32_t>(rootCount());
  for (std::uint32_t d = 0; d <= maxDegree; ++d) {
    degreeTable[d] = kNone;
    HeapNode* node = anchor();
    for (std::int32_t position = 0; position < roots; ++position, node = node->next) {
      if (position != skip && node->degree == d) {
        degreeTable[d] = position;
        break;
      }
    }
  }
  degreeTable[maxDegree + 1] = kNone;
}

void FibonacciHeap::clearDegreeTable() {
  for (std::uint32_t d = 0; d <= maxDegree + 1; ++d) degreeTable[d] = kNone;
}

std::int32_t FibonacciHeap::linkAt(std::int32_t a, std::int32_t b) {
  HeapNode* const rootA = rootAt(a);
  HeapNode* const rootB = rootAt(b);
  const bool bIsParent = !(rootB->key > rootA->key);
  HeapNode* const parent = bIsParent ? rootB : rootA;
  HeapNode* const child = bIsParent ? rootA : rootB;
  const std::int32_t parentPosition = bIsParent ? b : a;
  const std::int32_t childPosition = bIsParent ? a : b;

  if (anchor() == child) header->child = child->next;
  predecessorOf(child, parent)->next = child->next;

  spliceChild(parent, child);
  child->parent = parent;
  ++parent->degree;
  raiseMaxDegree(parent->degree);
  --header->degree;
  return parentPosition < childPosition ? parentPosition : parentPosition - 1;
}

Key FibonacciHeap::insert(Key key) {
  const bool wasEmpty = anchor() == nullptr;
  addRoot(newNode(key));
  std::int32_t carry = 1;
  std::uint32_t degree = 0;
  // The table still describes the roots from before the new one came in at position 1.
  const std::int32_t t = wasEmpty ? kNone : degreeTable[0];
  if (t != kNone) {
    carry = linkAt(1, t >= 1 ? t + 1 : 0);
    degree = 1;
  }
  if (rootCount() > 1) rebuildDegreeTable(carry);
  while (degreeTable[degree] != kNone) {
    carry = linkAt(carry, degreeTable[degree]);
    rebuildDegreeTable(carry);
    ++degree;
  }
  rebuildDegreeTable(kNone);
  return key;
}

HeapNode* FibonacciHeap::firstLeastRoot() const {
  HeapNode* least = anchor();
  HeapNode* node = least->next;
  for (std::uint32_t i = 1; i < rootCount(); ++i, node = node->next) {
    if (node->key < least->key) least = node;
  }
  return least;
}

Key FibonacciHeap::findMin() const {
  if (anchor() == nullptr) return 0;
  return firstLeastRoot()->key;
}

void FibonacciHeap::moveToRoots(HeapNode* node) {
  HeapNode* const parent = node->parent;
  predecessorOf(node, node->next)->next = node->next;
  if (parent->child == node) parent->child = parent->degree > 1 ? node->next : nullptr;
  addRoot(node);
}

void FibonacciHeap::dropRoot(HeapNode* m) {
  if (m->next == m) {
    header->child = nullptr;
  } else {
    predecessorOf(m, m->next)->next = m->next;
    if (anchor() == m) header->child = m->next;
  }
  --header->degree;
  releaseNode(m);
}

Key FibonacciHeap::extractMin() {
  if (anchor() == nullptr) return 0;
  HeapNode* const m = firstLeastRoot();
  const Key key = m->key;
  HeapNode* child = m->child;
  for (std::uint32_t i = 0; i < m->degree; ++i) {
    HeapNode* const following = child->next;
    moveToRoots(child);
    child = following;
  }
  dropRoot(m);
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
