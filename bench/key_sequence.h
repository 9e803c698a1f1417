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

}  // namespace heapdemo::bench
