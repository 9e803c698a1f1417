// The skew heap next to Boost.Heap's skew_heap, and the leftist heap on its own (Boost.Heap
// has none): insert then extract all, on every key order. Rows are registered at start-up
// into heaps_bench, named kind/workload/keys/side/N as bench/run reads them; the leftist
// rows have no peer row, so bench/run leaves them out of its table and heaps_bench prints
// them.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <boost/heap/skew_heap.hpp>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "heaps/heap_kind.h"
#include "heaps/leftist_heap.h"
#include "heaps/skew_heap.h"
#include "key_sequence.h"
#include "report_time.h"

namespace heapdemo::bench {
namespace {

namespace bh = boost::heap;

// The kinds' words in scripts and benchmark names, from the kind table.
const std::string_view kSkewWord = heapKindInfo(HeapKind::Skew).word;
const std::string_view kLeftistWord = heapKindInfo(HeapKind::Leftist).word;

constexpr std::size_t kSizes[] = {1'000, 10'000, 100'000, 1'000'000};

// Our engines, held by their concrete type as the peer is.
template <class Engine>
struct Ours {
  Engine heap;
  void push(Key key) { heap.insert(key); }
  Key pop() { return heap.extractMin(); }
};

// Boost's skew heap as a min-heap.
struct SkewPeer {
  bh::skew_heap<Key, bh::compare<std::greater<Key>>> heap;
  void push(Key key) { heap.push(key); }
  Key pop() {
    const Key key = heap.top();
    heap.pop();
    return key;
  }
};

// Inserts every key, then extracts them all; building and tearing down the heap is timed
// too, as in the other insert+extract rows.
template <class Heap>
void insertThenExtractAll(benchmark::State& state, KeyOrder order, std::size_t n) {
  const auto& sequences = sequencesFor(order, n);
  std::size_t next = 0;
  // Hands back what the previous benchmark freed, so that its pause lands on no one.
  malloc_trim(0);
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

using Body = void (*)(benchmark::State&, KeyOrder, std::size_t);

void registerOne(std::string_view kind, KeyOrder order, std::size_t n, std::string_view side,
                 Body body) {
  const std::string name = std::string(kind) + "/insert+extract/" +
                           std::string(keyOrderName(order)) + "/" + std::string(side) + "/" +
                           std::to_string(n);
  benchmark::RegisterBenchmark(name.c_str(),
                               [body, order, n](benchmark::State& state) { body(state, order, n); })
      ->UseManualTime()
      ->Unit(benchmark::kNanosecond)
      ->MinTime(0.1);
}

// Runs before main(), which registers the other rows and runs them all.
const bool kRegistered = [] {
  for (const KeyOrder order : kAllKeyOrders) {
    for (const std::size_t n : kSizes) {
      registerOne(kSkewWord, order, n, "ours", &insertThenExtractAll<Ours<SkewHeap>>);
      registerOne(kSkewWord, order, n, "peer", &insertThenExtractAll<SkewPeer>);
      registerOne(kLeftistWord, order, n, "ours", &insertThenExtractAll<Ours<LeftistHeap>>);
    }
  }
  return true;
}();

}  // namespace
}  // namespace heapdemo::bench
