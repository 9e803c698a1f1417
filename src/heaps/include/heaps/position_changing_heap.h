#pragma once

#include <cstdint>
#include <span>

#include "heaps/priority_heap.h"

namespace heapdemo {

// The kinds that keep their elements in a 1-based key array and change them by position,
// as the window's position field and heapdemo-cli's "increase", "decrease" and "array"
// name them. Word 0 is never an element.
class PositionChangingHeap {
 public:
  virtual ~PositionChangingHeap() = default;
  // Raises the key at position (1 to size()) by delta and restores the heap order; returns
  // the new key, or 0 and no change when the position is out of range or the sum would
  // not fit in 32 bits. O(d log_d n).
  virtual Key increaseKey(std::uint32_t position, std::uint32_t delta) = 0;
  // Lowers the key at position by delta and restores the heap order; returns the new key
  // (at least 1), or 0 and no change when the position is out of range or the key is not
  // above delta. O(log_d n).
  virtual Key decreaseKey(std::uint32_t position, std::uint32_t delta) = 0;
  // Removes the element at position (1 to size()) and returns its key; 0 when empty.
  // O(d log_d n).
  virtual Key removeAt(std::uint32_t position) = 0;

  // Makes the heap the keys alone, bottom-up: they go into positions 1 to k in the order
  // given and each position with a child is sifted down, from the last to the root, as a
  // delete-min sifts. The elements held before are dropped. O(k d).
  virtual void buildFrom(std::span<const Key> keys) = 0;
  // Sorts the array in place: the least key is swapped with the last of the shrinking heap
  // part and the held key sifted down, until one is left; the array, then descending, is
  // reversed, so it ends ascending and is still a heap of the same keys. O(n d log_d n).
  virtual void sortInPlace() = 0;

  // The number of elements, the positions 1 to size(). O(1).
  virtual std::uint32_t size() const = 0;
  // The key at position (1 to size()). O(1).
  virtual Key keyAtPosition(std::uint32_t position) const = 0;
  // The number of keys the array holds before it grows. O(1).
  virtual std::uint32_t capacityNow() const = 0;
  // Word 0 of the array, never an element. O(1).
  virtual Key wordZero() const = 0;
  // The number of children of every inner position but the last. O(1).
  virtual std::uint8_t arityOf() const = 0;
};

}  // namespace heapdemo
