#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "demo/step_model.h"
#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// A node heap (binomial or Fibonacci) at one frame. Its nodes keep their rings as the heap
// does: a node's children form a ring through next whose anchor is the node's child, and
// a walk goes from the anchor's next round to the anchor. Beside the heap's own ring of
// roots stand, while an operation runs, the other heap a binomial unite takes in (a
// one-tree heap, or a cut root's children), the two queues a unite takes roots from, its
// carry, the root just taken and the result it builds. All of them are roots of the forest
// the walk shows, left to right: the heap's roots, the other heap's roots; while a unite
// runs, what is left of the heap's queue and of the other's (each largest degree first, as
// their rings showed them), the root taken, the carry, and the result in walk order, which
// ends as the heap.
class ForestModel : public StepModel {
 public:
  // A copy of the heap as it stands: its root ring with its anchor, every tree. O(n).
  ForestModel(const PriorityHeap& heap, HeapKind kind);

  NodeRef root() const override;
  NodeRef firstChild(NodeRef x) const override;
  NodeRef nextSibling(NodeRef x) const override;
  Key keyAt(NodeRef x) const override;

  void undo(const HeapStep& step) override;
  void redo(const HeapStep& step) override;
  // The model's name of an engine node; nodes the operation removed are named too.
  NodeRef element(NodeRef named) const override;

  // The heap's roots in position order (anchor first), as model names.
  std::vector<NodeRef> rootsInPositionOrder() const;
  // The heap's roots in walk order (the anchor last).
  std::vector<NodeRef> rootsInWalkOrder() const;
  // The position of a root of the heap's ring, -1 when it is not one.
  std::int64_t positionOf(NodeRef x) const;
  std::uint32_t degreeOf(NodeRef x) const;
  // The carry of a running unite, 0 when none.
  NodeRef carry() const { return toRef(pending); }
  // A running unite's working structures, as model names: what is left of the heap's queue
  // and of the other's (front first, smallest degree first), the root just taken (0: none)
  // and the result in walk order. Empty lists and no unite when none runs. O(roots).
  struct Unite {
    bool running = false;
    std::vector<NodeRef> heapQueue;
    std::vector<NodeRef> otherQueue;
    NodeRef taken = 0;
    std::vector<NodeRef> result;
  };
  Unite unite() const;

 private:
  static constexpr int kNone = -1;

  struct Node {
    Key key = 0;
    int next = kNone;
    int child = kNone;
    std::uint32_t degree = 0;
  };

  int add(Key key, NodeRef engine);
  int idOf(NodeRef engine) const;
  static NodeRef toRef(int id) { return id == kNone ? 0 : static_cast<NodeRef>(id) + 1; }
  static int toId(NodeRef ref) { return static_cast<int>(ref) - 1; }

  // Ring helpers on owner's children (owner is a node or a header).
  void spliceAfterAnchor(int owner, int x);
  int predecessorIn(int x) const;
  // Takes x out of owner's ring; the anchor moves to x's next (or predecessor) when x is it.
  void removeFromRing(int owner, int x, bool anchorToPredecessor);
  void insertAtPosition(int owner, int x, std::int64_t position);
  // Makes x the anchor of owner's ring, standing before the old anchor.
  void insertAsAnchor(int owner, int x);
  int nodeAtPosition(int owner, std::int64_t position) const;
  std::vector<int> walkOf(int owner) const;
  // Sets owner's ring to the roots in walk order.
  void setRingFromWalk(int owner, const std::vector<int>& walk);
  std::vector<int> takeOrderOf(int owner) const;

  void redoBinomial(const HeapStep& s);
  void undoBinomial(const HeapStep& s);
  void redoFibonacci(const HeapStep& s);
  void undoFibonacci(const HeapStep& s);
  // The forest the walk shows, rebuilt after every change.
  void rebuildDisplay();

  HeapKind kind;
  std::vector<Node> nodes;
  std::unordered_map<NodeRef, int> byEngine;
  int mainHeader;
  int resultHeader;
  int displayHeader;
  // The other heap of a binomial operation: a one-tree heap's header, or the cut root.
  int other = kNone;
  int freshHeader = kNone;
  bool uniting = false;
  std::vector<int> queueA;
  std::vector<int> queueB;
  std::size_t takenA = 0;
  std::size_t takenB = 0;
  int candidate = kNone;
  int pending = kNone;
  // The forest shown: the display header's children in walk order, with each one's place.
  std::vector<int> display;
  std::unordered_map<int, std::size_t> displayIndex;
};

}  // namespace heapdemo
