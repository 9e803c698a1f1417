#pragma once

#include "heaps/detail/record_pool.h"
#include "heaps/heap_node.h"

namespace heapdemo {

// How a HeapNode record looks in the pool: handed out detached (next pointing to itself)
// with its key; cleared when taken back, linked through next.
struct HeapNodeRecords {
  static void handOut(HeapNode& node, Key key) { node = HeapNode{key, 0, nullptr, nullptr, &node}; }
  static void free(HeapNode& node, HeapNode* nextFree) {
    node = HeapNode{0, 0, nullptr, nullptr, nextFree};
  }
  static HeapNode* nextFree(const HeapNode& node) { return node.next; }
};

// The records of the node heaps, so that the per-insert header churn costs no system
// allocation. acquire(key) hands out a detached record.
using NodePool = detail::RecordPool<HeapNode, HeapNodeRecords>;

}  // namespace heapdemo
