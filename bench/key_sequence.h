#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "heaps/priority_heap.h"

namespace heapdemo::bench {

// The key orders every engine and its peer are measured on.
enum class KeyOrder { Random, Ascending, Descending, Equal };

inline constexpr KeyOrder kAllKeyOrders[] = {KeyOrder::Random, KeyOrder::Ascending,
                                             KeyOrder::Descending, KeyOrder::Equal};

std::string_view keyOrderName(KeyOrder order);

// count keys in the given order; random keys come from a fixed seed, so every run and
// every engine sees the same sequence. Equal draws from 16 values, so most keys repeat.
// Each variant of a random or equal order draws from its own seed (variant 0 is the
// default sequence); ascending and descending keys are the same for every variant.
std::vector<Key> makeKeys(KeyOrder order, std::size_t count, std::uint32_t variant = 0);

// Whether the variants of an order differ: only drawn keys do.
bool hasVariants(KeyOrder order);

// Replayed keys let the branch predictor learn one side's branches from the iterations
// before and not the other's (at 10^3 keys it learns the peer's branches, not our
// selections), so drawn keys are never replayed soon: every iteration takes the next of
// many sequences, together at least kFreshKeys keys, far more branch outcomes than a
// predictor holds. Ascending and descending keys are the same in every sequence: shifting
// them would change no comparison, and their pattern is the workload itself.
inline constexpr std::size_t kFreshKeys = std::size_t{1} << 18;
inline constexpr std::size_t kFewestSequences = 4;

using KeySequences = std::vector<std::vector<Key>>;

// The sequences of n keys in the order, made once per order and size, before any timing,
// and shared by ours and the peer, which both start at the first sequence and take them in
// the same order.
const KeySequences& sequencesFor(KeyOrder order, std::size_t n);

}  // namespace heapdemo::bench
