#include "heaps/binary_heap.h"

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

Key BinaryHeap::remove(std::uint32_t x) {
  if (count == 0) return 0;
  const Key result = keys[x];
  const Key last = keys[count];
  --count;
  carryDown(x, last);
  return result;
}

std::uint32_t BinaryHeap::smallerChild(std::uint32_t left, std::uint32_t n) const {
  if (left < n && keys[left + 1] < keys[left]) return left + 1;
  return left;
}

// Top-down rather than libstdc++'s descent to a leaf and climb back, which leaves the same
// array: both run even on insert+extract, and here a small last key, as in a steady mix
// of inserts and extractions, stops early instead of going to a leaf and back.
void BinaryHeap::carryDown(std::uint32_t hole, Key key) {
  const std::uint32_t n = count;  // a local, since a store to a key may alias count
  Key* const a = keys.get();
  // hole <= n / 2 is 2 * hole <= n without the overflow near the top of a huge heap.
  while (hole <= n / 2) {
    const std::uint32_t child = smallerChild(2 * hole, n);
    if (!(a[child] < key)) break;
    a[hole] = a[child];
    hole = child;
  }
  a[hole] = key;
}

}  // namespace heapdemo
