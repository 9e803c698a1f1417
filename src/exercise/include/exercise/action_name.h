#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "heaps/priority_heap.h"

namespace heapdemo {

// An element as a student types it: "K", the first element with key K, or "K#N", the N-th
// (from 1), counted in the order of the heap's text form as the heap stands before the
// action (see heapText and elementWithKey).
struct ActionName {
  Key key = 0;
  std::uint32_t nth = 1;

  // "K" when nth is 1, "K#N" otherwise. O(1).
  std::string text() const;
  // Reads "K" or "K#N": K a decimal key up to 4294967295, N a decimal from 1; anything else
  // (signs, blanks, N = 0, a trailing character) is none. O(length).
  static std::optional<ActionName> read(std::string_view word);

  // A list of names separated by blanks, tabs, line breaks or commas. The first item that is
  // no name is given in badItem, and the list then counts as none. O(length).
  struct List {
    std::vector<ActionName> names;
    std::optional<std::string> badItem;
  };
  static List readList(std::string_view text);

  friend bool operator==(const ActionName&, const ActionName&) = default;
};

}  // namespace heapdemo
