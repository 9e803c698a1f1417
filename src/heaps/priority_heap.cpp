/*
 * Bulk insertion is one insert per key in span order; meldNew ignores its keys.
 */
#include "heaps/priority_heap.h"

namespace heapdemo {

void PriorityHeap::insertAll(std::span<const Key> keys) {
  for (const Key key : keys) insert(key);
}

bool PriorityHeap::meldNew(std::span<const Key>) {
  return false;
}

HeapWalk::~HeapWalk() = default;

}  // namespace heapdemo
