/*
 * A kArity-way heap of packed key-and-slot words, least word in front. RootIndex clears it,
 * appends in bulk and calls order once, whereas push and pop each repair a single path.
 */
#include "heaps/slot_queue.h"

namespace heapdemo {

void SlotQueue::push(Key key, Slot slot) {
  entries.push_back(pack(key, slot));
  siftUp(entries.size() - 1);
}

// Needs a non-empty queue; a single entry is copied onto itself and then dropped.
void SlotQueue::pop() {
  entries.front() = entries.back();
  entries.pop_back();
  if (!entries.empty()) siftDown(0);
}

void SlotQueue::clear(std::size_t capacity) {
  entries.clear();
  entries.reserve(capacity);
}

void SlotQueue::order() {
  if (entries.size() < 2) return;
  // Starts at the last entry's parent, as leaves are heaps already, and runs backwards so that
  // children are in order before their parent.
  for (std::size_t i = (entries.size() - 2) / kArity + 1; i-- > 0;) siftDown(i);
}

void SlotQueue::siftUp(std::size_t i) {
  const std::uint64_t moving = entries[i];
  while (i > 0) {
    const std::size_t parent = (i - 1) / kArity;
    if (!(moving < entries[parent])) break;
    entries[i] = entries[parent];
    i = parent;
  }
  entries[i] = moving;
}

void SlotQueue::siftDown(std::size_t i) {
  const std::uint64_t moving = entries[i];
  const std::size_t size = entries.size();
  for (;;) {
    const std::size_t first = kArity * i + 1;
    if (first >= size) break;
    const std::size_t end = first + kArity < size ? first + kArity : size;
    std::size_t least = first;
    for (std::size_t c = first + 1; c < end; ++c)
      if (entries[c] < entries[least]) least = c;
    if (!(entries[least] < moving)) break;
    entries[i] = entries[least];
    i = least;
  }
  entries[i] = moving;
}

}  // namespace heapdemo
