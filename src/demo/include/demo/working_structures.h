#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "heaps/priority_heap.h"

namespace heapdemo {

class OperationTrace;

// Which working structure a row is; the front ends give the names and draw them.
enum class WorkName : std::uint8_t {
  HeapQueue,   // binomial unite: what is left of the heap's queue, front first
  OtherQueue,  // binomial unite: what is left of the other heap's queue, front first
  Taken,       // binomial unite: the root just taken (one slot, empty when none)
  Carry,       // binomial unite: the carry (one slot, empty when none)
  Result,      // binomial unite: the result, in walk order
  // lazy Fibonacci consolidation: A[0..D], slot d the root it holds; D is the largest
  // degree the consolidation reaches (heaps copied at every step only)
  DegreeArray,
  DegreeTable,      // Fibonacci heap: the degree table, entry d the root it names
  Pairs,            // pairing: the trees of pass 1, slot i in pair i / 2 (label)
  SecondPass,       // pairing: the trees pass 2 melds, in the order it melds them
  FirstRightPath,   // skew, leftist meld: the right path of the tree holding the place
  SecondRightPath,  // skew, leftist meld: the right path of the tree set aside
  MergedPath,       // skew, leftist meld: the merge path built so far, top down
  Hole,             // array kinds: the hole (label: its position) with the key held
  // binary heap: what a[0] holds, one slot of element 0 (a[0] is no element of the tree)
  // with the word's key; detail: a CellZeroReason
  CellZero,
};

// Why a[0] holds what it holds.
enum class CellZeroReason : std::int64_t {
  Sentinel = 0,  // this add copied its key there, so that the climb stops at the root
  Stale = 1,     // an earlier add's sentinel, which this operation never reads
};

// One slot of a row: the element it holds, as the model of the trace names it (the
// picture's element), and its key; element 0 is an empty slot. label is what the slot
// stands for beyond its place: a degree (binomial rows), a pair number (Pairs) or a
// position (Hole); -1 when none.
struct WorkSlot {
  NodeRef element = 0;
  Key key = 0;
  std::int64_t label = -1;
  bool empty() const { return element == 0; }
  friend bool operator==(const WorkSlot&, const WorkSlot&) = default;
};

// One working structure at one frame: its cells in drawing order (DegreeArray and
// DegreeTable: slot d is degree d), and a detail where the row has one.
struct WorkRow {
  WorkName name = WorkName::Hole;
  bool active = false;  // whether the structure exists at the frame
  std::vector<WorkSlot> cells;
  std::int64_t detail = 0;
};

// The working structures of each frame of an operation: the queues, carry and result of a
// binomial unite, the degree array of a lazy Fibonacci consolidation, the Fibonacci degree
// table, the pairs and melds of a pairing delete-min, the right paths of a skew or leftist
// meld, the hole and a[0] of the array kinds. Made once from the trace's frames; kept as
// the changes from frame to frame, so that memory goes with what the structures hold and
// the steps, not with a copy per frame.
class WorkingStructures {
 public:
  // Goes through every frame of trace once and leaves it showing the frame it showed.
  // O(frames × the structures' size).
  explicit WorkingStructures(OperationTrace& trace);

  // Brings the rows to frame i (the last for i beyond it). O(changes between the frames).
  void show(std::size_t i);
  std::size_t shown() const { return shown_; }
  // Every row the operation has, in drawing order; those not active at the frame shown
  // are to be left out. O(1).
  const std::vector<WorkRow>& rows() const { return rows_; }
  // The rows (indices into rows()) that frame i changes from frame i - 1, in order; every
  // row for frame 0. O(changes at frame i).
  std::vector<std::size_t> changedAt(std::size_t i) const;

 private:
  struct Change {
    std::uint16_t row;
    enum class Op : std::uint8_t { Activate, Deactivate, Detail, Set, Push, Pop } op;
    std::uint32_t index;
    WorkSlot before;
    WorkSlot after;
    std::int64_t detailBefore;
    std::int64_t detailAfter;
  };
  // Records and applies the changes from the rows as they stand to target; row r may differ
  // only from slot from[r] on (-1: not at all).
  void record(const std::vector<WorkRow>& target, const std::vector<std::size_t>& from);
  void apply(const Change& c);
  void revert(const Change& c);

  std::vector<WorkRow> rows_;
  std::vector<Change> changes;
  // For each frame, how many changes are applied at it.
  std::vector<std::size_t> frameEnd;
  std::size_t applied = 0;
  std::size_t shown_ = 0;
};

}  // namespace heapdemo
