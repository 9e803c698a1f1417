/*
 * Presents a heap of up to three binary trees as one tree under a header node, which root()
 * returns even when the heap is empty. The children of each node form a ring that starts at the
 * last one: firstChild prefers the right child, and nextSibling leads on to the left and round
 * again. findMin reads only roots[0], so callers of setRoots must put the least root first.
 */
#include "heaps/binary_tree_heap.h"

#include "step_sink.h"

namespace heapdemo {

BinaryTreeHeap::BinaryTreeHeap() = default;

BinaryTreeHeap::~BinaryTreeHeap() = default;

// Counting stops at the first null, so the roots must be passed without gaps.
void BinaryTreeHeap::setRoots(BinaryTreeNode* a, BinaryTreeNode* b, BinaryTreeNode* c) {
  roots = {a, b, c};
  rootCount = 0;
  for (BinaryTreeNode* const node : roots) {
    if (node == nullptr) break;
    ++rootCount;
  }
}

NodeRef BinaryTreeHeap::root() const {
  return ref(&header);
}

NodeRef BinaryTreeHeap::firstChild(NodeRef x) const {
  const BinaryTreeNode* const node = nodeAt(x);
  if (isHeader(node)) return rootCount == 0 ? 0 : ref(roots[rootCount - 1]);
  return ref(node->right != nullptr ? node->right : node->left);
}

NodeRef BinaryTreeHeap::nextSibling(NodeRef x) const {
  const BinaryTreeNode* const node = nodeAt(x);
  const BinaryTreeNode* const parent = node->parent;
  if (isHeader(parent)) {
    for (std::uint32_t i = 0; i + 1 < rootCount; ++i)
      if (roots[i] == node) return ref(roots[i + 1]);
    // The last root closes the ring: three roots are walked as 2, 0, 1.
    return ref(roots[0]);
  }
  const BinaryTreeNode* const other = node == parent->left ? parent->right : parent->left;
  return other != nullptr ? ref(other) : x;
}

Key BinaryTreeHeap::keyAt(NodeRef x) const {
  return nodeAt(x)->key;
}

Key BinaryTreeHeap::findMin() const {
  return withSteps(observer_, [&](auto sink) -> Key {
    if (roots[0] == nullptr) {
      // Both kinds find the minimum alike; its pseudocode is the kind's own.
      sink.report([this] {
        return HeapStep{StepKind::Empty}.at(pseudocodeOf(CodedOperation::FindMin), 1);
      });
      return 0;
    }
    return roots[0]->key;
  });
}

}  // namespace heapdemo
