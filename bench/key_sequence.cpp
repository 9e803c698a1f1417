/*
 * Generates benchmark keys and keeps them until the program ends. sequencesFor asks hasVariants
 * whether an order needs several sequences, fills each through makeKeys under its own variant
 * number, and caches the set by order and size. The cache takes no lock, so calls must not
 * overlap.
 */
#include "key_sequence.h"

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <utility>

namespace heapdemo::bench {

namespace {
constexpr std::uint32_t kSeed = 20261222;
constexpr std::uint32_t kEqualValues = 16;
}  // namespace

std::string_view keyOrderName(KeyOrder order) {
  switch (order) {
    case KeyOrder::Random:
      return "random";
    case KeyOrder::Ascending:
      return "ascending";
    case KeyOrder::Descending:
      return "descending";
    case KeyOrder::Equal:
      return "equal";
  }
  return "?";
}

bool hasVariants(KeyOrder order) {
  return order == KeyOrder::Random || order == KeyOrder::Equal;
}

std::vector<Key> makeKeys(KeyOrder order, std::size_t count, std::uint32_t variant) {
  std::vector<Key> keys(count);
  std::mt19937 rng(kSeed + variant);
  for (std::size_t i = 0; i < count; ++i) {
    const auto index = static_cast<Key>(i);
    switch (order) {
      case KeyOrder::Random:
        keys[i] = static_cast<Key>(rng());
        break;
      case KeyOrder::Ascending:
        keys[i] = index + 1;
        break;
      case KeyOrder::Descending:
        keys[i] = std::numeric_limits<Key>::max() - index;
        break;
      case KeyOrder::Equal:
        // The remainder is 0 to 15, so keys run from 1 to 16.
        keys[i] = 1 + static_cast<Key>(rng() % kEqualValues);
        break;
    }
  }
  return keys;
}

const KeySequences& sequencesFor(KeyOrder order, std::size_t n) {
  static std::map<std::pair<KeyOrder, std::size_t>, KeySequences> cache;
  // Map nodes never move, so references returned earlier survive later insertions.
  auto [it, added] = cache.try_emplace({order, n});
  if (added) {
    // Rounds up to reach kFreshKeys in total: n = 1,000 gives 263 sequences, while n = 100,000
    // gives 3, raised to 4. Drawn orders need a nonzero n, the divisor here.
    const std::size_t count =
        hasVariants(order) ? std::max(kFewestSequences, (kFreshKeys + n - 1) / n) : 1;
    for (std::size_t variant = 0; variant < count; ++variant)
      it->second.push_back(makeKeys(order, n, static_cast<std::uint32_t>(variant)));
  }
  return it->second;
}

}  // namespace heapdemo::bench
