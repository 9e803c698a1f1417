#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "heaps/heap_node.h"
#include "heaps/slot_queue.h"
#include "heaps/slot_set.h"

namespace heapdemo {

// The roots of a Fibonacci heap behind its anchor, kept so that the heap finds the first
// least root and the first root of each degree, in position order, without walking its root
// list. Every root enters the list at position 1, right behind the anchor, and when the
// anchor leaves, the root behind it takes its place; so position order is the reverse of the
// order of entry. A root holds a slot numbered in its order of entry: a higher slot stands
// nearer the anchor, and a root's position is 1 plus the roots in higher slots.
//
// Per slot: the node and the next lower slot of the same degree (a list per degree, highest
// slot first); one bit of a SlotSet; a (key, slot) pair in a SlotQueue. A root that leaves
// frees neither its list place nor its queue pair at once: both are skipped when they come
// first. When the slots run out they are renumbered from 0, which drops what was skipped.
//
// A root that enters waits outside the queue, on a short list that least() reads too, until
// an extraction or a full list sends the waiting roots that are still roots to the queue:
// most of them are linked away by inserts first. Every root in the index is listed under its
// degree, except one that the heap took from its list to link.
class RootIndex {
 public:
  using Slot = std::int32_t;
  static constexpr Slot kNone = -1;
  // Degrees 0 to kDegrees - 1, as many as the heap's degree table has entries.
  static constexpr std::size_t kDegrees = 100;
  // At most this many roots wait for the queue.
  static constexpr std::size_t kMostWaiting = 32;

  RootIndex();

  // Makes room for count more roots to enter without renumbering, which moves the slots that
  // a caller holds; every root in the index must be listed. O(roots) when it renumbers,
  // which happens after roots / 2 or 256 entries, whichever is more: amortised O(1) per
  // entry.
  void makeRoom(std::size_t count);
  // Enters node at position 1, in a slot above every other, listed under its degree and
  // waiting for the queue. Amortised O(log roots).
  Slot enter(HeapNode* node) {
    const auto s = static_cast<Slot>(used++);
    nodes[static_cast<std::size_t>(s)] = node;
    live.insert(s);
    pushFirst(s, node->degree);
    if (waitingCount == kMostWaiting) trimWaiting();
    waiting[waitingCount++] = s;
    return s;
  }
  // Lists again a root taken from its list, under its present degree, which has no listed
  // root. O(1).
  void list(Slot s) { pushFirst(s, node(s)->degree); }
  // Takes the first root of degree d out of its list. O(1) amortised.
  void unlistFirst(std::uint32_t d) { dropFirst(d); }
  // Removes a root taken from its list: the heap linked it under another. Its queue pair
  // may come first until settleQueue(). O(log roots).
  void leave(Slot s) { vacate(s); }
  // Pops the queue's first pairs while their roots have left, so that least() holds again
  // after leave(). O(log roots) for each.
  void settleQueue() {
    while (!queue.empty() && node(queue.topSlot()) == nullptr) queue.pop();
  }
  // Queues the roots that wait for the queue. O(log roots) for each.
  void queueWaiting();
  // Removes the least root, least(), which is listed and queued (queueWaiting() has run
  // since the last entry). O(log roots).
  void leaveLeast(Slot s);
  // Removes the root nearest the anchor, which becomes the anchor, and returns its node.
  // Not empty. O(log roots).
  HeapNode* leaveNearest();

  std::size_t size() const { return live.size(); }
  HeapNode* node(Slot s) const { return nodes[static_cast<std::size_t>(s)]; }
  // The listed root of degree d nearest the anchor, kNone when none. O(1).
  Slot firstOfDegree(std::uint32_t d) const { return firstByDegree[d]; }
  // The first least root in position order, kNone when empty; after leave(), only once the
  // queue is settled. O(1 + the waiting roots, at most kMostWaiting).
  Slot least() const;
  // The root just before s in position order, kNone when that is the anchor. O(log roots).
  Slot before(Slot s) const { return live.nextAbove(s); }
  // The root at the last position, kNone when empty. O(log roots).
  Slot last() const { return live.lowest(); }
  // s's position among the roots of the index: 1 plus the roots nearer the anchor.
  // O(log roots).
  std::int32_t positionOf(Slot s) const {
    return static_cast<std::int32_t>(live.countAbove(s)) + 1;
  }

 private:
  friend class HeapInvariants;

  // Moves every root to slots 0 to size() - 1 in the same order, relists and requeues them.
  void renumber(std::size_t room);
  // Lets a list's first root go, and every following one that has left.
  void dropFirst(std::uint32_t d) {
    Slot s = nextOfDegree[static_cast<std::size_t>(firstByDegree[d])];
    if (goneListed != 0) s = skipGone(s);
    firstByDegree[d] = s;
  }
  // The first of s and the slots after it in its list whose root has not left.
  Slot skipGone(Slot s);
  // Puts s first in the list of degree d; it stands above every root listed there.
  void pushFirst(Slot s, std::uint32_t d) {
    nextOfDegree[static_cast<std::size_t>(s)] = firstByDegree[d];
    firstByDegree[d] = s;
  }
  void vacate(Slot s) {
    nodes[static_cast<std::size_t>(s)] = nullptr;
    live.erase(s);
  }
  // Forgets waiting roots that have left, and queues the rest when still many wait.
  void trimWaiting();
  // Whether root a comes before root b among the least: the smaller key, or on equal keys
  // the nearer the anchor.
  bool comesFirst(Slot a, Slot b) const;

  std::vector<HeapNode*> nodes;    // per slot; null when the slot holds no root
  std::vector<Slot> nextOfDegree;  // per slot
  std::array<Slot, kDegrees> firstByDegree{};
  SlotSet live;
  SlotQueue queue;
  // Roots not queued yet, some of which may have left.
  std::array<Slot, kMostWaiting> waiting{};
  std::size_t waitingCount = 0;
  // Slots handed out since the last renumbering.
  std::size_t used = 0;
  // Listed slots whose roots have left: a least root that did not head its list stays in
  // it until the list's first roots reach it.
  std::size_t goneListed = 0;
};

}  // namespace heapdemo
