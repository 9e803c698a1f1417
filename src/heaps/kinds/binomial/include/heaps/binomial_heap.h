#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "heaps/node_heap.h"
#include "heaps/pseudocode.h"

namespace heapdemo {

// A forest of binomial trees with at most one tree per degree. Every change unites two
// forests into a new header. In walk order the root degrees strictly decrease; the
// anchor (header->child) is the root of smallest degree. With n keys the root degrees are
// the 1-bits of n.
class BinomialHeap : public NodeHeap {
 public:
  BinomialHeap() = default;

  // Unites the heap with a one-key heap; returns key. O(log n).
  Key insert(Key key) override;
  // The kind's pseudocode of op. O(1).
  const Pseudocode& pseudocodeOf(CodedOperation op) const override;
  // Removes the first least root in walk order and unites its children back in; returns
  // its key, 0 when empty. O(log n).
  Key extractMin() override;
  // Removes the first root (anchor first) that holds key and returns key; 0 and no change
  // when no root holds it. Keys below the roots are not searched. O(log n).
  Key removeRoot(Key key);
  // The least root key, 0 when empty. O(log n).
  Key findMin() const override;
  // Inserts keys one by one into a second forest of this heap's nodes, silently, and unites
  // it with the heap by the same unite as insert and delete-min. O(k log k) for the second
  // forest, then O(log n + log k).
  bool meldNew(std::span<const Key> keys) override;

 private:
  template <class Sink>
  Key insertWith(Key key, Sink sink);
  template <class Sink>
  Key extractWith(Sink sink);
  template <class Sink>
  void meldWith(HeapNode* second, Sink sink);
  // A forest under a new header holding key, which becomes the anchor's only root.
  HeapNode* singleTree(Key key);
  template <class Sink>
  Key removeWith(std::uint32_t key, Sink sink);
  // Takes x out of its parent's child list and returns it detached.
  static HeapNode* cut(HeapNode* x);
  // Links two detached trees; the one with the strictly smaller key is the parent, a on
  // equal keys. Returns the parent.
  static HeapNode* link(HeapNode* a, HeapNode* b);
  class RootQueue;
  // Takes the anchor with the smaller degree out of its queue, a's on equal degrees; null
  // when both are empty. The step runs a line of the unite that begins in line begin of code.
  template <class Sink>
  static HeapNode* nextCandidate(RootQueue& a, RootQueue& b, const Pseudocode& code,
                                 std::uint8_t begin, Sink sink);
  // Merges the forests under headers a and b into a new header (null when both are
  // empty) and releases a and b; bIsRoot tells a cut root heading its children from a
  // header. Its steps run the lines of code from begin on, numbered as
  // binomial_pseudocode::UniteLine. O(roots of a + roots of b).
  template <class Sink>
  HeapNode* unite(HeapNode* a, HeapNode* b, bool bIsRoot, const Pseudocode& code,
                  std::uint8_t begin, Sink sink);
  HeapNode* newHeader();
  // The first root in walk order holding the least key.
  HeapNode* firstLeastRoot() const;
  // The number of roots of a heap that has some, as the scan for the least root reports it.
  // O(log n).
  std::int64_t rootCount() const;
  // Takes root m out and unites its children back into the heap.
  template <class Sink>
  void extractRoot(HeapNode* m, Sink sink);
};

}  // namespace heapdemo
