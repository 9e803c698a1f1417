#pragma once

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "heaps/array_heap.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "test_support/heap_checker.h"

namespace heapdemo::testing {

inline std::unique_ptr<PriorityHeap> heapWith(HeapKind kind, std::initializer_list<Key> keys) {
  auto heap = makeHeap(kind);
  for (const Key key : keys) heap->insert(key);
  return heap;
}

// The keys at positions 1 to size, separated by blanks.
inline std::string arrayText(const ArrayHeap& heap) {
  std::string out;
  for (std::uint32_t p = 1; p <= heap.size(); ++p) {
    if (p > 1) out += ' ';
    out += std::to_string(heap.keyAt(p));
  }
  return out;
}

inline const ArrayHeap& asArray(const PriorityHeap& heap) {
  return dynamic_cast<const ArrayHeap&>(heap);
}

inline ArrayHeap& asArray(PriorityHeap& heap) {
  return dynamic_cast<ArrayHeap&>(heap);
}

// Key draws for random sequences: tiny and small ranges make many equal keys; the wide one
// reaches 0, 2^31 and above, and the top of the range.
inline Key tinyKey(std::mt19937& rng) {
  return rng() % 3;
}
inline Key smallKey(std::mt19937& rng) {
  return rng() % 8;
}
inline Key wideKey(std::mt19937& rng) {
  switch (rng() % 6) {
    case 0:
      return 0;
    case 1:
      return 2147483648u + rng() % 4;
    case 2:
      return std::numeric_limits<Key>::max() - rng() % 4;
    default:
      return static_cast<Key>(rng());
  }
}

// Every key the walk reaches, ascending; a header root is no key.
inline std::vector<Key> sortedKeys(const HeapWalk& walk, HeapKind kind) {
  std::vector<Key> keys;
  std::vector<NodeRef> work;
  const NodeRef root = walk.root();
  if (root != 0) work.push_back(root);
  while (!work.empty()) {
    const NodeRef x = work.back();
    work.pop_back();
    if (!(x == root && heapKindInfo(kind).rootIsHeader)) keys.push_back(walk.keyAt(x));
    forEachChild(walk, x, [&work](NodeRef child) {
      work.push_back(child);
      return true;
    });
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The kind's word with a capital first letter, for test names.
inline std::string kindName(HeapKind kind) {
  // Test names take letters and digits only: "lazy-fibonacci" is LazyFibonacci.
  std::string name;
  bool capital = true;
  for (const char c : heapKindInfo(kind).word) {
    if (c == '-') {
      capital = true;
      continue;
    }
    name += capital && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    capital = false;
  }
  return name;
}

// Every kind of the table, in tab order.
inline std::vector<HeapKind> allKinds() {
  std::vector<HeapKind> kinds;
  for (const HeapKindInfo& info : heapKinds()) kinds.push_back(info.kind);
  return kinds;
}

// The kinds of the table whose row answers true to wanted, in tab order.
template <class Wanted>
std::vector<HeapKind> kindsWhere(Wanted wanted) {
  std::vector<HeapKind> kinds;
  for (const HeapKindInfo& info : heapKinds())
    if (wanted(info)) kinds.push_back(info.kind);
  return kinds;
}

}  // namespace heapdemo::testing
