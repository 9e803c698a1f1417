#pragma once

#include <cstdint>

#include "heaps/heap_step.h"

namespace heapdemo {

// The work of a heap's operations, alike for every kind: comparisons of keys, moves of keys
// or subtrees, links of two trees, cuts from a parent and rebuilds of the Fibonacci degree
// table. The steps window, the comparison of the kinds and `heapdemo-cli compare` all count
// by the rule below, so that the same operation shows the same numbers everywhere.
struct WorkCounts {
  std::uint64_t comparisons = 0;
  std::uint64_t moves = 0;
  std::uint64_t links = 0;
  std::uint64_t cuts = 0;
  std::uint64_t rebuilds = 0;
  friend bool operator==(const WorkCounts&, const WorkCounts&) = default;
};

// Which counter one step adds one to.
enum class Work : std::uint8_t { None, Comparison, Move, Link, Cut, Rebuild };

// The rule, by step: a comparison of keys is a comparison; a key moved, a held key written
// into the hole (Place: the steps window shows the write as a frame of its own), a child
// moved up to the roots and two children swapped are moves; the three ways of hanging one
// tree below another are links; a cut and a cascading cut are cuts; a rebuilt degree table
// is a rebuild. A scan for the least root (LeastRoot) counts none here: it counts one
// comparison for every root after the first, see scanComparisons(). O(1).
[[gnu::always_inline]] constexpr Work workOf(StepKind kind) {
  switch (kind) {
    case StepKind::CompareParent:
    case StepKind::CompareChildren:
    case StepKind::CompareHeld:
    case StepKind::CompareKeys:
      return Work::Comparison;
    case StepKind::Move:
    case StepKind::Place:
    case StepKind::ChildToRoot:
    case StepKind::SwapChildren:
      return Work::Move;
    case StepKind::Link:
    case StepKind::LinkAt:
    case StepKind::LinkUnder:
      return Work::Link;
    case StepKind::Cut:
    case StepKind::CascadeCut:
      return Work::Cut;
    case StepKind::TableRebuilt:
      return Work::Rebuild;
    default:
      return Work::None;
  }
}

// The comparisons of a scan for the least root that met rootsScanned roots (a LeastRoot
// step's b): one for every root after the first. O(1).
constexpr std::uint64_t scanComparisons(std::int64_t rootsScanned) {
  return rootsScanned > 1 ? static_cast<std::uint64_t>(rootsScanned - 1) : 0;
}

// Adds one unit of work to counts. O(1).
[[gnu::always_inline]] constexpr void addWork(WorkCounts& counts, Work work) {
  switch (work) {
    case Work::Comparison:
      ++counts.comparisons;
      break;
    case Work::Move:
      ++counts.moves;
      break;
    case Work::Link:
      ++counts.links;
      break;
    case Work::Cut:
      ++counts.cuts;
      break;
    case Work::Rebuild:
      ++counts.rebuilds;
      break;
    case Work::None:
      break;
  }
}

// Adds the work of one step to counts, a scan's comparisons included. O(1).
[[gnu::always_inline]] constexpr void addWork(WorkCounts& counts, const HeapStep& step) {
  if (step.kind == StepKind::LeastRoot) {
    counts.comparisons += scanComparisons(step.b);
    return;
  }
  addWork(counts, workOf(step.kind));
}

}  // namespace heapdemo
