#include "heaps/linked_node_pool.h"

#include <algorithm>

#include "make_unique_for_overwrite.h"

namespace heapdemo {

namespace {
constexpr std::size_t kFirstChunk = 16;
}  // namespace

void LinkedNodePool::addChunk() {
  // Each chunk as large as all before it: a small heap stays small, a large one takes few
  // allocations, and owns() meets few chunks. A record is not written before it is handed
  // out, so the untouched pages of a chunk cost no memory.
  const std::size_t size = std::max(reserved, kFirstChunk);
  // Uninitialised: acquire() writes every field of a record before handing it out.
  chunks.push_back({make_unique_for_overwrite<LinkedNode[]>(size), size});
  unusedInChunk = size;
  reserved += size;
}

bool LinkedNodePool::owns(std::uintptr_t address) const {
  // Newest first: each chunk is as large as all before it, so most records are found in the
  // first test or two.
  for (std::size_t index = chunks.size(); index-- > 0;) {
    const Chunk& chunk = chunks[index];
    const std::uintptr_t offset = address - reinterpret_cast<std::uintptr_t>(chunk.records.get());
    if (offset >= chunk.size * sizeof(LinkedNode)) continue;
    if (offset % sizeof(LinkedNode) != 0) return false;
    // The newest chunk hands out its records from the end; those before are not written yet.
    return index + 1 < chunks.size() || offset / sizeof(LinkedNode) >= unusedInChunk;
  }
  return false;
}

}  // namespace heapdemo
