#include "heaps/skew_heap.h"

#include "step_sink.h"

namespace heapdemo {

Key SkewHeap::insert(Key key) {
  return withSteps(observer_, [&](auto sink) { return insertWith(key, sink); });
}

template <class Sink>
Key SkewHeap::insertWith(Key key, Sink sink) {
  BinaryTreeNode* const added = addRoot(key, 0, sink);
  if (tree() != added) meldAlongPath<true>(added, sink);
  return key;
}

Key SkewHeap::extractMin() {
  return withSteps(observer_, [&](auto sink) { return extractWith(sink); });
}

template <class Sink>
Key SkewHeap::extractWith(Sink sink) {
  if (tree() == nullptr) {
    if constexpr (Sink::kOn) sink.report([] { return HeapStep{StepKind::Empty}; });
    return 0;
  }
  BinaryTreeNode* aside = nullptr;
  const Key key = takeRoot(aside, sink);
  if (aside != nullptr) meldAlongPath<true>(aside, sink);
  return key;
}

}  // namespace heapdemo
