/*
 * Puts off linking trees until an extraction: inserts, melds and cuts append roots at the right
 * end of one root list, held as the children of the header, and compare with the stored minimum.
 * Extraction lifts the children of the minimum into that list, removes it, links roots of equal
 * degree and searches the remaining roots for the new minimum. Decrease and delete share the cuts,
 * and delete ends in the same extraction. The sink passed down only reports steps, so the heap
 * changes alike with or without it. Root count, minimum and an empty degree table must agree again
 * when an operation ends.
 */
#include "heaps/lazy_fibonacci_heap.h"

#include "at_line.h"
#include "heaps/kinds/lazy_fibonacci/lazy_fibonacci_pseudocode.h"
#include "linked_node_steps.h"

namespace heapdemo {

namespace code = lazy_fibonacci_pseudocode;

// ---- insert ----

Key LazyFibonacciHeap::insert(Key key) {
  return withSteps(observer_, [&](auto sink) { return insertWith(key, sink); });
}

template <class Sink>
Key LazyFibonacciHeap::insertWith(Key key, Sink sink) {
  LinkedNode* const x = newNode(key);
  appendChild(header, x);
  ++rootCount;
  reportNodes(atLine(sink, code::kInsert, code::InsertLine::Add), StepKind::AddRoot, x);
  const auto atMinimum = atLine(sink, code::kInsert, code::InsertLine::Minimum);
  // The first node becomes the minimum without a comparison, as there is no key to compare with.
  if (minimum == nullptr) {
    pointMinimumAt(x, atMinimum);
    return key;
  }
  // The test is strict, so with minimum 4 a new 4 leaves the older node in place and a new 3
  // replaces it.
  const bool smaller = key < minimum->key;
  reportCompare(atMinimum, minimum, x, smaller, CompareRole::Minimum);
  if (smaller) pointMinimumAt(x, atMinimum);
  return key;
}

bool LazyFibonacciHeap::meldNew(std::span<const Key> keys) {
  withSteps(observer_, [&](auto sink) {
    meldNewWith(keys, sink);
    return 0;
  });
  return true;
}

template <class Sink>
void LazyFibonacciHeap::meldNewWith(std::span<const Key> keys, Sink sink) {
  // Without keys least would stay null, and its key is read below.
  if (keys.empty()) return;
  // The second heap as its inserts would leave it: its roots in the order of the keys, its
  // minimum the first least. They are made at the right end of the root list at once, which
  // is where the concatenation puts them, so that no second ring needs splicing.
  LinkedNode* first = nullptr;
  LinkedNode* least = nullptr;
  for (const Key key : keys) {
    LinkedNode* const x = newNode(key);
    appendChild(header, x);
    ++rootCount;
    if (first == nullptr) first = x;
    // For keys 7, 3, 3 least ends at the first 3, because a later equal key does not replace it.
    if (least == nullptr || key < least->key) least = x;
  }
  if constexpr (Sink::kOn)
    atLine(sink, code::kMeld, code::MeldLine::Join).report([&] {
      return HeapStep{StepKind::JoinRoots, ref(first), ref(least),
                      first->key,          least->key, static_cast<std::int64_t>(keys.size())};
    });
  const auto atMinimum = atLine(sink, code::kMeld, code::MeldLine::Minimum);
  if (minimum == nullptr) {
    pointMinimumAt(least, atMinimum);
    return;
  }
  const bool smaller = least->key < minimum->key;
  reportCompare(atMinimum, minimum, least, smaller, CompareRole::Minimum);
  if (smaller) pointMinimumAt(least, atMinimum);
}

// Moves the pointer without checking the key: callers compare first where it matters, and
// removeWith passes a node that need not be the least.
template <class Sink>
void LazyFibonacciHeap::pointMinimumAt(LinkedNode* x, Sink sink) {
  minimum = x;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::NewMinimum, ref(x), 0, x != nullptr ? x->key : 0};
    });
}

// ---- extract-min ----

Key LazyFibonacciHeap::findMin() const {
  return withSteps(observer_, [&](auto sink) -> Key {
    if (minimum == nullptr) {
      sink.report(
          [] { return HeapStep{StepKind::Empty}.at(code::kFindMin, code::FindMinLine::Empty); });
      return 0;
    }
    return minimum->key;
  });
}

// Needs a non-null minimum that is a root, but not that its key is the least, which removeWith
// relies on. The children go up first, since dropRoot takes z out and releases it.
template <class Sink>
Key LazyFibonacciHeap::extractMinimum(Sink sink) {
  LinkedNode* const z = minimum;
  const Key key = z->key;
  using Line = code::DeleteMinLine;
  promoteChildren(z, atLine(sink, code::kDeleteMin, Line::ChildrenUp));
  dropRoot(z, atLine(sink, code::kDeleteMin, Line::Remove));
  // With no root left, consolidate would have no first root to start from. The minimum is already
  // null here.
  if (rootCount == 0) return key;
  consolidate(atLine(sink, code::kDeleteMin, Line::Link));
  findLeastRoot(atLine(sink, code::kDeleteMin, Line::Minimum));
  return key;
}

// The children land directly after z, so they hold its place once it is dropped, and degree steps
// from z->next meet exactly them. The degree is saved first because z's own is zeroed. Marks are
// cleared because no root may carry one.
template <class Sink>
void LazyFibonacciHeap::promoteChildren(LinkedNode* z, Sink sink) {
  const std::uint32_t degree = z->degree;
  if (degree == 0) return;
  spliceChildrenAfter(z, header, z);
  z->degree = 0;
  rootCount += degree;
  reportNodes(sink, StepKind::ChildrenUp, z);
  LinkedNode* child = z->next;
  for (std::uint32_t i = 0; i < degree; ++i, child = child->next) {
    if (!child->marked) continue;
    child->marked = false;
    reportNodes(sink, StepKind::UnmarkNode, child);
  }
}

// The key is read before the node is released, as the report needs it afterwards. The minimum
// stays null until findLeastRoot sets it, unless this was the last root.
template <class Sink>
void LazyFibonacciHeap::dropRoot(LinkedNode* z, Sink sink) {
  const Key key = z->key;
  unlinkChild(z);
  --rootCount;
  minimum = nullptr;
  releaseNode(z);
  reportRemoved(sink, z, key);
}

// Each slot of degreeTable holds the root met so far with that degree. For degrees 0, 0, 1 the
// second root links with the first into a tree of degree 1, which the third then meets, leaving
// one tree of degree 2.
template <class Sink>
void LazyFibonacciHeap::consolidate(Sink sink) {
  // Links only take roots already met out of the list, so the next root to visit stays.
  LinkedNode* w = header->child->next;
  // The count is copied because link lowers rootCount during the walk, and the list is a ring with
  // no end to stop at.
  const std::size_t roots = rootCount;
  for (std::size_t i = 0; i < roots; ++i) {
    LinkedNode* x = w;
    w = w->next;
    while (LinkedNode* const y = degreeTable[x->degree]) {
      // The slot is emptied before the link, which raises the degree of the tree on top; the loop
      // then looks in the slot of the new degree.
      degreeTable[x->degree] = nullptr;
      x = link(y, x, sink);
    }
    degreeTable[x->degree] = x;
  }
}

// The first argument is the root met earlier, and it stays on top unless the second key is
// strictly smaller. One root becomes a child, so the root count falls by one as the parent's
// degree rises.
template <class Sink>
LinkedNode* LazyFibonacciHeap::link(LinkedNode* a, LinkedNode* b, Sink sink) {
  const bool bOnTop = b->key < a->key;
  reportCompare(sink, a, b, bOnTop);
  LinkedNode* const parent = bOnTop ? b : a;
  LinkedNode* const child = bOnTop ? a : b;
  unlinkChild(child);
  appendChild(parent, child);
  ++parent->degree;
  --rootCount;
  reportNodes(sink, StepKind::LinkUnder, parent, child);
  return parent;
}

// Clears the table on the same pass: after consolidate each entry is a root stored under its own
// degree, so visiting the roots empties every used slot. The strict comparison keeps the leftmost
// of equal least roots.
template <class Sink>
void LazyFibonacciHeap::findLeastRoot(Sink sink) {
  LinkedNode* const first = header->child->next;
  LinkedNode* least = first;
  degreeTable[first->degree] = nullptr;
  for (LinkedNode* r = first->next; r != first; r = r->next) {
    degreeTable[r->degree] = nullptr;
    const bool smaller = r->key < least->key;
    reportCompare(sink, least, r, smaller);
    if (smaller) least = r;
  }
  pointMinimumAt(least, sink);
}

// ---- decrease-key and delete ----

// After the templates it runs: clang 14 leaves them uninstantiated when a generic lambda
// names them before their definitions.
Key LazyFibonacciHeap::extractMin() {
  return withSteps(observer_, [&](auto sink) -> Key {
    if (minimum == nullptr) {
      sink.report([] {
        return HeapStep{StepKind::Empty}.at(code::kDeleteMin, code::DeleteMinLine::Empty);
      });
      return 0;
    }
    return extractMinimum(sink);
  });
}

Key LazyFibonacciHeap::decreaseNode(NodeRef node, std::uint32_t delta) {
  LinkedNode* const x = nodeAt(node);
  // Refusing here keeps the subtraction from reaching zero or below: key 5 with delta 4 becomes 1,
  // while delta 5 returns 0 and changes nothing.
  if (x->key <= delta) return 0;
  return withSteps(observer_, [&](auto sink) { return decreaseWith(x, delta, sink); });
}

template <class Sink>
Key LazyFibonacciHeap::decreaseWith(LinkedNode* x, std::uint32_t delta, Sink sink) {
  using Line = code::DecreaseLine;
  const Key old = x->key;
  x->key = old - delta;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::NodeDecreased, ref(x), 0, old, x->key}.at(code::kDecrease,
                                                                          Line::Change);
    });
  if (!isRoot(x)) {
    // The parent is remembered before the cut, which moves x under the header, because the cascade
    // starts from the old parent.
    LinkedNode* const y = x->parent;
    const bool below = x->key < y->key;
    reportCompare(atLine(sink, code::kDecrease, Line::Compare), y, x, below);
    // Heap order still holds, so x stays where it is, and its key cannot be below the minimum.
    if (!below) return x->key;
    cutToRoots(x, StepKind::Cut, atLine(sink, code::kDecrease, Line::Cut));
    cascadingCut(y, sink);
  }
  // When x already is the minimum, a smaller key leaves it so and needs no comparison.
  if (x != minimum) {
    const auto atMinimum = atLine(sink, code::kDecrease, Line::Minimum);
    const bool smaller = x->key < minimum->key;
    reportCompare(atMinimum, minimum, x, smaller, CompareRole::Minimum);
    if (smaller) pointMinimumAt(x, atMinimum);
  }
  return x->key;
}

// Needs a node that is not a root, since the old parent loses a degree and the root count grows.
// The mark is cleared last, keeping roots unmarked.
template <class Sink>
void LazyFibonacciHeap::cutToRoots(LinkedNode* x, StepKind kind, Sink sink) {
  LinkedNode* const parent = x->parent;
  unlinkChild(x);
  --parent->degree;
  appendChild(header, x);
  ++rootCount;
  reportNodes(sink, kind, x, parent);
  if (x->marked) {
    x->marked = false;
    reportNodes(sink, StepKind::UnmarkNode, x);
  }
}

// A mark records that a non-root node has already lost a child, so a second loss cuts it too. If y
// is marked and its parent is an unmarked non-root, y is cut, the parent is marked and the climb
// stops. Roots are never marked, which ends the loop at the latest there.
template <class Sink>
void LazyFibonacciHeap::cascadingCut(LinkedNode* y, Sink sink) {
  while (!isRoot(y)) {
    if (!y->marked) {
      y->marked = true;
      reportNodes(atLine(sink, code::kDecrease, code::DecreaseLine::Mark), StepKind::MarkNode, y);
      return;
    }
    LinkedNode* const parent = y->parent;
    cutToRoots(y, StepKind::CascadeCut,
               atLine(sink, code::kDecrease, code::DecreaseLine::CascadeCut));
    y = parent;
  }
}

Key LazyFibonacciHeap::removeNode(NodeRef node) {
  LinkedNode* const x = nodeAt(node);
  return withSteps(observer_, [&](auto sink) { return removeWith(x, sink); });
}

template <class Sink>
Key LazyFibonacciHeap::removeWith(LinkedNode* x, Sink sink) {
  // The cut and the extraction run lines of their own operations as one line of this one.
  using Line = code::DeleteLine;
  reportNodes(atLine(sink, code::kDelete, Line::Name), StepKind::NodeDeleted, x);
  if (!isRoot(x)) {
    LinkedNode* const y = x->parent;
    const auto atCut = atLine(sink, code::kDelete, Line::Cut);
    cutToRoots(x, StepKind::Cut, atCut);
    cascadingCut(y, atCut);
  }
  // The key is left alone: pointing the minimum at x is enough for extractMinimum to take it and
  // return its real key. By now x must be a root, hence the cut above.
  if (x != minimum) pointMinimumAt(x, atLine(sink, code::kDelete, Line::Minimum));
  return extractMinimum(atLine(sink, code::kDelete, Line::DeleteMin));
}

const Pseudocode& LazyFibonacciHeap::pseudocodeOf(CodedOperation op) const {
  return lazy_fibonacci_pseudocode::of(op);
}

}  // namespace heapdemo
