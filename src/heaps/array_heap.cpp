#include "array_heap.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace heapdemo {

namespace {
constexpr std::uint32_t kInitialCapacity = 20;
}

ArrayHeap::ArrayHeap(std::uint8_t arity)
    : keys(std::make_unique<Key[]>(kInitialCapacity + 1)),
      capacity(kInitialCapacity),
      count(0),
      arity(arity) {}

ArrayHeap::~ArrayHeap() = default;

Key ArrayHeap::extractMin() {
  return remove(static_cast<std::uint32_t>(root()));
}

Key ArrayHeap::findMin() const {
  return count > 0 ? keys[1] : 0;
}

NodeRef ArrayHeap::root() const {
  return count > 0 ? 1 : 0;
}

NodeRef ArrayHeap::firstChild(NodeRef x) const {
  // Widened so that positions near the top of a huge heap cannot wrap around.
  const std::uint64_t first = std::uint64_t{arity} * (x - 1) + 2;
  return first <= count ? static_cast<NodeRef>(first) : 0;
}

NodeRef ArrayHeap::nextSibling(NodeRef x) const {
  if (x == 1) return 0;
  const std::uint64_t parent = parentOf(static_cast<std::uint32_t>(x));
  if (x != firstChild(parent)) return x - 1;
  const std::uint64_t last = std::uint64_t{arity} * parent + 1;
  return static_cast<NodeRef>(std::min<std::uint64_t>(last, count));
}

Key ArrayHeap::keyAt(NodeRef x) const {
  return keys[x];
}

Key ArrayHeap::increaseKey(std::uint32_t position, std::uint32_t delta) {
  if (position == 0 || position > count) return 0;
  if (keys[position] > std::numeric_limits<Key>::max() - delta) return 0;
  keys[position] += delta;
  const Key result = keys[position];
  siftDown(position);
  return result;
}

Key ArrayHeap::decreaseKey(std::uint32_t position, std::uint32_t delta) {
  if (position == 0 || position > count) return 0;
  if (keys[position] <= delta) return 0;
  keys[position] -= delta;
  const Key result = keys[position];
  siftUp(position);
  return result;
}

void ArrayHeap::growIfFull() {
  if (count != capacity) return;
  auto grown = std::make_unique<Key[]>(std::size_t{capacity} * 2 + 1);
  std::copy(keys.get(), keys.get() + capacity + 1, grown.get());
  keys = std::move(grown);
  capacity *= 2;
}

std::uint32_t ArrayHeap::parentOf(std::uint32_t position) const {
  return (position - 2) / arity + 1;
}

void ArrayHeap::swapKeys(std::uint32_t a, std::uint32_t b) {
  std::swap(keys[a], keys[b]);
}

void ArrayHeap::siftUp(std::uint32_t position) {
  while (position != 1) {
    const std::uint32_t parent = parentOf(position);
    if (!(keys[position] < keys[parent])) return;
    swapKeys(position, parent);
    position = parent;
  }
}

std::uint32_t ArrayHeap::leastChildBelow(std::uint32_t i) const {
  const NodeRef first = firstChild(i);
  std::uint32_t least = i;
  NodeRef child = first;
  do {
    if (keys[child] < keys[least]) least = static_cast<std::uint32_t>(child);
    child = nextSibling(child);
  } while (child != first);
  return least;
}

void ArrayHeap::siftDown(std::uint32_t position) {
  while (firstChild(position) != 0) {
    const std::uint32_t least = leastChildBelow(position);
    if (least == position) return;
    swapKeys(position, least);
    position = least;
  }
}

}  // namespace heapdemo
