#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "heaps/linked_node.h"

namespace heapdemo {

// Hands out LinkedNode records from chunks it owns and takes them back onto a free list,
// so that an insert costs no system allocation and releasing a heap of any shape is only
// the release of its chunks: no walk, no recursion. All chunks are freed with the pool.
class LinkedNodePool {
 public:
  LinkedNodePool() = default;
  LinkedNodePool(const LinkedNodePool&) = delete;
  LinkedNodePool& operator=(const LinkedNodePool&) = delete;

  // A detached record (alone in its ring, parent null) with the given key. Amortised O(1).
  LinkedNode* acquire(Key key) {
    LinkedNode* node = freeList;
    if (node != nullptr) {
      freeList = node->next;
    } else {
      if (unusedInChunk == 0) addChunk();
      node = &chunks.back().records[--unusedInChunk];
    }
    *node = LinkedNode{key, 0, false, nullptr, nullptr, node, node};
    return node;
  }
  // Takes a record back; it must have come from this pool. Its parent becomes null. O(1).
  void release(LinkedNode* node) {
    *node = LinkedNode{0, 0, false, nullptr, nullptr, freeList, nullptr};
    freeList = node;
  }
  // Whether address is the start of a record of this pool that was handed out (in use or
  // free again). O(log n) at worst, one test per chunk, newest first; the chunks double in
  // size, so a record is most often found in the first test or two.
  bool owns(std::uintptr_t address) const;

  // Bytes held in chunks, for memory accounting.
  std::size_t bytesReserved() const { return reserved * sizeof(LinkedNode); }

 private:
  struct Chunk {
    std::unique_ptr<LinkedNode[]> records;
    std::size_t size;
  };

  void addChunk();

  std::vector<Chunk> chunks;
  LinkedNode* freeList = nullptr;
  std::size_t unusedInChunk = 0;
  std::size_t reserved = 0;
};

}  // namespace heapdemo
