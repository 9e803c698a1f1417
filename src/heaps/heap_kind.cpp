#include "heaps/heap_kind.h"

#include "heaps/binary_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/dary_heap.h"
#include "heaps/fibonacci_heap.h"

namespace heapdemo {

std::optional<HeapKind> heapKindFromIndex(std::int64_t index) {
  if (index < 0 || index > 3) return std::nullopt;
  return static_cast<HeapKind>(index);
}

bool hasElements(const PriorityHeap& heap, HeapKind kind) {
  const NodeRef root = heap.root();
  return root != 0 && (!isNodeKind(kind) || heap.firstChild(root) != 0);
}

std::unique_ptr<PriorityHeap> makeHeap(HeapKind kind) {
  switch (kind) {
    case HeapKind::Binary:
      return std::make_unique<BinaryHeap>();
    case HeapKind::Dary:
      return std::make_unique<DaryHeap>(3);
    case HeapKind::Binomial:
      return std::make_unique<BinomialHeap>();
    case HeapKind::Fibonacci:
      return std::make_unique<FibonacciHeap>();
  }
  return nullptr;
}

}  // namespace heapdemo
