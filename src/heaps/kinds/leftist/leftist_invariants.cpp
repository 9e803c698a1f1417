/*
 * Checks a leftist heap and returns the first fault as text, or an empty string.
 */
#include "heaps/heap_invariants.h"

#include "heaps/leftist_heap.h"

namespace heapdemo {

std::string HeapInvariants::check(const LeftistHeap& heap) {
  BinaryForest forest;
  // The tree check also fills forest, which the loop below walks.
  if (std::string fault = checkOneBinaryTree(heap, forest); !fault.empty()) return fault;
  for (const BinaryTreeNode* node : forest.nodes) {
    const std::uint32_t left = binaryRank(node->left);
    const std::uint32_t right = binaryRank(node->right);
    if (left < right)
      return binaryName(node) + ": left rank " + std::to_string(left) + " below right rank " +
             std::to_string(right);
    // Comparing with the right child's stored rank is enough: when each node passes, the ranks are
    // right from the leaves upwards.
    if (node->rank != right + 1)
      return binaryName(node) + " has rank " + std::to_string(node->rank) + ", expected " +
             std::to_string(right + 1);
    if (heap.rank(binaryRef(node)) != node->rank)
      return binaryName(node) + ": rank() answers another rank";
  }
  return {};
}

}  // namespace heapdemo
