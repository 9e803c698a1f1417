/*
 * Replays a heap's steps, forwards with redo and backwards with undo, on a copy of its array,
 * which the walk methods and keyAt then show as a tree. A key on its way is kept outside the array
 * in held_, and hole_ is the position it stands at, 0 when none is held. Steps such as Enter and
 * TakeLast open the hole, Move shifts it, and Place writes the key and closes it. Steps must be
 * undone in exact reverse order, because undo builds on the state the later ones left.
 */
#include "demo/array_model.h"

#include <algorithm>

#include "heaps/dary_layout.h"

namespace heapdemo {

// Positions count from 1, so the array has one entry more than the heap has keys.
ArrayModel::ArrayModel(const PositionChangingHeap& heap)
    : keys(std::size_t{heap.size()} + 1),
      count_(heap.size()),
      wordZero_(heap.wordZero()),
      capacity_(heap.capacityNow()),
      arity(heap.arityOf()) {
  for (std::uint32_t p = 1; p <= count_; ++p) keys[p] = heap.keyAtPosition(p);
}

Key& ArrayModel::slot(std::uint64_t position) {
  if (position >= keys.size()) keys.resize(position + 1, 0);
  return keys[position];
}

void ArrayModel::reverse(std::uint32_t n) {
  // Called only for its growth: position n must exist before the iterators are taken, as a resize
  // would invalidate them.
  slot(n);
  std::reverse(keys.begin() + 1, keys.begin() + 1 + n);
}

NodeRef ArrayModel::root() const {
  return count_ > 0 ? 1 : 0;
}

// The same positions and ring as the heap's own walk.
NodeRef ArrayModel::firstChild(NodeRef x) const {
  return DaryLayout::firstChild(x, arity, count_);
}

NodeRef ArrayModel::nextSibling(NodeRef x) const {
  return DaryLayout::nextSibling(x, arity, count_);
}

Key ArrayModel::keyAt(NodeRef x) const {
  // The entry under the hole may still have an old key, so the held one is shown instead.
  if (x == hole_) return held_;
  return x < keys.size() ? keys[x] : 0;
}

void ArrayModel::redo(const HeapStep& s) {
  switch (s.kind) {
    case StepKind::Grow:
      capacity_ = static_cast<std::uint32_t>(s.b);
      break;
    case StepKind::Enter:
      count_ = static_cast<std::uint32_t>(s.first);
      hole_ = count_;
      held_ = s.firstKey;
      // Makes the position exist; the key itself is written there only by Place.
      slot(count_);
      break;
    case StepKind::Sentinel:
      wordZero_ = s.firstKey;
      break;
    case StepKind::Move:
      // A key moving from 2 to 5 is written at 5 and the hole goes to 2, whose entry is left as it
      // was.
      slot(s.second) = s.firstKey;
      hole_ = static_cast<std::uint32_t>(s.first);
      break;
    case StepKind::Place:
      slot(s.first) = held_;
      hole_ = 0;
      break;
    case StepKind::TakeLast:
      count_ = static_cast<std::uint32_t>(s.second) - 1;
      hole_ = static_cast<std::uint32_t>(s.first);
      held_ = s.secondKey;
      break;
    case StepKind::ChangeKey:
      hole_ = static_cast<std::uint32_t>(s.first);
      held_ = s.secondKey;
      break;
    case StepKind::Load:
      count_ = static_cast<std::uint32_t>(s.first);
      hole_ = 0;
      break;
    case StepKind::SiftFrom:
      hole_ = static_cast<std::uint32_t>(s.first);
      held_ = s.firstKey;
      break;
    case StepKind::SortSwap:
      // With first 1 and second 5, the heap shrinks to 4 keys, position 5 takes the key sorted
      // out, and the key that stood there is held at position 1.
      count_ = static_cast<std::uint32_t>(s.second) - 1;
      slot(s.second) = s.firstKey;
      hole_ = static_cast<std::uint32_t>(s.first);
      held_ = s.secondKey;
      ++sorted_;
      break;
    case StepKind::Reverse:
      reverse(static_cast<std::uint32_t>(s.first));
      count_ = static_cast<std::uint32_t>(s.first);
      sorted_ = 0;
      break;
    default:
      break;
  }
}

void ArrayModel::undo(const HeapStep& s) {
  switch (s.kind) {
    case StepKind::Grow:
      capacity_ = static_cast<std::uint32_t>(s.a);
      break;
    case StepKind::Enter:
      count_ = static_cast<std::uint32_t>(s.first) - 1;
      hole_ = 0;
      break;
    case StepKind::Sentinel:
      wordZero_ = s.secondKey;
      break;
    case StepKind::Move:
      // The key goes back where it came from; the hole, which shows the held key, back to
      // where the key went.
      slot(s.first) = s.firstKey;
      // held_ needs no change, since a move shifts only the hole.
      hole_ = static_cast<std::uint32_t>(s.second);
      break;
    case StepKind::Place:
      hole_ = static_cast<std::uint32_t>(s.first);
      held_ = s.firstKey;
      break;
    case StepKind::TakeLast:
      count_ = static_cast<std::uint32_t>(s.second);
      slot(s.second) = s.secondKey;
      slot(s.first) = s.firstKey;
      hole_ = 0;
      break;
    case StepKind::ChangeKey:
    case StepKind::SiftFrom:
      // Both steps only lifted a key out at this position, so writing the earlier key back and
      // closing the hole restores the array.
      slot(s.first) = s.firstKey;
      hole_ = 0;
      break;
    case StepKind::Load:
      // A build starts from an empty heap (HeapChange::Build).
      count_ = 0;
      break;
    case StepKind::SortSwap:
      count_ = static_cast<std::uint32_t>(s.second);
      slot(s.second) = s.secondKey;
      slot(s.first) = s.firstKey;
      hole_ = 0;
      --sorted_;
      break;
    case StepKind::Reverse:
      // Before the reversal the heap part is position 1 alone, the rest sorted.
      reverse(static_cast<std::uint32_t>(s.first));
      count_ = s.first > 0 ? 1 : 0;
      sorted_ = s.first > 0 ? static_cast<std::uint32_t>(s.first) - 1 : 0;
      break;
    default:
      break;
  }
}

}  // namespace heapdemo
