#pragma once

#include <cstdint>
#include <random>

#include "heaps/priority_heap.h"

namespace heapdemo {

// The keys of a random fill: the draws of std::mt19937 seeded with seed, each taken modulo
// largest + 1 in 64-bit arithmetic (so that the largest key 4294967295 keeps every draw),
// in the order drawn. The same seed always gives the same keys, on every platform.
class RandomKeys {
 public:
  RandomKeys(std::uint32_t seed, Key largest) : engine(seed), modulus(std::uint64_t{largest} + 1) {}

  // The next key. O(1).
  Key next() { return static_cast<Key>(std::uint64_t{engine()} % modulus); }

 private:
  std::mt19937 engine;
  std::uint64_t modulus;
};

}  // namespace heapdemo
