#pragma once

#include <cstdint>
#include <vector>

#include "demo/step_model.h"
#include "heaps/position_changing_heap.h"

namespace heapdemo {

// An array heap at one frame: the keys at positions 1 to count, the hole with the key held
// for it, word 0 and the capacity. Elements are named by position, as in the heap.
class ArrayModel : public StepModel {
 public:
  // A copy of the heap as it stands. O(n).
  explicit ArrayModel(const PositionChangingHeap& heap);

  NodeRef root() const override;
  NodeRef firstChild(NodeRef x) const override;
  NodeRef nextSibling(NodeRef x) const override;
  // The held key at the hole, the stored key elsewhere.
  Key keyAt(NodeRef x) const override;

  void undo(const HeapStep& step) override;
  void redo(const HeapStep& step) override;
  NodeRef element(NodeRef named) const override { return named; }

  std::uint32_t count() const { return count_; }
  // The hole's position, 0 while no key is held.
  std::uint32_t hole() const { return hole_; }
  Key held() const { return held_; }
  // The number of positions after count that hold a heap sort's sorted part, 0 outside a
  // sort: positions count + 1 to count + sorted(), read with keyAt().
  std::uint32_t sorted() const { return sorted_; }
  Key wordZero() const { return wordZero_; }
  std::uint32_t capacity() const { return capacity_; }

 private:
  // The stored key at position, the array grown as far as needed.
  Key& slot(std::uint64_t position);
  // Reverses positions 1 to n.
  void reverse(std::uint32_t n);

  std::vector<Key> keys;
  std::uint32_t count_;
  std::uint32_t hole_ = 0;
  std::uint32_t sorted_ = 0;
  Key held_ = 0;
  Key wordZero_;
  std::uint32_t capacity_;
  std::uint8_t arity;
};

}  // namespace heapdemo
