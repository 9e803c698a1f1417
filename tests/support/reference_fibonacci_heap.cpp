#include "test_support/reference_fibonacci_heap.h"

namespace heapdemo::testing {

namespace {

// The engine's step sinks, as src/heaps has them: Silent compiles the reports away,
// Reporting hands every step to the observer.
struct Silent {
  static constexpr bool kOn = false;
  template <class Describe>
  void report(Describe&&) const {}
};

struct Reporting {
  static constexpr bool kOn = true;
  HeapObserver* observer;
  template <class Describe>
  void report(Describe&& describe) const {
    observer->step(describe());
  }
};

NodeRef ref(const HeapNode* node) {
  return reinterpret_cast<NodeRef>(node);
}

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

ReferenceFibonacciHeap::ReferenceFibonacciHeap() {
  header = newNode(0);
  // Only entry 0 must be -1 now; the rest is filled too so that no entry is ever unset.
  degreeTable.fill(kNone);
}

void ReferenceFibonacciHeap::raiseMaxDegree(std::uint32_t degree) {
  if (maxDegree < degree) maxDegree = degree;
}

void ReferenceFibonacciHeap::addRoot(HeapNode* node) {
  spliceChild(header, node);
  node->parent = header;
  ++header->degree;
  raiseMaxDegree(node->degree);
}

template <class Sink>
void ReferenceFibonacciHeap::rebuildDegreeTable(std::int32_t skip, Sink sink) {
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
  if constexpr (Sink::kOn)
    sink.report([&] { return HeapStep{StepKind::TableRebuilt, 0, 0, 0, 0, skip}; });
}

ReferenceFibonacciHeap::RootRef ReferenceFibonacciHeap::tableEntry(std::uint32_t d) const {
  return {degreeTable[d], entryNode[d], entryPredecessor[d]};
}

void ReferenceFibonacciHeap::clearDegreeTable() {
  for (std::uint32_t d = 0; d <= maxDegree + 1; ++d) degreeTable[d] = kNone;
}

template <class Sink>
std::int32_t ReferenceFibonacciHeap::linkAt(const RootRef& a, const RootRef& b, Sink sink) {
  const bool bIsParent = !(b.node->key > a.node->key);
  const RootRef& parent = bIsParent ? b : a;
  const RootRef& child = bIsParent ? a : b;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::LinkAt, ref(parent.node), ref(child.node), parent.node->key,
                      child.node->key,  child.position,   parent.position, maxDegree};
    });

  if (anchor() == child.node) header->child = child.node->next;
  child.predecessor->next = child.node->next;

  spliceChild(parent.node, child.node);
  child.node->parent = parent.node;
  ++parent.node->degree;
  raiseMaxDegree(parent.node->degree);
  --header->degree;
  return parent.position < child.position ? parent.position : parent.position - 1;
}

Key ReferenceFibonacciHeap::insert(Key key) {
  if (observer() != nullptr) [[unlikely]]
    return insertReported(key);
  return insertWith(key, Silent{});
}

Key ReferenceFibonacciHeap::insertReported(Key key) {
  return insertWith(key, Reporting{observer()});
}

template <class Sink>
Key ReferenceFibonacciHeap::insertWith(Key key, Sink sink) {
  // The table still describes the roots from before the new one comes in at position 1;
  // an empty heap's table holds -1 at entry 0.
  const std::int32_t entryZero = anchor() != nullptr ? degreeTable[0] : kNone;
  const bool hasDegreeZero = entryZero != kNone;
  RootRef older = hasDegreeZero ? tableEntry(0) : RootRef{kNone, nullptr, nullptr};
  HeapNode* const added = newNode(key);
  addRoot(added);
  if constexpr (Sink::kOn)
    sink.report([&] { return HeapStep{StepKind::NewRoot, ref(added), 0, key}; });
  if constexpr (Sink::kOn)
    sink.report([&] { return HeapStep{StepKind::TableLookup, 0, 0, 0, 0, 0, entryZero}; });
  std::int32_t carry = 1;
  std::uint32_t degree = 0;
  if (hasDegreeZero) {
    // Only the anchor keeps its position; the root that followed it now follows the new one.
    if (older.position >= 1) ++older.position;
    if (older.predecessor == anchor()) older.predecessor = added;
    carry = linkAt({1, added, anchor()}, older, sink);
    degree = 1;
  }
  if (rootCount() > 1) rebuildDegreeTable(carry, sink);
  for (;;) {
    const std::int32_t entry = degreeTable[degree];
    if constexpr (Sink::kOn)
      sink.report([&] { return HeapStep{StepKind::TableLookup, 0, 0, 0, 0, degree, entry}; });
    if (entry == kNone) break;
    carry = linkAt(skipped, tableEntry(degree), sink);
    rebuildDegreeTable(carry, sink);
    ++degree;
  }
  rebuildDegreeTable(kNone, sink);
  return key;
}

template <bool Counted>
ReferenceFibonacciHeap::LeastRoot ReferenceFibonacciHeap::firstLeastRoot() const {
  HeapNode* least = anchor();
  HeapNode* leastPredecessor = nullptr;
  std::int64_t position = 0;
  HeapNode* previous = least;
  HeapNode* node = least->next;
  for (std::uint32_t i = 1; i < rootCount(); ++i, previous = node, node = node->next) {
    if (node->key < least->key) {
      least = node;
      leastPredecessor = previous;
      if constexpr (Counted) position = i;
    }
  }
  // The anchor's predecessor is the last root visited.
  return {least, least == anchor() ? previous : leastPredecessor, position};
}

Key ReferenceFibonacciHeap::findMin() const {
  if (anchor() == nullptr) {
    if (observer() != nullptr) observer()->step({StepKind::Empty});
    return 0;
  }
  if (observer() != nullptr) {
    const LeastRoot least = firstLeastRoot<true>();
    observer()->step(
        {StepKind::LeastRoot, ref(least.node), 0, least.node->key, 0, least.position, rootCount()});
    return least.node->key;
  }
  return firstLeastRoot<false>().node->key;
}

void ReferenceFibonacciHeap::moveToRoots(HeapNode* node, HeapNode* predecessor) {
  HeapNode* const parent = node->parent;
  predecessor->next = node->next;
  if (parent->child == node) parent->child = parent->degree > 1 ? node->next : nullptr;
  addRoot(node);
}

void ReferenceFibonacciHeap::dropRoot(HeapNode* m, HeapNode* predecessor) {
  if (m->next == m) {
    header->child = nullptr;
  } else {
    predecessor->next = m->next;
    if (anchor() == m) header->child = m->next;
  }
  --header->degree;
  releaseNode(m);
}

Key ReferenceFibonacciHeap::extractMin() {
  if (observer() != nullptr) [[unlikely]]
    return extractReported();
  return extractWith(Silent{});
}

Key ReferenceFibonacciHeap::extractReported() {
  return extractWith(Reporting{observer()});
}

template <class Sink>
Key ReferenceFibonacciHeap::extractWith(Sink sink) {
  if (anchor() == nullptr) {
    if constexpr (Sink::kOn) sink.report([] { return HeapStep{StepKind::Empty}; });
    return 0;
  }
  // Named members, not a structured binding: the step lambdas capture them.
  const LeastRoot least = firstLeastRoot<Sink::kOn>();
  HeapNode* const m = least.node;
  HeapNode* predecessor = least.predecessor;
  const std::int64_t position = least.position;
  const Key key = m->key;
  if constexpr (Sink::kOn)
    sink.report(
        [&] { return HeapStep{StepKind::LeastRoot, ref(m), 0, key, 0, position, rootCount()}; });
  HeapNode* const firstMoved = m->child;
  if (firstMoved != nullptr) {
    // The children leave from the anchor onward, so the one before each of them is always
    // the last child of the ring.
    HeapNode* const lastChild = predecessorOf(firstMoved);
    HeapNode* child = firstMoved;
    for (std::uint32_t i = 0; i < m->degree; ++i) {
      HeapNode* const following = child->next;
      moveToRoots(child, lastChild);
      if constexpr (Sink::kOn)
        sink.report([&] {
          return HeapStep{StepKind::ChildToRoot, ref(child), ref(m), child->key};
        });
      child = following;
    }
    // Moved roots went in behind the anchor, so a minimum that followed the anchor now
    // follows the first of them.
    if (predecessor == anchor()) predecessor = firstMoved;
  }
  // Every child went in at position 1, behind the anchor, so a minimum that was not the
  // anchor moved back by as many places.
  const std::int64_t dropped = position == 0 ? 0 : position + m->degree;
  if constexpr (Sink::kOn)
    sink.report([&] { return HeapStep{StepKind::DropRoot, ref(m), 0, key, 0, dropped}; });
  dropRoot(m, predecessor);
  if (anchor() != nullptr) {
    rebuildDegreeTable(kNone, sink);
  } else {
    clearDegreeTable();
    if constexpr (Sink::kOn) sink.report([] { return HeapStep{StepKind::TableCleared}; });
  }
  return key;
}

}  // namespace heapdemo::testing
