#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace heapdemo {

class PriorityHeap;

// The four kinds in tab order; the index of the selected tab is the kind.
enum class HeapKind : std::int32_t { Binary = 0, Dary = 1, Binomial = 2, Fibonacci = 3 };

inline constexpr std::array<HeapKind, 4> kAllHeapKinds = {HeapKind::Binary, HeapKind::Dary,
                                                          HeapKind::Binomial, HeapKind::Fibonacci};

// The node kinds return a header as root(), which is walked but never shown.
constexpr bool isNodeKind(HeapKind kind) {
  return kind >= HeapKind::Binomial;
}

// The kind for an index 0 to 3, none otherwise.
std::optional<HeapKind> heapKindFromIndex(std::int64_t index);

// Whether the heap holds an element, read from the walk, since a stored key 0 looks like
// "nothing" in every answer: a node kind's root is its header, whose children are the forest.
// O(1).
bool hasElements(const PriorityHeap& heap, HeapKind kind);

// A new empty heap of the kind (the d-ary heap with arity 3).
std::unique_ptr<PriorityHeap> makeHeap(HeapKind kind);

}  // namespace heapdemo
