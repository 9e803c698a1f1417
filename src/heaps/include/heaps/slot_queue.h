#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "heaps/priority_heap.h"

namespace heapdemo {

// A 4-ary min-heap of (key, slot) pairs: the least key first and, among equal keys, the
// highest slot first. Each pair is one 64-bit word, the key above the complement of the
// slot, so that a single comparison orders both and four children share a cache line.
// It does not forget a slot that stops being wanted: its owner pops such entries when they
// come to the top.
class SlotQueue {
 public:
  using Slot = std::int32_t;

  bool empty() const { return entries.empty(); }
  std::size_t size() const { return entries.size(); }
  // The first pair. Not empty. O(1).
  Slot topSlot() const { return slotOf(entries.front()); }
  Key topKey() const { return keyOf(entries.front()); }

  // O(log size), O(1) when the pair belongs below its parent.
  void push(Key key, Slot slot);
  // Removes the first pair. Not empty. O(log size).
  void pop();

  // Empties the queue and keeps room for capacity pairs without reallocation. O(1).
  void clear(std::size_t capacity);
  // Adds a pair out of order; order() then restores the heap. O(1).
  void append(Key key, Slot slot) { entries.push_back(pack(key, slot)); }
  // Orders everything appended. O(size).
  void order();

 private:
  friend class HeapInvariants;

  static constexpr std::size_t kArity = 4;

  static std::uint64_t pack(Key key, Slot slot) {
    return std::uint64_t{key} << 32 | (0xFFFFFFFFu - static_cast<std::uint32_t>(slot));
  }
  static Slot slotOf(std::uint64_t entry) {
    return static_cast<Slot>(0xFFFFFFFFu - static_cast<std::uint32_t>(entry));
  }
  static Key keyOf(std::uint64_t entry) { return static_cast<Key>(entry >> 32); }

  void siftUp(std::size_t i);
  void siftDown(std::size_t i);

  std::vector<std::uint64_t> entries;
};

}  // namespace heapdemo
