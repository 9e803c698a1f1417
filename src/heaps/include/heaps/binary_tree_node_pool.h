#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "heaps/binary_tree_node.h"

namespace heapdemo {

// Hands out BinaryTreeNode records from chunks it owns and takes them back onto a free
// list, so that an insert costs no system allocation. All chunks are freed with the pool,
// so a heap is torn down without walking its trees, however deep they are.
class BinaryTreeNodePool {
 public:
  BinaryTreeNodePool() = default;
  BinaryTreeNodePool(const BinaryTreeNodePool&) = delete;
  BinaryTreeNodePool& operator=(const BinaryTreeNodePool&) = delete;

  // A detached record (no parent, no children) with the given key and rank. Amortised O(1).
  BinaryTreeNode* acquire(Key key, std::uint32_t rank) {
    BinaryTreeNode* node = freeList;
    if (node != nullptr) [[likely]] {
      freeList = node->parent;
    } else {
      if (unusedInChunk == 0) addChunk();
      node = &chunks.back()[--unusedInChunk];
    }
    *node = BinaryTreeNode{key, rank, nullptr, nullptr, nullptr};
    return node;
  }
  // Takes a record back; it must have come from this pool. O(1).
  void release(BinaryTreeNode* node) {
    node->parent = freeList;
    freeList = node;
  }

  // Bytes held in chunks, for memory accounting.
  std::size_t bytesReserved() const { return reserved * sizeof(BinaryTreeNode); }

 private:
  void addChunk();

  std::vector<std::unique_ptr<BinaryTreeNode[]>> chunks;
  BinaryTreeNode* freeList = nullptr;
  std::size_t unusedInChunk = 0;
  std::size_t reserved = 0;
};

}  // namespace heapdemo
