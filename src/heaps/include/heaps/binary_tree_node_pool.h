#pragma once

#include "heaps/binary_tree_node.h"
#include "heaps/detail/record_pool.h"

namespace heapdemo {

// How a BinaryTreeNode record looks in the pool: handed out with its key and rank and no
// parent or children; taken back linked through parent, the rest left as it was.
struct BinaryTreeNodeRecords {
  static void handOut(BinaryTreeNode& node, Key key, std::uint32_t rank) {
    node = BinaryTreeNode{key, rank, nullptr, nullptr, nullptr};
  }
  static void free(BinaryTreeNode& node, BinaryTreeNode* nextFree) { node.parent = nextFree; }
  static BinaryTreeNode* nextFree(const BinaryTreeNode& node) { return node.parent; }
};

// The records of the binary-tree heaps (skew, leftist). acquire(key, rank) hands out a
// detached record.
using BinaryTreeNodePool = detail::RecordPool<BinaryTreeNode, BinaryTreeNodeRecords>;

}  // namespace heapdemo
