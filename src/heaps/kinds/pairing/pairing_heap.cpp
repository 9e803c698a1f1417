/*
 * Carries out the pairing heap's operations on linked nodes under a header and reports the changes
 * as steps to a sink. A public operation that changes the heap passes its body to withSteps, which
 * supplies the sink; the bodies test Sink::kOn at compile time. Insert and decrease come down to
 * one meld with the root, removals to removeTree followed by twoPass. With the sink off, insert
 * and decrease take the shortcut meldWithRoot, which must leave the same tree as meld, or the
 * heap's shape would depend on being watched.
 */
#include "heaps/pairing_heap.h"

#include "at_line.h"
#include "heaps/kinds/pairing/pairing_pseudocode.h"
#include "linked_node_steps.h"

namespace heapdemo {

namespace code = pairing_pseudocode;

// ---- meld and insert ----

template <class Sink>
LinkedNode* PairingHeap::meld(LinkedNode* a, Sink sink) {
  // Siblings form a ring, so a must have a tree to its right: alone under the header it would be
  // its own next and be melded with itself.
  LinkedNode* const b = a->next;
  // The strict comparison settles ties for the left tree: with keys 5 and 5 bOnTop is false and a
  // stays on top.
  const bool bOnTop = b->key < a->key;
  reportCompare(sink, a, b, bOnTop);
  LinkedNode* const winner = bOnTop ? b : a;
  LinkedNode* const loser = bOnTop ? a : b;
  // The winner keeps its place in the header's list and only the loser moves. Whichever of the two
  // wins, its next is then the tree that stood right of the pair, which twoPass relies on.
  unlinkChild(loser);
  prependChild(winner, loser);
  reportNodes(sink, StepKind::LinkUnder, winner, loser);
  return winner;
}

Key PairingHeap::insert(Key key) {
  return withSteps(observer_, [&](auto sink) { return insertWith(key, sink); });
}

// Needs root to be the header's only child and x to be in no child list.
void PairingHeap::meldWithRoot(LinkedNode* root, LinkedNode* x) {
  // Strict as in meld, so an equal key leaves the old root on top.
  if (x->key < root->key) {
    // Emptying the header's list drops root without unlinking it, which is right only because root
    // is the sole child.
    header->child = nullptr;
    appendChild(header, x);
    prependChild(x, root);
  } else {
    prependChild(root, x);
  }
}

template <class Sink>
Key PairingHeap::insertWith(Key key, Sink sink) {
  // Read before x is added: afterwards treeRoot() would give x itself in a heap that was empty,
  // and x would be melded with itself.
  LinkedNode* const root = treeRoot();
  LinkedNode* const x = newNode(key);
  // With the sink off the new node goes straight to its final place. An empty heap still falls
  // through to the append below, as there is no root to meld with.
  if constexpr (!Sink::kOn) {
    if (root != nullptr) {
      meldWithRoot(root, x);
      return key;
    }
  }
  appendChild(header, x);
  reportNodes(atLine(sink, code::kInsert, code::InsertLine::Add), StepKind::AddRoot, x);
  if (root != nullptr) meld(root, atLine(sink, code::kInsert, code::InsertLine::Meld));
  return key;
}

bool PairingHeap::meldNew(std::span<const Key> keys) {
  withSteps(observer_, [&](auto sink) {
    // The 0 is discarded; it only gives the body a value to return, as the other bodies have.
    meldNewWith(keys, sink);
    return 0;
  });
  return true;
}

template <class Sink>
void PairingHeap::meldNewWith(std::span<const Key> keys, Sink sink) {
  // The tree is set aside while the inserts build the second one in the emptied header.
  LinkedNode* const mine = treeRoot();
  if (mine != nullptr) unlinkChild(mine);
  for (const Key key : keys) insertWith(key, Silent{});
  LinkedNode* const second = treeRoot();
  // Without keys no second tree exists, so the old tree goes back under the header and no step is
  // reported.
  if (second == nullptr) {
    if (mine != nullptr) appendChild(header, mine);
    return;
  }
  if (mine != nullptr) {
    // The second tree is taken out and put back so that it stands right of the old one. meld takes
    // its left tree as argument and favours it on ties, so this order keeps the old root on top.
    unlinkChild(second);
    appendChild(header, mine);
    appendChild(header, second);
  }
  reportNodes(atLine(sink, code::kMeld, code::MeldLine::Build), StepKind::AddRoot, second);
  if (mine != nullptr) meld(mine, atLine(sink, code::kMeld, code::MeldLine::Meld));
}

// ---- extract-min ----

Key PairingHeap::findMin() const {
  const LinkedNode* const root = treeRoot();
  return withSteps(observer_, [&](auto sink) -> Key {
    if (root == nullptr) {
      sink.report(
          [] { return HeapStep{StepKind::Empty}.at(code::kFindMin, code::FindMinLine::Empty); });
      return 0;
    }
    return root->key;
  });
}

Key PairingHeap::extractMin() {
  return withSteps(observer_, [&](auto sink) { return extractWith(sink); });
}

template <class Sink>
Key PairingHeap::extractWith(Sink sink) {
  LinkedNode* const root = treeRoot();
  if (root == nullptr) {
    if constexpr (Sink::kOn)
      sink.report([] {
        return HeapStep{StepKind::Empty}.at(code::kDeleteMin, code::DeleteMinLine::Empty);
      });
    return 0;
  }
  // Copied now, because removeTree releases the node.
  const Key key = root->key;
  const Orphans orphans = removeTree(root, sink);
  if (orphans.count > 0) twoPass(orphans.first, orphans.count, sink);
  return key;
}

template <class Sink>
PairingHeap::Orphans PairingHeap::removeTree(LinkedNode* x, Sink sink) {
  // The children land directly after x in the header's list, which makes x->next the leftmost of
  // them. Without children x->next would be a neighbour or x itself, hence the null below.
  const std::size_t count = spliceChildrenAfter(x, header, x);
  LinkedNode* const first = count > 0 ? x->next : nullptr;
  if (count > 0)
    reportNodes(atLine(sink, code::kDeleteMin, code::DeleteMinLine::ChildrenUp),
                StepKind::ChildrenUp, x);
  // Read while x is still a live node; the report after the release gets this copy.
  const Key key = x->key;
  unlinkChild(x);
  releaseNode(x);
  reportRemoved(atLine(sink, code::kDeleteMin, code::DeleteMinLine::Remove), x, key);
  return {first, count};
}

// The count trees must be the last children of the header, and count at least 1. With five trees A
// to E, the first pass melds A with B and C with D and leaves E alone; the second melds CD with E,
// then AB with that result.
template <class Sink>
LinkedNode* PairingHeap::twoPass(LinkedNode* first, std::size_t count, Sink sink) {
  const auto firstPass = atLine(sink, code::kDeleteMin, code::DeleteMinLine::FirstPass);
  const auto secondPass = atLine(sink, code::kDeleteMin, code::DeleteMinLine::SecondPass);
  if (count >= 2) {
    if constexpr (Sink::kOn)
      firstPass.report([] { return HeapStep{StepKind::PairingPass, 0, 0, 0, 0, 1}; });
  }
  // Each pair's result stands where its left tree stood, so the next pair follows it.
  LinkedNode* pair = first;
  // The condition i + 1 < count leaves an odd last tree unpaired. After the last pair of an even
  // count, next wraps round to the header's leftmost child, but the loop has ended by then.
  for (std::size_t i = 0; i + 1 < count; i += 2) pair = meld(pair, firstPass)->next;
  // One tree remains for each pair, plus the odd one: four trees leave 2, five leave 3.
  const std::size_t left = (count + 1) / 2;
  if (left >= 2) {
    if constexpr (Sink::kOn)
      secondPass.report([] { return HeapStep{StepKind::PairingPass, 0, 0, 0, 0, 2}; });
  }
  // The pairs end at the header's right end; the result grows leftwards from there.
  LinkedNode* result = header->child;
  // meld wants the left tree of the two, so each round starts from the result's left neighbour.
  // Exactly left - 1 melds are made, so a root standing further left during a delete is not
  // touched.
  for (std::size_t i = 1; i < left; ++i) result = meld(result->prev, secondPass);
  return result;
}

// ---- decrease-key and delete ----

template <class Sink>
void PairingHeap::cutSubtree(LinkedNode* x, Sink sink) {
  // Read before the move, after which x's parent is the header.
  LinkedNode* const parent = x->parent;
  unlinkChild(x);
  appendChild(header, x);
  reportNodes(sink, StepKind::Cut, x, parent);
}

Key PairingHeap::decreaseNode(NodeRef node, std::uint32_t delta) {
  LinkedNode* const x = nodeAt(node);
  // A key equal to delta is refused too: 5 less 5 would give 0, the value that tells the caller of
  // a refusal.
  if (x->key <= delta) return 0;
  return withSteps(observer_, [&](auto sink) { return decreaseWith(x, delta, sink); });
}

template <class Sink>
Key PairingHeap::decreaseWith(LinkedNode* x, std::uint32_t delta, Sink sink) {
  const Key old = x->key;
  x->key = old - delta;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::NodeDecreased, ref(x), 0, old, x->key}.at(
          code::kDecrease, code::DecreaseLine::Change);
    });
  // A smaller key at the root cannot break heap order. Elsewhere x may now be less than its
  // parent, and it is cut without looking whether it is.
  if (x->parent != header) {
    LinkedNode* const root = treeRoot();
    if constexpr (!Sink::kOn) {
      unlinkChild(x);
      meldWithRoot(root, x);
      return x->key;
    }
    // The root was the only child of the header, so the cut puts x directly right of it, where
    // meld looks for the second tree.
    cutSubtree(x, atLine(sink, code::kDecrease, code::DecreaseLine::Cut));
    meld(root, atLine(sink, code::kDecrease, code::DecreaseLine::Meld));
  }
  return x->key;
}

Key PairingHeap::removeNode(NodeRef node) {
  LinkedNode* const x = nodeAt(node);
  return withSteps(observer_, [&](auto sink) { return removeWith(x, sink); });
}

template <class Sink>
Key PairingHeap::removeWith(LinkedNode* x, Sink sink) {
  // The extraction and the two passes run lines of delete-min as one line of this one.
  using Line = code::DeleteLine;
  reportNodes(atLine(sink, code::kDelete, Line::Name), StepKind::NodeDeleted, x);
  if (x->parent == header) return extractWith(atLine(sink, code::kDelete, Line::Root));
  const Key key = x->key;
  LinkedNode* const root = treeRoot();
  // removeTree needs a child of the header, so x is cut first; its children then stand right of
  // the root and do not mix with its former siblings.
  cutSubtree(x, atLine(sink, code::kDelete, Line::Cut));
  const Orphans orphans = removeTree(x, atLine(sink, code::kDelete, Line::ChildrenUp));
  // If x had no children, the root is alone again and must not be melded. Otherwise the passes
  // leave one tree right of the root, which the last meld joins to it.
  if (orphans.count > 0) {
    twoPass(orphans.first, orphans.count, atLine(sink, code::kDelete, Line::Passes));
    meld(root, atLine(sink, code::kDelete, Line::Meld));
  }
  return key;
}

const Pseudocode& PairingHeap::pseudocodeOf(CodedOperation op) const {
  return pairing_pseudocode::of(op);
}

}  // namespace heapdemo
