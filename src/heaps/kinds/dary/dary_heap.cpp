#include "heaps/dary_heap.h"

#include <utility>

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
  growIfFull(sink);
  ++count;
  keys[count] = key;
  if constexpr (Sink::kOn) sink.report([&] { return HeapStep{StepKind::Enter, count, 0, key}; });
  siftUp(count, sink);
  return key;
}

template <class Sink>
Key DaryHeap::removeWith(std::uint32_t x, Sink sink) {
  if (count == 0) {
    if constexpr (Sink::kOn) sink.report([] { return HeapStep{StepKind::Empty}; });
    return 0;
  }
  if constexpr (Sink::kOn)
    sink.report([&] { return HeapStep{StepKind::TakeLast, x, count, keys[x], keys[count]}; });
  std::swap(keys[x], keys[count]);
  --count;
  if (count > 0) siftDown(x, sink);
  return keys[count + 1];
}

}  // namespace heapdemo
