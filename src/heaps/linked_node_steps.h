#pragma once

#include "heaps/linked_node.h"
#include "step_sink.h"

namespace heapdemo {

// The steps the textbook Fibonacci heap and the pairing heap report most, described from
// the nodes as they stand when reported. Nothing is built with the Silent sink.

inline NodeRef addressOf(const LinkedNode* node) {
  return reinterpret_cast<NodeRef>(node);
}

// CompareKeys of first and second; a is 1 when the second comes first, b is what the
// comparison decides (see CompareKeys).
template <class Sink>
void reportCompare(Sink sink, const LinkedNode* first, const LinkedNode* second, bool secondFirst,
                   CompareRole role = CompareRole::Order) {
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::CompareKeys,
                      addressOf(first),
                      addressOf(second),
                      first->key,
                      second->key,
                      secondFirst ? 1 : 0,
                      static_cast<std::int64_t>(role)};
    });
}

// A step that names one or two nodes, with their keys.
template <class Sink>
void reportNodes(Sink sink, StepKind kind, const LinkedNode* first,
                 const LinkedNode* second = nullptr) {
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{kind, addressOf(first), addressOf(second), first->key,
                      second != nullptr ? second->key : 0};
    });
}

// RemoveRoot of a node already released: the step names its address and the key it held, so
// that the walk, and the count of elements, no longer include it.
template <class Sink>
void reportRemoved(Sink sink, const LinkedNode* node, Key key) {
  if constexpr (Sink::kOn)
    sink.report([&] { return HeapStep{StepKind::RemoveRoot, addressOf(node), 0, key}; });
}

}  // namespace heapdemo
