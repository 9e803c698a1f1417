#pragma once

#include "heaps/array_heap.h"

namespace heapdemo {

// The binary heap: insert sifts a hole up with word 0 as its sentinel; remove carries
// the last key down through a hole. Same arrangements as DaryHeap with d = 2.
class BinaryHeap : public ArrayHeap {
 public:
  BinaryHeap();

  // Adds the key and returns it; word 0 keeps the key most recently inserted.
  // Amortised O(log n).
  Key insert(Key key) override;
  // The kind's pseudocode of op. O(1).
  const Pseudocode& pseudocodeOf(CodedOperation op) const override;
  // Removes the element at position x (1 to count) and returns its key; 0 when empty.
  // O(log n).
  Key removeAt(std::uint32_t x) override;

 private:
  template <class Sink>
  Key insertWith(Key key, Sink sink);
  template <class Sink>
  Key removeWith(std::uint32_t x, Sink sink);
  // The child of the hole's level that the last key would move past: the left one
  // unless the right one (present when left < n) is strictly smaller.
  template <class Sink>
  std::uint32_t smallerChild(std::uint32_t left, std::uint32_t n, Sink sink) const;
  // Carries key down from the hole past every smaller child that holds a strictly smaller
  // key, moving those children up, and stores it where it stops.
  template <class Sink>
  void carryDown(std::uint32_t hole, Key key, Sink sink);
};

}  // namespace heapdemo
