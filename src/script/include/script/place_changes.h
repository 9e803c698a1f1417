#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "demo/operation_trace.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// What one step did to an element's place: the compact form of heapdemo-cli's steps names
// these instead of the whole heap at every frame of an operation on a large heap.
struct PlaceChange {
  enum class To : std::uint8_t {
    Parent,           // key is now a child of parent
    Root,             // key is now a root (or held at position 1)
    Removed,          // key left the heap
    ChildrenToRoots,  // the children of key now stand as roots
    ChildrenSwapped,  // the two children of key changed places
  };
  To to = To::Root;
  Key key = 0;
  Key parent = 0;
  friend bool operator==(const PlaceChange&, const PlaceChange&) = default;
};

// The place changes of a trace's frames, read in frame order. The array kinds and the
// course's node kinds are read from the trace's structure at the frame (a move puts a key
// under the key at its new position's parent, a link puts the child under the parent); the
// further kinds from the steps alone, since beyond the size up to which they are copied
// every frame shows the heap after the operation. Their steps do not list the children a
// children-up raises, so that change is one line for the node whose children they were.
class PlaceChanges {
 public:
  // arity: the array heap's, 0 for the node kinds.
  explicit PlaceChanges(std::uint8_t arity) : arity(arity) {}

  // The changes of frame i, which the trace is showing; frames must come in order from 0.
  // May show frame i - 1 for a moment (a binomial cut reads the cut root's children there)
  // and leaves the trace showing i. O(what the step changes).
  std::vector<PlaceChange> at(OperationTrace& trace, std::size_t i);

 private:
  void arrayStep(const OperationTrace& trace, const HeapStep& step);
  void courseNodeStep(OperationTrace& trace, std::size_t i, const HeapStep& step);
  void furtherStep(HeapKind kind, const HeapStep& step);
  // Where a key put at array position q now hangs.
  void placedAt(const OperationTrace& trace, Key key, std::int64_t q);

  std::uint8_t arity;
  std::vector<PlaceChange> changes;
  // Skew and leftist melds, top-down: whether the merge path has begun, and the key of the
  // node at its bottom, whose child place the path goes on in.
  bool pathStarted = false;
  Key pathOwner = 0;
};

}  // namespace heapdemo
