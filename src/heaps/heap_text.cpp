#include "heaps/heap_text.h"

namespace heapdemo {

namespace {

void appendElement(std::string& out, const HeapWalk& heap, NodeRef x);

void appendChildren(std::string& out, const HeapWalk& heap, NodeRef x) {
  const NodeRef start = heap.nextSibling(heap.firstChild(x));
  NodeRef child = start;
  do {
    if (child != start) out += ", ";
    appendElement(out, heap, child);
    child = heap.nextSibling(child);
  } while (child != start);
}

// Recursion is as deep as the tree, which is logarithmic in the key count for every kind.
void appendElement(std::string& out, const HeapWalk& heap, NodeRef x) {
  out += std::to_string(heap.keyAt(x));
  if (heap.firstChild(x) == 0) return;
  out += " (";
  appendChildren(out, heap, x);
  out += ')';
}

}  // namespace

std::string heapText(const HeapWalk& heap, HeapKind kind) {
  std::string out;
  if (!hasElements(heap, kind)) return out;
  if (heapKindInfo(kind).rootIsHeader) {
    appendChildren(out, heap, heap.root());
  } else {
    appendElement(out, heap, heap.root());
  }
  return out;
}

}  // namespace heapdemo
