#pragma once

#include "heaps/heap_step.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// A heap's structure as it stands at one frame of an operation: made from the heap as the
// operation left it, taken back to where the operation began by undoing its steps in
// reverse, and moved from frame to frame by redoing and undoing them. Every structural step
// carries what its undoing needs, so the model holds one copy of the heap and nothing per
// step. The walk is the one the picture and the text form read; an array heap shows its
// held key at the hole, a node heap every tree of the moment as a root of its forest.
class StepModel : public HeapWalk {
 public:
  // Takes back step; the model must stand where step left it. O(1) or the ring walk the
  // step names.
  virtual void undo(const HeapStep& step) = 0;
  // Does step again; the model must stand where step began.
  virtual void redo(const HeapStep& step) = 0;
  // The model's name for what a step names (a position, or an engine's node); 0 for none.
  virtual NodeRef element(NodeRef named) const = 0;
  // What the model keeps of a node beyond its key, or null when it keeps nothing more.
  // O(1).
  virtual const NodeFacts* facts() const { return nullptr; }
};

}  // namespace heapdemo
