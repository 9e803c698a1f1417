#include "heaps/binary_heap.h"

#include "heaps/kinds/binary/binary_pseudocode.h"
#include "heaps/kinds/dary/dary_pseudocode.h"
#include "step_sink.h"

namespace heapdemo {

namespace {

using binary_pseudocode::InsertLine;
// The binary heap's delete-min is numbered as the shared sift-down.
using dary_pseudocode::SiftDownLine;
const Pseudocode& kInsert = binary_pseudocode::kInsert;
const Pseudocode& kDeleteMin = binary_pseudocode::kDeleteMin;

}  // namespace

BinaryHeap::BinaryHeap() : ArrayHeap(2) {}

Key BinaryHeap::insert(Key key) {
  return withSteps(observer_, [&](auto sink) { return insertWith(key, sink); });
}

Key BinaryHeap::removeAt(std::uint32_t x) {
  return withSteps(observer_, [&](auto sink) { return removeWith(x, sink); });
}

template <class Sink>
Key BinaryHeap::insertWith(Key key, Sink sink) {
  growIfFull(kInsert, InsertLine::Grow, sink);
  std::uint32_t hole = ++count;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::Enter, hole, 0, key}.at(kInsert, InsertLine::Enter);
    });
  // With the key in word 0 the loop stops at the root without a separate test.
  const Key wordZeroBefore = keys[0];
  keys[0] = key;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::Sentinel, 0, 0, key, wordZeroBefore}.at(kInsert,
                                                                        InsertLine::Sentinel);
    });
  while (key < keys[hole / 2]) {
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::CompareParent, hole, hole / 2, key, keys[hole / 2], 1}.at(
            kInsert, InsertLine::Compare);
      });
    keys[hole] = keys[hole / 2];
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::Move, hole / 2, hole, keys[hole]}.at(kInsert, InsertLine::Move);
      });
    hole /= 2;
  }
  // The comparison that ended the loop, with word 0 when the key reached the root.
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::CompareParent, hole, hole / 2, key, keys[hole / 2], 0}.at(
          kInsert, InsertLine::Compare);
    });
  keys[hole] = key;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::Place, hole, 0, key}.at(kInsert, InsertLine::Place);
    });
  return key;
}

template <class Sink>
Key BinaryHeap::removeWith(std::uint32_t x, Sink sink) {
  if (count == 0) {
    if constexpr (Sink::kOn)
      sink.report([] { return HeapStep{StepKind::Empty}.at(kDeleteMin, SiftDownLine::Refuse); });
    return 0;
  }
  const Key result = keys[x];
  const Key last = keys[count];
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::TakeLast, x, count, result, last}.at(kDeleteMin,
                                                                     SiftDownLine::Start);
    });
  --count;
  carryDown(x, last, sink);
  return result;
}

template <class Sink>
std::uint32_t BinaryHeap::smallerChild(std::uint32_t left, std::uint32_t n, Sink sink) const {
  if (left < n) {
    const bool right = keys[left + 1] < keys[left];
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{
            StepKind::CompareChildren, left, left + 1, keys[left], keys[left + 1], right}
            .at(kDeleteMin, SiftDownLine::CompareChildren);
      });
    if (right) return left + 1;
  }
  return left;
}

// Top-down rather than libstdc++'s descent to a leaf and climb back, which leaves the same
// array: both run even on insert+extract, and here a small last key, as in a steady mix
// of inserts and extractions, stops early instead of going to a leaf and back.
template <class Sink>
void BinaryHeap::carryDown(std::uint32_t hole, Key key, Sink sink) {
  const std::uint32_t n = count;  // a local, since a store to a key may alias count
  Key* const a = keys.get();
  // hole <= n / 2 is 2 * hole <= n without the overflow near the top of a huge heap.
  while (hole <= n / 2) {
    const std::uint32_t child = smallerChild(2 * hole, n, sink);
    const bool sinks = a[child] < key;
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::CompareHeld, hole, child, key, a[child], sinks}.at(
            kDeleteMin, SiftDownLine::CompareHeld);
      });
    if (!sinks) break;
    a[hole] = a[child];
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::Move, child, hole, a[hole]}.at(kDeleteMin, SiftDownLine::Move);
      });
    hole = child;
  }
  a[hole] = key;
  // An emptied heap keeps the key outside its elements, which is no step of the algorithm.
  if (hole <= n)
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::Place, hole, 0, key}.at(kDeleteMin, SiftDownLine::Place);
      });
}

const Pseudocode& BinaryHeap::pseudocodeOf(CodedOperation op) const {
  return binary_pseudocode::of(op);
}

}  // namespace heapdemo
