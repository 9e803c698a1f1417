// Time per operation of each engine next to its standard peer, on the same keys.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "key_sequence.h"
#include "peer_heaps.h"
#include "report_time.h"

namespace heapdemo::bench {
namespace {

constexpr std::size_t kSizes[] = {1'000, 10'000, 100'000, 1'000'000};
// Operations of the steady mix timed per iteration: enough to dwarf the clock reads.
constexpr std::size_t kMixBatch = 1'000;

// The steady mix: n keys to fill the heap, then a stream of at least kFreshKeys keys that
// the inserts walk through in turn.
const std::vector<Key>& mixKeysFor(KeyOrder order, std::size_t n) {
  static std::map<std::pair<KeyOrder, std::size_t>, std::vector<Key>> cache;
  auto [it, added] = cache.try_emplace({order, n});
  if (added) it->second = makeKeys(order, n + std::max(n, kFreshKeys));
  return it->second;
}

// Hands back what the previous benchmark freed. Otherwise glibc merges a peer's million
// freed nodes on the next large allocation, and that pause lands on whoever runs next.
void settleAllocator() {
  malloc_trim(0);
}

// Inserts every key, then extracts them all.
template <class Heap>
void insertThenExtractAll(benchmark::State& state, KeyOrder order, std::size_t n) {
  const KeySequences& sequences = sequencesFor(order, n);
  std::size_t next = 0;
  settleAllocator();
  for (auto _ : state) {
    const std::vector<Key>& keys = sequences[next];
    next = (next + 1) % sequences.size();
    const Clock::time_point start = Clock::now();
    auto heap = std::make_unique<Heap>();
    for (const Key key : keys) heap->push(key);
    Key last = 0;
    for (std::size_t i = 0; i < n; ++i) last = heap->pop();
    benchmark::DoNotOptimize(last);
    heap.reset();
    reportTime(state, start, 2 * n);
  }
}

// Inserts alone; the heap is torn down outside the timed part.
template <class Heap>
void insertOnly(benchmark::State& state, KeyOrder order, std::size_t n) {
  const KeySequences& sequences = sequencesFor(order, n);
  std::size_t next = 0;
  settleAllocator();
  for (auto _ : state) {
    const std::vector<Key>& keys = sequences[next];
    next = (next + 1) % sequences.size();
    const Clock::time_point start = Clock::now();
    auto heap = std::make_unique<Heap>();
    for (const Key key : keys) heap->push(key);
    benchmark::ClobberMemory();
    reportTime(state, start, n);
    heap.reset();
  }
}

// Alternates insert and extract-min on a heap kept at n keys; the filling is not timed.
template <class Heap>
void steadyMix(benchmark::State& state, KeyOrder order, std::size_t n) {
  const std::vector<Key>& keys = mixKeysFor(order, n);
  settleAllocator();
  Heap heap;
  for (std::size_t i = 0; i < n; ++i) heap.push(keys[i]);
  std::size_t next = n;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Key last = 0;
    for (std::size_t i = 0; i < kMixBatch; ++i) {
      heap.push(keys[next]);
      if (++next == keys.size()) next = n;
      last = heap.pop();
    }
    benchmark::DoNotOptimize(last);
    reportTime(state, start, 2 * kMixBatch);
  }
}

using Body = void (*)(benchmark::State&, KeyOrder, std::size_t);

constexpr std::string_view kWorkloads[] = {"insert+extract", "insert", "mix"};

template <class Heap>
Body bodyFor(std::string_view workload) {
  if (workload == "insert+extract") return &insertThenExtractAll<Heap>;
  if (workload == "insert") return &insertOnly<Heap>;
  return &steadyMix<Heap>;
}

void registerOne(std::string_view kind, std::string_view workload, KeyOrder order, std::size_t n,
                 std::string_view side, Body body) {
  const std::string name = std::string(kind) + "/" + std::string(workload) + "/" +
                           std::string(keyOrderName(order)) + "/" + std::string(side) + "/" +
                           std::to_string(n);
  benchmark::RegisterBenchmark(name.c_str(),
                               [body, order, n](benchmark::State& state) { body(state, order, n); })
      ->UseManualTime()
      ->Unit(benchmark::kNanosecond)
      ->MinTime(0.1);
}

template <class Pair>
void registerKind() {
  for (const std::string_view workload : kWorkloads) {
    for (const KeyOrder order : kAllKeyOrders) {
      for (const std::size_t n : kSizes) {
        registerOne(heapKindInfo(Pair::kind).word, workload, order, n, "ours",
                    bodyFor<typename Pair::Ours>(workload));
        registerOne(heapKindInfo(Pair::kind).word, workload, order, n, "peer",
                    bodyFor<typename Pair::Peer>(workload));
      }
    }
  }
}

}  // namespace
}  // namespace heapdemo::bench

int main(int argc, char** argv) {
  using namespace heapdemo::bench;
  registerKind<BinaryPair>();
  registerKind<DaryPair>();
  registerKind<BinomialPair>();
  registerKind<FibonacciPair>();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
