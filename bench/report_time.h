#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

namespace heapdemo::bench {

using Clock = std::chrono::steady_clock;

// The time of one iteration measured by hand, and its number of heap operations in the
// "ops" counter, from which bench/run makes the time per operation.
inline void reportTime(benchmark::State& state, Clock::time_point start, std::size_t operations) {
  state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  state.counters["ops"] = static_cast<double>(operations);
}

}  // namespace heapdemo::bench
