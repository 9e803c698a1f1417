#pragma once

#include <cstdint>
#include <memory>

#include "heaps/heap_step.h"
#include "heaps/position_changing_heap.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

class HeapChecker;

// A tree of arity d stored level by level in a 1-based key array; word 0 is never an
// element. Positions and the ring of children as DaryLayout gives them.
class ArrayHeap : public PriorityHeap, public PositionChangingHeap {
 public:
  // removeAt(root()): the least key, 0 on an empty heap. O(d log_d n).
  Key extractMin() override;
  // The key at position 1, 0 when empty. O(1).
  Key findMin() const override;
  // Position 1, 0 when empty. O(1).
  NodeRef root() const override;
  // x's lowest child position, 0 when x has none. O(1).
  NodeRef firstChild(NodeRef x) const override;
  // The next position in the ring of x's siblings; 0 for the root. O(1).
  NodeRef nextSibling(NodeRef x) const override;
  // The key at position x (1 to count). O(1).
  Key keyAt(NodeRef x) const override;
  ~ArrayHeap() override;

  // This heap itself: it changes keys by position. O(1).
  PositionChangingHeap* byPosition() override { return this; }
  const PositionChangingHeap* byPosition() const override { return this; }
  // count. O(1).
  std::optional<std::size_t> knownSize() const override { return count; }

  // Raises the key at position (1 to count) by delta and sifts it down; returns the new
  // key, or 0 and no change when the position is out of range or the sum would not fit
  // in 32 bits. O(d log_d n).
  Key increaseKey(std::uint32_t position, std::uint32_t delta) override;
  // Lowers the key at position by delta and sifts it up; returns the new key (at least 1),
  // or 0 and no change when the position is out of range or the key is not above delta.
  // O(log_d n).
  Key decreaseKey(std::uint32_t position, std::uint32_t delta) override;

  // The bottom-up build and the heap sort, reported at lines of dary_pseudocode's kBuild and
  // kSort. O(k d) and O(n d log_d n).
  void buildFrom(std::span<const Key> keys) override;
  void sortInPlace() override;

  // Number of elements. O(1).
  std::uint32_t size() const override { return count; }
  Key keyAtPosition(std::uint32_t position) const override { return keys[position]; }
  // The number of keys the array holds before it grows (20, 40, 80, ...). O(1).
  std::uint32_t capacityNow() const override { return capacity; }
  // Word 0 of the array, never an element. O(1).
  Key wordZero() const override { return keys[0]; }
  std::uint8_t arityOf() const override { return arity; }

 protected:
  explicit ArrayHeap(std::uint8_t arity);

  // Doubles the array when it is full; word 0 is carried along. Capacities 20, 40, 80, ...
  // The step runs line of code. Every algorithm below is a template on where its steps go
  // (see step_sink.h).
  template <class Line, class Sink>
  void growIfFull(const Pseudocode& code, Line line, Sink sink) {
    if (count != capacity) [[likely]]
      return;
    const std::uint32_t old = capacity;
    grow();
    if constexpr (Sink::kOn)
      sink.report(
          [&] { return HeapStep{StepKind::Grow, 0, 0, 0, 0, old, capacity}.at(code, line); });
  }
  // Holds the key at position aside and moves the hole up past every strictly greater
  // parent; its steps run the lines of code numbered as dary_pseudocode::SiftUpLine.
  // O(log_d n).
  template <class Sink>
  void siftUp(std::uint32_t position, const Pseudocode& code, Sink sink);
  // Holds the key at position aside and moves the hole down past every child holding a
  // strictly smaller key, the least of them in ring order each time; its steps run the
  // lines of code numbered as dary_pseudocode::SiftDownLine. O(d log_d n).
  template <class Sink>
  void siftDown(std::uint32_t position, const Pseudocode& code, Sink sink);

  std::unique_ptr<Key[]> keys;
  std::uint32_t capacity;
  std::uint32_t count;
  std::uint8_t arity;

 private:
  friend class HeapChecker;
  friend class HeapInvariants;

  void grow();
  template <class Sink>
  void buildWith(std::span<const Key> keys, Sink sink);
  template <class Sink>
  void sortWith(Sink sink);
  template <class Sink>
  Key increaseWith(std::uint32_t position, std::uint32_t delta, Sink sink);
  template <class Sink>
  Key decreaseWith(std::uint32_t position, std::uint32_t delta, Sink sink);
  // The sifts for the arity D when it is fixed at compile time (2, 3), or read from arity
  // when D is 0: the same steps, the fixed ones only spare the division by the arity.
  template <std::uint32_t D, class Sink>
  void siftUpBy(std::uint32_t position, const Pseudocode& code, Sink sink);
  template <std::uint32_t D, class Sink>
  void siftDownBy(std::uint32_t position, const Pseudocode& code, Sink sink);
  struct Child {
    std::uint32_t position;
    Key key;
  };
  // The child of parent that siftDown would take, with its key: the first child in ring
  // order holding the least key of the children; n is count. parent has a child.
  template <std::uint32_t D, class Sink>
  Child leastChild(std::uint32_t parent, std::uint32_t n, const Pseudocode& code, Sink sink) const;
};

}  // namespace heapdemo
