#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_history.h"
#include "demo/operation_record.h"
#include "demo/outcome.h"
#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

class NodeChangingHeap;

// The operations a kind offers; the window shows the controls that serve them.
struct KindOffers {
  bool add = false;
  bool findMin = false;
  bool deleteMin = false;
  bool increase = false;
  bool decrease = false;
  // Decrease and delete of the element a click or "select" chose.
  bool decreaseSelected = false;
  bool deleteSelected = false;
  // The bottom-up build of a list and the heap sort (the array kinds).
  bool build = false;
  bool sort = false;
  // A meld with a second heap made of a list of keys.
  bool meld = false;
  friend constexpr bool operator==(const KindOffers&, const KindOffers&) = default;
};

// Owns one heap of each kind, knows the selected kind, runs the five user operations on
// it, remembers the key to highlight and says what each operation did.
class HeapDemo {
 public:
  // Creates one heap per row of the kind table, in tab order; no kind selected, lastResult 0.
  // An operation keeps at most stepsKept of its steps while it runs (see kStepsKept).
  explicit HeapDemo(std::size_t stepsKept = kStepsKept);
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

  // std::bad_alloc from any of the changes below leaves the selected tab as it was before it
  // (or, when not even that fits any more, emptied by a clear that undo takes back), and the
  // exception goes on to the caller, who says so; lastOperation() then made nothing.
  //
  // The latest operation on the kind's heap with the steps the heap reported, null before
  // the first. Operations that call no heap operation leave it as it was. For the kinds
  // beyond the course's on a heap of at most kSnapshotElements elements, the record also
  // holds the heap's copies at every step: made when first asked for, by running the
  // operation again on a heap rebuilt from the tab's history (whose steps then name that
  // heap's nodes), so that operations nobody steps through copy nothing. That first call
  // costs a replay of the tab's standing changes; every later one is O(1).
  // An operation that reported more than stepsKept steps kept only their count while it
  // ran; its steps are made again the same way when first asked for, and name this heap's
  // nodes as the steps recorded at once would: a replay of the standing changes, a walk of
  // both heaps and O(steps log n) to rename the nodes, and memory for a second heap and the
  // steps while it lasts. A heap that was changed other than through this class cannot be
  // replayed: its record then holds no steps.
  const OperationRecord* lastOperation(std::int32_t kind) const;
  // Grows with every operation recorded on any tab, so that a reader of lastOperation() tells
  // a new record from the same one read again: the record's storage is reused. O(1).
  std::uint64_t recordedOperations() const { return recordedOperations_; }

  // A change of a history that is one heap operation, and so has steps to go through: an
  // add, a delete-min, a change of a key or of a selected element (not a list, a fill or a
  // clear). O(1).
  static bool isSingleOperation(const HeapChange& change);
  // The record that names a standing single operation as the steps window's "Operation:" list
  // titles it: its operation and numbers (a meld by the size of its second heap), no steps.
  // O(1).
  static OperationRecord namedRecord(const HeapChange& change);
  // A past operation made again for the step-through: the heap as the operation left it and
  // the operation's record.
  struct ReplayedOperation {
    std::unique_ptr<PriorityHeap> heap;
    OperationRecord record;
  };
  // The operation of history(kind).standing()[index] made again: its record's steps name the
  // returned heap's nodes, and for the kinds beyond the course's on a heap of at most
  // kSnapshotElements elements it holds the copies at every step, within kSnapshotBudget, as
  // lastOperation() gives them. None when the index is outside the standing changes or names
  // no single operation. Nothing of the demo changes. Cost: a replay of the standing changes
  // from the latest clear before it up to it, O(those changes), and memory for a second heap
  // and the operation's steps while the answer lasts.
  std::optional<ReplayedOperation> replayOperation(std::int32_t kind, std::size_t index) const;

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

  // ---- lists, fills, clearing, undo and redo, on the selected heap ----

  // The largest random fill.
  static constexpr std::uint32_t kMaxFill = 10'000'000;
  // The kinds beyond the course's are stepped through from copies of the heap at each step:
  // made only for heaps of at most this many elements, and no more than the budget of
  // copied elements an operation, so that stepping through stays cheap on large heaps.
  static constexpr std::size_t kSnapshotElements = 1000;
  static constexpr std::size_t kSnapshotBudget = 2'000'000;
  // The steps an operation keeps while it runs. A delete-min that links millions of roots
  // reports millions of steps, whose record would outgrow the heap; beyond this bound the
  // steps are counted and made again when asked for (lastOperation). About 3.5 MB of steps,
  // and more than anyone steps through by hand.
  static constexpr std::size_t kStepsKept = std::size_t{1} << 16;
  // Called now and then during a fill with the number of keys in so far; false cancels.
  using Progress = std::function<bool(std::uint64_t done)>;

  // What the status text of the latest list, fill or refused item names.
  struct Detail {
    std::uint64_t count = 0;
    std::uint32_t seed = 0;
    std::string item;
  };
  const Detail& lastDetail() const { return detail_; }

  // The keys of a list as the window and heapdemo-cli read it: items separated by blanks,
  // tabs, line breaks or commas, each read by the field rule. An item that is no number
  // is named in badItem, and the list then counts as none.
  struct KeyList {
    std::vector<Key> keys;
    std::optional<std::string> badItem;
  };
  static KeyList readKeyList(std::string_view text);
  // Inserts keys in order as Add would, as one change; the last becomes lastResult.
  // KeysAdded with the count (none for an empty list, which changes nothing). O(k inserts).
  Outcome addKeys(const std::vector<Key>& keys);
  // Builds a second heap of the selected kind from keys, inserted one by one, and melds it
  // into the selected heap with the kind's union: one operation, with steps to go through,
  // and one change, undone and redone by replay; the least key of the result becomes
  // lastResult. HeapsMelded with the count of keys (none for an empty list, which changes
  // nothing); KeyNotFound and nothing done on a kind without a meld; TooManyKeys and
  // nothing done for more than kMaxMeldKeys keys, which a saved line could not hold. O(k inserts)
  // and the union.
  static constexpr std::size_t kMaxMeldKeys = 5000;
  Outcome meldKeys(const std::vector<Key>& keys);
  // What a list with an item that is no number answers: nothing is inserted, the item is
  // named in the detail.
  Outcome badListItem(std::string_view item);
  // Inserts count keys drawn by RandomKeys(seed, largest), as one change; the last becomes
  // lastResult. A cancel by progress leaves the heap as it was (FillCancelled); a count of
  // 0 or above kMaxFill is InvalidNumber. O(count inserts).
  Outcome fill(std::uint32_t count, Key largest, std::uint32_t seed, const Progress& progress = {});
  // Makes the selected heap the keys, built bottom-up (the array kinds), as one change that
  // one undo takes back and a step-through shows: HeapBuilt with the count. An empty list
  // changes nothing (KeysAdded with none, as addKeys); a kind without a key array answers
  // KeyNotFound, as increaseKeyAt does. O(k d).
  Outcome buildFrom(const std::vector<Key>& keys);
  // Heap-sorts the selected heap's array in place (the array kinds), as one change: its
  // keys end ascending, still a heap. HeapSorted with the count; HeapEmpty on an empty heap;
  // KeyNotFound on a kind without a key array. lastResult becomes the least key.
  // O(n d log_d n).
  Outcome sortHeap();
  // Empties the selected heap, as one change when it held elements. HeapCleared.
  Outcome clear();
  // Takes back the latest change of the selected heap, or makes the latest undone one
  // again: the heap is rebuilt by replaying its changes since the latest clear, so it is
  // exactly the heap it was, nothing highlighted. Undone / Redone, or NothingToUndo /
  // NothingToRedo. O(the replayed changes).
  Outcome undo();
  Outcome redo();
  // The changes of a kind's heap.
  const DemoHistory& history(std::int32_t kind) const;

  // ---- the selection, on the kinds that change a selected element ----

  // Selects an element of the selected heap as a click does: KeySelected; none is selected
  // and KeyNotFound is answered when node is not one of its elements, and on a kind that
  // changes no selected element. lastResult becomes the element's key. O(n).
  Outcome selectNode(NodeRef node);
  // Selects the nth element (from 1) holding key, counted in the order the text form lists
  // keys, as heapdemo-cli's "select K N" does; as selectNode otherwise. O(n).
  Outcome selectKey(Key key, std::uint32_t nth);
  // The selected element, 0 when none. Any other operation, a tab change, an undo or a redo
  // clears it.
  NodeRef selection() const { return selection_; }
  // Lowers the selected element's key by delta: KeyChanged with the new key as lastResult,
  // KeyNotFound when the key is not above delta or the kind does not offer it,
  // NoKeySelected with nothing selected. The selection is cleared. O(the kind's decrease).
  Outcome decreaseSelected(std::uint32_t delta);
  // Removes the selected element: KeyDeleted with its key as lastResult; as above otherwise.
  Outcome deleteSelected();

 private:
  // Runs one of the public changes. Memory that runs out anywhere in it leaves the selected
  // tab as it was before (recoverSelected) and the bad_alloc goes on to the caller.
  template <class Operate>
  Outcome guarded(Operate operate);
  // Makes the selected heap anew from its standing changes after an operation ran out of
  // memory; when even that does not fit, empties it as a recorded clear.
  void recoverSelected() noexcept;
  // Answers an operation that calls no heap operation.
  Outcome refuse(Outcome outcome);
  // The selected heap with the recorder attached for one operation.
  PriorityHeap* beginRecording(Operation operation, Key key, std::uint32_t delta);
  Outcome endRecording(PriorityHeap* heap, Outcome outcome);

  class Recorder : public HeapObserver {
   public:
    void step(const HeapStep& step) override;
    // Starts a recording; with copied, the heap is copied now and after every step while
    // it has at most kSnapshotElements elements and the copies stay within kSnapshotBudget.
    // Once more than kept steps have come (and nothing is copied), the steps are dropped and
    // only counted.
    void begin(const PriorityHeap* heap, bool copied,
               std::size_t kept = std::numeric_limits<std::size_t>::max());
    StepList steps;
    std::vector<WalkSnapshot> snapshots;
    // The steps reported, kept or not.
    std::uint64_t count = 0;
    bool dropped = false;
    // The pseudocode the first step named.
    const Pseudocode* code = nullptr;
    // Once dropped: the nodes the steps that remove an element name, in order, which the
    // heap after the operation no longer holds.
    std::vector<NodeRef> removed;

   private:
    void copy();
    void keepRemoved(const HeapStep& step);
    const PriorityHeap* heap = nullptr;
    std::size_t kept = 0;
    std::size_t copiedElements = 0;
    bool copying = false;
  };

  // Records a change of the selected heap and forgets its latest operation's steps when
  // the change was no single heap operation.
  void recordChange(HeapChange change, bool traced);
  // Makes the selected heap anew from its standing changes.
  void rebuildSelected();
  // The selected heap when its kind changes a selected element, null otherwise.
  NodeChangingHeap* selectionHeap() const;
  // A decrease or a delete of the selection, recorded as one operation and one change.
  Outcome changeSelected(Operation operation, std::uint32_t delta);

  // Gives record the heap's copies at every step, as lastOperation() promises. O(standing
  // changes) once.
  void makeCopies(std::size_t kind, OperationRecord& record) const;
  // The kind's heap as it was before its latest change, made anew from the standing changes,
  // and that change run on it again with again attached; null when nothing stands. selected
  // becomes the element a change of the selection names on the new heap.
  std::unique_ptr<PriorityHeap> replayLatest(std::size_t kind, Recorder& again, bool copied,
                                             NodeRef& selected) const;
  // The kind's heap made anew from all its standing changes, with record's operation, which
  // changed nothing, run on it again with again attached.
  std::unique_ptr<PriorityHeap> replayAgain(std::size_t kind, const OperationRecord& record,
                                            Recorder& again) const;
  // Gives record again the steps its operation reported but did not keep, as
  // lastOperation() promises. False when the replay does not give the same operation.
  bool remakeSteps(std::size_t kind, OperationRecord& record) const;

  // What a recording that dropped its steps kept instead, per kind.
  struct DroppedSteps {
    bool pending = false;
    std::uint64_t count = 0;
    std::vector<NodeRef> removed;
  };

  std::vector<std::unique_ptr<PriorityHeap>> heaps;
  // Filled in by lastOperation() when first asked for, hence mutable.
  mutable std::vector<std::optional<OperationRecord>> records;
  std::uint64_t recordedOperations_ = 0;
  mutable std::vector<bool> copiesPending;
  mutable std::vector<DroppedSteps> dropped;
  std::size_t stepsKept;
  std::vector<DemoHistory> histories;
  Detail detail_;
  Recorder recorder;
  OperationRecord recording;
  std::int32_t selectedKind_ = -1;
  Key lastResult_ = 0;
  NodeRef selection_ = 0;
};

}  // namespace heapdemo
