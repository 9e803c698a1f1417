#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "heaps/binary_tree_node.h"
#include "heaps/binary_tree_node_pool.h"
#include "heaps/heap_step.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

class HeapChecker;

// Common base of the binary-tree heaps (skew, leftist): one heap-ordered binary tree under
// a header node, the walk over it, and the meld of two trees along their merge path, which
// both kinds share and differ in only by the swap on the way down.
//
// Walk: the header's children are the tree and, while an operation runs with an observer,
// every tree set aside by it (at most three roots at once). A node's children are its left
// child, then its right; a lone child is its only one.
class BinaryTreeHeap : public PriorityHeap {
 public:
  // The header node (never drawn). O(1).
  NodeRef root() const override;
  // For the header: the last of its roots (0: empty heap); for a node: its right child,
  // or its left when it has no right (0: a leaf). O(1).
  NodeRef firstChild(NodeRef x) const override;
  // The other child of x's parent, x itself when it is a lone child; for a root, the next
  // root in the header's ring. O(1).
  NodeRef nextSibling(NodeRef x) const override;
  // x's key. O(1).
  Key keyAt(NodeRef x) const override;
  // The root's key, 0 when empty. O(1).
  Key findMin() const override;

  // The number of keys. O(1).
  std::size_t size() const { return count; }
  // count. O(1).
  std::optional<std::size_t> knownSize() const override { return count; }

  // Frees every node with the pool's chunks, without walking the trees. O(chunks).
  ~BinaryTreeHeap() override;

 protected:
  BinaryTreeHeap();

  // The tree, null when empty.
  BinaryTreeNode* tree() const { return roots[0]; }

  // Makes a one-node tree of key and rank; it becomes a further root beside the tree, or
  // the tree of an empty heap. Reports AddRoot. O(1).
  template <class Sink>
  BinaryTreeNode* addRoot(Key key, std::uint32_t rank, Sink sink);

  // Takes the root out of a non-empty heap and returns its key; its left subtree becomes
  // the tree and its right subtree, when there is one, is returned in aside to be melded
  // back. Reports ChildrenUp (when the root has children), then RemoveRoot, at the lines of
  // code that Line names so. O(1).
  template <class Line, class Sink>
  Key takeRoot(BinaryTreeNode*& aside, const Pseudocode& code, Sink sink);

  // Melds the tree aside into the tree, top-down along the merge path: at each step the
  // smaller of the two current roots (the tree's on equal keys) takes the current place
  // and the other is set aside; with SwapOnPath that node's children swap at once and the
  // merge goes on in its left subtree (its former right), otherwise in its right subtree.
  // When the place is empty the tree aside takes it. Returns the last node of the merge
  // path, whose child the tree aside became. Iterative; O(length of the merge path).
  // Reports CompareKeys and MeldStep per node of the path, SwapChildren per node with
  // SwapOnPath, then LinkUnder; each runs the line of code that MeldLine names (Compare,
  // Take, Swap, Attach), counted from begin, the line that begins the meld.
  template <bool SwapOnPath, class MeldLine, class Sink>
  BinaryTreeNode* meldAlongPath(BinaryTreeNode* aside, const Pseudocode& code, std::uint8_t begin,
                                Sink sink);

  // The start of a meld with a new heap: the tree is set aside while insert(key) builds a
  // second tree of keys in the emptied heap, silently; then the second tree stands beside
  // the tree as a further root, or is the tree of a heap that was empty, and AddRoot names
  // its root at line of code. Answers the second tree when it is still to be melded along
  // the path, null otherwise. O(the inserts).
  template <class Insert, class Sink>
  BinaryTreeNode* buildBeside(std::span<const Key> keys, Insert insert, const Pseudocode& code,
                              std::uint8_t line, Sink sink);

  static NodeRef ref(const BinaryTreeNode* node) { return reinterpret_cast<NodeRef>(node); }
  static BinaryTreeNode* nodeAt(NodeRef x) { return reinterpret_cast<BinaryTreeNode*>(x); }
  bool isHeader(const BinaryTreeNode* node) const { return node == &header; }

 private:
  friend class HeapInvariants;

  static constexpr std::size_t kMostRoots = 3;

  // The header's ring, in left-to-right order; only while an operation reports its steps
  // does it hold more than the tree.
  void setRoots(BinaryTreeNode* a, BinaryTreeNode* b, BinaryTreeNode* c);

  BinaryTreeNode header{};
  std::array<BinaryTreeNode*, kMostRoots> roots{};
  std::uint32_t rootCount = 0;
  std::size_t count = 0;
  BinaryTreeNodePool pool;
};

template <class Sink>
BinaryTreeNode* BinaryTreeHeap::addRoot(Key key, std::uint32_t rank, Sink sink) {
  BinaryTreeNode* const node = pool.acquire(key, rank);
  node->parent = &header;
  ++count;
  if (roots[0] == nullptr) {
    roots[0] = node;
    rootCount = 1;
  } else if constexpr (Sink::kOn) {
    setRoots(roots[0], node, nullptr);
  }
  if constexpr (Sink::kOn)
    sink.report([&] { return HeapStep{StepKind::AddRoot, ref(node), 0, key}; });
  return node;
}

template <class Insert, class Sink>
BinaryTreeNode* BinaryTreeHeap::buildBeside(std::span<const Key> keys, Insert insert,
                                            const Pseudocode& code, std::uint8_t line, Sink sink) {
  BinaryTreeNode* const mine = roots[0];
  setRoots(nullptr, nullptr, nullptr);
  for (const Key key : keys) insert(key);
  BinaryTreeNode* const second = roots[0];
  if (mine != nullptr) setRoots(mine, nullptr, nullptr);
  if (second == nullptr) return nullptr;
  if constexpr (Sink::kOn) {
    if (mine != nullptr) setRoots(mine, second, nullptr);
    sink.report([&] {
      return HeapStep{StepKind::AddRoot, ref(second), 0, second->key}.at(code, line);
    });
  }
  return mine != nullptr ? second : nullptr;
}

template <class Line, class Sink>
Key BinaryTreeHeap::takeRoot(BinaryTreeNode*& aside, const Pseudocode& code, Sink sink) {
  BinaryTreeNode* const top = roots[0];
  BinaryTreeNode* const left = top->left;
  BinaryTreeNode* const right = top->right;
  const Key key = top->key;
  if constexpr (Sink::kOn) {
    if (left != nullptr || right != nullptr) {
      top->left = top->right = nullptr;
      if (left != nullptr) left->parent = &header;
      if (right != nullptr) right->parent = &header;
      setRoots(top, left, right);
      sink.report([&] {
        return HeapStep{StepKind::ChildrenUp, ref(top), 0, key}.at(code, Line::ChildrenUp);
      });
    }
  }
  pool.release(top);
  --count;
  roots[0] = left;
  if (left != nullptr) {
    left->parent = &header;
  } else {
    rootCount = 0;
  }
  if constexpr (Sink::kOn) {
    setRoots(left, right, nullptr);
    sink.report([&] {
      return HeapStep{StepKind::RemoveRoot, ref(top), 0, key}.at(code, Line::Remove);
    });
  }
  aside = right;
  return key;
}

template <bool SwapOnPath, class MeldLine, class Sink>
BinaryTreeNode* BinaryTreeHeap::meldAlongPath(BinaryTreeNode* aside, const Pseudocode& code,
                                              std::uint8_t begin, Sink sink) {
  const auto line = [begin](MeldLine meldLine) {
    return static_cast<std::uint8_t>(begin + static_cast<std::uint8_t>(meldLine));
  };
  // owner's child at place is where the merge path goes on; the header's place is the tree.
  BinaryTreeNode* owner = &header;
  BinaryTreeNode** place = &roots[0];
  for (;;) {
    BinaryTreeNode* here = *place;
    if (here == nullptr) {
      *place = aside;
      aside->parent = owner;
      if constexpr (Sink::kOn) {
        setRoots(roots[0], nullptr, nullptr);
        sink.report([&] {
          return HeapStep{StepKind::LinkUnder, ref(owner), ref(aside), owner->key, aside->key}.at(
              code, line(MeldLine::Attach));
        });
      }
      return owner;
    }
    const bool asideFirst = aside->key < here->key;
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{
            StepKind::CompareKeys, ref(here), ref(aside), here->key, aside->key, asideFirst}
            .at(code, line(MeldLine::Compare));
      });
    // A branch, not a select: on random keys it is mispredicted half the time, but it lets
    // the processor run ahead into the next node's load, which a select would wait for.
    if (asideFirst) {
      *place = aside;
      aside->parent = owner;
      std::swap(here, aside);
      if constexpr (Sink::kOn) {
        aside->parent = &header;
        setRoots(roots[0], aside, nullptr);
      }
    }
    if constexpr (Sink::kOn)
      sink.report([&] {
        // first: the tree that held the place, second: the tree that was aside.
        return (asideFirst
                    ? HeapStep{StepKind::MeldStep, ref(aside), ref(here), aside->key, here->key, 1}
                    : HeapStep{StepKind::MeldStep, ref(here), ref(aside), here->key, aside->key, 0})
            .at(code, line(MeldLine::Take));
      });
    if constexpr (SwapOnPath) {
      std::swap(here->left, here->right);
      if constexpr (Sink::kOn)
        sink.report([&] {
          return HeapStep{StepKind::SwapChildren, ref(here), 0, here->key}.at(code,
                                                                              line(MeldLine::Swap));
        });
      place = &here->left;
    } else {
      place = &here->right;
    }
    owner = here;
  }
}

}  // namespace heapdemo
