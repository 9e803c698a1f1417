#pragma once

#include <cstdint>

#include "heaps/priority_heap.h"

namespace heapdemo {

// The elementary steps of the engines' algorithms, as the help pages teach them. An array
// heap names elements by position, a node heap by node; keys are those of the elements at
// the time of the step. Every step that changes the structure carries what it takes to
// undo it, so that an operation's frames can be rebuilt from the heap after it.
enum class StepKind : std::uint8_t {
  // ---- array heaps: positions; the hole is where the held key will go ----
  Grow,             // a: old capacity, b: new capacity
  Enter,            // first: the new last position, firstKey: the key, now held there
  Sentinel,         // firstKey: the key written to word 0, secondKey: word 0 before
  CompareParent,    // first: hole, second: its parent (0: word 0), firstKey: held,
                    // secondKey: the parent's key; a: 1 when the parent is greater
  CompareChildren,  // first: least child so far, second: the child looked at; keys;
                    // a: 1 when the child is strictly smaller and becomes the least
  CompareHeld,      // first: hole, second: its least child; firstKey: held,
                    // secondKey: the child's key; a: 1 when the child is smaller
  Move,             // first: from, second: to (the hole); firstKey: the key moved
  Place,            // first: the hole, firstKey: the held key put there
  TakeLast,         // first: the hole left by the removed element, second: the old last
                    // position; firstKey: the removed key, secondKey: the last key, held
  ChangeKey,        // first: position; firstKey: old key, secondKey: new key, held there
  Refuse,           // first: position; a: why (a RefuseReason)
  ArrayMin,         // first: 1, firstKey: the least key

  // ---- node heaps: nodes ----
  Empty,      // find-min or delete-min on an empty heap (either family)
  LeastRoot,  // first: the first least root of the scan the kind's help describes,
              // firstKey: its key; the comparisons are those of that scan
  // binomial heap
  NewTree,     // first: the new node, firstKey: its key: a heap of one tree
  CutRoot,     // first: the least root, leaving the roots; its children are a heap
               // of their own; a: its place in the root ring, b: 1 when the ring's
               // anchor moved to the cut root's predecessor
  BeginUnite,  // the roots of the heap and of the other heap become two queues
  Take,        // first: the root taken; a: 0 from the heap's queue, 1 from the
               // other; b: a TakeReason
  Carry,       // first: the root taken, now the carry
  Link,        // first: the parent, second: the child; a: 1 when the parent was the
               // carry (binomial) or the root at the second position (Fibonacci);
               // b: a LinkReason; binomial only: the two were the carry and the taken
               // root. Fibonacci: firstKey/secondKey unused, see LinkAt below
  Append,      // first: the root joining the result; a: 0 it was the carry, 1 taken
  EndUnite,    // the result is the heap
  // Fibonacci heap (positions are ranks along the root ring from the anchor, 0)
  NewRoot,       // first: the new node at position 1, firstKey: its key
  TableLookup,   // a: degree, b: the entry (a position, or -1)
  LinkAt,        // first: parent, second: child; a: the child's position before,
                 // b: the parent's position before; firstKey/secondKey: the keys;
                 // third: maxDegree before the link
  TableRebuilt,  // a: the position left out (-1: none)
  TableCleared,  // no roots remain: entries 0 to maxDegree + 1 are -1
  ChildToRoot,   // first: a child of the least root, now at position 1
  DropRoot,      // first: the least root, leaving; a: its position
};

// Why a change by position was refused.
enum class RefuseReason : std::int32_t { OutOfRange = 0, Overflow = 1, NotAboveDelta = 2 };

// Which queue a unite takes from, and why.
enum class TakeReason : std::int32_t {
  OnlyQueue = 0,      // the other queue is empty
  SmallerDegree = 1,  // its front root has the smaller degree
  EqualDegrees = 2,   // equal degrees: the heap's queue goes first
};

// Why the parent of a link is the parent.
enum class LinkReason : std::int32_t { SmallerKey = 0, EqualKeys = 1 };

struct HeapStep {
  StepKind kind;
  NodeRef first = 0;
  NodeRef second = 0;
  Key firstKey = 0;
  Key secondKey = 0;
  std::int64_t a = 0;
  std::int64_t b = 0;
  std::int64_t third = 0;
};

// Receives the steps of the operations of the heap it is attached to, in order.
class HeapObserver {
 public:
  virtual ~HeapObserver() = default;
  virtual void step(const HeapStep& step) = 0;
};

}  // namespace heapdemo
