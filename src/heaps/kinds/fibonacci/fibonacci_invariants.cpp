/*
 * Verifies a whole Fibonacci heap and returns the first fault as text, or an empty string when
 * everything agrees. The first function tests the header, the forest and the degree table,
 * comparing the table with what a plain walk of the root list gives. It then hands over to the
 * second, which does the same for the index of the roots behind the anchor. The order of the tests
 * matters, since later ones rely on sizes and counts that earlier ones have confirmed.
 */
#include "heaps/heap_invariants.h"

#include <bit>

#include "heaps/fibonacci_heap.h"

namespace heapdemo {

std::string HeapInvariants::check(const FibonacciHeap& heap) {
  if (heap.header == nullptr) return "Fibonacci heap without header";
  if (std::string fault = headerFault(heap.header); !fault.empty()) return fault;
  const NodeCount forest = checkForest(heap);
  if (!forest.fault.empty()) return forest.fault;
  // The loops below read entries up to maxDegree + 1, so that one too must lie inside the table.
  if (heap.maxDegree + 1 >= FibonacciHeap::kTableSize) return "maxDegree beyond the table";
  const std::vector<std::uint32_t> walkDegrees = rootDegrees(heap);
  // Position order is the anchor first, then the walk order up to the anchor.
  std::vector<std::uint32_t> positions;
  // The anchor comes last in the walk but has position 0, hence the rotation. Walk degrees 2, 0, 1
  // become positions 1, 2, 0, so entry 0 must be 2, entry 1 must be 0 and entry 2 must be 1.
  if (!walkDegrees.empty()) {
    positions.push_back(walkDegrees.back());
    positions.insert(positions.end(), walkDegrees.begin(), walkDegrees.end() - 1);
  }
  for (std::uint32_t d = 0; d <= heap.maxDegree; ++d) {
    std::int32_t expected = FibonacciHeap::kNone;
    for (std::size_t p = 0; p < positions.size(); ++p) {
      if (positions[p] == d) {
        expected = static_cast<std::int32_t>(p);
        break;
      }
    }
    if (heap.degreeEntry(d) != expected) {
      return "degree table entry " + std::to_string(d) + " is " +
             std::to_string(heap.degreeEntry(d)) + ", expected " + std::to_string(expected);
    }
  }
  // No root may have a degree above maxDegree, so the entry just past it has to be empty.
  if (heap.degreeEntry(heap.maxDegree + 1) != FibonacciHeap::kNone) {
    return "degree table has no end marker";
  }
  // Every tree is binomial, so a root of degree d bounds the degrees below it.
  for (std::uint32_t degree : walkDegrees) {
    // The table loop stops at maxDegree and would not notice a root of a still higher degree.
    if (degree > heap.maxDegree) return "a root's degree exceeds maxDegree";
  }
  return checkRootIndex(heap);
}

// Reads the header without testing it, so it may run only after check has ruled out a null one.
std::string HeapInvariants::checkRootIndex(const FibonacciHeap& heap) {
  const RootIndex& index = heap.roots;
  const SlotSet& live = index.live;
  // Positions 1, 2, ...: the walk order up to the anchor, bounded by the root count.
  std::vector<const HeapNode*> behindAnchor;
  if (const HeapNode* anchor = heap.header->child; anchor != nullptr) {
    // The bound ends the walk even if the ring never returns to the anchor. A sound ring of n
    // roots yields n - 1 here, a broken one n, which the size test then reports.
    for (const HeapNode* root = anchor->next;
         root != anchor && behindAnchor.size() < heap.header->degree; root = root->next)
      behindAnchor.push_back(root);
  }
  if (live.size() != behindAnchor.size()) {
    return "root index holds " + std::to_string(live.size()) + " roots, " +
           std::to_string(behindAnchor.size()) + " stand behind the anchor";
  }
  // The slot set: bits, counts and slots handed out agree with the slots' nodes.
  if (index.used > index.nodes.size()) return "root index handed out more slots than it has";
  // Level k occupies the words from start[k] up to start[k + 1]; the top level must be a single
  // word.
  const auto levelSize = [&](std::size_t k) { return live.start[k + 1] - live.start[k]; };
  if (live.levels == 0 || live.levels > SlotSet::kMaxLevels ||
      live.start[live.levels] != live.words.size() || levelSize(live.levels - 1) != 1)
    return "root index slot set levels malformed";
  if (levelSize(0) * 64 < index.nodes.size()) return "root index slot set smaller than its slots";
  for (std::size_t k = 1; k < live.levels; ++k) {
    // One bit of a summary level stands for one word of the level below.
    if (levelSize(k) * 64 < levelSize(k - 1))
      return "root index summary level " + std::to_string(k) + " too small";
    for (std::size_t i = 0; i < levelSize(k) * 64; ++i) {
      // Bit i must be set exactly when word i below is non-zero, and clear when there is no such
      // word. Word 70, for example, is summarised by bit 6 of word 1.
      const bool marked = (live.at(k, i / 64) >> (i % 64) & 1) != 0;
      if (marked != (i < levelSize(k - 1) && live.at(k - 1, i) != 0))
        return "root index summary level " + std::to_string(k) + " wrong at " + std::to_string(i);
    }
  }
  std::size_t counted = 0;
  for (std::size_t w = 0; w < levelSize(0); ++w) {
    counted += static_cast<std::size_t>(std::popcount(live.at(0, w)));
    // Running totals are kept only while counting is on; they are compared up to and including the
    // one past the last word.
    if (live.counting && live.membersBeforeWord(w + 1) != counted)
      return "root index counts wrong up to slot word " + std::to_string(w);
  }
  if (counted != live.size()) return "root index slot count is not its bit count";
  for (std::size_t s = 0; s < index.nodes.size(); ++s) {
    const auto slot = static_cast<RootIndex::Slot>(s);
    if ((index.nodes[s] != nullptr) != live.contains(slot))
      return "root index slot " + std::to_string(s) + ": node and bit disagree";
    if (index.nodes[s] != nullptr && s >= index.used)
      return "root index slot " + std::to_string(s) + " holds a root but was never handed out";
  }
  // Whole words round the capacity up: with 70 slots, bits 70 to 127 exist but must stay clear.
  for (std::size_t s = index.nodes.size(); s < levelSize(0) * 64; ++s) {
    if (live.contains(static_cast<RootIndex::Slot>(s))) return "root index bit beyond its slots";
  }
  // Slots from the highest down name the roots in position order, and know their positions.
  std::vector<RootIndex::Slot> slots;
  live.forEach([&](RootIndex::Slot s) { slots.push_back(s); });
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The slots were collected in ascending order, so this reads them backwards. Slots 2, 5 and 9
    // must hold positions 3, 2 and 1.
    const RootIndex::Slot s = slots[slots.size() - 1 - i];
    const auto where = [s] { return "root index slot " + std::to_string(s); };
    if (index.nodes[static_cast<std::size_t>(s)] != behindAnchor[i])
      return where() + " is not the root at position " + std::to_string(i + 1);
    if (index.positionOf(s) != static_cast<std::int32_t>(i + 1))
      return where() + " gives position " + std::to_string(index.positionOf(s)) + " for " +
             std::to_string(i + 1);
    // The root at position 1 has only the anchor before it, which has no slot. Otherwise it is the
    // next higher slot: for slots 2, 5 and 9, the one before 5 is 9.
    const RootIndex::Slot before = i == 0 ? RootIndex::kNone : slots[slots.size() - i];
    if (index.before(s) != before) return where() + ": wrong root before it";
  }
  if (index.last() != (slots.empty() ? RootIndex::kNone : slots.front()))
    return "root index names the wrong last root";
  // Degree lists: highest slot first, headed by a root, each root once under its degree.
  // Slots whose roots left may stay inside a list.
  std::vector<int> listed(index.nodes.size(), 0);
  for (std::size_t d = 0; d < RootIndex::kDegrees; ++d) {
    const auto list = [d] { return "root index list of degree " + std::to_string(d); };
    RootIndex::Slot s = index.firstByDegree[d];
    if (s != RootIndex::kNone && index.node(s) == nullptr)
      return list() + " starts with a gone root";
    // Starting at the slot count makes the first comparison a range test. Each later slot must be
    // strictly lower, so a list that loops is reported instead of being followed forever.
    auto above = static_cast<RootIndex::Slot>(index.nodes.size());
    while (s != RootIndex::kNone) {
      if (s >= above || s < 0) return list() + " is out of slot order";
      if (const HeapNode* node = index.node(s); node != nullptr) {
        if (node->degree != d)
          return list() + " holds a root of degree " + std::to_string(node->degree);
        ++listed[static_cast<std::size_t>(s)];
      }
      above = s;
      s = index.nextOfDegree[static_cast<std::size_t>(s)];
    }
  }
  // An insert sets this while it links, so a heap passes only between operations.
  if (heap.newKey != nullptr) return "a new key is still outside the root index";
  for (const RootIndex::Slot s : slots) {
    // A descending list cannot repeat a slot, and a root in a list of another degree was reported
    // above, so what remains to be caught here is a root missing from its list.
    if (listed[static_cast<std::size_t>(s)] != 1)
      return "root index lists slot " + std::to_string(s) + " " +
             std::to_string(listed[static_cast<std::size_t>(s)]) + " times";
  }
  // The queue: 4-ary heap order, a present root first, each root once with its key.
  const std::vector<std::uint64_t>& entries = index.queue.entries;
  if (entries.size() > index.used) return "root index queue longer than the slots handed out";
  std::vector<int> queued(index.nodes.size(), 0);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entries are compared whole, key and slot packed together. The parent of entry 9 is entry (9
    // - 1) / 4 = 2.
    if (i > 0 && entries[i] < entries[(i - 1) / SlotQueue::kArity])
      return "root index queue out of heap order at " + std::to_string(i);
    const RootIndex::Slot s = SlotQueue::slotOf(entries[i]);
    if (s < 0 || static_cast<std::size_t>(s) >= index.nodes.size())
      return "root index queue names slot " + std::to_string(s);
    // Entries of roots that have left may linger below the top; their keys are not compared and
    // they are not counted.
    if (const HeapNode* node = index.node(s); node != nullptr) {
      if (node->key != SlotQueue::keyOf(entries[i]))
        return "root index queue keeps a wrong key for slot " + std::to_string(s);
      ++queued[static_cast<std::size_t>(s)];
    }
  }
  if (!entries.empty() && index.node(index.queue.topSlot()) == nullptr)
    return "root index queue starts with a gone root";
  // Roots waiting for the queue count as queued.
  if (index.waitingCount > RootIndex::kMostWaiting)
    return "root index keeps " + std::to_string(index.waitingCount) + " roots waiting";
  for (std::size_t i = 0; i < index.waitingCount; ++i) {
    const RootIndex::Slot s = index.waiting[i];
    if (s < 0 || static_cast<std::size_t>(s) >= index.used)
      return "root index has slot " + std::to_string(s) + " waiting";
    if (index.node(s) != nullptr) ++queued[static_cast<std::size_t>(s)];
  }
  for (const RootIndex::Slot s : slots) {
    // Zero means the root could never be found as the least; two means, for instance, that it is
    // both waiting and in the queue.
    if (queued[static_cast<std::size_t>(s)] != 1)
      return "root index queues slot " + std::to_string(s) + " " +
             std::to_string(queued[static_cast<std::size_t>(s)]) + " times";
  }
  // The least root as the index answers it: the first by key, then nearest the anchor.
  RootIndex::Slot least = RootIndex::kNone;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const RootIndex::Slot s = slots[i];
    // Slots ascend towards the anchor, so <= lets the nearer of two equal keys win: with key 4 in
    // slots 2 and 5, slot 5 is kept. The anchor itself takes no part.
    if (least == RootIndex::kNone || index.node(s)->key <= index.node(least)->key) least = s;
  }
  if (index.least() != least) return "root index names the wrong least root";
  return {};
}

}  // namespace heapdemo
