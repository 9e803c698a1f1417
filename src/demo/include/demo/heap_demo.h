#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "demo/operation_record.h"
#include "demo/outcome.h"
#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// The operations a kind offers; the window shows the controls that serve them.
struct KindOffers {
  bool add = false;
  bool findMin = false;
  bool deleteMin = false;
  bool increase = false;
  bool decrease = false;
  friend constexpr bool operator==(const KindOffers&, const KindOffers&) = default;
};

// Owns one heap of each kind, knows the selected kind, runs the five user operations on
// it, remembers the key to highlight and says what each operation did.
class HeapDemo {
 public:
  // Creates one heap per row of the kind table, in tab order; no kind selected, lastResult 0.
  HeapDemo();
  HeapDemo(const HeapDemo&) = delete;
  HeapDemo& operator=(const HeapDemo&) = delete;
  ~HeapDemo();

  // Stores the tab strip's selection (-1: none).
  void selectKind(std::int32_t index);
  std::int32_t selectedKind() const { return selectedKind_; }
  // The heap of the selected kind, null when none is selected or the slot is empty.
  PriorityHeap* selectedHeap() const;
  // The key the latest operation returned; 0 means nothing.
  Key lastResult() const { return lastResult_; }

  // The operations the kind offers; none for an index outside the table.
  static KindOffers offers(std::int32_t kind);

  // The five operations: exactly one heap operation each on the selected heap; the answer
  // becomes lastResult. The outcome reports what happened, also for a stored key 0:
  // HeapEmpty only when the heap had no element, KeyNotFound only when the change was
  // refused. With no heap selected, and for increase or decrease on a kind that does not
  // offer them, nothing is called and lastResult becomes 0; find and delete answer
  // HeapEmpty, the others KeyNotFound. Costs are those of the heap operation.
  Outcome addKey(std::uint32_t key);
  Outcome findMinKey();
  Outcome deleteMinKey();
  Outcome increaseKeyAt(std::uint32_t position, std::uint32_t delta);
  Outcome decreaseKeyAt(std::uint32_t position, std::uint32_t delta);

  // The latest operation on the kind's heap with the steps the heap reported, null before
  // the first. Operations that call no heap operation leave it as it was.
  const OperationRecord* lastOperation(std::int32_t kind) const;

  // Destroys every present heap in tab order and leaves the slots empty.
  void releaseHeaps();

  // The number a field's text yields: leading blanks skipped, an optional minus, digits up
  // to the first other character. A plain number reads as itself up to 4294967295; a
  // negative one down to -2147483648 wraps round as unsigned (-1 gives 4294967295). A field
  // that is empty or holds only blanks reads 0. Anything else (no digit where the number
  // should start, "+5", a number beyond those bounds) is no number: none.
  static std::optional<std::uint32_t> fieldValue(std::string_view text);
  // What an operation answers when a field held no number: nothing is done and lastResult
  // stays as it was.
  Outcome invalidNumber();

 private:
  // Answers an operation that calls no heap operation.
  Outcome refuse(Outcome outcome);
  // The selected heap with the recorder attached for one operation.
  PriorityHeap* beginRecording(Operation operation, Key key, std::uint32_t delta);
  Outcome endRecording(PriorityHeap* heap, Outcome outcome);

  class Recorder : public HeapObserver {
   public:
    void step(const HeapStep& step) override { steps.push_back(step); }
    std::vector<HeapStep> steps;
  };

  std::vector<std::unique_ptr<PriorityHeap>> heaps;
  std::vector<std::optional<OperationRecord>> records;
  Recorder recorder;
  OperationRecord recording;
  std::int32_t selectedKind_ = -1;
  Key lastResult_ = 0;
};

}  // namespace heapdemo
