#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace heapdemo {

// A set of slot numbers below a capacity, with the order statistics of a root index: the
// member next above a slot, the lowest and the highest member, and how many members lie
// above a slot. One bit per slot, under levels of summary words (a bit per word of the
// level below, set when that word is not zero), so that finding a member costs one word per
// level: O(log_64 capacity), at most kMaxLevels levels. Counting uses a Fenwick tree of the
// members per 64-slot word, built at the first count and kept from then on: a heap that
// never reports positions never pays for it.
class SlotSet {
 public:
  using Slot = std::int32_t;
  static constexpr Slot kNone = -1;

  // Makes the set {0, ..., count - 1} with room for slots up to capacity - 1 (below 2^31).
  // O(capacity / 64 + 1).
  void reset(std::size_t capacity, std::size_t count);

  // s must be below the capacity and not a member. O(log_64 capacity), and
  // O(log(capacity / 64)) more once counting has begun.
  void insert(Slot s) {
    std::uint64_t& w = words[word(s)];
    const bool wasEmpty = w == 0;
    w |= bitOf(s);
    if (wasEmpty) markUp(word(s));
    if (s > high) high = s;
    ++members;
    if (counting) addToWord(word(s), 1);
  }
  // s must be a member. As insert.
  void erase(Slot s) {
    std::uint64_t& w = words[word(s)];
    w &= ~bitOf(s);
    if (w == 0) unmarkUp(word(s));
    --members;
    if (s == high)
      high = w != 0 ? static_cast<Slot>(word(s) * 64 + 63 - std::countl_zero(w)) : highestMember();
    if (counting) addToWord(word(s), -1);
  }
  bool contains(Slot s) const { return (words[word(s)] & bitOf(s)) != 0; }
  std::size_t size() const { return members; }

  // The least member above s, kNone when there is none. O(1) when there is none or it shares
  // s's word, else O(log_64 capacity).
  Slot nextAbove(Slot s) const {
    if (s >= high) return kNone;
    const std::uint64_t rest = words[word(s)] & ~(bitOf(s) - 1) & ~bitOf(s);
    if (rest != 0) return static_cast<Slot>(word(s) * 64 + std::countr_zero(rest));
    return nextWordAbove(word(s));
  }
  // The least member, kNone when empty. O(log_64 capacity).
  Slot lowest() const;
  // The greatest member, kNone when empty. O(1).
  Slot highest() const { return high; }
  // The members above s, s itself not counted. O(log(capacity / 64)); the first count after
  // reset() builds the tree in O(capacity / 64).
  std::size_t countAbove(Slot s) const;

  // Calls visit(s) for every member s in increasing order. O(capacity / 64 + members).
  template <class Visit>
  void forEach(Visit visit) const;

 private:
  friend class HeapInvariants;

  static constexpr std::size_t kMaxLevels = 6;

  static std::size_t word(Slot s) { return static_cast<std::size_t>(s) >> 6; }
  static std::uint64_t bitOf(Slot s) {
    return std::uint64_t{1} << (static_cast<unsigned>(s) & 63u);
  }

  // Level k's word i, and the number of words of level 0.
  std::uint64_t& at(std::size_t k, std::size_t i) { return words[start[k] + i]; }
  std::uint64_t at(std::size_t k, std::size_t i) const { return words[start[k] + i]; }
  std::size_t baseWords() const { return start[1]; }

  // Marks word i of level 0 as not empty in the levels above, or as empty.
  void markUp(std::size_t i);
  void unmarkUp(std::size_t i);
  // The least member in a word of level 0 above word w, kNone when none.
  Slot nextWordAbove(std::size_t w) const;
  // The least set bit of level k above index i, or -1.
  std::int64_t nextAtLevel(std::size_t k, std::size_t i) const;
  // The greatest member found from the top level down, kNone when empty.
  Slot highestMember() const;

  // The members in words 0 to w - 1, from the Fenwick tree.
  std::size_t membersBeforeWord(std::size_t w) const;
  void addToWord(std::size_t w, std::int32_t delta);
  void buildCounts() const;

  // Every level in one buffer, level 0 (a bit per slot) first; level k + 1 has a bit per
  // word of level k, and the last level is one word. start[k] is level k's first word,
  // start[levels] the end.
  std::vector<std::uint64_t> words = std::vector<std::uint64_t>(1, 0);
  std::array<std::size_t, kMaxLevels + 1> start{0, 1};
  std::size_t levels = 1;
  // Fenwick tree over the words of level 0, 1-based: tree[i] counts the members of words
  // i - lowbit(i) to i - 1. Built lazily: counting is not part of what a silent heap asks.
  mutable std::vector<std::int32_t> tree;
  mutable bool counting = false;
  std::size_t members = 0;
  // The greatest member, kNone when empty: the root nearest the anchor, asked for often.
  Slot high = kNone;
};

template <class Visit>
void SlotSet::forEach(Visit visit) const {
  for (std::size_t w = 0; w < baseWords(); ++w) {
    for (std::uint64_t rest = words[w]; rest != 0; rest &= rest - 1)
      visit(static_cast<Slot>(w * 64 + static_cast<std::size_t>(std::countr_zero(rest))));
  }
}

}  // namespace heapdemo
