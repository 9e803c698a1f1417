/*
 * A set of slots kept as a bitmap with summary levels above it, where a set bit says that the word
 * below it is not zero. Searches climb or descend these levels instead of scanning the base words.
 * Counting uses a separate Fenwick tree over the base words, built by the first countAbove after a
 * reset.
 */
#include "heaps/slot_set.h"

namespace heapdemo {

namespace {

// The bits of a word at and below bit b.
std::uint64_t upToBit(unsigned b) {
  return b == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << b) - 1;
}

}  // namespace

void SlotSet::reset(std::size_t capacity, std::size_t count) {
  // Level sizes, from a word per 64 slots up to a single word.
  std::size_t size = capacity / 64 + 1;
  // For capacity 4096 the levels hold 65, 2 and 1 words, so start becomes 0, 65, 67, 68. The extra
  // base word keeps words[count / 64] in range when count equals capacity.
  levels = 0;
  start[0] = 0;
  for (;;) {
    start[levels + 1] = start[levels] + size;
    ++levels;
    if (size == 1) break;
    size = (size + 63) / 64;
  }
  words.assign(start[levels], 0);
  // The members fill the lowest slots; each summary bit marks a word that is not zero.
  for (std::size_t w = 0; w < count / 64; ++w) words[w] = ~std::uint64_t{0};
  if (count % 64 != 0) words[count / 64] = (std::uint64_t{1} << (count % 64)) - 1;
  for (std::size_t k = 1; k < levels; ++k) {
    for (std::size_t i = 0; i < start[k] - start[k - 1]; ++i)
      if (at(k - 1, i) != 0) at(k, i / 64) |= std::uint64_t{1} << (i % 64);
  }
  members = count;
  high = static_cast<Slot>(count) - 1;
  counting = false;
}

void SlotSet::markUp(std::size_t i) {
  for (std::size_t k = 1; k < levels; ++k, i /= 64) {
    std::uint64_t& w = at(k, i / 64);
    const bool wasEmpty = w == 0;
    w |= std::uint64_t{1} << (i % 64);
    // A summary word that already had a bit is itself marked in the level above, so nothing higher
    // changes.
    if (!wasEmpty) return;
  }
}

void SlotSet::unmarkUp(std::size_t i) {
  for (std::size_t k = 1; k < levels; ++k, i /= 64) {
    std::uint64_t& w = at(k, i / 64);
    w &= ~(std::uint64_t{1} << (i % 64));
    // Other words below are still occupied, so the bits above must stay set.
    if (w != 0) return;
  }
}

std::int64_t SlotSet::nextAtLevel(std::size_t k, std::size_t i) const {
  const std::size_t j = i + 1;
  const std::size_t size = start[k + 1] - start[k];
  if (j >= size * 64) return -1;
  // Drops the bits below j: for i = 70, j is 71 and bits 0 to 6 of word 1 are masked off.
  const std::uint64_t rest = at(k, j / 64) & (~std::uint64_t{0} << (j % 64));
  if (rest != 0) return static_cast<std::int64_t>(j / 64 * 64) + std::countr_zero(rest);
  if (k + 1 == levels) return -1;
  // The next word of this level that is not zero, by the level above.
  const std::int64_t w = nextAtLevel(k + 1, j / 64);
  if (w < 0) return -1;
  return w * 64 + std::countr_zero(at(k, static_cast<std::size_t>(w)));
}

SlotSet::Slot SlotSet::nextWordAbove(std::size_t w) const {
  if (levels == 1) return kNone;
  const std::int64_t next = nextAtLevel(1, w);
  if (next < 0) return kNone;
  return static_cast<Slot>(next * 64 + std::countr_zero(words[static_cast<std::size_t>(next)]));
}

SlotSet::Slot SlotSet::lowest() const {
  if (members == 0) return kNone;
  // A bit's position in one level is the word index in the level below, so each step multiplies by
  // 64 and adds a bit. The empty set must return earlier, because a zero word has no bit to
  // follow.
  auto i = static_cast<std::size_t>(std::countr_zero(at(levels - 1, 0)));
  for (std::size_t k = levels - 1; k-- > 0;)
    i = i * 64 + static_cast<std::size_t>(std::countr_zero(at(k, i)));
  return static_cast<Slot>(i);
}

SlotSet::Slot SlotSet::highestMember() const {
  if (members == 0) return kNone;
  auto i = static_cast<std::size_t>(63 - std::countl_zero(at(levels - 1, 0)));
  for (std::size_t k = levels - 1; k-- > 0;)
    i = i * 64 + static_cast<std::size_t>(63 - std::countl_zero(at(k, i)));
  return static_cast<Slot>(i);
}

std::size_t SlotSet::countAbove(Slot s) const {
  if (!counting) buildCounts();
  const std::uint64_t atOrBelow = words[word(s)] & upToBit(static_cast<unsigned>(s) & 63u);
  // For slot 70 this subtracts the members of word 0 and those in bits 0 to 6 of word 1.
  return members - membersBeforeWord(word(s)) - static_cast<std::size_t>(std::popcount(atOrBelow));
}

void SlotSet::buildCounts() const {
  // Each node takes its own word's count, then passes its sum on to its Fenwick parent.
  const std::size_t size = baseWords();
  tree.assign(size + 1, 0);
  for (std::size_t i = 1; i <= size; ++i) {
    tree[i] += std::popcount(words[i - 1]);
    // Adding the lowest set bit gives a parent that is always later, so tree[i] is complete when
    // it is passed on.
    const std::size_t parent = i + (i & (~i + 1));
    if (parent <= size) tree[parent] += tree[i];
  }
  counting = true;
}

void SlotSet::addToWord(std::size_t w, std::int32_t delta) {
  for (std::size_t i = w + 1; i < tree.size(); i += i & (~i + 1)) tree[i] += delta;
}

std::size_t SlotSet::membersBeforeWord(std::size_t w) const {
  std::int32_t sum = 0;
  // Clearing the lowest set bit steps to the range before: w = 6 adds tree[6] (words 4 and 5) and
  // tree[4] (words 0 to 3).
  for (std::size_t i = w; i > 0; i &= i - 1) sum += tree[i];
  return static_cast<std::size_t>(sum);
}

}  // namespace heapdemo
