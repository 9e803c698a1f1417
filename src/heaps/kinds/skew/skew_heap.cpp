/*
 * Runs insert, extract-min and the meld with a new heap in two stages: first a second tree is
 * brought beside the tree, then meldAlongPath joins the two. The public methods get their sink
 * from withSteps and pass it down, so one body serves runs with and without steps.
 */
#include "heaps/skew_heap.h"

#include "at_line.h"
#include "heaps/kinds/skew/skew_pseudocode.h"
#include "step_sink.h"

namespace heapdemo {

namespace code = skew_pseudocode;

Key SkewHeap::insert(Key key) {
  return withSteps(observer_, [&](auto sink) { return insertWith(key, sink); });
}

template <class Sink>
Key SkewHeap::insertWith(Key key, Sink sink) {
  using Line = code::InsertLine;
  BinaryTreeNode* const added = addRoot(key, 0, atLine(sink, code::kInsert, Line::Add));
  // If the new node is itself the tree, the heap was empty and there is nothing to meld.
  if (tree() != added)
    meldAlongPath<true, code::MeldLine>(added, code::kInsert, static_cast<std::uint8_t>(Line::Meld),
                                        sink);
  return key;
}

Key SkewHeap::extractMin() {
  return withSteps(observer_, [&](auto sink) { return extractWith(sink); });
}

template <class Sink>
Key SkewHeap::extractWith(Sink sink) {
  using Line = code::DeleteMinLine;
  if (tree() == nullptr) {
    if constexpr (Sink::kOn)
      sink.report([] { return HeapStep{StepKind::Empty}.at(code::kDeleteMin, Line::Empty); });
    return 0;
  }
  // Stays null when the root leaves no second subtree behind, and then the meld is skipped.
  BinaryTreeNode* aside = nullptr;
  const Key key = takeRoot<Line>(aside, code::kDeleteMin, sink);
  if (aside != nullptr)
    meldAlongPath<true, code::MeldLine>(aside, code::kDeleteMin,
                                        static_cast<std::uint8_t>(Line::Meld), sink);
  return key;
}

bool SkewHeap::meldNew(std::span<const Key> keys) {
  withSteps(observer_, [&](auto sink) {
    meldNewWith(keys, sink);
    return 0;
  });
  return true;
}

template <class Sink>
void SkewHeap::meldNewWith(std::span<const Key> keys, Sink sink) {
  using Line = code::MeldNewLine;
  // The keys go through this heap's own insertWith with a silent sink, so the second tree is built
  // by the same melds but without their steps. Null means there is nothing to meld.
  BinaryTreeNode* const second = buildBeside(
      keys, [this](Key key) { insertWith(key, Silent{}); }, code::kMeldNew,
      static_cast<std::uint8_t>(Line::Build), sink);
  if (second != nullptr)
    meldAlongPath<true, code::MeldLine>(second, code::kMeldNew,
                                        static_cast<std::uint8_t>(Line::Meld), sink);
}

const Pseudocode& SkewHeap::pseudocodeOf(CodedOperation op) const {
  return skew_pseudocode::of(op);
}

}  // namespace heapdemo
