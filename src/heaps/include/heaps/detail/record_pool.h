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
      if (fresh == freshEnd) addChunk();
      node = fresh++;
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
  // free again). O(1) expected: one short probe run in the page table.
  bool owns(std::uintptr_t address) const {
    // The newest chunk first, without the table: in a small heap it holds most records.
    const auto freshFrom = reinterpret_cast<std::uintptr_t>(freshStart);
    std::uintptr_t offset = address - freshFrom;
    if (offset >= reinterpret_cast<std::uintptr_t>(fresh) - freshFrom) {
      offset = offsetInChunk(address);
      if (offset == kNowhere) return false;
    }
    return offset % sizeof(Node) == 0;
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
  // The chunks below the largest size: nine.
  static constexpr std::size_t countSmallChunks() {
    std::size_t count = 0;
    for (std::size_t reserved = 0; nextChunkSize(reserved) < kLargestChunk; ++count)
      reserved += nextChunkSize(reserved);
    return count;
  }
  static constexpr std::size_t kSmallChunks = countSmallChunks();
  // The bytes of each small chunk in turn, then of every largest one.
  static constexpr std::array<std::size_t, kSmallChunks + 1> kChunkBytes = [] {
    std::array<std::size_t, kSmallChunks + 1> bytes{};
    std::size_t reserved = 0;
    for (std::size_t& chunk : bytes) {
      chunk = nextChunkSize(reserved) * sizeof(Node);
      reserved += nextChunkSize(reserved);
    }
    return bytes;
  }();
  static std::size_t chunkBytes(std::size_t index) {
    return kChunkBytes[std::min(index, kSmallChunks)];
  }

  // The page table cuts the address space into pages of 2^kPageShift bytes, the least power
  // of two that holds a largest chunk, so that any chunk meets one page or two and a page
  // meets at most three largest chunks (or the few small ones). Each chunk is entered once
  // for every page it meets, so the chunk of an address is among the entries of its page.
  // An entry is the chunk's number plus one; kNoChunk marks a free slot.
  static constexpr unsigned pageShift() {
    unsigned shift = 0;
    while ((std::size_t{1} << shift) < kLargestChunk * sizeof(Node)) ++shift;
    return shift;
  }
  static constexpr unsigned kPageShift = pageShift();
  static constexpr std::uint32_t kNoChunk = 0;
  // The table of a pool without chunks: one free slot, which every address probes.
  static constexpr std::uint32_t kNoSlots[1] = {kNoChunk};

  // The offset of address in the chunk holding it, or kNowhere; owns() has looked at the
  // records handed out from the newest chunk, those beyond are not written yet.
  static constexpr std::uintptr_t kNowhere = ~std::uintptr_t{0};
  // Out of line, so that owns() stays small enough to be inlined where it is asked often.
  [[gnu::noinline]] std::uintptr_t offsetInChunk(std::uintptr_t address) const {
    for (std::size_t slot = slotOf(address >> kPageShift);; slot = (slot + 1) & slotMask) {
      const std::uint32_t entry = slotArray[slot];
      if (entry == kNoChunk) return kNowhere;
      const Node* const records = chunks[entry - 1].get();
      const std::uintptr_t offset = address - reinterpret_cast<std::uintptr_t>(records);
      if (offset < chunkBytes(entry - 1)) return records == freshStart ? kNowhere : offset;
    }
  }

  // Fibonacci hashing: chunks from one allocator sit on neighbouring pages, which the
  // multiplication spreads over the table. The double shift leaves 0 for a table of one
  // slot, whose bits are 0.
  std::size_t slotOf(std::uintptr_t page) const {
    return static_cast<std::size_t>(((std::uint64_t{page} * 0x9E3779B97F4A7C15u) >> 1) >>
                                    (63 - tableBits));
  }
  static std::uintptr_t pageOf(const Node* records, std::size_t offset) {
    return (reinterpret_cast<std::uintptr_t>(records) + offset) >> kPageShift;
  }

  // Everything that can run out of memory comes before the first change, so that a failed
  // chunk leaves the pool as it was.
  void addChunk() {
    const std::size_t size = nextChunkSize(reserved);
    const std::size_t index = chunks.size();
    if (index == chunks.capacity()) chunks.reserve(std::max<std::size_t>(2 * index, 1));
    // Uninitialised where Node allows it: handOut writes every field of a record before it
    // is handed out, so a large heap's memory is touched once, not twice.
    auto records = heapdemo::make_unique_for_overwrite<Node[]>(size);
    enterPages(records.get(), size, index);
    freshStart = fresh = records.get();
    freshEnd = fresh + size;
    chunks.push_back(std::move(records));  // within the capacity reserved: cannot throw
    reserved += size;
  }

  // Enters chunk number index, of size records, under each page it meets. The table is
  // rebuilt, newest chunk first, while the chunks are small (a small heap's chunks share a
  // page or two, and the newest holds the most records) and wherever it would be more than
  // three quarters full, which keeps the probe runs short.
  void enterPages(const Node* records, std::size_t size, std::size_t index) {
    const std::size_t after =
        entries + pageOf(records, size * sizeof(Node) - 1) - pageOf(records, 0) + 1;
    if (size < kLargestChunk || after * 4 > (slotMask + 1) * 3) {
      unsigned bits = std::max(tableBits, 3u);
      while ((std::size_t{3} << bits) < after * 4) ++bits;
      std::vector<std::uint32_t> table(std::size_t{1} << bits, kNoChunk);
      pageTable.swap(table);
      slotArray = pageTable.data();
      slotMask = pageTable.size() - 1;
      tableBits = bits;
      insertPages(records, size, index);
      for (std::size_t i = index; i-- > 0;)
        insertPages(chunks[i].get(), chunkBytes(i) / sizeof(Node), i);
    } else {
      insertPages(records, size, index);
    }
    entries = after;
  }
  void insertPages(const Node* records, std::size_t size, std::size_t index) {
    const std::uintptr_t last = pageOf(records, size * sizeof(Node) - 1);
    for (std::uintptr_t page = pageOf(records, 0); page <= last; ++page) {
      std::size_t slot = slotOf(page);
      while (pageTable[slot] != kNoChunk) slot = (slot + 1) & slotMask;
      pageTable[slot] = static_cast<std::uint32_t>(index + 1);
    }
  }
  std::vector<std::unique_ptr<Node[]>> chunks;
  // Open addressing, linear probing; owns() reads it through slotArray and slotMask, which
  // stand for kNoSlots before the first chunk.
  std::vector<std::uint32_t> pageTable;
  const std::uint32_t* slotArray = kNoSlots;
  std::size_t slotMask = 0;
  unsigned tableBits = 0;
  std::size_t entries = 0;
  Node* freshStart = nullptr;
  Node* fresh = nullptr;
  Node* freshEnd = nullptr;
  Node* freeList = nullptr;
  std::size_t reserved = 0;
};

}  // namespace heapdemo::detail
