#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "heaps/heap_node.h"

namespace heapdemo {

// Hands out HeapNode records one at a time from chunks it owns, and takes them back
// onto a free list, so that the per-insert header churn of the node heaps costs no
// system allocation. All chunks are freed with the pool.
class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  // A detached record (next pointing to itself) with the given key. Amortised O(1).
  HeapNode* acquire(Key key);
  // Takes a record back; it must have come from this pool. O(1).
  void release(HeapNode* node);

  // Bytes held in chunks, for memory accounting.
  std::size_t bytesReserved() const { return reserved * sizeof(HeapNode); }

 private:
  void addChunk();

  std::vector<std::unique_ptr<HeapNode[]>> chunks;
  HeapNode* freeList = nullptr;
  std::size_t unusedInChunk = 0;
  std::size_t reserved = 0;
};

}  // namespace heapdemo
