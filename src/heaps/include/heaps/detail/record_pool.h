#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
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
  // free again). O(1) expected: one probe run in the page table, or the few small chunks.
  bool owns(std::uintptr_t address) const {
    if (!pageTable.empty()) {
      for (std::size_t slot = slotOf(address >> kPageShift);; slot = (slot + 1) & slotMask()) {
        const std::uint32_t index = pageTable[slot];
        if (index == kNoChunk) break;
        const Node* const start = chunks[index].get();
        const std::uintptr_t offset = address - reinterpret_cast<std::uintptr_t>(start);
        if (offset < kLargestChunk * sizeof(Node)) return isHandedOut(start, offset);
      }
    }
    // Newest first: each small chunk holds as many records as all small ones before it.
    for (std::size_t index = std::min(chunks.size(), kSmallChunks); index-- > 0;) {
      const Node* const start = chunks[index].get();
      const std::uintptr_t offset = address - reinterpret_cast<std::uintptr_t>(start);
      if (offset < kSmallChunkSizes[index] * sizeof(Node)) return isHandedOut(start, offset);
    }
    return false;
  }

  // Bytes held in chunks, for memory accounting. O(1).
  std::size_t bytesReserved() const { return reserved * sizeof(Node); }

 private:
  static constexpr std::size_t kFirstChunk = 16;
  static constexpr std::size_t kLargestChunk = 4096;

  // The growth rule: the next chunk holds as many records as all before it, within bounds.
  static constexpr std::size_t nextChunkSize(std::size_t reserved) {
    return std::clamp(reserved, kFirstChunk, kLargestChunk);
  }
  // The chunks below the largest size; few (nine), so owns() tests them one by one.
  static constexpr std::size_t countSmallChunks() {
    std::size_t count = 0;
    for (std::size_t reserved = 0; nextChunkSize(reserved) < kLargestChunk; ++count)
      reserved += nextChunkSize(reserved);
    return count;
  }
  static constexpr std::size_t kSmallChunks = countSmallChunks();
  static constexpr std::array<std::size_t, kSmallChunks> kSmallChunkSizes = [] {
    std::array<std::size_t, kSmallChunks> sizes{};
    std::size_t reserved = 0;
    for (std::size_t& size : sizes) reserved += size = nextChunkSize(reserved);
    return sizes;
  }();

  // The page table cuts the address space into pages of 2^kPageShift bytes, the least power
  // of two that holds a largest chunk, so that such a chunk meets one page or two and a page
  // meets at most three chunks. Each largest chunk is entered once for every page it meets;
  // the chunk of an address is then among the entries of the address's page.
  static constexpr unsigned pageShift() {
    unsigned shift = 0;
    while ((std::size_t{1} << shift) < kLargestChunk * sizeof(Node)) ++shift;
    return shift;
  }
  static constexpr unsigned kPageShift = pageShift();
  static constexpr std::uint32_t kNoChunk = 0;  // chunk 0 is small, never in the table

  std::size_t slotMask() const { return pageTable.size() - 1; }
  // Fibonacci hashing: chunks from one allocator sit on neighbouring pages, which the
  // multiplication spreads over the table.
  std::size_t slotOf(std::uintptr_t page) const {
    return static_cast<std::size_t>((std::uint64_t{page} * 0x9E3779B97F4A7C15u) >>
                                    (64 - tableBits));
  }

  // Whether the byte at offset in the chunk at start begins a record that was handed out:
  // the newest chunk hands out its records from the end, those below are not written yet.
  bool isHandedOut(const Node* start, std::uintptr_t offset) const {
    return offset % sizeof(Node) == 0 &&
           (start != newest || offset / sizeof(Node) >= unusedInChunk);
  }

  // Everything that can run out of memory comes before the first change, so that a failed
  // chunk leaves the pool as it was.
  void addChunk() {
    const std::size_t size = nextChunkSize(reserved);
    if (chunks.size() == chunks.capacity()) chunks.reserve(2 * chunks.size() + 1);
    // Uninitialised where Node allows it: handOut writes every field of a record before it
    // is handed out, so a large heap's memory is touched once, not twice.
    auto records = heapdemo::make_unique_for_overwrite<Node[]>(size);
    if (size == kLargestChunk) enterPages(records.get(), chunks.size());
    newest = records.get();
    chunks.push_back(std::move(records));  // within the capacity reserved: cannot throw
    unusedInChunk = size;
    reserved += size;
  }

  // Enters the largest chunk at start, to be chunk number index, under each page it meets,
  // growing the table first where it would be more than half full, which keeps the probe
  // runs short.
  void enterPages(const Node* start, std::size_t index) {
    const std::size_t more = pageOf(start, kLargestChunk * sizeof(Node) - 1) - pageOf(start, 0) + 1;
    if ((entries + more) * 2 > pageTable.size()) {
      unsigned bits = std::max(tableBits + 1, 4u);
      while ((std::size_t{1} << bits) < (entries + more) * 2) ++bits;
      std::vector<std::uint32_t> grown(std::size_t{1} << bits, kNoChunk);
      pageTable.swap(grown);
      tableBits = bits;
      for (std::size_t i = kSmallChunks; i < index; ++i) insertPages(chunks[i].get(), i);
    }
    insertPages(start, index);
    entries += more;
  }
  static std::uintptr_t pageOf(const Node* start, std::size_t offset) {
    return (reinterpret_cast<std::uintptr_t>(start) + offset) >> kPageShift;
  }
  void insertPages(const Node* start, std::size_t index) {
    const std::uintptr_t last = pageOf(start, kLargestChunk * sizeof(Node) - 1);
    for (std::uintptr_t page = pageOf(start, 0); page <= last; ++page) {
      std::size_t slot = slotOf(page);
      while (pageTable[slot] != kNoChunk) slot = (slot + 1) & slotMask();
      pageTable[slot] = static_cast<std::uint32_t>(index);
    }
  }

  std::vector<std::unique_ptr<Node[]>> chunks;
  // Open addressing, linear probing: the numbers of the largest chunks, each under the pages
  // it meets; kNoChunk marks a free slot. Empty while there is no largest chunk.
  std::vector<std::uint32_t> pageTable;
  unsigned tableBits = 0;
  std::size_t entries = 0;
  Node* newest = nullptr;
  Node* freeList = nullptr;
  std::size_t unusedInChunk = 0;
  std::size_t reserved = 0;
};

}  // namespace heapdemo::detail
