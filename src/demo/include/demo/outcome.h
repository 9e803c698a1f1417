#pragma once

#include <cstdint>

namespace heapdemo {

// What an operation did, as the status bar reports it; the front ends give the words.
enum class Outcome : std::int32_t {
  Ready = 0,           // nothing done yet: a new window, a tab change, a rebuild
  KeyAdded = 1,        // after every add
  KeyFound = 2,        // find-min found an element
  KeyDeleted = 3,      // delete-min removed an element
  HeapEmpty = 4,       // find-min or delete-min on a heap without elements
  KeyChanged = 5,      // an increase or decrease was applied
  KeyNotFound = 6,     // an increase or decrease was refused
  InvalidNumber = 7,   // a field held no number: nothing was done
  KeysAdded = 8,       // a list went in; the detail holds the count
  BadListItem = 9,     // a list item is no number; the detail names it; nothing went in
  KeysFilled = 10,     // a random fill went in; the detail holds the count and the seed
  FillCancelled = 11,  // a fill was cancelled; the heap is as it was
  HeapCleared = 12,    // the heap was emptied
  Undone = 13,         // the latest change was taken back
  Redone = 14,         // the latest undone change was made again
  NothingToUndo = 15,
  NothingToRedo = 16,
  KeySelected = 17,    // an element was selected for a decrease or a delete
  NoKeySelected = 18,  // a decrease or a delete of the selection with none selected
  HeapBuilt = 19,      // a list became the heap bottom-up; the detail holds the count
  HeapSorted = 20,     // the array was heap-sorted; the detail holds the count
  HeapsMelded = 21,    // a second heap made of a list was melded in; the detail holds the count
  TooManyKeys = 22,    // a meld's list is longer than one saved line holds; the detail holds
                       // the count; nothing was done
};

inline constexpr Outcome kAllOutcomes[] = {
    Outcome::Ready,         Outcome::KeyAdded,    Outcome::KeyFound,      Outcome::KeyDeleted,
    Outcome::HeapEmpty,     Outcome::KeyChanged,  Outcome::KeyNotFound,   Outcome::InvalidNumber,
    Outcome::KeysAdded,     Outcome::BadListItem, Outcome::KeysFilled,    Outcome::FillCancelled,
    Outcome::HeapCleared,   Outcome::Undone,      Outcome::Redone,        Outcome::NothingToUndo,
    Outcome::NothingToRedo, Outcome::KeySelected, Outcome::NoKeySelected, Outcome::HeapBuilt,
    Outcome::HeapSorted,    Outcome::HeapsMelded, Outcome::TooManyKeys};

}  // namespace heapdemo
