#include "heaps/skew_heap.h"

#include "step_sink.h"

namespace heapdemo {

Key SkewHeap::insert(Key key) {
  if (observer_ != nullptr) [[unlikely]]
    return insertReported(key);
  return insertWith(key, Silent{});
}

Key SkewHeap::insertReported(Key key) {
  return insertWith(key, Reporting{observer_});
}

template <class Sink>
Key SkewHeap::insertWith(Key key, Sink sink) {
  BinaryTreeNode* const added = addRoot(key, 0, sink);
  if (tree() != added) meldAlongPath<true>(added, sink);
  return key;
}

Key SkewHeap::extractMin() {
  if (observer_ != nullptr) [[unlikely]]
    return extractReported();
  return extractWith(Silent{});
}

Key SkewHeap::extractReported() {
  return extractWith(Reporting{observer_});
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
