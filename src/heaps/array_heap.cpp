/*
 * Keeps a d-ary min-heap in one array, with the elements at positions 1 to count, so that a
 * position doubles as a node reference and 0 means none. Changing a key, building and sorting
 * restore the order through siftUp or siftDown, which carry one held key along a path. The
 * operations that report steps get a sink from withSteps and do their work in templates on its
 * type, so that the descriptions under if constexpr compile away where the sink is off.
 */
#include "heaps/array_heap.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "heaps/dary_layout.h"
#include "heaps/detail/make_unique_for_overwrite.h"
#include "heaps/kinds/dary/dary_pseudocode.h"
#include "step_sink.h"

namespace heapdemo {

namespace {

using dary_pseudocode::FindMinLine;
using dary_pseudocode::SiftDownLine;
using dary_pseudocode::SiftUpLine;

constexpr std::uint32_t kInitialCapacity = 20;

// The key fields carry the key and the delta, so the step itself shows why the change was refused.
// For a position out of range the callers pass key 0, since there is no element to read.
HeapStep refusal(RefuseReason reason, std::uint32_t position, Key key, std::uint32_t delta,
                 std::uint32_t count) {
  return {StepKind::Refuse, position, 0, key, delta, static_cast<std::int64_t>(reason), count};
}

}  // namespace

// One word more than the capacity, because positions start at 1.
ArrayHeap::ArrayHeap(std::uint8_t arity)
    : keys(std::make_unique<Key[]>(kInitialCapacity + 1)),
      capacity(kInitialCapacity),
      count(0),
      arity(arity) {}

ArrayHeap::~ArrayHeap() = default;

Key ArrayHeap::extractMin() {
  return removeAt(static_cast<std::uint32_t>(root()));
}

// Gives 0 for an empty heap; otherwise the heap order puts the least key at position 1, so nothing
// is compared.
Key ArrayHeap::findMin() const {
  return withSteps(observer_, [&](auto sink) -> Key {
    sink.report([&] {
      const Pseudocode& code = dary_pseudocode::kFindMin;
      return count > 0 ? HeapStep{StepKind::ArrayMin, 1, 0, keys[1]}.at(code, FindMinLine::Least)
                       : HeapStep{StepKind::Empty}.at(code, FindMinLine::Empty);
    });
    return count > 0 ? keys[1] : 0;
  });
}

NodeRef ArrayHeap::root() const {
  return count > 0 ? 1 : 0;
}

NodeRef ArrayHeap::firstChild(NodeRef x) const {
  return DaryLayout::firstChild(x, arity, count);
}

NodeRef ArrayHeap::nextSibling(NodeRef x) const {
  return DaryLayout::nextSibling(x, arity, count);
}

Key ArrayHeap::keyAt(NodeRef x) const {
  return keys[x];
}

Key ArrayHeap::increaseKey(std::uint32_t position, std::uint32_t delta) {
  return withSteps(observer_, [&](auto sink) { return increaseWith(position, delta, sink); });
}

Key ArrayHeap::decreaseKey(std::uint32_t position, std::uint32_t delta) {
  return withSteps(observer_, [&](auto sink) { return decreaseWith(position, delta, sink); });
}

// Returns the new key, or 0 when the position holds no element or the sum would not fit; a refusal
// leaves the array untouched. A greater key can only break the order with its children, so sifting
// down is enough.
template <class Sink>
Key ArrayHeap::increaseWith(std::uint32_t position, std::uint32_t delta, Sink sink) {
  // siftDown names its lines by SiftDownLine whichever code it is given, so kIncrease, kBuild and
  // kSort must all keep that numbering.
  const Pseudocode& code = dary_pseudocode::kIncrease;
  if (position == 0 || position > count) {
    if constexpr (Sink::kOn)
      sink.report([&] {
        return refusal(RefuseReason::OutOfRange, position, 0, delta, count)
            .at(code, SiftDownLine::Refuse);
      });
    return 0;
  }
  // Tested by subtraction, as the sum itself could overflow. With delta 5, a key of max - 5 is
  // accepted and becomes max, while max - 4 is refused.
  if (keys[position] > std::numeric_limits<Key>::max() - delta) {
    if constexpr (Sink::kOn)
      sink.report([&] {
        return refusal(RefuseReason::Overflow, position, keys[position], delta, count)
            .at(code, SiftDownLine::Refuse);
      });
    return 0;
  }
  const Key old = keys[position];
  keys[position] += delta;
  // Read before the sift, which may leave another key at this position.
  const Key result = keys[position];
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::ChangeKey, position, 0, old, result}.at(code, SiftDownLine::Start);
    });
  siftDown(position, code, sink);
  return result;
}

// The mirror of increaseWith: a smaller key can only break the order with its parent, so it sifts
// up.
template <class Sink>
Key ArrayHeap::decreaseWith(std::uint32_t position, std::uint32_t delta, Sink sink) {
  const Pseudocode& code = dary_pseudocode::kDecrease;
  if (position == 0 || position > count) {
    if constexpr (Sink::kOn)
      sink.report([&] {
        return refusal(RefuseReason::OutOfRange, position, 0, delta, count)
            .at(code, SiftUpLine::Refuse);
      });
    return 0;
  }
  // A key equal to delta is refused too, so a decreased key never becomes 0, the value returned
  // for a refusal. Key 7 allows a delta of 6 at most.
  if (keys[position] <= delta) {
    if constexpr (Sink::kOn)
      sink.report([&] {
        return refusal(RefuseReason::NotAboveDelta, position, keys[position], delta, count)
            .at(code, SiftUpLine::Refuse);
      });
    return 0;
  }
  const Key old = keys[position];
  keys[position] -= delta;
  const Key result = keys[position];
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::ChangeKey, position, 0, old, result}.at(code, SiftUpLine::Start);
    });
  siftUp(position, code, sink);
  return result;
}

void ArrayHeap::buildFrom(std::span<const Key> list) {
  withSteps(observer_, [&](auto sink) { buildWith(list, sink); });
}

void ArrayHeap::sortInPlace() {
  withSteps(observer_, [&](auto sink) { sortWith(sink); });
}

// Copies the list in as it stands, then sifts from the last parent back to the root, so that the
// subtrees below each position are heaps before it is sifted. With arity 2, the list 5 3 8 1
// starts at position 2, giving 5 1 8 3, and the sift from position 1 gives 1 3 8 5.
template <class Sink>
void ArrayHeap::buildWith(std::span<const Key> list, Sink sink) {
  const Pseudocode& code = dary_pseudocode::kBuild;
  // The elements before are dropped first, so that the array grows by the same doublings,
  // seen as Grow steps, whatever the heap held.
  count = 0;
  // From a capacity of 20, a list of 50 grows the array twice, to 40 and then 80.
  while (capacity < list.size()) {
    const std::uint32_t old = capacity;
    grow();
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::Grow, 0, 0, 0, 0, old, capacity}.at(code, SiftDownLine::Refuse);
      });
  }
  std::copy(list.begin(), list.end(), keys.get() + 1);
  count = static_cast<std::uint32_t>(list.size());
  if constexpr (Sink::kOn)
    sink.report([&] { return HeapStep{StepKind::Load, count}.at(code, SiftDownLine::Refuse); });
  if (count < 2) return;
  for (std::uint32_t i = DaryLayout::parentOf(count, arity); i >= 1; --i) {
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::SiftFrom, i, 0, keys[i]}.at(code, SiftDownLine::Start);
      });
    siftDown(i, code, sink);
  }
}

// Needs a valid heap to start from. Each round swaps the least key to the end of the shrinking
// heap and sifts the key that took its place. With arity 2, 1 3 2 becomes 2 3 1, then 3 2 1, and
// the reversal gives 1 2 3.
template <class Sink>
void ArrayHeap::sortWith(Sink sink) {
  const Pseudocode& code = dary_pseudocode::kSort;
  const std::uint32_t n = count;
  if (n == 0) {
    if constexpr (Sink::kOn)
      sink.report([&] { return HeapStep{StepKind::Empty}.at(code, SiftDownLine::Refuse); });
    return;
  }
  for (std::uint32_t last = n; last >= 2; --last) {
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::SortSwap, 1, last, keys[1], keys[last]}.at(code,
                                                                             SiftDownLine::Start);
      });
    std::swap(keys[1], keys[last]);
    // Lowered before the sift, which takes its bound from count; otherwise the minimum just put at
    // the end would be pulled back up.
    count = last - 1;
    siftDown(1, code, sink);
  }
  // Descending now, as a min-heap leaves it; reversed, ascending, which is a heap itself.
  std::reverse(keys.get() + 1, keys.get() + n + 1);
  count = n;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::Reverse, n}.at(code, dary_pseudocode::SortLine::Reverse);
    });
}

void ArrayHeap::grow() {
  // Every word is overwritten by the copy or stays above count, so the new array is not
  // zero-filled first.
  auto grown = make_unique_for_overwrite<Key[]>(std::size_t{capacity} * 2 + 1);
  // The bound is the old capacity, so capacity is doubled only after this copy.
  std::copy(keys.get(), keys.get() + capacity + 1, grown.get());
  keys = std::move(grown);
  capacity *= 2;
}

// Arities 2 and 3 get a body with the arity as a constant; the argument 0 stands for one read from
// the member at run time.
template <class Sink>
void ArrayHeap::siftUp(std::uint32_t position, const Pseudocode& code, Sink sink) {
  switch (arity) {
    case 2:
      return siftUpBy<2>(position, code, sink);
    case 3:
      return siftUpBy<3>(position, code, sink);
    default:
      return siftUpBy<0>(position, code, sink);
  }
}

template <class Sink>
void ArrayHeap::siftDown(std::uint32_t position, const Pseudocode& code, Sink sink) {
  switch (arity) {
    case 2:
      return siftDownBy<2>(position, code, sink);
    case 3:
      return siftDownBy<3>(position, code, sink);
    default:
      return siftDownBy<0>(position, code, sink);
  }
}

// The key is held aside and each greater parent moves down into its place, which leaves
// the same array as swapping step by step.
template <std::uint32_t D, class Sink>
void ArrayHeap::siftUpBy(std::uint32_t position, const Pseudocode& code, Sink sink) {
  const std::uint32_t d = D != 0 ? D : arity;
  Key* const a = keys.get();
  const Key key = a[position];
  // With arity 2 and keys 2 6 4 1, the 1 at position 4 is held: 6 moves to position 4, 2 moves to
  // position 2, and 1 is placed at the root, giving 1 2 4 6.
  while (position != 1) {
    const std::uint32_t parent = DaryLayout::parentOf(position, d);
    const bool climbs = key < a[parent];
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::CompareParent, position, parent, key, a[parent], climbs}.at(
            code, SiftUpLine::Compare);
      });
    // An equal parent stops the climb too, as the order already holds.
    if (!climbs) break;
    a[position] = a[parent];
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::Move, parent, position, a[position]}.at(code, SiftUpLine::Move);
      });
    position = parent;
  }
  a[position] = key;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::Place, position, 0, key}.at(code, SiftUpLine::Place);
    });
}

// As with siftUp, the key is held aside and each chosen child moves up into its place.
template <std::uint32_t D, class Sink>
void ArrayHeap::siftDownBy(std::uint32_t position, const Pseudocode& code, Sink sink) {
  const std::uint32_t d = D != 0 ? D : arity;
  const std::uint32_t n = count;  // a local, since a store to a key may alias count
  // Positions up to lastParent, the parent of n, have a child.
  const std::uint32_t lastParent = n >= 2 ? DaryLayout::parentOf(n, d) : 0;
  Key* const a = keys.get();
  const Key key = a[position];
  // leastChild reads the first child without a check, so it may only be called for a position that
  // has one.
  while (position <= lastParent) {
    const Child least = leastChild<D>(position, n, code, sink);
    const bool sinks = least.key < key;
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::CompareHeld, position, least.position, key, least.key, sinks}.at(
            code, SiftDownLine::CompareHeld);
      });
    if (!sinks) break;
    a[position] = least.key;
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::Move, least.position, position, least.key}.at(code,
                                                                                SiftDownLine::Move);
      });
    position = least.position;
  }
  a[position] = key;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::Place, position, 0, key}.at(code, SiftDownLine::Place);
    });
}

// The ring order visits the first child, then the highest down to first + 1, and the
// reference model's scan changes its choice only on a strictly smaller key; scanning the
// children alone in that order and comparing the winner with the parent's key afterwards
// picks the same child.
template <std::uint32_t D, class Sink>
ArrayHeap::Child ArrayHeap::leastChild(std::uint32_t parent, std::uint32_t n,
                                       const Pseudocode& code, Sink sink) const {
  const std::uint32_t d = D != 0 ? D : arity;
  const Key* const a = keys.get();
  const auto first = static_cast<std::uint32_t>(DaryLayout::firstChildOf(parent, d));
  Child least{first, a[first]};
  // Selections rather than branches: on random keys the winner is unpredictable.
  const auto visit = [&](std::uint32_t child) {
    const Key key = a[child];
    // On equal keys the one visited earlier stays. Children 2, 3 and 4 with keys 5, 4 and 4 are
    // visited as 2, 4, 3, so position 4 wins.
    const bool smaller = key < least.key;
    if constexpr (Sink::kOn)
      sink.report([&] {
        return HeapStep{StepKind::CompareChildren, least.position, child, least.key, key, smaller}
            .at(code, SiftDownLine::CompareChildren);
      });
    least.position = smaller ? child : least.position;
    least.key = smaller ? key : least.key;
  };
  // first is at most n here, so the subtraction cannot wrap.
  if (D != 0 && n - first >= d - 1) {
    // A full family of a fixed arity: a loop of known length, which the compiler unrolls.
    for (std::uint32_t offset = d - 1; offset > 0; --offset) visit(first + offset);
  } else {
    // The last family may be short: with arity 3, first 8 and n 9, only position 9 is visited
    // after the first child.
    const std::uint32_t last = first + std::min(d - 1, n - first);
    for (std::uint32_t child = last; child > first; --child) visit(child);
  }
  return least;
}

// The template bodies stand in this source file, so callers in other translation units can link
// only to the instantiations listed here. Another sink type needs its own pair of lines.
template void ArrayHeap::siftUp(std::uint32_t, const Pseudocode&, Silent);
template void ArrayHeap::siftUp(std::uint32_t, const Pseudocode&, Tallying);
template void ArrayHeap::siftUp(std::uint32_t, const Pseudocode&, Reporting);
template void ArrayHeap::siftDown(std::uint32_t, const Pseudocode&, Silent);
template void ArrayHeap::siftDown(std::uint32_t, const Pseudocode&, Tallying);
template void ArrayHeap::siftDown(std::uint32_t, const Pseudocode&, Reporting);

}  // namespace heapdemo
