#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "heaps/pseudocode.h"
#include "heaps/step_target.h"

namespace heapdemo {

// Keys are unsigned 32-bit and compared unsigned; a result of 0 means "nothing".
using Key = std::uint32_t;

// Names one element of one heap during a tree walk: a 1-based position for the array
// heaps, a node's address for the node heaps; 0 means none. Valid until the heap changes.
using NodeRef = std::uintptr_t;

class HeapObserver;
class NodeChangingHeap;
class NodeFacts;
class PositionChangingHeap;

// A tree as the picture and the text form read it. Tree walk: r = root(); for an element x,
// f = firstChild(x) (0: no children); the children are s = nextSibling(f), nextSibling(s),
// ... until s comes round again, so f is visited last. That order is the left-to-right
// order of the picture.
class HeapWalk {
 public:
  HeapWalk() = default;
  HeapWalk(const HeapWalk&) = delete;
  HeapWalk& operator=(const HeapWalk&) = delete;
  virtual ~HeapWalk();

  // The top element of the walk, 0 when there is none.
  virtual NodeRef root() const = 0;
  // The entry into x's ring of children (the child visited last), 0 when none.
  virtual NodeRef firstChild(NodeRef x) const = 0;
  // The element after x in the ring of children of x's parent.
  virtual NodeRef nextSibling(NodeRef x) const = 0;
  // The key stored at x.
  virtual Key keyAt(NodeRef x) const = 0;
};

// Calls visit(c) for every child c of x in walk order, left to right, while visit answers
// true; answers whether every child was visited. O(children).
template <class Visit>
bool forEachChild(const HeapWalk& walk, NodeRef x, Visit visit) {
  const NodeRef last = walk.firstChild(x);
  if (last == 0) return true;
  NodeRef child = last;
  do {
    child = walk.nextSibling(child);
    if (!visit(child)) return false;
  } while (child != last);
  return true;
}

// The abstract heap through which the controller and the picture handle every kind. What a
// kind offers beyond the four operations it says through the queries below, each answering
// the capability or nothing, so that no caller needs to know the concrete engine.
class PriorityHeap : public HeapWalk {
 public:
  // Inserts keys in index order, each through insert(). O(k) inserts.
  virtual void insertAll(std::span<const Key> keys);
  // Adds one element and returns key. Never fails.
  virtual Key insert(Key key) = 0;
  // Removes one element with the least key and returns that key; 0 on an empty heap.
  virtual Key extractMin() = 0;
  // The least key, 0 when empty; changes nothing.
  virtual Key findMin() const = 0;
  // Builds a second heap of the kind from keys, inserted one by one as insert() would put
  // them (this reports no step), and melds it into this heap with the kind's own union, whose
  // steps are reported as one operation. No keys: nothing changes; an empty heap takes the
  // second heap as it is. Answers false and changes nothing on a kind without a union. The
  // keys' inserts, then the union: O(log n + log k) on the binomial, skew and leftist heaps
  // (amortised on skew), O(1) on the lazy Fibonacci and pairing heaps.
  virtual bool meldNew(std::span<const Key> keys);

  // The heap as one that changes and removes keys by their array position, or null when
  // the kind keeps no key array. Valid as long as the heap. O(1).
  virtual PositionChangingHeap* byPosition() { return nullptr; }
  virtual const PositionChangingHeap* byPosition() const { return nullptr; }
  // The heap as one that decreases and removes the element a node names, or null when the
  // kind offers no such change. Valid as long as the heap. O(1).
  virtual NodeChangingHeap* byNode() { return nullptr; }
  virtual const NodeChangingHeap* byNode() const { return nullptr; }
  // What the kind keeps of a node beyond its key (marks, the minimum, ranks), or null when
  // it keeps nothing more. Valid as long as the heap. O(1).
  virtual const NodeFacts* facts() const { return nullptr; }
  // The number of elements when the kind keeps it, O(1); nothing when only a walk over
  // the heap would tell.
  virtual std::optional<std::size_t> knownSize() const { return std::nullopt; }
  // The largest root degree the kind's degree table has had to hold; 0 for the kinds that
  // keep no such table. O(1).
  virtual std::uint32_t largestDegree() const { return 0; }
  // The pseudocode op runs on this kind, or its find-min's where the kind does not offer op.
  // Each step names its own; this is for an operation that reports none. O(1).
  virtual const Pseudocode& pseudocodeOf(CodedOperation op) const = 0;

  // From now on every operation reports its elementary steps to observer, in order; null
  // stops it. The heap does not own the observer. Without an observer or a tally an
  // operation costs what it cost before steps existed.
  void setObserver(HeapObserver* observer) { observer_.observer = observer; }
  HeapObserver* observer() const { return observer_.observer; }
  // From now on every operation adds the work of its steps to *tally, by the rule of
  // heaps/work_counts.h, without describing or handing on any step; null stops it. The heap
  // does not own the tally. Independent of the observer: with both, both are served. The
  // counting costs a few additions a step, so that timed runs can count as they go.
  void setTally(WorkCounts* tally) { observer_.tally = tally; }
  WorkCounts* tally() const { return observer_.tally; }

 protected:
  // Named for the observer it first held; withSteps(observer_, ...) picks the sink from it.
  StepTarget observer_;
};

}  // namespace heapdemo
