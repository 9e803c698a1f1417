#pragma once

#include <cstddef>
#include <vector>

#include "demo/step_model.h"
#include "demo/walk_snapshot.h"

namespace heapdemo {

// The structure of a step-through made from copies of the heap, one per frame: showing a
// frame picks its copy, so undo and redo have nothing to do. The names are the engine's.
class SnapshotModel : public StepModel, public NodeFacts {
 public:
  explicit SnapshotModel(std::vector<WalkSnapshot> copies) : copies(std::move(copies)) {}

  // Shows copy i (the last one for i beyond it). O(1).
  void showCopy(std::size_t i) { shown = i < copies.size() ? i : copies.size() - 1; }
  std::size_t copyCount() const { return copies.size(); }
  // Copy i itself.
  const WalkSnapshot& copy(std::size_t i) const { return copies[i]; }

  NodeRef root() const override { return current().root(); }
  NodeRef firstChild(NodeRef x) const override { return current().firstChild(x); }
  NodeRef nextSibling(NodeRef x) const override { return current().nextSibling(x); }
  Key keyAt(NodeRef x) const override { return current().keyAt(x); }
  // This model itself: the copy's marks, minimum and ranks. O(1).
  const NodeFacts* facts() const override { return this; }
  bool marked(NodeRef x) const override { return current().marked(x); }
  bool isMinimum(NodeRef x) const override { return current().isMinimum(x); }
  std::uint32_t rank(NodeRef x) const override { return current().rank(x); }
  void undo(const HeapStep&) override {}
  void redo(const HeapStep&) override {}
  NodeRef element(NodeRef named) const override { return current().holds(named) ? named : 0; }

 private:
  const WalkSnapshot& current() const { return copies[shown]; }

  std::vector<WalkSnapshot> copies;
  std::size_t shown = 0;
};

}  // namespace heapdemo
