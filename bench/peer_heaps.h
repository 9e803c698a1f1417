#pragma once

#include <boost/heap/binomial_heap.hpp>
#include <boost/heap/d_ary_heap.hpp>
#include <boost/heap/fibonacci_heap.hpp>
#include <functional>
#include <queue>
#include <string_view>
#include <vector>

#include "heaps/binary_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/dary_heap.h"
#include "heaps/fibonacci_heap.h"
#include "heaps/heap_kind.h"

namespace heapdemo::bench {

// One push/pop face for the engines and their standard peers, so that one benchmark body
// measures both on the same keys. The engines are held by their concrete type, as the
// peers are.
template <class Engine>
class OurHeap {
 public:
  void push(Key key) { engine.insert(key); }
  Key pop() { return engine.extractMin(); }

 private:
  Engine engine;
};

// Adapts std::priority_queue and the Boost.Heap containers, all ordered as min-heaps.
template <class Queue>
class PeerHeap {
 public:
  void push(Key key) { queue.push(key); }
  Key pop() {
    const Key key = queue.top();
    queue.pop();
    return key;
  }

 private:
  Queue queue;
};

using MinOrder = std::greater<Key>;
namespace bh = boost::heap;

using BinaryPeer = PeerHeap<std::priority_queue<Key, std::vector<Key>, MinOrder>>;
using DaryPeer = PeerHeap<bh::d_ary_heap<Key, bh::arity<3>, bh::compare<MinOrder>>>;
using BinomialPeer = PeerHeap<bh::binomial_heap<Key, bh::compare<MinOrder>>>;
using FibonacciPeer = PeerHeap<bh::fibonacci_heap<Key, bh::compare<MinOrder>>>;

// Each kind with its engine and its peer; the table's rows are named by the kind's word.
struct BinaryPair {
  static constexpr HeapKind kind = HeapKind::Binary;
  using Ours = OurHeap<BinaryHeap>;
  using Peer = BinaryPeer;
};
struct DaryPair {
  static constexpr HeapKind kind = HeapKind::Dary;
  using Ours = OurHeap<DaryHeap>;  // arity 3 by default, as the system uses it;
  using Peer = DaryPeer;
};
struct BinomialPair {
  static constexpr HeapKind kind = HeapKind::Binomial;
  using Ours = OurHeap<BinomialHeap>;
  using Peer = BinomialPeer;
};
struct FibonacciPair {
  static constexpr HeapKind kind = HeapKind::Fibonacci;
  using Ours = OurHeap<FibonacciHeap>;
  using Peer = FibonacciPeer;
};

}  // namespace heapdemo::bench
