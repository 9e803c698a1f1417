#include "heaps/leftist_heap.h"

#include <algorithm>
#include <utility>

#include "step_sink.h"

namespace heapdemo {

namespace {

std::uint32_t rankOf(const BinaryTreeNode* node) {
  return node != nullptr ? node->rank : 0;
}

}  // namespace

std::uint32_t LeftistHeap::rank(NodeRef node) const {
  return nodeAt(node)->rank;
}

Key LeftistHeap::insert(Key key) {
  return withSteps(observer_, [&](auto sink) { return insertWith(key, sink); });
}

template <class Sink>
Key LeftistHeap::insertWith(Key key, Sink sink) {
  BinaryTreeNode* const added = addRoot(key, 1, sink);
  if (tree() != added) meld(added, sink);
  return key;
}

Key LeftistHeap::extractMin() {
  return withSteps(observer_, [&](auto sink) { return extractWith(sink); });
}

template <class Sink>
Key LeftistHeap::extractWith(Sink sink) {
  if (tree() == nullptr) {
    if constexpr (Sink::kOn) sink.report([] { return HeapStep{StepKind::Empty}; });
    return 0;
  }
  BinaryTreeNode* aside = nullptr;
  const Key key = takeRoot(aside, sink);
  if (aside != nullptr) meld(aside, sink);
  return key;
}

template <class Sink>
void LeftistHeap::meld(BinaryTreeNode* aside, Sink sink) {
  restoreRanks(meldAlongPath<false>(aside, sink), sink);
}

template <class Sink>
void LeftistHeap::restoreRanks(BinaryTreeNode* lowest, Sink sink) {
  for (BinaryTreeNode* node = lowest; !isHeader(node); node = node->parent) {
    const std::uint32_t leftRank = rankOf(node->left);
    const std::uint32_t rightRank = rankOf(node->right);
    if (leftRank < rightRank) {
      std::swap(node->left, node->right);
      if constexpr (Sink::kOn)
        sink.report([&] { return HeapStep{StepKind::SwapChildren, ref(node), 0, node->key}; });
    }
    const std::uint32_t before = node->rank;
    node->rank = std::min(leftRank, rightRank) + 1;
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::SetRank, ref(node), 0, node->key, 0, node->rank, before};
      });
  }
}

}  // namespace heapdemo
