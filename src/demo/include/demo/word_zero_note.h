#pragma once

#include <cstdint>
#include <optional>

#include "heaps/priority_heap.h"

namespace heapdemo {

class OperationTrace;

// What word 0 of the binary heap's array holds at the frame shown, and why: only an
// insertion writes it (its key, as the sentinel that stops the climb at the root), and
// nothing reads it but that climb, so any other operation finds there what the last
// insertion left (or 0 in a heap that never had one).
struct WordZeroNote {
  enum class Why : std::uint8_t {
    Written,  // this insertion wrote its key there at an earlier frame, or at this one
    NotYet,   // an insertion that has not written its sentinel yet: what was there before
    Unused,   // an operation that writes no sentinel: what was there before
  };
  Key key = 0;
  Why why = Why::Unused;
};

// The note for the trace's frame shown; none for a kind without word 0 (all but the binary
// heap). O(frames).
std::optional<WordZeroNote> wordZeroNoteOf(const OperationTrace& trace);

}  // namespace heapdemo
