#pragma once

#include <cstdint>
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
};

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
  std::vector<HeapStep> steps;
  // For the kinds beyond the course's, whose steps carry nothing to undo them: the heap
  // before the operation and after each step, while it is small enough to copy that often
  // (see HeapDemo::kSnapshotElements); empty otherwise.
  std::vector<WalkSnapshot> snapshots;
};

}  // namespace heapdemo
