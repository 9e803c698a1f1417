/*
 * Checks a lazy Fibonacci heap between operations and returns the first fault as text, or an empty
 * string when it finds none. The shape and the heap order are tested first, because the later
 * passes walk parent links and trust the node list. Subtree sizes, child counts and roots are then
 * gathered in one pass and compared with the stored degrees, root count, minimum and degree table.
 */
#include "heaps/heap_invariants.h"

#include <algorithm>
#include <unordered_map>

#include "heaps/lazy_fibonacci_heap.h"

namespace heapdemo {

std::string HeapInvariants::check(const LazyFibonacciHeap& heap) {
  const LinkedForest forest = linkedForest(heap);
  if (!forest.fault.empty()) return forest.fault;
  const LinkedNode* const header = heap.header;
  if (std::string fault = linkedHeapOrder(forest.nodes, header); !fault.empty()) return fault;
  // Each node follows its parent in forest.nodes, so a backward pass sums subtree sizes.
  std::unordered_map<const LinkedNode*, std::uint64_t> subtree;
  std::unordered_map<const LinkedNode*, std::uint32_t> children;
  std::uint64_t roots = 0;
  for (auto it = forest.nodes.rbegin(); it != forest.nodes.rend(); ++it) {
    const LinkedNode* const node = *it;
    // All descendants have already added their sizes, so counting the node itself completes its
    // total before that is passed to the parent.
    const std::uint64_t size = ++subtree[node];
    if (node->parent == header) {
      ++roots;
      if (node->marked) return "root " + linkedName(node) + " is marked";
    } else {
      subtree[node->parent] += size;
      ++children[node->parent];
    }
  }
  // Two entries beyond kMaxDegree give room for index degree + 2. The degree limit is tested first
  // below, so the index stays in range. A node of degree 3, for example, needs at least F(5) = 5
  // nodes in its subtree.
  std::uint64_t fibonacci[LazyFibonacciHeap::kMaxDegree + 2] = {0, 1};
  for (std::size_t i = 2; i < std::size(fibonacci); ++i)
    fibonacci[i] = fibonacci[i - 1] + fibonacci[i - 2];
  for (const LinkedNode* node : forest.nodes) {
    if (node->degree != children[node]) {
      return linkedName(node) + " has degree " + std::to_string(node->degree) + " but " +
             std::to_string(children[node]) + " children";
    }
    // The bound the cascading cuts keep: degree d needs at least F(d + 2) nodes, so no
    // degree exceeds log_phi n.
    if (node->degree >= LazyFibonacciHeap::kMaxDegree ||
        subtree[node] < fibonacci[node->degree + 2]) {
      return linkedName(node) + " of degree " + std::to_string(node->degree) + " holds only " +
             std::to_string(subtree[node]) + " nodes";
    }
  }
  if (roots != heap.rootCount) {
    return std::to_string(roots) + " roots, root count " + std::to_string(heap.rootCount);
  }
  const LinkedNode* const minimum = heap.minimum;
  if (forest.nodes.empty()) {
    if (minimum != nullptr) return "empty heap with a minimum";
  } else {
    if (minimum == nullptr) return "no minimum in a heap of " + std::to_string(heap.size());
    // A parent equal to the header does not prove that the node is still in the list, so it is
    // searched for as well.
    if (minimum->parent != header ||
        std::find(forest.nodes.begin(), forest.nodes.end(), minimum) == forest.nodes.end())
      return "the minimum is not a root";
    // Comparing roots is enough, as heap order was checked above. Equal keys pass.
    for (const LinkedNode* node : forest.nodes) {
      if (node->parent == header && node->key < minimum->key)
        return "root " + linkedName(node) + " below the minimum " + linkedName(minimum);
    }
  }
  // An entry left behind would make the next consolidate link a root with a node from an earlier
  // operation.
  for (const LinkedNode* entry : heap.degreeTable) {
    if (entry != nullptr) return "degree table not empty between operations";
  }
  return {};
}

}  // namespace heapdemo
