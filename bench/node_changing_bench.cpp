// The textbook Fibonacci heap and the pairing heap next to Boost.Heap's fibonacci_heap and
// pairing_heap: insert then extract all, and a shortest-path-like run of decrease-keys on
// elements named by their nodes (Boost: by their handles). Rows are registered at start-up
// into heaps_bench, named kind/workload/keys/side/N as bench/run reads them.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <boost/heap/fibonacci_heap.hpp>
#include <boost/heap/pairing_heap.hpp>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "heaps/heap_kind.h"
#include "heaps/lazy_fibonacci_heap.h"
#include "heaps/pairing_heap.h"
#include "key_sequence.h"
#include "report_time.h"

namespace heapdemo::bench {
namespace {

namespace bh = boost::heap;

// The kinds' words in scripts and benchmark names, from the kind table.
const std::string_view kLazyFibonacciWord = heapKindInfo(HeapKind::LazyFibonacci).word;
const std::string_view kPairingWord = heapKindInfo(HeapKind::Pairing).word;

constexpr std::size_t kSizes[] = {1'000, 10'000, 100'000, 1'000'000};
// The decrease run: this many decrease-keys per element, and one extraction after every
// kDecreasesPerExtraction of them, so that half the elements are left at the end and a
// random pick rarely meets an extracted one.
constexpr std::size_t kDecreasesPerElement = 8;
constexpr std::size_t kDecreasesPerExtraction = 16;

// The same picks on both sides: a small xorshift, cheap next to any heap operation.
struct Picks {
  std::uint32_t state = 2463534242u;
  std::uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
};

// The operations of one decrease run: the decreases and the extractions between them.
constexpr std::size_t decreaseRunOperations(std::size_t n) {
  return kDecreasesPerElement * n + kDecreasesPerElement * n / kDecreasesPerExtraction;
}

// How far a decrease lowers a key: a sixteenth and one more, as a relaxed edge shortens a
// distance a little; refused (by both sides alike) once the key is too small.
std::uint32_t deltaFor(Key key) {
  return (key >> 4) + 1;
}

// ---- our engines ----

template <class Engine>
struct Ours {
  static void insertThenExtractAll(benchmark::State& state, KeyOrder order, std::size_t n) {
    const auto& sequences = sequencesFor(order, n);
    std::size_t next = 0;
    malloc_trim(0);
    for (auto _ : state) {
      const std::vector<Key>& keys = sequences[next];
      next = (next + 1) % sequences.size();
      const Clock::time_point start = Clock::now();
      auto heap = std::make_unique<Engine>();
      for (const Key key : keys) heap->insert(key);
      Key last = 0;
      for (std::size_t i = 0; i < n; ++i) last = heap->extractMin();
      benchmark::DoNotOptimize(last);
      heap.reset();
      reportTime(state, start, 2 * n);
    }
  }

  // Every element's node, as the picture names them, read from the walk.
  static std::vector<NodeRef> nodesOf(const Engine& heap, std::size_t n) {
    std::vector<NodeRef> nodes;
    nodes.reserve(n);
    std::vector<NodeRef> owners{heap.root()};
    while (!owners.empty()) {
      const NodeRef owner = owners.back();
      owners.pop_back();
      const NodeRef last = heap.firstChild(owner);
      if (last == 0) continue;
      NodeRef node = last;
      do {
        node = heap.nextSibling(node);
        nodes.push_back(node);
        owners.push_back(node);
      } while (node != last);
    }
    return nodes;
  }

  static void decreaseKeys(benchmark::State& state, KeyOrder order, std::size_t n) {
    const auto& sequences = sequencesFor(order, n);
    std::size_t next = 0;
    malloc_trim(0);
    for (auto _ : state) {
      const std::vector<Key>& keys = sequences[next];
      next = (next + 1) % sequences.size();
      auto heap = std::make_unique<Engine>();
      for (const Key key : keys) heap->insert(key);
      const std::vector<NodeRef> nodes = nodesOf(*heap, n);
      Picks picks;
      const Clock::time_point start = Clock::now();
      Key last = 0;
      for (std::size_t i = 1; i <= kDecreasesPerElement * n; ++i) {
        std::size_t pick = picks.next() % n;
        while (!heap->holdsNode(nodes[pick])) pick = pick + 1 == n ? 0 : pick + 1;
        const NodeRef node = nodes[pick];
        last += heap->decreaseNode(node, deltaFor(heap->keyAt(node)));
        if (i % kDecreasesPerExtraction == 0) last += heap->extractMin();
      }
      benchmark::DoNotOptimize(last);
      reportTime(state, start, decreaseRunOperations(n));
      heap.reset();
    }
  }
};

// ---- Boost.Heap peers ----

// A key with the index of its element, so that an extraction tells which handle died; only
// the key is compared.
struct Entry {
  Key key;
  std::uint32_t index;
};
struct EntryMinOrder {
  bool operator()(const Entry& a, const Entry& b) const { return a.key > b.key; }
};

template <template <class...> class Queue>
struct Peer {
  using KeyQueue = Queue<Key, bh::compare<std::greater<Key>>>;
  using EntryQueue = Queue<Entry, bh::compare<EntryMinOrder>>;

  static void insertThenExtractAll(benchmark::State& state, KeyOrder order, std::size_t n) {
    const auto& sequences = sequencesFor(order, n);
    std::size_t next = 0;
    malloc_trim(0);
    for (auto _ : state) {
      const std::vector<Key>& keys = sequences[next];
      next = (next + 1) % sequences.size();
      const Clock::time_point start = Clock::now();
      auto heap = std::make_unique<KeyQueue>();
      for (const Key key : keys) heap->push(key);
      Key last = 0;
      for (std::size_t i = 0; i < n; ++i) {
        last = heap->top();
        heap->pop();
      }
      benchmark::DoNotOptimize(last);
      heap.reset();
      reportTime(state, start, 2 * n);
    }
  }

  static void decreaseKeys(benchmark::State& state, KeyOrder order, std::size_t n) {
    const auto& sequences = sequencesFor(order, n);
    std::size_t next = 0;
    malloc_trim(0);
    for (auto _ : state) {
      const std::vector<Key>& keys = sequences[next];
      next = (next + 1) % sequences.size();
      auto heap = std::make_unique<EntryQueue>();
      std::vector<typename EntryQueue::handle_type> handles;
      handles.reserve(n);
      for (std::size_t i = 0; i < n; ++i)
        handles.push_back(heap->push({keys[i], static_cast<std::uint32_t>(i)}));
      std::vector<char> alive(n, 1);
      Picks picks;
      const Clock::time_point start = Clock::now();
      Key last = 0;
      for (std::size_t i = 1; i <= kDecreasesPerElement * n; ++i) {
        std::size_t pick = picks.next() % n;
        while (!alive[pick]) pick = pick + 1 == n ? 0 : pick + 1;
        const auto handle = handles[pick];
        const Key key = (*handle).key;
        const std::uint32_t delta = deltaFor(key);
        // Refused alike: a key not above the delta stays.
        if (key > delta) {
          // A smaller key is a greater priority in Boost's terms: increase().
          heap->increase(handle, Entry{key - delta, (*handle).index});
          last += key - delta;
        }
        if (i % kDecreasesPerExtraction == 0) {
          const Entry top = heap->top();
          heap->pop();
          alive[top.index] = 0;
          last += top.key;
        }
      }
      benchmark::DoNotOptimize(last);
      reportTime(state, start, decreaseRunOperations(n));
      heap.reset();
    }
  }
};

using Body = void (*)(benchmark::State&, KeyOrder, std::size_t);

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

template <class OurSide, class PeerSide>
void registerKind(std::string_view kind) {
  for (const KeyOrder order : kAllKeyOrders) {
    for (const std::size_t n : kSizes) {
      registerOne(kind, "insert+extract", order, n, "ours", &OurSide::insertThenExtractAll);
      registerOne(kind, "insert+extract", order, n, "peer", &PeerSide::insertThenExtractAll);
    }
  }
  for (const std::size_t n : kSizes) {
    registerOne(kind, "decrease", KeyOrder::Random, n, "ours", &OurSide::decreaseKeys);
    registerOne(kind, "decrease", KeyOrder::Random, n, "peer", &PeerSide::decreaseKeys);
  }
}

// Runs before main() registers the other kinds' rows.
const bool registered = [] {
  registerKind<Ours<LazyFibonacciHeap>, Peer<bh::fibonacci_heap>>(kLazyFibonacciWord);
  registerKind<Ours<PairingHeap>, Peer<bh::pairing_heap>>(kPairingWord);
  return true;
}();

}  // namespace
}  // namespace heapdemo::bench
