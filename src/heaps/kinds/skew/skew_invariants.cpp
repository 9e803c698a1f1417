/*
 * Checks the rules common to one binary tree first, then the skew heap's own, and returns the
 * first fault as text or an empty string.
 */
#include "heaps/heap_invariants.h"

#include "heaps/skew_heap.h"

namespace heapdemo {

std::string HeapInvariants::check(const SkewHeap& heap) {
  BinaryForest forest;
  if (std::string fault = checkOneBinaryTree(heap, forest); !fault.empty()) return fault;
  for (const BinaryTreeNode* node : forest.nodes) {
    if (node->rank != 0) return binaryName(node) + " has a rank";
    if (node->left == nullptr && node->right != nullptr)
      return binaryName(node) + " has a lone right child";
  }
  return {};
}

}  // namespace heapdemo
