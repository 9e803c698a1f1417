#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "heaps/work_counts.h"

namespace heapdemo {

// Who hears the steps of a change as it is applied: an observer that is told every step, a
// tally that only counts them (heaps/work_counts.h), both or neither.
struct ChangeWatch {
  HeapObserver* observer = nullptr;
  WorkCounts* tally = nullptr;
};

// One operation on a heap, with what it needs to be done again: the unit of undo and redo,
// one line of a saved script, and one operation of a comparison of the kinds. Every replay
// (undo, redo, the steps made again, the comparison) runs it through apply().
struct HeapChange {
  enum class Kind : std::uint8_t {
    Add,
    AddList,
    Fill,
    DeleteMin,
    Increase,
    Decrease,
    Clear,
    DecreaseSelected,
    DeleteSelected,
    // A second heap of the kind made of keys, inserted one by one, melded in.
    Meld,
    // Changes nothing, so no history holds it; a comparison asks it for its answer.
    FindMin,
    // The array kinds': the heap becomes keys, built bottom-up; and the heap sort.
    Build,
    Sort,
  };

  Kind kind = Kind::Add;
  // Add: the key. Increase, Decrease: the position. DecreaseSelected, DeleteSelected: the
  // selected element's key.
  std::uint32_t value = 0;
  // Increase, Decrease, DecreaseSelected: the delta. Fill: the largest key.
  std::uint32_t delta = 0;
  // Fill: the number of keys and the seed. DecreaseSelected, DeleteSelected: which of the
  // elements with that key, counted as heapdemo-cli's "select" counts.
  std::uint32_t count = 0;
  std::uint32_t seed = 0;
  // AddList, Build, Meld: the keys in the order they went in.
  std::vector<Key> keys;

  static HeapChange of(Kind kind, std::uint32_t value = 0, std::uint32_t delta = 0) {
    HeapChange change;
    change.kind = kind;
    change.value = value;
    change.delta = delta;
    return change;
  }

  // Runs the change on heap, a heap of kind, its steps going to watch for the change alone.
  // A change of a key or of a selected element that the heap does not offer, or whose
  // element it does not hold, or a meld on a kind without one, does nothing, as do a build
  // and a sort on a kind without a key array; a clear does nothing either, the caller
  // starting a fresh heap as it sees fit. Answers the key a find-min or delete-min gave
  // (0 on an empty heap), nothing for the others. The cost of the operation; a selected
  // element is found first, O(n).
  std::optional<Key> apply(PriorityHeap& heap, HeapKind kind, ChangeWatch watch = {}) const;

  friend bool operator==(const HeapChange&, const HeapChange&) = default;
};

}  // namespace heapdemo
