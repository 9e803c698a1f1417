/*
 * Copies a heap's tree into a flat node list once, then answers walk and fact queries from that
 * copy. The constructor also builds an open-addressed table of list positions; indexOf probes it,
 * and the other lookups go through indexOf. A name not in the copy gets a neutral answer, such as
 * 0 or false.
 */
#include "demo/walk_snapshot.h"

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
    // Bit 0 is the mark, bit 1 the minimum, the rest the rank: a marked node of rank 3 gives 13.
    // The header keeps 0.
    if (facts != nullptr && x != root_)
      flags = facts->rank(x) << 2 | (facts->isMinimum(x) ? 2u : 0u) | (facts->marked(x) ? 1u : 0u);
    nodes.push_back({x, first, x == root_ ? x : heap.nextSibling(x), heap.keyAt(x), flags});
    forEachChild(heap, x, [&](NodeRef child) {
      pending.push_back(child);
      return true;
    });
  }
  std::size_t capacity = 4;
  shift = 62;
  // At most half full, so a probe for an absent name meets an empty slot. Five nodes give capacity
  // 16 and shift 60, leaving a 4-bit slot.
  while (capacity < 2 * nodes.size()) {
    capacity *= 2;
    --shift;
  }
  buckets.assign(capacity, 0);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    std::size_t slot = slotOf(nodes[i].name);
    while (buckets[slot] != 0) slot = (slot + 1) & (capacity - 1);
    // Positions are stored plus one, because 0 marks an empty slot.
    buckets[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

// Fibonacci hashing: names are addresses or positions, whose low bits repeat.
std::size_t WalkSnapshot::slotOf(NodeRef x) const {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull) >> shift);
}

std::int64_t WalkSnapshot::indexOf(NodeRef x) const {
  if (buckets.empty()) return -1;
  const std::size_t mask = buckets.size() - 1;
  for (std::size_t slot = slotOf(x);; slot = (slot + 1) & mask) {
    const std::uint32_t entry = buckets[slot];
    if (entry == 0) return -1;
    if (nodes[entry - 1].name == x) return static_cast<std::int64_t>(entry) - 1;
  }
}

NodeRef WalkSnapshot::firstChild(NodeRef x) const {
  const std::int64_t i = indexOf(x);
  return i < 0 ? 0 : nodes[static_cast<std::size_t>(i)].firstChild;
}

NodeRef WalkSnapshot::nextSibling(NodeRef x) const {
  const std::int64_t i = indexOf(x);
  // An unknown node is its own sibling, so a ring walk from it ends at once.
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
  // Tests after stepping, so a lone root, its own sibling, is still compared.
  do {
    r = nextSibling(r);
    if (r == x) return true;
  } while (r != last);
  return false;
}

}  // namespace heapdemo
