#pragma once

#include <cstdint>
#include <vector>

#include "heaps/priority_heap.h"

namespace heapdemo {

// One operation that changed a heap, with what it needs to be done again: the unit of
// undo and redo, and one line of a saved script.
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
  // AddList: the keys in the order they went in.
  std::vector<Key> keys;

  static HeapChange of(Kind kind, std::uint32_t value = 0, std::uint32_t delta = 0) {
    HeapChange change;
    change.kind = kind;
    change.value = value;
    change.delta = delta;
    return change;
  }

  friend bool operator==(const HeapChange&, const HeapChange&) = default;
};

}  // namespace heapdemo
