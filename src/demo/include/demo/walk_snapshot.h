#pragma once

#include <cstdint>
#include <vector>

#include "heaps/node_facts.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// A heap's walk copied at one moment, read as a walk is read: the tree, the keys and the
// node facts, named by the engine's own NodeRefs, so that the steps reported at that moment
// name its elements. The step-through of the kinds whose steps carry nothing to undo them
// pictures each step from such a copy. 40 bytes an element.
class WalkSnapshot {
 public:
  WalkSnapshot() = default;
  // Copies heap's walk, with facts when given, by an explicit stack. O(n).
  WalkSnapshot(const HeapWalk& heap, const NodeFacts* facts);
  NodeRef root() const { return root_; }
  // O(1) each: the copy finds its elements by their names through a hash table.
  NodeRef firstChild(NodeRef x) const;
  NodeRef nextSibling(NodeRef x) const;
  Key keyAt(NodeRef x) const;
  bool marked(NodeRef x) const;
  bool isMinimum(NodeRef x) const;
  std::uint32_t rank(NodeRef x) const;
  // The leftmost child of the header, 0 when none. O(1).
  NodeRef leftmostRoot() const {
    const NodeRef last = firstChild(root_);
    return last == 0 ? 0 : nextSibling(last);
  }
  // Whether x is a root: a child of the header. O(roots).
  bool isRoot(NodeRef x) const;
  // Whether x is a node of the copy (the header included).
  bool holds(NodeRef x) const { return indexOf(x) >= 0; }
  std::size_t size() const { return nodes.size(); }

 private:
  struct Node {
    NodeRef name;
    NodeRef firstChild;
    NodeRef nextSibling;
    Key key;
    std::uint32_t rankAndFlags;  // rank << 2 | minimum << 1 | marked
  };
  std::int64_t indexOf(NodeRef x) const;
  std::size_t slotOf(NodeRef x) const;

  NodeRef root_ = 0;
  std::vector<Node> nodes;  // in the order of the walk, the header first
  // Open addressing by name, a power of two at least twice the nodes: index + 1, 0 empty.
  // A table rather than sorting by name, because a copy is taken after every step of an
  // operation and the sort was most of its cost.
  std::vector<std::uint32_t> buckets;
  unsigned shift = 64;
};

}  // namespace heapdemo
