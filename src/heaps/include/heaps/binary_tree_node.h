#pragma once

#include <cstdint>

#include "heaps/priority_heap.h"

namespace heapdemo {

// One key of a binary-tree heap (skew, leftist), or the header whose children are the
// heap's trees. parent lets the walk find a node's sibling in O(1); a root's parent is
// the header. A node with one child keeps it on the left between operations.
// Trivial on purpose: the pool's chunks are not cleared when they are made, since every
// record is written whole when it is handed out (BinaryTreeNode{} clears one).
struct BinaryTreeNode {
  Key key;
  std::uint32_t rank;  // the leftist heap's null-path length; 0 in a skew heap
  BinaryTreeNode* parent;
  BinaryTreeNode* left;
  BinaryTreeNode* right;
};

}  // namespace heapdemo
