// Bytes per stored key after n inserts, for each engine and its peer, as counted by the
// replaced global operator new. Prints one tab-separated row per kind and size: kind,
// "bytes/key", n, ours, peer, ratio.
#include <cstdio>
#include <memory>
#include <string_view>

#include "allocation_counter.h"
#include "key_sequence.h"
#include "peer_heaps.h"

namespace heapdemo::bench {
namespace {

constexpr std::size_t kSizes[] = {1'000, 10'000, 100'000, 1'000'000};

// Live bytes per key of a heap holding the first n random keys; the heap object itself
// is counted too, which matters only for small n.
template <class Heap>
double bytesPerKey(const std::vector<Key>& keys) {
  const std::size_t before = liveBytes();
  auto heap = std::make_unique<Heap>();
  for (const Key key : keys) heap->push(key);
  const std::size_t after = liveBytes();
  return static_cast<double>(after - before) / static_cast<double>(keys.size());
}

template <class Pair>
void report() {
  for (const std::size_t n : kSizes) {
    const std::vector<Key> keys = makeKeys(KeyOrder::Random, n);
    const double ours = bytesPerKey<typename Pair::Ours>(keys);
    const double peer = bytesPerKey<typename Pair::Peer>(keys);
    std::printf("%s\tbytes/key\t%zu\t%.2f\t%.2f\t%.2f\n",
                std::string(heapKindInfo(Pair::kind).word).c_str(), n, ours, peer, ours / peer);
  }
}

}  // namespace
}  // namespace heapdemo::bench

int main() {
  using namespace heapdemo::bench;
  report<BinaryPair>();
  report<DaryPair>();
  report<BinomialPair>();
  report<FibonacciPair>();
  return 0;
}
