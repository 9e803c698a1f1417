#pragma once

#include "heaps/array_heap.h"

namespace heapdemo {

// The d-ary heap (the system uses d = 3): append then sift up; remove by swapping with
// the last key and sifting down.
class DaryHeap : public ArrayHeap {
 public:
  // arity: 2 to 255.
  explicit DaryHeap(std::uint8_t arity = 3);

  // Appends the key and sifts it up; returns it. Amortised O(log_d n).
  Key insert(Key key) override;
  // The kind's pseudocode of op. O(1).
  const Pseudocode& pseudocodeOf(CodedOperation op) const override;
  // Removes the element at position x (1 to count) and returns its key; 0 when empty.
  // O(d log_d n).
  Key removeAt(std::uint32_t x) override;

 private:
  template <class Sink>
  Key insertWith(Key key, Sink sink);
  template <class Sink>
  Key removeWith(std::uint32_t x, Sink sink);
};

}  // namespace heapdemo
