#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "demo/outcome.h"
#include "demo/walk_snapshot.h"
#include "heaps/heap_step.h"

namespace heapdemo {

// The user operations of the controller.
enum class Operation : std::uint8_t {
  Add,
  FindMin,
  DeleteMin,
  Increase,
  Decrease,
  DecreaseSelected,
  DeleteSelected,
  Build,  // the array kinds' bottom-up build of a list
  Sort,   // the array kinds' heap sort
  Meld,
};

// The steps of one operation, in order. A deque rather than a vector: an operation may report
// millions of steps (a delete-min linking a million roots), and a deque grows in blocks,
// where a vector's doubling holds the old and the new array at once, three times the steps.
using StepList = std::deque<HeapStep>;

// What one operation did on its heap: the operation with its numbers, the steps the heap
// reported, and the outcome. Kept for the latest operation of each kind.
struct OperationRecord {
  Operation operation = Operation::Add;
  Key key = 0;  // the key added, or the position changed
  std::uint32_t delta = 0;
  Outcome outcome = Outcome::Ready;
  Key lastResult = 0;
  // DecreaseSelected, DeleteSelected: the element selected, as the heap named it.
  NodeRef selected = 0;
  StepList steps;
  // The pseudocode the operation ran, as its first step named it; kept when the steps are
  // given up (memory, or too many of them), so that their frames still show it.
  const Pseudocode* code = nullptr;
  // For the kinds beyond the course's, whose steps carry nothing to undo them: the heap
  // before the operation and after each step, while it is small enough to copy that often
  // (see HeapDemo::kSnapshotElements); empty otherwise.
  std::vector<WalkSnapshot> snapshots;
};

}  // namespace heapdemo
