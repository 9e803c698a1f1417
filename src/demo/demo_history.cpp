/*
 * Keeps the heap's changes in a list, of which the first standing_ are in force; undo and redo
 * only move that mark, and revision_ rises whenever the history is altered.
 */
#include "demo/demo_history.h"

#include <utility>

namespace heapdemo {

void DemoHistory::record(HeapChange change) {
  // Drops the undone changes, which can no longer be redone after a new one.
  changes_.resize(standing_);
  changes_.push_back(std::move(change));
  ++standing_;
  ++revision_;
}

bool DemoHistory::undo() {
  if (!canUndo()) return false;
  --standing_;
  ++revision_;
  return true;
}

bool DemoHistory::redo() {
  if (!canRedo()) return false;
  ++standing_;
  ++revision_;
  return true;
}

std::span<const HeapChange> DemoHistory::sinceClear() const {
  // Stops just after the last standing Clear, so the Clear itself is left out.
  std::size_t first = standing_;
  while (first > 0 && changes_[first - 1].kind != HeapChange::Kind::Clear) --first;
  return {changes_.data() + first, standing_ - first};
}

void DemoHistory::reset() {
  changes_.clear();
  standing_ = 0;
  ++revision_;
}

}  // namespace heapdemo
