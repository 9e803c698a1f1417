#include "binomial_heap.h"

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

HeapNode* BinomialHeap::nextCandidate(const HeapNode* a, const HeapNode* b) {
  if (a->child == nullptr) return b->child;
  if (b->child == nullptr) return a->child;
  return b->child->degree < a->child->degree ? b->child : a->child;
}

HeapNode* BinomialHeap::unite(HeapNode* a, HeapNode* b) {
  if (a->child == nullptr && b->child == nullptr) {
    releaseNode(a);
    releaseNode(b);
    return nullptr;
  }
  HeapNode* const result = newHeader();
  HeapNode* pending = nullptr;
  while (HeapNode* const candidate = nextCandidate(a, b)) {
    HeapNode* const x = cut(candidate);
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
