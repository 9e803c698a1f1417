#include "demo/walk_snapshot.h"

#include <algorithm>

namespace heapdemo {

WalkSnapshot::WalkSnapshot(const HeapWalk& heap, const NodeFacts* facts) : root_(heap.root()) {
  if (root_ == 0) return;
  // Every node once, the header first, by an explicit stack: a tree may be a long path.
  std::vector<NodeRef> pending{root_};
  while (!pending.empty()) {
    const NodeRef x = pending.back();
    pending.pop_back();
    const NodeRef first = heap.firstChild(x);
    std::uint32_t flags = 0;
    if (facts != nullptr && x != root_)
      flags = facts->rank(x) << 2 | (facts->isMinimum(x) ? 2u : 0u) | (facts->marked(x) ? 1u : 0u);
    nodes.push_back({x, first, x == root_ ? x : heap.nextSibling(x), heap.keyAt(x), flags});
    forEachChild(heap, x, [&](NodeRef child) {
      pending.push_back(child);
      return true;
    });
  }
  std::sort(nodes.begin(), nodes.end(),
            [](const Node& a, const Node& b) { return a.name < b.name; });
}

std::int64_t WalkSnapshot::indexOf(NodeRef x) const {
  const auto it = std::lower_bound(nodes.begin(), nodes.end(), x,
                                   [](const Node& n, NodeRef name) { return n.name < name; });
  if (it == nodes.end() || it->name != x) return -1;
  return it - nodes.begin();
}

NodeRef WalkSnapshot::firstChild(NodeRef x) const {
  const std::int64_t i = indexOf(x);
  return i < 0 ? 0 : nodes[static_cast<std::size_t>(i)].firstChild;
}

NodeRef WalkSnapshot::nextSibling(NodeRef x) const {
  const std::int64_t i = indexOf(x);
  return i < 0 ? x : nodes[static_cast<std::size_t>(i)].nextSibling;
}

Key WalkSnapshot::keyAt(NodeRef x) const {
  const std::int64_t i = indexOf(x);
  return i < 0 ? 0 : nodes[static_cast<std::size_t>(i)].key;
}

bool WalkSnapshot::marked(NodeRef x) const {
  const std::int64_t i = indexOf(x);
  return i >= 0 && (nodes[static_cast<std::size_t>(i)].rankAndFlags & 1u) != 0;
}

bool WalkSnapshot::isMinimum(NodeRef x) const {
  const std::int64_t i = indexOf(x);
  return i >= 0 && (nodes[static_cast<std::size_t>(i)].rankAndFlags & 2u) != 0;
}

std::uint32_t WalkSnapshot::rank(NodeRef x) const {
  const std::int64_t i = indexOf(x);
  return i < 0 ? 0 : nodes[static_cast<std::size_t>(i)].rankAndFlags >> 2;
}

bool WalkSnapshot::isRoot(NodeRef x) const {
  if (x == 0 || root_ == 0) return false;
  const NodeRef last = firstChild(root_);
  if (last == 0) return false;
  NodeRef r = last;
  do {
    r = nextSibling(r);
    if (r == x) return true;
  } while (r != last);
  return false;
}

}  // namespace heapdemo
