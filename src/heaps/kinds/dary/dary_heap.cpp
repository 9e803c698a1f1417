/*
 * Runs insertion and removal for a heap stored in an array whose live keys fill positions 1 to
 * count. Each public call goes through withSteps, which hands a sink to a template body, so one
 * algorithm serves with or without step reports. The bodies change count and the end of the array,
 * then leave restoring the order to the sifts.
 */
#include "heaps/dary_heap.h"

#include <utility>

#include "heaps/kinds/dary/dary_pseudocode.h"
#include "step_sink.h"

namespace heapdemo {

DaryHeap::DaryHeap(std::uint8_t arity) : ArrayHeap(arity) {}

Key DaryHeap::insert(Key key) {
  return withSteps(observer_, [&](auto sink) { return insertWith(key, sink); });
}

Key DaryHeap::removeAt(std::uint32_t x) {
  return withSteps(observer_, [&](auto sink) { return removeWith(x, sink); });
}

template <class Sink>
Key DaryHeap::insertWith(Key key, Sink sink) {
  using dary_pseudocode::SiftUpLine;
  const Pseudocode& code = dary_pseudocode::kInsert;
  // Insert and decrease share the sift-up's numbering; insert's growth stands in line 1,
  // where decrease refuses.
  growIfFull(code, SiftUpLine::Refuse, sink);
  ++count;
  keys[count] = key;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::Enter, count, 0, key}.at(code, SiftUpLine::Start);
    });
  siftUp(count, code, sink);
  return key;
}

template <class Sink>
Key DaryHeap::removeWith(std::uint32_t x, Sink sink) {
  using dary_pseudocode::SiftDownLine;
  const Pseudocode& kDeleteMin = dary_pseudocode::kDeleteMin;
  if (count == 0) {
    if constexpr (Sink::kOn)
      sink.report([] { return HeapStep{StepKind::Empty}.at(kDeleteMin, SiftDownLine::Refuse); });
    return 0;
  }
  // Reported before the swap, while keys[x] is still the key being removed.
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::TakeLast, x, count, keys[x], keys[count]}.at(kDeleteMin,
                                                                             SiftDownLine::Start);
    });
  // The swap parks the removed key at the old last position, just past the shrunk heap, where the
  // return reads it. Removing position 1 from 2, 5, 4 gives 4, 5 and returns keys[3] = 2.
  std::swap(keys[x], keys[count]);
  --count;
  if (count > 0) siftDown(x, kDeleteMin, sink);
  return keys[count + 1];
}

const Pseudocode& DaryHeap::pseudocodeOf(CodedOperation op) const {
  return dary_pseudocode::of(op);
}

}  // namespace heapdemo
