#include "heaps/fibonacci_heap.h"

#include "heaps/kinds/fibonacci/fibonacci_pseudocode.h"
#include "step_sink.h"

namespace heapdemo {

namespace {

NodeRef ref(const HeapNode* node) {
  return reinterpret_cast<NodeRef>(node);
}

HeapNode* ringPredecessor(HeapNode* node) {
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

FibonacciHeap::RootRef FibonacciHeap::firstOfDegree(std::uint32_t d, const HeapNode* skip) const {
  HeapNode* const a = anchor();
  if (a != nullptr && a != skip && a->degree == d) return {kAnchor, a};
  const RootIndex::Slot s = roots.firstOfDegree(d);
  return {s, s == RootIndex::kNone ? nullptr : roots.node(s)};
}

FibonacciHeap::RootRef FibonacciHeap::leastRoot() const {
  const RootIndex::Slot s = roots.least();
  // The anchor stands first, so it wins a tie.
  if (s != RootIndex::kNone && roots.node(s)->key < anchor()->key) return {s, roots.node(s)};
  return {kAnchor, anchor()};
}

std::int32_t FibonacciHeap::positionOf(const RootRef& root) const {
  if (root.node == nullptr) return kNone;
  if (root.slot == kAnchor) return 0;
  if (root.slot == kNewKey) return 1;
  // The new key, outside the index, stands before every root in it.
  return roots.positionOf(root.slot) + (newKey != nullptr ? 1 : 0);
}

HeapNode* FibonacciHeap::predecessorOf(const RootRef& root) const {
  if (root.slot == kNewKey) return anchor();
  // Before the first root of the index stands the new key, if any, else the anchor; the
  // anchor follows the last root of the list, or the new key, or itself.
  const RootIndex::Slot before = root.slot == kAnchor ? roots.last() : roots.before(root.slot);
  if (before != RootIndex::kNone) return roots.node(before);
  if (newKey != nullptr) return newKey;
  return root.slot == kAnchor ? root.node : anchor();
}

std::int32_t FibonacciHeap::degreeEntry(std::uint32_t d) const {
  if (d >= kTableSize) return kNone;
  return positionOf(firstOfDegree(d, nullptr));
}

void FibonacciHeap::takeFromTable(const RootRef& root, std::uint32_t d) {
  if (root.slot != kAnchor) roots.unlistFirst(d);
}

template <class Line, class Sink>
FibonacciHeap::RootRef FibonacciHeap::linkAt(const RootRef& a, const RootRef& b, Line line,
                                             Sink sink) {
  const bool bIsParent = !(b.node->key > a.node->key);
  const RootRef parent = bIsParent ? b : a;
  const RootRef child = bIsParent ? a : b;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::LinkAt, ref(parent.node),  ref(child.node),    parent.node->key,
                      child.node->key,  positionOf(child), positionOf(parent), maxDegree}
          .at(fibonacci_pseudocode::kInsert, line);
    });

  HeapNode* const predecessor = predecessorOf(child);
  const bool anchorLeaves = anchor() == child.node;
  if (anchorLeaves) header->child = child.node->next;
  predecessor->next = child.node->next;

  spliceChild(parent.node, child.node);
  child.node->parent = parent.node;
  ++parent.node->degree;
  raiseMaxDegree(parent.node->degree);
  --header->degree;

  if (!anchorLeaves) {
    if (child.slot == kNewKey) {
      newKey = nullptr;
    } else {
      roots.leave(child.slot);
    }
    return parent;
  }
  // The root behind the anchor, the new key if it is still a root, has become the anchor;
  // it may be the parent.
  HeapNode* promoted = newKey;
  if (promoted != nullptr) {
    newKey = nullptr;
  } else {
    promoted = roots.leaveNearest();
  }
  return promoted == parent.node ? RootRef{kAnchor, parent.node} : parent;
}

Key FibonacciHeap::insert(Key key) {
  return withSteps(observer_, [&](auto sink) { return insertWith(key, sink); });
}

template <class Sink>
Key FibonacciHeap::insertWith(Key key, Sink sink) {
  using Line = fibonacci_pseudocode::InsertLine;
  const Pseudocode& code = fibonacci_pseudocode::kInsert;
  // Entry 0 as it stands before the new root comes in at position 1.
  const RootRef older = firstOfDegree(0, nullptr);
  std::int32_t entryZero = kNone;
  if constexpr (Sink::kOn) entryZero = positionOf(older);
  HeapNode* const added = newNode(key);
  addRoot(added);
  RootRef carry{kAnchor, added};
  if (anchor() != added) {
    newKey = added;
    carry.slot = kNewKey;
  }
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::NewRoot, ref(added), 0, key}.at(code, Line::NewRoot);
    });
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::TableLookup, 0, 0, 0, 0, 0, entryZero}.at(code, Line::FirstLookup);
    });
  std::uint32_t degree = 0;
  if (older.node != nullptr) {
    takeFromTable(older, 0);
    carry = linkAt(carry, older, Line::FirstLink, sink);
    degree = 1;
  }
  if constexpr (Sink::kOn) {
    if (rootCount() > 1)
      sink.report([&] {
        return HeapStep{StepKind::TableRebuilt, 0, 0, 0, 0, positionOf(carry)}.at(
            code, Line::FirstRebuild);
      });
  }
  for (;;) {
    const RootRef entry = firstOfDegree(degree, carry.node);
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::TableLookup, 0, 0, 0, 0, degree, positionOf(entry)}.at(
            code, Line::Lookup);
      });
    if (entry.node == nullptr) break;
    takeFromTable(entry, degree);
    carry = linkAt(carry, entry, Line::Link, sink);
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::TableRebuilt, 0, 0, 0, 0, positionOf(carry)}.at(code,
                                                                                  Line::Rebuild);
      });
    ++degree;
  }
  roots.settleQueue();
  // The carry settles as the only root of its degree: a new key enters the index, a root
  // of the index is listed again.
  if (carry.slot == kNewKey) {
    newKey = nullptr;
    roots.makeRoom(1);
    roots.enter(added);
  } else if (carry.slot != kAnchor) {
    roots.list(carry.slot);
  }
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::TableRebuilt, 0, 0, 0, 0, kNone}.at(code, Line::LastRebuild);
    });
  return key;
}

Key FibonacciHeap::findMin() const {
  return withSteps(observer_, [&](auto sink) -> Key {
    using Line = fibonacci_pseudocode::FindMinLine;
    const Pseudocode& code = fibonacci_pseudocode::kFindMin;
    if (anchor() == nullptr) {
      sink.report([&] { return HeapStep{StepKind::Empty}.at(code, Line::Empty); });
      return 0;
    }
    const RootRef least = leastRoot();
    sink.report([&] {
      return HeapStep{StepKind::LeastRoot, ref(least.node), 0, least.node->key, 0,
                      positionOf(least),   rootCount()}
          .at(code, Line::Least);
    });
    return least.node->key;
  });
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
  return withSteps(observer_, [&](auto sink) { return extractWith(sink); });
}

template <class Sink>
Key FibonacciHeap::extractWith(Sink sink) {
  using Line = fibonacci_pseudocode::DeleteMinLine;
  const Pseudocode& code = fibonacci_pseudocode::kDeleteMin;
  if (anchor() == nullptr) {
    if constexpr (Sink::kOn)
      sink.report([&] { return HeapStep{StepKind::Empty}.at(code, Line::Empty); });
    return 0;
  }
  // The children of the last least root to leave join the queue, those that no insert has
  // linked away since.
  roots.queueWaiting();
  // Named members, not a structured binding: the step lambdas capture them.
  const RootRef least = leastRoot();
  HeapNode* const m = least.node;
  const bool anchorLeaves = least.slot == kAnchor;
  std::int64_t position = 0;
  if constexpr (Sink::kOn) position = positionOf(least);
  const Key key = m->key;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::LeastRoot, ref(m), 0, key, 0, position, rootCount()}.at(
          code, Line::Least);
    });
  HeapNode* predecessor = predecessorOf(least);
  // m leaves the index before its children enter, so that no slot is held across them.
  if (!anchorLeaves) roots.leaveLeast(least.slot);
  roots.makeRoom(m->degree);
  HeapNode* const firstMoved = m->child;
  if (firstMoved != nullptr) {
    // The children leave from the anchor onward, so the one before each of them is always
    // the last child of the ring.
    HeapNode* const lastChild = ringPredecessor(firstMoved);
    HeapNode* child = firstMoved;
    for (std::uint32_t i = 0; i < m->degree; ++i) {
      HeapNode* const following = child->next;
      moveToRoots(child, lastChild);
      roots.enter(child);
      if constexpr (Sink::kOn)
        sink.report([&] {
          return HeapStep{StepKind::ChildToRoot, ref(child), ref(m), child->key}.at(
              code, Line::ChildrenUp);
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
    sink.report([&] {
      return HeapStep{StepKind::DropRoot, ref(m), 0, key, 0, dropped}.at(code, Line::Drop);
    });
  dropRoot(m, predecessor);
  // The root behind a leaving anchor has become the anchor.
  if (anchorLeaves && anchor() != nullptr) roots.leaveNearest();
  if constexpr (Sink::kOn) {
    if (anchor() != nullptr) {
      sink.report([&] {
        return HeapStep{StepKind::TableRebuilt, 0, 0, 0, 0, kNone}.at(code, Line::Rebuild);
      });
    } else {
      sink.report([&] { return HeapStep{StepKind::TableCleared}.at(code, Line::Rebuild); });
    }
  }
  return key;
}

const Pseudocode& FibonacciHeap::pseudocodeOf(CodedOperation op) const {
  return fibonacci_pseudocode::of(op);
}

}  // namespace heapdemo
