#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "heaps/detail/make_unique_for_overwrite.h"

namespace heapdemo::detail {

// Hands out Node records one at a time from chunks it owns and takes them back onto a free
// list, so that an insert costs no system allocation and a heap of any shape is torn down
// by freeing its chunks: no walk, no recursion. Records says how a record looks when it is
// handed out and when it is free:
//   static void handOut(Node& node, Fields... fields)  writes the whole record
//   static void free(Node& node, Node* nextFree)       links a taken-back record
//   static Node* nextFree(const Node& node)            reads that link
// Every chunk is as large as all before it, from 16 records up to 4096: a small heap stays
// small, a large one takes one allocation per 4096 inserts and wastes less than one chunk.
template <class Node, class Records>
class RecordPool {
 public:
  RecordPool() = default;
  RecordPool(const RecordPool&) = delete;
  RecordPool& operator=(const RecordPool&) = delete;

  // A record written by Records::handOut(record, fields...). Amortised O(1).
  template <class... Fields>
  Node* acquire(Fields... fields) {
    Node* node = freeList;
    if (node != nullptr) [[likely]] {
      freeList = Records::nextFree(*node);
    } else {
      if (unusedInChunk == 0) addChunk();
      node = newest + --unusedInChunk;
    }
    Records::handOut(*node, fields...);
    return node;
  }
  // Takes a record back; it must have come from this pool. O(1).
  void release(Node* node) {
    Records::free(*node, freeList);
    freeList = node;
  }
  // Whether address is the start of a record of this pool that was handed out (in use or
  // free again). O(log chunks).
  bool owns(std::uintptr_t address) const {
    // The last chunk starting at or below address is the only one that can hold it.
    const auto after =
        std::upper_bound(byAddress.begin(), byAddress.end(), address,
                         [](std::uintptr_t a, const Span& span) { return a < span.start; });
    if (after == byAddress.begin()) return false;
    const Span& span = *(after - 1);
    const std::uintptr_t offset = address - span.start;
    if (offset >= span.size * sizeof(Node) || offset % sizeof(Node) != 0) return false;
    // The newest chunk hands out its records from the end; those before are not written yet.
    return span.start != reinterpret_cast<std::uintptr_t>(newest) ||
           offset / sizeof(Node) >= unusedInChunk;
  }

  // Bytes held in chunks, for memory accounting. O(1).
  std::size_t bytesReserved() const { return reserved * sizeof(Node); }

 private:
  struct Span {
    std::uintptr_t start;
    std::size_t size;
  };

  void addChunk() {
    const std::size_t size = std::clamp(reserved, kFirstChunk, kLargestChunk);
    // Uninitialised where Node allows it: handOut writes every field of a record before it
    // is handed out, so a large heap's memory is touched once, not twice.
    chunks.push_back(heapdemo::make_unique_for_overwrite<Node[]>(size));
    newest = chunks.back().get();
    const Span span{reinterpret_cast<std::uintptr_t>(newest), size};
    byAddress.insert(
        std::upper_bound(byAddress.begin(), byAddress.end(), span,
                         [](const Span& a, const Span& b) { return a.start < b.start; }),
        span);
    unusedInChunk = size;
    reserved += size;
  }

  static constexpr std::size_t kFirstChunk = 16;
  static constexpr std::size_t kLargestChunk = 4096;

  std::vector<std::unique_ptr<Node[]>> chunks;
  // The chunks in address order, for owns().
  std::vector<Span> byAddress;
  Node* newest = nullptr;
  Node* freeList = nullptr;
  std::size_t unusedInChunk = 0;
  std::size_t reserved = 0;
};

}  // namespace heapdemo::detail
