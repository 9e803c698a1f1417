#pragma once

#include <cstdint>
#include <vector>

#include "demo/outcome.h"
#include "heaps/heap_step.h"

namespace heapdemo {

// The user operations of the controller.
enum class Operation : std::uint8_t { Add, FindMin, DeleteMin, Increase, Decrease };

// What one operation did on its heap: the operation with its numbers, the steps the heap
// reported, and the outcome. Kept for the latest operation of each kind.
struct OperationRecord {
  Operation operation = Operation::Add;
  Key key = 0;  // the key added, or the position changed
  std::uint32_t delta = 0;
  Outcome outcome = Outcome::Ready;
  Key lastResult = 0;
  std::vector<HeapStep> steps;
};

}  // namespace heapdemo
