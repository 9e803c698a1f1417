#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "demo/operation_record.h"
#include "demo/step_model.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_step.h"
#include "heaps/work_counts.h"

namespace heapdemo {

class ArrayModel;
class ForestModel;
class SnapshotModel;

// How an element takes part in a frame; the front ends give the colours.
enum class Mark : std::uint8_t {
  Compared,  // its key is compared
  Chosen,    // the winner of a comparison, the least found
  Moved,     // its key moved or was put in place
  Hole,      // the hole, showing the key held for it
  New,       // it has just come in
  Linked,    // it was linked with another tree
  Carry,     // the carry of a unite
  Cut,       // it was cut from its parent
};

// One frame of an operation: what happens, the line of pseudocode that runs, the elements
// it involves and the counters so far. The structure is the model's when it shows the frame.
struct TraceFrame {
  enum class Moment : std::uint8_t {
    Start,         // the heap before the operation
    Step,          // step
    CompareRoots,  // one comparison of a scan for the least root (first: least so far,
                   // second: the root looked at; a: 1 when the second is smaller)
    Done,          // the heap after the operation, as the main window shows it
  };
  Moment moment = Moment::Start;
  HeapStep step{StepKind::Empty};
  // Facts the sentence names, read from the structure when the frame happens: the keys,
  // the roots' positions (Fibonacci) and degrees of the nodes the step names, and what the
  // step means beyond its own fields (the final append of a unite, a carry that follows an
  // append).
  Key firstKey = 0;
  Key secondKey = 0;
  std::int64_t firstPosition = -1;
  std::int64_t secondPosition = -1;
  std::uint32_t firstDegree = 0;
  std::uint32_t secondDegree = 0;
  bool closing = false;
  int line = 0;                                 // 1-based; 0 when no line runs
  WorkCounts counters;                          // by the rule of heaps/work_counts.h
  std::vector<std::pair<NodeRef, Mark>> marks;  // the model's names
};

// The frames of one operation of a heap, rebuilt from the heap as the operation left it and
// the steps it reported: frame 0 is the heap before, each step (and each comparison of a
// scan) a frame showing the whole heap as it stands then, the last frame the heap after.
// Costs one copy of the heap and memory in proportion to the steps.
class OperationTrace {
 public:
  // heap must be as record's operation left it. O(n + steps).
  OperationTrace(const PriorityHeap& heap, HeapKind kind, const OperationRecord& record);
  ~OperationTrace();
  OperationTrace(const OperationTrace&) = delete;
  OperationTrace& operator=(const OperationTrace&) = delete;

  HeapKind kind() const { return kind_; }
  Operation operation() const { return record_.operation; }
  const OperationRecord& record() const { return record_; }
  // The pseudocode the operation runs, whose lines the frames name. O(1).
  const Pseudocode& pseudocode() const { return *code_; }
  std::size_t frameCount() const { return frames.size(); }
  const TraceFrame& frame(std::size_t i) const { return frames[i]; }

  // Brings the structure to frame i. O(steps between the frames shown).
  void show(std::size_t i);
  std::size_t shown() const { return shown_; }
  // Which state of the structure frame i shows: frames with the same number show the same
  // structure, so that what is made from it (a layout) may be kept between them. O(1).
  std::size_t structureAt(std::size_t i) const {
    return copies != nullptr ? frameCopy[i] : stepsDone[i];
  }
  const StepModel& structure() const { return *model; }
  // For the array kinds, the model with its hole and word 0; null otherwise.
  const ArrayModel* array() const;
  // For the Fibonacci heap, entries 0 to maxDegree + 1 of the degree table at the frame
  // shown; empty otherwise.
  std::span<const std::int32_t> degreeTable() const;
  // The roots the entries of degreeTable() name, as the model's names (0: an empty entry).
  // An entry names the root that stood at its position when the table was made, which may
  // since have been linked under another root. O(1).
  std::span<const NodeRef> degreeTableRoots() const;
  // The key highlighted at the frame shown, as the main window highlights it: the last
  // result on the last frame, none before.
  bool highlights() const { return shown_ + 1 == frames.size(); }
  Key lastResult() const { return record_.lastResult; }

 private:
  void build(const PriorityHeap& heap);
  // The kinds beyond the course's: each frame shows the copy the recording made at it.
  void buildFromCopies(const PriorityHeap& heap);
  void addFrame(TraceFrame frame, bool structural);
  void expandScan(const HeapStep& least);
  void resolve(TraceFrame& frame) const;
  void markFrame(TraceFrame& frame) const;
  void count(TraceFrame& frame);
  int lineOf(const TraceFrame& frame) const;
  // Fibonacci: the table as a rebuild leaving out skip makes it from the model's roots.
  std::vector<std::int32_t> tableFromRoots(std::int64_t skip) const;
  // Fibonacci: keeps table with the roots its entries name now.
  void addTable(std::vector<std::int32_t> table);

  HeapKind kind_;
  OperationRecord record_;
  const Pseudocode* code_;
  std::unique_ptr<StepModel> model;
  ForestModel* forest = nullptr;
  SnapshotModel* copies = nullptr;
  // For each frame, the copy it shows (copies only).
  std::vector<std::size_t> frameCopy;
  std::vector<TraceFrame> frames;
  // For each frame, how many of the record's steps are done at it.
  std::vector<std::size_t> stepsDone;
  std::size_t applied = 0;
  std::size_t shown_ = 0;
  // Fibonacci: maxDegree as the steps go, the tables made so far and each frame's table.
  std::uint32_t maxDegree = 0;
  std::vector<std::vector<std::int32_t>> tables;
  // For each table, the roots its entries named when it was made (0: none).
  std::vector<std::vector<NodeRef>> tableRoots;
  std::vector<std::size_t> frameTable;
  WorkCounts running;
};

}  // namespace heapdemo
