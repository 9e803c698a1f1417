/*
 * Keeps a leftist heap by turning each change into a meld of two trees. Insert sets a one-node
 * tree beside the existing one, extraction sets one subtree of the root aside, and a bulk meld
 * builds a whole second tree. The shared meld joins the two along their right spines and hands the
 * lowest node of that path to restoreRanks, which climbs to the root repairing child order and
 * ranks.
 */
#include "heaps/leftist_heap.h"

#include <algorithm>
#include <utility>

#include "at_line.h"
#include "heaps/kinds/leftist/leftist_pseudocode.h"
#include "step_sink.h"

namespace heapdemo {

namespace code = leftist_pseudocode;

namespace {

// Gives a missing child rank 0, so callers need no null test and a leaf comes out as 0 + 1 = 1.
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
  using Line = code::InsertLine;
  BinaryTreeNode* const added = addRoot(key, 1, atLine(sink, code::kInsert, Line::Add));
  // In an empty heap the new node is itself the tree, and there is nothing to meld.
  if (tree() != added) meld(added, code::kInsert, static_cast<std::uint8_t>(Line::Meld), sink);
  return key;
}

Key LeftistHeap::extractMin() {
  return withSteps(observer_, [&](auto sink) { return extractWith(sink); });
}

template <class Sink>
Key LeftistHeap::extractWith(Sink sink) {
  using Line = code::DeleteMinLine;
  if (tree() == nullptr) {
    if constexpr (Sink::kOn)
      sink.report([] { return HeapStep{StepKind::Empty}.at(code::kDeleteMin, Line::Empty); });
    return 0;
  }
  BinaryTreeNode* aside = nullptr;
  const Key key = takeRoot<Line>(aside, code::kDeleteMin, sink);
  // Nothing is set aside when the root had fewer than two subtrees, and then no meld is needed.
  if (aside != nullptr) meld(aside, code::kDeleteMin, static_cast<std::uint8_t>(Line::Meld), sink);
  return key;
}

bool LeftistHeap::meldNew(std::span<const Key> keys) {
  withSteps(observer_, [&](auto sink) {
    meldNewWith(keys, sink);
    return 0;
  });
  return true;
}

template <class Sink>
void LeftistHeap::meldNewWith(std::span<const Key> keys, Sink sink) {
  using Line = code::MeldNewLine;
  // The keys go through the ordinary insert with a silent sink, so the second tree already has
  // correct ranks and only the final meld reports its steps.
  BinaryTreeNode* const second = buildBeside(
      keys, [this](Key key) { insertWith(key, Silent{}); }, code::kMeldNew,
      static_cast<std::uint8_t>(Line::Build), sink);
  if (second != nullptr) meld(second, code::kMeldNew, static_cast<std::uint8_t>(Line::Meld), sink);
}

template <class Sink>
void LeftistHeap::meld(BinaryTreeNode* aside, const Pseudocode& pseudocode, std::uint8_t begin,
                       Sink sink) {
  restoreRanks(meldAlongPath<false, code::MeldLine>(aside, pseudocode, begin, sink), pseudocode,
               begin, sink);
}

template <class Sink>
void LeftistHeap::restoreRanks(BinaryTreeNode* lowest, const Pseudocode& pseudocode,
                               std::uint8_t begin, Sink sink) {
  // The meld's lines are embedded in the code of the calling operation, so a line number is the
  // caller's begin plus the meld's own number.
  const auto line = [begin](code::MeldLine meldLine) {
    return static_cast<std::uint8_t>(begin + static_cast<std::uint8_t>(meldLine));
  };
  // The climb must go upwards, since each rank depends on child ranks that are already final.
  for (BinaryTreeNode* node = lowest; !isHeader(node); node = node->parent) {
    const std::uint32_t leftRank = rankOf(node->left);
    const std::uint32_t rightRank = rankOf(node->right);
    if (leftRank < rightRank) {
      std::swap(node->left, node->right);
      if constexpr (Sink::kOn)
        sink.report([&] {
          return HeapStep{StepKind::SwapChildren, ref(node), 0, node->key}.at(
              pseudocode, line(code::MeldLine::Swap));
        });
    }
    const std::uint32_t before = node->rank;
    // The ranks were read before the swap, and the smaller one now belongs to the right child.
    // With left 1 and right 2 the children swap and the node gets min(1, 2) + 1 = 2.
    node->rank = std::min(leftRank, rightRank) + 1;
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::SetRank, ref(node), 0, node->key, 0, node->rank, before}.at(
            pseudocode, line(code::MeldLine::Rank));
      });
  }
}

const Pseudocode& LeftistHeap::pseudocodeOf(CodedOperation op) const {
  return leftist_pseudocode::of(op);
}

}  // namespace heapdemo
