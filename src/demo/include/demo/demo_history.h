#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "demo/heap_change.h"

namespace heapdemo {

// The changes made to one heap, in order, with a mark between those that stand and those
// undone. Undo moves the mark back, redo forward; a new change drops the undone ones. The
// heap itself is never stored: it is rebuilt by replaying what stands, from the latest
// clear, so the memory is that of the changes (a few words each, and the keys of the lists;
// a fill keeps only its count, largest key and seed).
class DemoHistory {
 public:
  // Records a change that has just been made; the undone changes are dropped. O(1) amortised.
  void record(HeapChange change);
  // Whether undo or redo has anything to do.
  bool canUndo() const { return standing_ > 0; }
  bool canRedo() const { return standing_ < changes_.size(); }
  // Moves the mark one change back or forward; false when there is none. O(1).
  bool undo();
  bool redo();
  // The changes that stand, oldest first.
  std::span<const HeapChange> standing() const { return {changes_.data(), standing_}; }
  // The changes a replay must run to rebuild the heap: those that stand after the latest
  // clear among them.
  std::span<const HeapChange> sinceClear() const;
  // The change redo would make again; only when canRedo().
  const HeapChange& next() const { return changes_[standing_]; }
  // Forgets every change.
  void reset();
  // Grows with every record, undo, redo and reset, so that a reader tells at once whether
  // what stands may have changed since it last looked. O(1).
  std::uint64_t revision() const { return revision_; }

 private:
  std::vector<HeapChange> changes_;
  std::size_t standing_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace heapdemo
