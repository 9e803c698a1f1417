#include "heaps/heap_kind.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "heaps/priority_heap.h"
#include "kind_descriptions.inc"

namespace heapdemo {

namespace {

// Every folder's description, ordered by id: row i must describe the kind with index i, so a
// gap or a repeated id is a fault of the build, told at once rather than as a wrong tab.
std::vector<HeapKindInfo> sortedDescriptions() {
  std::vector<HeapKindInfo> kinds = kindDescriptions();
  // Not std::ranges::sort: the libc++ of Debian's emscripten has no range algorithms.
  std::sort(kinds.begin(), kinds.end(), [](const HeapKindInfo& a, const HeapKindInfo& b) {
    return a.index() < b.index();
  });
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i].index() == static_cast<std::int32_t>(i)) continue;
    std::fprintf(stderr, "heap kind \"%s\" has id %d, not %zu: kind ids must run 0, 1, 2...\n",
                 std::string(kinds[i].word).c_str(), kinds[i].index(), i);
    std::abort();
  }
  return kinds;
}

// Made on first use, so that any static of another file may already ask for it.
std::span<const HeapKindInfo> table() {
  static const std::vector<HeapKindInfo> kinds = sortedDescriptions();
  return kinds;
}

// The number of the course's kinds, which come first in the table.
std::size_t courseCount() {
  const std::span<const HeapKindInfo> kinds = table();
  std::size_t count = 0;
  while (count < kinds.size() && kinds[count].course) ++count;
  return count;
}

std::string lowerAscii(std::string_view word) {
  std::string lower(word);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

std::span<const HeapKindInfo> heapKinds() {
  return table();
}

std::span<const HeapKindInfo> courseKinds() {
  static const std::size_t count = courseCount();
  return table().first(count);
}

const HeapKindInfo& heapKindInfo(HeapKind kind) {
  return table()[static_cast<std::size_t>(kind)];
}

std::optional<HeapKind> heapKindFromIndex(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(table().size())) return std::nullopt;
  return static_cast<HeapKind>(index);
}

std::optional<HeapKind> heapKindFromWord(std::string_view word) {
  const std::string lower = lowerAscii(word);
  for (const HeapKindInfo& info : table()) {
    if (word == std::to_string(info.index()) || lower == info.word || word == info.alias)
      return info.kind;
  }
  return std::nullopt;
}

bool hasElements(const HeapWalk& heap, HeapKind kind) {
  const NodeRef root = heap.root();
  return root != 0 && (!heapKindInfo(kind).rootIsHeader || heap.firstChild(root) != 0);
}

std::unique_ptr<PriorityHeap> makeHeap(HeapKind kind) {
  return heapKindInfo(kind).make();
}

}  // namespace heapdemo
