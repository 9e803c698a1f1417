#include "heaps/binomial_heap.h"

namespace heapdemo {

HeapNode* BinomialHeap::cut(HeapNode* x) {
  HeapNode* const parent = x->parent;
  if (x->next == x) {
    parent->child = nullptr;
  } else {
    HeapNode* predecessor = x->next;
    while (predecessor->next != x) predecessor = predecessor->next;
    // The predecessor of the anchor is the next smallest degree, so the anchor stays the
    // smallest.
    if (parent->child == x) parent->child = predecessor;
    predecessor->next = x->next;
  }
  --parent->degree;
  x->next = x;
  x->parent = nullptr;
  return x;
}

HeapNode* BinomialHeap::link(HeapNode* a, HeapNode* b) {
  HeapNode* const parent = b->key < a->key ? b : a;
  HeapNode* const c = parent == a ? b : a;
  if (parent->child == nullptr) {
    parent->child = c;
  } else {
    c->next = parent->child->next;
    parent->child->next = c;
  }
  c->parent = parent;
  ++parent->degree;
  return parent;
}

HeapNode* BinomialHeap::newHeader() {
  return newNode(0);
}

// The roots of a header that unite is about to use up, in the order in which cutting the
// anchor again and again would take them: the anchor (smallest degree) first, then its
// predecessor. Read once in walk order, so that no cut has to walk round to find the
// anchor's predecessor. The header is released afterwards, so it is left as it is. The
// degrees differ pairwise, so a forest that memory can hold has fewer than 64 roots.
class BinomialHeap::RootQueue {
 public:
  explicit RootQueue(const HeapNode* header) {
    const HeapNode* const anchor = header->child;
    if (anchor == nullptr) return;
    HeapNode* root = anchor->next;
    while (true) {
      roots[count++] = root;
      if (root == anchor) break;
      root = root->next;
    }
  }

  bool empty() const { return count == 0; }
  const HeapNode* front() const { return roots[count - 1]; }
  // The front root, detached as cut leaves it.
  HeapNode* take() {
    HeapNode* const x = roots[--count];
    x->next = x;
    x->parent = nullptr;
    return x;
  }

 private:
  std::array<HeapNode*, 64> roots;
  std::size_t count = 0;
};

HeapNode* BinomialHeap::nextCandidate(RootQueue& a, RootQueue& b) {
  if (a.empty()) return b.empty() ? nullptr : b.take();
  if (b.empty()) return a.take();
  return b.front()->degree < a.front()->degree ? b.take() : a.take();
}

HeapNode* BinomialHeap::unite(HeapNode* a, HeapNode* b) {
  if (a->child == nullptr && b->child == nullptr) {
    releaseNode(a);
    releaseNode(b);
    return nullptr;
  }
  RootQueue fromA(a);
  RootQueue fromB(b);
  HeapNode* const result = newHeader();
  HeapNode* pending = nullptr;
  while (HeapNode* const x = nextCandidate(fromA, fromB)) {
    if (pending == nullptr) {
      pending = x;
    } else if (pending->degree == x->degree) {
      pending = link(pending, x);
    } else if (pending->degree < x->degree) {
      link(result, pending);
      pending = x;
    } else {
      link(result, x);
    }
  }
  releaseNode(a);
  releaseNode(b);
  link(result, pending);
  return result;
}

Key BinomialHeap::insert(Key key) {
  HeapNode* const single = newHeader();
  link(single, newNode(key));
  header = header == nullptr ? single : unite(header, single);
  return key;
}

HeapNode* BinomialHeap::firstLeastRoot() const {
  HeapNode* const anchor = header->child;
  HeapNode* least = anchor->next;
  for (HeapNode* root = least->next; root != anchor->next; root = root->next) {
    if (root->key < least->key) least = root;
  }
  return least;
}

Key BinomialHeap::findMin() const {
  if (header == nullptr) return 0;
  return firstLeastRoot()->key;
}

void BinomialHeap::extractRoot(HeapNode* m) {
  cut(m);
  // m heads its own children, already in root-list order, so it serves as their header.
  header = unite(header, m);
}

Key BinomialHeap::extractMin() {
  if (header == nullptr) return 0;
  HeapNode* const m = firstLeastRoot();
  const Key key = m->key;
  extractRoot(m);
  return key;
}

Key BinomialHeap::remove(std::uint32_t key) {
  if (header == nullptr) return 0;
  HeapNode* const anchor = header->child;
  HeapNode* root = anchor;
  do {
    if (root->key == key) {
      extractRoot(root);
      return key;
    }
    root = root->next;
  } while (root != anchor);
  return 0;
}

}  // namespace heapdemo
