#include "heaps/priority_heap.h"

namespace heapdemo {

void PriorityHeap::insertAll(std::span<const Key> keys) {
  for (const Key key : keys) insert(key);
}

PriorityHeap::~PriorityHeap() = default;

}  // namespace heapdemo
