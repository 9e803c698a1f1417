#include "heaps/heap_text.h"

#include <limits>
#include <vector>

#include "heaps/node_facts.h"

namespace heapdemo {

namespace {

// One element whose children are being listed: the ring of its children starts at start,
// and next is the child to list next.
struct Listing {
  NodeRef start;
  NodeRef next;
  bool parenthesised;
};

// Lists elements by an explicit stack rather than by recursion: a pairing, skew or leftist
// heap can be a path as long as the heap is large, deeper than any call stack.
class TextWriter {
 public:
  // Stops once out holds limit characters; what it wrote beyond is for the caller to cut.
  // With marks, a marked element's key is followed by '*'.
  TextWriter(const HeapWalk& heap, std::string& out, std::size_t limit, const NodeFacts* marks)
      : heap(heap), out(out), limit(limit), marks(marks) {}

  // The children of x, each with its subtree, in ring order from nextSibling(firstChild(x)).
  void listChildren(NodeRef x, bool parenthesised) {
    open(x, parenthesised);
    while (!stack.empty() && out.size() < limit) {
      Listing& top = stack.back();
      if (top.next == 0) {
        if (top.parenthesised) out += ')';
        stack.pop_back();
        continue;
      }
      const NodeRef child = top.next;
      if (child != top.start) out += ", ";
      top.next = heap.nextSibling(child);
      if (top.next == top.start) top.next = 0;
      key(child);
      if (heap.firstChild(child) != 0) open(child, true);
    }
  }

  void element(NodeRef x) {
    key(x);
    if (heap.firstChild(x) != 0 && out.size() < limit) listChildren(x, true);
  }

 private:
  void key(NodeRef x) {
    out += std::to_string(heap.keyAt(x));
    if (marks != nullptr && marks->marked(x)) out += '*';
  }

  void open(NodeRef x, bool parenthesised) {
    if (parenthesised) out += " (";
    const NodeRef start = heap.nextSibling(heap.firstChild(x));
    stack.push_back({start, start, parenthesised});
  }

  const HeapWalk& heap;
  std::string& out;
  std::size_t limit;
  const NodeFacts* marks;
  std::vector<Listing> stack;
};

// Visits the elements in the order heapText lists them, by an explicit stack, until visit
// answers true; answers whether it did.
template <class Visit>
bool visitInListOrder(const HeapWalk& heap, HeapKind kind, Visit visit) {
  if (!hasElements(heap, kind)) return false;
  std::vector<Listing> stack;
  const auto open = [&](NodeRef x) {
    const NodeRef start = heap.nextSibling(heap.firstChild(x));
    stack.push_back({start, start, false});
  };
  if (heapKindInfo(kind).rootIsHeader) {
    open(heap.root());
  } else {
    if (visit(heap.root())) return true;
    if (heap.firstChild(heap.root()) != 0) open(heap.root());
  }
  while (!stack.empty()) {
    Listing& top = stack.back();
    if (top.next == 0) {
      stack.pop_back();
      continue;
    }
    const NodeRef child = top.next;
    top.next = heap.nextSibling(child);
    if (top.next == top.start) top.next = 0;
    if (visit(child)) return true;
    if (heap.firstChild(child) != 0) open(child);
  }
  return false;
}

}  // namespace

NodeRef elementWithKey(const HeapWalk& heap, HeapKind kind, Key key, std::uint32_t nth) {
  NodeRef found = 0;
  std::uint32_t seen = 0;
  visitInListOrder(heap, kind, [&](NodeRef x) {
    if (heap.keyAt(x) != key || ++seen != nth) return false;
    found = x;
    return true;
  });
  return found;
}

std::uint32_t ordinalOfElement(const HeapWalk& heap, HeapKind kind, NodeRef node) {
  if (node == 0) return 0;
  const Key key = heap.keyAt(node);
  std::uint32_t seen = 0;
  const bool found = visitInListOrder(heap, kind, [&](NodeRef x) {
    if (heap.keyAt(x) == key) ++seen;
    return x == node;
  });
  return found ? seen : 0;
}

std::string heapText(const HeapWalk& heap, HeapKind kind) {
  return heapText(heap, kind, std::numeric_limits<std::size_t>::max());
}

std::string heapText(const HeapWalk& heap, HeapKind kind, std::size_t limit) {
  std::string out;
  if (limit == 0 || !hasElements(heap, kind)) return out;
  // The further kinds' marks are part of the state their potentials count, so the text
  // shows them; the course's kinds keep none.
  const HeapKindInfo& info = heapKindInfo(kind);
  const NodeFacts* marks = nullptr;
  if (!info.course && info.marksNodes)
    if (const auto* priorityHeap = dynamic_cast<const PriorityHeap*>(&heap))
      marks = priorityHeap->facts();
  TextWriter writer(heap, out, limit, marks);
  if (heapKindInfo(kind).rootIsHeader) {
    writer.listChildren(heap.root(), false);
  } else {
    writer.element(heap.root());
  }
  if (out.size() > limit) out.resize(limit);
  return out;
}

}  // namespace heapdemo
