// What counting costs: every kind's insert-then-extract-all with a tally (PriorityHeap::
// setTally, as the comparison of the kinds counts) next to the same run without one, on
// random keys. Rows are registered at start-up into heaps_bench as
// kind/tally/random/ours/N (tallied) and kind/tally/random/peer/N (silent), so that
// bench/run's ratio is the share the counting adds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <string_view>

#include "heaps/heap_kind.h"
#include "heaps/work_counts.h"
#include "key_sequence.h"
#include "report_time.h"

namespace heapdemo::bench {
namespace {

constexpr std::size_t kSizes[] = {10'000, 100'000};

void insertThenExtractAll(benchmark::State& state, const HeapKindInfo& info, std::size_t n,
                          bool tallied) {
  const KeySequences& sequences = sequencesFor(KeyOrder::Random, n);
  std::size_t next = 0;
  malloc_trim(0);
  WorkCounts tally;
  for (auto _ : state) {
    const std::vector<Key>& keys = sequences[next];
    next = (next + 1) % sequences.size();
    const Clock::time_point start = Clock::now();
    std::unique_ptr<PriorityHeap> heap = info.make();
    if (tallied) heap->setTally(&tally);
    for (const Key key : keys) heap->insert(key);
    Key last = 0;
    for (std::size_t i = 0; i < n; ++i) last = heap->extractMin();
    benchmark::DoNotOptimize(last);
    heap.reset();
    reportTime(state, start, 2 * n);
  }
  benchmark::DoNotOptimize(tally);
}

// Runs before main(), which registers the other rows and runs them all.
const bool kRegistered = [] {
  for (const HeapKindInfo& info : heapKinds()) {
    for (const std::size_t n : kSizes) {
      for (const bool tallied : {true, false}) {
        const std::string name = std::string(info.word) + "/tally/random/" +
                                 (tallied ? "ours/" : "peer/") + std::to_string(n);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [&info, n, tallied](benchmark::State& state) {
                                       insertThenExtractAll(state, info, n, tallied);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kNanosecond)
            ->MinTime(0.1);
      }
    }
  }
  return true;
}();

}  // namespace
}  // namespace heapdemo::bench
