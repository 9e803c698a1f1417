#include "binary_heap.h"

namespace heapdemo {

BinaryHeap::BinaryHeap() : ArrayHeap(2) {}

Key BinaryHeap::insert(Key key) {
  growIfFull();
  std::uint32_t hole = ++count;
  // With the key in word 0 the loop stops at the root without a separate test.
  keys[0] = key;
  while (key < keys[hole / 2]) {
    keys[hole] = keys[hole / 2];
    hole /= 2;
  }
  keys[hole] = key;
  return key;
}

std::uint32_t BinaryHeap::smallerChild(std::uint32_t left) const {
  if (left < count && keys[left + 1] < keys[left]) return left + 1;
  return left;
}

Key BinaryHeap::remove(std::uint32_t x) {
  if (count == 0) return 0;
  const Key result = keys[x];
  const Key last = keys[count];
  --count;
  std::uint32_t hole = x;
  // Widened: 2 * hole may exceed 32 bits near the top of a huge heap.
  for (std::uint64_t i = std::uint64_t{hole} * 2; i <= count; i = std::uint64_t{hole} * 2) {
    const std::uint32_t child = smallerChild(static_cast<std::uint32_t>(i));
    if (!(keys[child] < last)) break;
    keys[hole] = keys[child];
    hole = child;
  }
  keys[hole] = last;
  return result;
}

}  // namespace heapdemo
