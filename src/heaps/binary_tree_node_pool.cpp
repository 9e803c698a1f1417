#include "heaps/binary_tree_node_pool.h"

#include <algorithm>

#include "make_unique_for_overwrite.h"

namespace heapdemo {

namespace {
constexpr std::size_t kFirstChunk = 16;
constexpr std::size_t kLargestChunk = 4096;
}  // namespace

void BinaryTreeNodePool::addChunk() {
  // Growing chunks keep a small heap small and a large one to few allocations. Left
  // uncleared: each record is written whole when it is handed out, so a large heap's memory
  // is touched once, not twice.
  const std::size_t size = std::clamp(reserved, kFirstChunk, kLargestChunk);
  chunks.push_back(make_unique_for_overwrite<BinaryTreeNode[]>(size));
  unusedInChunk = size;
  reserved += size;
}

}  // namespace heapdemo
