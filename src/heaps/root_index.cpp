#include "heaps/root_index.h"

#include <algorithm>

namespace heapdemo {

namespace {
// Spare slots after a renumbering beyond half the roots, so that a small heap renumbers
// rarely.
constexpr std::size_t kLeastSpare = 256;
}  // namespace

RootIndex::RootIndex() {
  firstByDegree.fill(kNone);
  live.reset(0, 0);
}

void RootIndex::makeRoom(std::size_t count) {
  if (used + count > nodes.size()) renumber(count);
}

void RootIndex::renumber(std::size_t room) {
  const std::size_t roots = live.size();
  const std::size_t wanted = roots + room + std::max(roots / 2, kLeastSpare);
  // In place, lowest slot first, so that no root moves up over one not yet moved.
  std::size_t next = 0;
  live.forEach([&](Slot s) { nodes[next++] = node(s); });
  std::fill(nodes.begin() + static_cast<std::ptrdiff_t>(roots), nodes.end(), nullptr);
  // The buffers keep their size unless it is too small or far too large.
  if (wanted > nodes.size() || nodes.size() > 4 * wanted) {
    nodes.resize(wanted);
    nodes.shrink_to_fit();
    nextOfDegree.resize(wanted);
    nextOfDegree.shrink_to_fit();
  }
  const std::size_t capacity = nodes.size();
  // Lower slots first, so that each list ends up highest slot first.
  firstByDegree.fill(kNone);
  queue.clear(capacity);
  for (std::size_t i = 0; i < roots; ++i) {
    const auto s = static_cast<Slot>(i);
    pushFirst(s, nodes[i]->degree);
    queue.append(nodes[i]->key, s);
  }
  queue.order();
  waitingCount = 0;
  live.reset(capacity, roots);
  used = roots;
  goneListed = 0;
}

void RootIndex::trimWaiting() {
  const auto end = std::remove_if(waiting.begin(), waiting.begin() + waitingCount,
                                  [this](Slot s) { return node(s) == nullptr; });
  waitingCount = static_cast<std::size_t>(end - waiting.begin());
  if (waitingCount > kMostWaiting / 2) queueWaiting();
}

void RootIndex::queueWaiting() {
  for (std::size_t i = 0; i < waitingCount; ++i) {
    if (node(waiting[i]) != nullptr) queue.push(node(waiting[i])->key, waiting[i]);
  }
  waitingCount = 0;
}

RootIndex::Slot RootIndex::least() const {
  Slot best = queue.empty() ? kNone : queue.topSlot();
  for (std::size_t i = 0; i < waitingCount; ++i) {
    const Slot s = waiting[i];
    if (node(s) != nullptr && (best == kNone || comesFirst(s, best))) best = s;
  }
  return best;
}

bool RootIndex::comesFirst(Slot a, Slot b) const {
  const Key ka = node(a)->key;
  const Key kb = node(b)->key;
  return ka < kb || (ka == kb && a > b);
}

void RootIndex::leaveLeast(Slot s) {
  queue.pop();
  const std::uint32_t d = node(s)->degree;
  if (firstByDegree[d] == s) {
    dropFirst(d);
  } else {
    ++goneListed;
  }
  vacate(s);
  settleQueue();
}

RootIndex::Slot RootIndex::skipGone(Slot s) {
  while (s != kNone && node(s) == nullptr) {
    --goneListed;
    s = nextOfDegree[static_cast<std::size_t>(s)];
  }
  return s;
}

HeapNode* RootIndex::leaveNearest() {
  const Slot s = live.highest();
  HeapNode* const n = node(s);
  // Listed, the nearest root heads its list: no listed root of any degree stands nearer.
  if (firstByDegree[n->degree] == s) dropFirst(n->degree);
  vacate(s);
  settleQueue();
  return n;
}

}  // namespace heapdemo
