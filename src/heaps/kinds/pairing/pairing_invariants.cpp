/*
 * Checks a pairing heap and returns the first fault found as text, or an empty string when there
 * is none.
 */
#include "heaps/heap_invariants.h"

#include "heaps/pairing_heap.h"

namespace heapdemo {

std::string HeapInvariants::check(const PairingHeap& heap) {
  const LinkedForest forest = linkedForest(heap);
  if (!forest.fault.empty()) return forest.fault;
  const LinkedNode* const header = heap.header;
  // In the sibling ring an only child is its own next.
  if (header->child != nullptr && header->child->next != header->child)
    return "more than one tree under the header";
  if (std::string fault = linkedHeapOrder(forest.nodes, header); !fault.empty()) return fault;
  for (const LinkedNode* node : forest.nodes) {
    // Pairing heap nodes must keep both fields unset.
    if (node->degree != 0 || node->marked) return linkedName(node) + " has a degree or a mark";
  }
  return {};
}

}  // namespace heapdemo
