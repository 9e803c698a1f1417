#pragma once

#include <cstdint>

#include "heaps/priority_heap.h"
#include "heaps/pseudocode.h"

namespace heapdemo {

// The elementary steps of the engines' algorithms, as the help pages teach them. An array
// heap names elements by position, a node heap by node. Every step that changes the
// structure carries what it takes to undo it, so that an operation's frames can be rebuilt
// from the heap as it is after the operation.
enum class StepKind : std::uint8_t {
  // ---- array heaps: positions; the hole is where the held key will go ----
  Grow,             // a: old capacity, b: new capacity
  Enter,            // first: the new last position; firstKey: the key, held there
  Sentinel,         // firstKey: the key written to word 0, secondKey: word 0 before
  CompareParent,    // first: the hole, second: its parent (0: word 0); firstKey: held,
                    // secondKey: the parent's key; a: 1 when held < parent's key
  CompareChildren,  // first: the least child so far, second: the child looked at;
                    // firstKey, secondKey: their keys; a: 1 when the second is smaller
  CompareHeld,      // first: the hole, second: its least child; firstKey: held,
                    // secondKey: the child's key; a: 1 when the child's key < held
  Move,             // first: from, second: to (the hole); firstKey: the key moved
  Place,            // first: the hole; firstKey: the held key, put there
  TakeLast,         // first: the position emptied (1), second: the old last position;
                    // firstKey: the key removed, secondKey: the last key, now held
  ChangeKey,        // first: position; firstKey: old key, secondKey: new key, held there
  Refuse,           // first: position; a: a RefuseReason; firstKey: the key there (if
                    // any), secondKey: the delta; b: the count
  ArrayMin,         // firstKey: the key at position 1
  Load,             // a bottom-up build: first: the number of keys now in a[1 ..], placed
                    // in the order given; the heap held none before
  SiftFrom,         // first: the position whose key is held for a sift-down (a build);
                    // firstKey: that key
  SortSwap,         // first: 1, second: the heap part's last position, where the least key
                    // goes; firstKey: that least key, secondKey: the key held for the hole
  Reverse,          // first: the number of keys reversed; the sorted part becomes the heap

  // ---- both families ----
  Empty,  // find-min or delete-min on an empty heap

  // ---- node heaps: nodes ----
  LeastRoot,  // first: the first least root of the kind's scan, firstKey: its key;
              // a: its position (Fibonacci); b: the number of roots scanned, each after
              // the first one comparison; the scan's comparisons are its own frames
  // binomial heap
  NewTree,     // first: the new node; firstKey: its key: a heap of one tree
  Adopt,       // the heap had no roots: the other heap becomes the heap
  CutRoot,     // first: the root leaving; firstKey: its key; a: its index in the
               // root ring (0 is the anchor); b: 1 when the anchor moved to its
               // predecessor. Its children are now a heap of their own
  BeginUnite,  // the two heaps' roots become two queues, smallest degree first;
               // first: the cut root whose children are the other heap (0: the
               // other heap is a one-tree heap), firstKey: its key
  Take,        // first: the root taken; a: 0 the heap's queue, 1 the other's;
               // b: a TakeReason
  Carry,       // first: the root just taken, which becomes the carry
  Link,        // first: the parent, second: the child; a: 1 when the parent was the
               // carry; b: a LinkReason
  Append,      // first: the root joining the result; a: 0 it was the carry, 1 it was
               // just taken
  EndUnite,    // the result is the heap
  // Fibonacci heap: positions are ranks along the root ring from the anchor (0)
  NewRoot,       // first: the new node, at position 1; firstKey: its key
  TableLookup,   // a: degree, b: the entry (a position, or -1)
  LinkAt,        // first: the parent, second: the child; a: the child's position,
                 // b: the parent's position, both before; third: maxDegree before
  TableRebuilt,  // a: the position left out (-1: none)
  TableCleared,  // no roots remain: entries 0 to maxDegree + 1 are -1
  ChildToRoot,   // first: a child of the least root, now at position 1
  DropRoot,      // first: the least root, leaving; firstKey: its key; a: its position

  // ---- the kinds beyond the course's (lazy Fibonacci, pairing, skew, leftist). At every
  // step the heap's walk shows the whole state, detached trees included (as further roots
  // under the header, or beside the root), so that each step can be pictured as it stands.
  CompareKeys,    // first, second: the nodes compared; firstKey, secondKey: their keys;
                  // a: 1 when the second comes first (smaller key, or the kind's tie rule);
                  // b: a CompareRole
  LinkUnder,      // first: the parent, second: the node that becomes its child
  AddRoot,        // first: a node that becomes a root (a new one, or a child moved up);
                  // firstKey: its key
  RemoveRoot,     // first: the root leaving the heap; firstKey: its key
  NewMinimum,     // first: the root the minimum pointer now names (0: none)
  Cut,            // first: the node cut from its parent, second: that parent; the node
                  // is now a root (lazy Fibonacci, pairing)
  CascadeCut,     // first: a marked node cut in turn, second: its parent
  MarkNode,       // first: the node that is now marked
  UnmarkNode,     // first: the node that is no longer marked
  ChildrenUp,     // first: the node whose children now stand as roots (extract, delete)
  PairingPass,    // a: 1 the pass pairing left to right, 2 the pass melding right to left
  MeldStep,       // first, second: the roots melded at this step; a: 1 when the second
                  // became the root
  SwapChildren,   // first: the node whose two children changed places
  SetRank,        // first: the node; a: its new rank, b: the old one (leftist)
  NodeDecreased,  // first: the node; firstKey: its old key, secondKey: the new one
  NodeDeleted,    // first: the node leaving; firstKey: its key
  JoinRoots,      // a second heap's root list joins the right end of the root list (lazy
                  // Fibonacci meld); first: its leftmost root, second: its minimum;
                  // firstKey, secondKey: their keys; a: the number of roots joining
};

// Why a change by position was refused.
enum class RefuseReason : std::int32_t { OutOfRange = 0, Overflow = 1, NotAboveDelta = 2 };

// Which queue a unite takes from, and why.
enum class TakeReason : std::int32_t {
  OnlyQueue = 0,      // the other queue is empty
  SmallerDegree = 1,  // its front root has the smaller degree
  EqualDegrees = 2,   // equal degrees: the heap's queue goes first
};

// What a CompareKeys decides, where the order of the steps alone does not tell it.
enum class CompareRole : std::int32_t {
  Order = 0,    // which of two nodes goes on top, or which is the least so far
  Minimum = 1,  // whether the minimum pointer moves to the second (lazy Fibonacci)
};

// Why the parent of a link is the parent.
enum class LinkReason : std::int32_t { SmallerKey = 0, EqualKeys = 1 };

struct HeapStep {
  // The fields in the order the engines give them; the rest stay 0.
  constexpr HeapStep(StepKind kind, NodeRef first = 0, NodeRef second = 0, Key firstKey = 0,
                     Key secondKey = 0, std::int64_t a = 0, std::int64_t b = 0,
                     std::int64_t third = 0)
      : kind(kind),
        first(first),
        second(second),
        firstKey(firstKey),
        secondKey(secondKey),
        a(a),
        b(b),
        third(third) {}

  StepKind kind;
  // The line of code that runs the step, 1-based in code's lines; 0 and none on a step made
  // outside an engine. Beside kind, where it costs no room.
  std::uint8_t line = 0;
  NodeRef first = 0;
  NodeRef second = 0;
  Key firstKey = 0;
  Key secondKey = 0;
  std::int64_t a = 0;
  std::int64_t b = 0;
  std::int64_t third = 0;
  const Pseudocode* code = nullptr;

  // The step as a line of code runs it; label is a line of the kind's pseudocode file. O(1).
  template <class Line>
  constexpr HeapStep at(const Pseudocode& pseudocode, Line label) const {
    HeapStep step = *this;
    step.code = &pseudocode;
    step.line = static_cast<std::uint8_t>(label);
    return step;
  }
};

// Receives the steps of the operations of the heap it is attached to, in order.
class HeapObserver {
 public:
  virtual ~HeapObserver() = default;
  virtual void step(const HeapStep& step) = 0;
};

}  // namespace heapdemo
