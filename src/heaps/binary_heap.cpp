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

// The documented removal carries last down from x while the smaller child (the left one
// on a tie) holds a strictly smaller key. Here the hole first runs down that same path to
// a leaf, pulling every child up, and last then climbs back while the key above it is
// strictly greater. Below x the heap is in order, so the keys along the path do not
// decrease: the descent moves up exactly the path keys smaller than last, the climb puts
// back exactly those greater than last, and path keys equal to last end above it here
// and below it there, which is the same array. One comparison per level on the way down
// instead of two, and the climb is short.
Key BinaryHeap::remove(std::uint32_t x) {
  if (count == 0) return 0;
  const Key result = keys[x];
  const Key last = keys[count];
  --count;
  const std::uint32_t leaf = pullUpToLeaf(x);
  climbTo(x, leaf, last);
  return result;
}

std::uint32_t BinaryHeap::smallerChild(std::uint32_t left, std::uint32_t n) const {
  if (left < n && keys[left + 1] < keys[left]) return left + 1;
  return left;
}

std::uint32_t BinaryHeap::pullUpToLeaf(std::uint32_t hole) {
  const std::uint32_t n = count;  // a local, since a store to a key may alias count
  Key* const a = keys.get();
  // hole <= n / 2 is 2 * hole <= n without the overflow near the top of a huge heap.
  while (hole <= n / 2) {
    const std::uint32_t child = smallerChild(2 * hole, n);
    a[hole] = a[child];
    hole = child;
  }
  return hole;
}

void BinaryHeap::climbTo(std::uint32_t top, std::uint32_t hole, Key key) {
  Key* const a = keys.get();
  while (hole != top && key < a[hole / 2]) {
    a[hole] = a[hole / 2];
    hole /= 2;
  }
  a[hole] = key;
}

}  // namespace heapdemo
