#include "heaps/node_pool.h"

#include <algorithm>

namespace heapdemo {

namespace {
constexpr std::size_t kFirstChunk = 16;
constexpr std::size_t kLargestChunk = 4096;
}  // namespace

void NodePool::addChunk() {
  // Growing chunks keep a small heap small and a large one to few allocations.
  const std::size_t size = std::clamp(reserved, kFirstChunk, kLargestChunk);
  chunks.push_back(std::make_unique<HeapNode[]>(size));
  unusedInChunk = size;
  reserved += size;
}

HeapNode* NodePool::acquire(Key key) {
  HeapNode* node = freeList;
  if (node != nullptr) {
    freeList = node->next;
  } else {
    if (unusedInChunk == 0) addChunk();
    node = &chunks.back()[--unusedInChunk];
  }
  *node = HeapNode{key, 0, nullptr, nullptr, node};
  return node;
}

void NodePool::release(HeapNode* node) {
  *node = HeapNode{0, 0, nullptr, nullptr, freeList};
  freeList = node;
}

}  // namespace heapdemo
