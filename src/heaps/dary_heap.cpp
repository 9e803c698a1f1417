/*
 * Appends a key after growing a full array and sifts it up; removal swaps with the last position,
 * then shrinks.
 */
#include "heaps/dary_heap.h"

namespace heapdemo {

DaryHeap::DaryHeap(std::uint8_t arity) : ArrayHeap(arity) {}

Key DaryHeap::insert(Key key) {
  growIfFull();
  ++count;
  keys[count] = key;
  siftUp(count);
  return key;
}

Key DaryHeap::remove(std::uint32_t x) {
  if (count == 0) return 0;
  swapKeys(x, count);
  --count;
  if (count > 0) siftDown(x);
  return keys[count + 1];
}

}  // namespace heapdemo
