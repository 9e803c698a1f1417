#include "demo/heap_demo.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>
#include <new>
#include <utility>

#include "demo/random_keys.h"
#include "heaps/heap_text.h"
#include "heaps/node_changing_heap.h"
#include "heaps/position_changing_heap.h"

namespace heapdemo {

namespace {

bool isValidPosition(const PositionChangingHeap& heap, std::uint32_t position) {
  return position >= 1 && position <= heap.size();
}

}  // namespace

HeapDemo::HeapDemo(std::size_t stepsKept) : stepsKept(stepsKept) {
  for (const HeapKindInfo& info : heapKinds()) heaps.push_back(info.make());
  records.resize(heaps.size());
  copiesPending.resize(heaps.size(), false);
  dropped.resize(heaps.size());
  histories.resize(heaps.size());
}

HeapDemo::~HeapDemo() {
  releaseHeaps();
}

void HeapDemo::selectKind(std::int32_t index) {
  selectedKind_ = index;
  selection_ = 0;
}

PriorityHeap* HeapDemo::selectedHeap() const {
  if (!heapKindFromIndex(selectedKind_)) return nullptr;
  return heaps[static_cast<std::size_t>(selectedKind_)].get();
}

KindOffers HeapDemo::offers(std::int32_t kind) {
  const auto heapKind = heapKindFromIndex(kind);
  if (!heapKind) return {};
  const bool positions = heapKindInfo(*heapKind).changesByPosition;
  const bool selection = heapKindInfo(*heapKind).changesBySelection;
  return {.add = true,
          .findMin = true,
          .deleteMin = true,
          .increase = positions,
          .decrease = positions || selection,
          .decreaseSelected = selection,
          .deleteSelected = selection,
          .build = positions,
          .sort = positions,
          .meld = heapKindInfo(*heapKind).melds};
}

PriorityHeap* HeapDemo::beginRecording(Operation operation, Key key, std::uint32_t delta) {
  PriorityHeap* heap = selectedHeap();
  selection_ = 0;
  if (heap == nullptr) return nullptr;
  recording.operation = operation;
  recording.key = key;
  recording.delta = delta;
  recording.selected = 0;
  // Nothing is copied while the operation runs: lastOperation() makes the copies when they
  // are asked for.
  recorder.begin(heap, false, stepsKept);
  heap->setObserver(&recorder);
  return heap;
}

namespace {

// Whether the heap has at most limit elements. The kinds that are copied keep their count,
// so this costs O(1) before every recorded operation, however large the heap; any other
// kind is counted by a walk of no more than limit + 1 elements.
bool atMost(const PriorityHeap& heap, std::size_t limit) {
  if (const std::optional<std::size_t> size = heap.knownSize()) return *size <= limit;
  std::vector<NodeRef> pending;
  if (heap.root() != 0) pending.push_back(heap.root());
  // Counted as they are found, so that a root with a million children costs no more.
  std::size_t seen = pending.size();
  while (!pending.empty()) {
    const NodeRef x = pending.back();
    pending.pop_back();
    const bool within = forEachChild(heap, x, [&](NodeRef child) {
      pending.push_back(child);
      return ++seen <= limit + 1;  // the header counts once
    });
    if (!within) return false;
  }
  return true;
}

}  // namespace

void HeapDemo::Recorder::begin(const PriorityHeap* recorded, bool copied, std::size_t most) {
  heap = recorded;
  steps.clear();
  snapshots.clear();
  count = 0;
  code = nullptr;
  dropped = false;
  removed.clear();
  kept = most;
  copiedElements = 0;
  copying = copied && atMost(*heap, kSnapshotElements);
  if (copying) copy();
}

namespace {

// The steps whose first node leaves the heap.
bool removesElement(StepKind kind) {
  return kind == StepKind::DropRoot || kind == StepKind::CutRoot || kind == StepKind::RemoveRoot ||
         kind == StepKind::NodeDeleted;
}

}  // namespace

void HeapDemo::Recorder::keepRemoved(const HeapStep& step) {
  if (removesElement(step.kind)) removed.push_back(step.first);
}

void HeapDemo::Recorder::step(const HeapStep& step) {
  if (count++ == 0) code = step.code;
  if (dropped) {
    keepRemoved(step);
    return;
  }
  steps.push_back(step);
  if (copying) {
    copy();
  } else if (steps.size() > kept) {
    dropped = true;
    for (const HeapStep& held : steps) keepRemoved(held);
    // Gives every block back.
    StepList().swap(steps);
  }
}

void HeapDemo::Recorder::copy() {
  snapshots.emplace_back(*heap, heap->facts());
  copiedElements += snapshots.back().size();
  if (copiedElements <= kSnapshotBudget) return;
  // Too large to picture every step: the frames then show the heap as the operation left it.
  copying = false;
  snapshots.clear();
}

Outcome HeapDemo::endRecording(PriorityHeap* heap, Outcome outcome) {
  heap->setObserver(nullptr);
  recording.outcome = outcome;
  recording.lastResult = lastResult_;
  std::optional<OperationRecord>& slot = records[static_cast<std::size_t>(selectedKind_)];
  if (!slot) slot.emplace();
  ++recordedOperations_;
  slot->operation = recording.operation;
  slot->key = recording.key;
  slot->delta = recording.delta;
  slot->outcome = outcome;
  slot->lastResult = lastResult_;
  slot->selected = recording.selected;
  slot->code = recorder.code;
  // The steps change hands rather than being copied; clearing the record's former steps
  // gives their blocks back, so one operation of millions of steps leaves its memory behind
  // once, in its record.
  std::swap(slot->steps, recorder.steps);
  StepList().swap(recorder.steps);
  slot->snapshots.clear();
  const auto kind = static_cast<std::size_t>(selectedKind_);
  copiesPending[kind] =
      heapKindInfo(static_cast<HeapKind>(selectedKind_)).stepRecording == StepRecording::Snapshots;
  dropped[kind].pending = recorder.dropped;
  dropped[kind].count = recorder.count;
  dropped[kind].removed = std::move(recorder.removed);
  recorder.removed.clear();
  return outcome;
}

const OperationRecord* HeapDemo::lastOperation(std::int32_t kind) const {
  if (!heapKindFromIndex(kind)) return nullptr;
  const auto k = static_cast<std::size_t>(kind);
  std::optional<OperationRecord>& slot = records[k];
  if (!slot) return nullptr;
  // Memory that runs out while the steps or the copies are made leaves them to be made at the
  // next call; the heap is not touched.
  if (dropped[k].pending) {
    if (!remakeSteps(k, *slot)) slot->steps.clear();
    dropped[k].pending = false;
    dropped[k].removed = {};
  }
  if (copiesPending[k]) {
    try {
      makeCopies(k, *slot);
    } catch (const std::bad_alloc&) {
      slot->snapshots.clear();
      throw;
    }
    copiesPending[k] = false;
  }
  return &*slot;
}

Outcome HeapDemo::invalidNumber() {
  return Outcome::InvalidNumber;
}

Outcome HeapDemo::addKey(std::uint32_t key) {
  return guarded([&]() -> Outcome {
    PriorityHeap* heap = beginRecording(Operation::Add, key, 0);
    if (heap == nullptr) return refuse(Outcome::KeyNotFound);
    lastResult_ = heap->insert(key);
    endRecording(heap, Outcome::KeyAdded);
    recordChange(HeapChange::of(HeapChange::Kind::Add, key), true);
    return Outcome::KeyAdded;
  });
}

Outcome HeapDemo::findMinKey() {
  return guarded([&]() -> Outcome {
    PriorityHeap* heap = beginRecording(Operation::FindMin, 0, 0);
    if (heap == nullptr) return refuse(Outcome::HeapEmpty);
    // A selected heap means selectedKind_ is a valid kind.
    const bool hadElements = hasElements(*heap, static_cast<HeapKind>(selectedKind_));
    lastResult_ = heap->findMin();
    return endRecording(heap, hadElements ? Outcome::KeyFound : Outcome::HeapEmpty);
  });
}

Outcome HeapDemo::deleteMinKey() {
  return guarded([&]() -> Outcome {
    PriorityHeap* heap = beginRecording(Operation::DeleteMin, 0, 0);
    if (heap == nullptr) return refuse(Outcome::HeapEmpty);
    // A selected heap means selectedKind_ is a valid kind.
    const bool hadElements = hasElements(*heap, static_cast<HeapKind>(selectedKind_));
    lastResult_ = heap->extractMin();
    if (!hadElements) return endRecording(heap, Outcome::HeapEmpty);
    endRecording(heap, Outcome::KeyDeleted);
    recordChange(HeapChange::of(HeapChange::Kind::DeleteMin), true);
    return Outcome::KeyDeleted;
  });
}

Outcome HeapDemo::increaseKeyAt(std::uint32_t position, std::uint32_t delta) {
  return guarded([&]() -> Outcome {
    PriorityHeap* selected = selectedHeap();
    PositionChangingHeap* heap = selected != nullptr ? selected->byPosition() : nullptr;
    if (heap == nullptr) return refuse(Outcome::KeyNotFound);
    beginRecording(Operation::Increase, position, delta);
    const bool inRange = isValidPosition(*heap, position);
    const Key before = inRange ? heap->keyAtPosition(position) : 0;
    lastResult_ = heap->increaseKey(position, delta);
    // A refused change answers 0 as well; a raise of 0 by 0 is the only accepted change
    // whose new key is 0.
    const bool changed = lastResult_ != 0 || (inRange && before == 0 && delta == 0);
    if (!changed) return endRecording(selected, Outcome::KeyNotFound);
    endRecording(selected, Outcome::KeyChanged);
    recordChange(HeapChange::of(HeapChange::Kind::Increase, position, delta), true);
    return Outcome::KeyChanged;
  });
}

Outcome HeapDemo::decreaseKeyAt(std::uint32_t position, std::uint32_t delta) {
  return guarded([&]() -> Outcome {
    PriorityHeap* selected = selectedHeap();
    PositionChangingHeap* heap = selected != nullptr ? selected->byPosition() : nullptr;
    if (heap == nullptr) return refuse(Outcome::KeyNotFound);
    beginRecording(Operation::Decrease, position, delta);
    // An accepted decrease leaves a key of at least 1, so 0 always means refused.
    lastResult_ = heap->decreaseKey(position, delta);
    if (lastResult_ == 0) return endRecording(selected, Outcome::KeyNotFound);
    endRecording(selected, Outcome::KeyChanged);
    recordChange(HeapChange::of(HeapChange::Kind::Decrease, position, delta), true);
    return Outcome::KeyChanged;
  });
}

// ---- lists, fills, clearing, undo and redo ----

namespace {

bool isListSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',';
}

}  // namespace

HeapDemo::KeyList HeapDemo::readKeyList(std::string_view text) {
  KeyList list;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isListSeparator(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !isListSeparator(text[i])) ++i;
    if (i == start) break;
    const std::string_view item = text.substr(start, i - start);
    const std::optional<std::uint32_t> key = fieldValue(item);
    if (!key) {
      list.keys.clear();
      list.badItem = std::string(item);
      return list;
    }
    list.keys.push_back(*key);
  }
  return list;
}

void HeapDemo::recordChange(HeapChange change, bool traced) {
  const auto kind = static_cast<std::size_t>(selectedKind_);
  histories[kind].record(std::move(change));
  // A list, a fill or a clear is no single heap operation to step through.
  if (!traced) records[kind].reset();
}

void HeapDemo::makeCopies(std::size_t kind, OperationRecord& record) const {
  const auto heapKind = static_cast<HeapKind>(kind);
  const PriorityHeap& live = *heaps[kind];
  const bool changed =
      record.outcome == Outcome::KeyAdded || record.outcome == Outcome::KeyDeleted ||
      record.outcome == Outcome::KeyChanged || record.outcome == Outcome::HeapBuilt ||
      record.outcome == Outcome::HeapSorted || record.outcome == Outcome::HeapsMelded;
  if (!changed) {
    // The heap is as it was before: every frame shows it.
    if (!atMost(live, kSnapshotElements)) return;
    const WalkSnapshot copy(live, live.facts());
    record.snapshots.assign(record.steps.size() + 1, copy);
    return;
  }
  NodeRef selected = 0;
  Recorder again;
  const std::unique_ptr<PriorityHeap> heap = replayLatest(kind, again, true, selected);
  if (heap == nullptr || again.snapshots.empty()) return;        // too large to copy
  if (again.snapshots.size() != again.steps.size() + 1) return;  // beyond the budget
  // A replay gives the same heap as long as every change went through the controller; the
  // copies are used only when it did. Both heaps are small here.
  if (heapText(*heap, heapKind) != heapText(live, heapKind)) return;
  // The copies name the rebuilt heap's nodes, and so must the steps that go with them.
  record.steps = std::move(again.steps);
  record.snapshots = std::move(again.snapshots);
  record.selected = selected;
}

std::unique_ptr<PriorityHeap> HeapDemo::replayLatest(std::size_t kind, Recorder& again, bool copied,
                                                     NodeRef& selected) const {
  const auto heapKind = static_cast<HeapKind>(kind);
  // The operation was the last change that stands: the heap before it is the replay of
  // those before it.
  const std::span<const HeapChange> standing = histories[kind].sinceClear();
  if (standing.empty()) return nullptr;
  std::unique_ptr<PriorityHeap> heap = heapKinds()[kind].make();
  for (std::size_t i = 0; i + 1 < standing.size(); ++i) standing[i].apply(*heap, heapKind);
  const HeapChange& last = standing.back();
  selected = 0;
  if ((last.kind == HeapChange::Kind::DecreaseSelected ||
       last.kind == HeapChange::Kind::DeleteSelected) &&
      heap->byNode() != nullptr)
    selected = elementWithKey(*heap, heapKind, last.value, last.count);
  again.begin(heap.get(), copied);
  if (copied && again.snapshots.empty()) return heap;  // too large to copy
  last.apply(*heap, heapKind, {&again});
  return heap;
}

std::unique_ptr<PriorityHeap> HeapDemo::replayAgain(std::size_t kind, const OperationRecord& record,
                                                    Recorder& again) const {
  const auto heapKind = static_cast<HeapKind>(kind);
  const PriorityHeap& live = *heaps[kind];
  std::unique_ptr<PriorityHeap> heap = heapKinds()[kind].make();
  for (const HeapChange& change : histories[kind].sinceClear()) change.apply(*heap, heapKind);
  // The operation as a change; the ones that always change the heap are replayed by
  // replayLatest, and a refused change of the selection names the element the live heap
  // still holds.
  std::optional<HeapChange> change;
  switch (record.operation) {
    case Operation::FindMin:
      change = HeapChange::of(HeapChange::Kind::FindMin);
      break;
    case Operation::DeleteMin:
      change = HeapChange::of(HeapChange::Kind::DeleteMin);
      break;
    case Operation::Increase:
      change = HeapChange::of(HeapChange::Kind::Increase, record.key, record.delta);
      break;
    case Operation::Decrease:
      change = HeapChange::of(HeapChange::Kind::Decrease, record.key, record.delta);
      break;
    case Operation::DecreaseSelected:
      if (record.selected == 0) break;
      change = HeapChange::of(HeapChange::Kind::DecreaseSelected, live.keyAt(record.selected),
                              record.delta);
      change->count = ordinalOfElement(live, heapKind, record.selected);
      break;
    case Operation::DeleteSelected:
    case Operation::Add:
    case Operation::Build:
    case Operation::Sort:
    case Operation::Meld:
      break;
  }
  again.begin(heap.get(), false);
  if (change) change->apply(*heap, heapKind, {&again});
  return heap;
}

namespace {

using NodePairs = std::vector<std::pair<NodeRef, NodeRef>>;

// Pairs every node of from with the node at the same place in to, the header included;
// false when the two differ in shape or keys. O(n).
bool pairNodes(const HeapWalk& from, const HeapWalk& to, NodePairs& pairs) {
  if ((from.root() == 0) != (to.root() == 0)) return false;
  NodePairs pending;
  if (from.root() != 0) pending.emplace_back(from.root(), to.root());
  std::vector<NodeRef> fromChildren;
  std::vector<NodeRef> toChildren;
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    pairs.emplace_back(x, y);
    fromChildren.clear();
    toChildren.clear();
    forEachChild(from, x, [&](NodeRef child) {
      fromChildren.push_back(child);
      return true;
    });
    forEachChild(to, y, [&](NodeRef child) {
      toChildren.push_back(child);
      return true;
    });
    if (fromChildren.size() != toChildren.size()) return false;
    for (std::size_t i = 0; i < fromChildren.size(); ++i) {
      if (from.keyAt(fromChildren[i]) != to.keyAt(toChildren[i])) return false;
      pending.emplace_back(fromChildren[i], toChildren[i]);
    }
  }
  return true;
}

}  // namespace

bool HeapDemo::remakeSteps(std::size_t kind, OperationRecord& record) const {
  const bool changed =
      record.outcome == Outcome::KeyAdded || record.outcome == Outcome::KeyDeleted ||
      record.outcome == Outcome::KeyChanged || record.outcome == Outcome::HeapBuilt ||
      record.outcome == Outcome::HeapSorted || record.outcome == Outcome::HeapsMelded;
  const PriorityHeap& live = *heaps[kind];
  NodeRef selected = 0;
  Recorder again;
  std::unique_ptr<PriorityHeap> heap =
      changed ? replayLatest(kind, again, false, selected) : replayAgain(kind, record, again);
  const DroppedSteps& kept = dropped[kind];
  if (heap == nullptr || again.steps.size() != kept.count) return false;
  // An array heap names its elements by position, the same in both heaps.
  if (live.byPosition() != nullptr) {
    record.steps = std::move(again.steps);
    return true;
  }
  // A node heap names them by node: the replay's nodes are renamed after the live heap's,
  // found at the same places, and the removed ones after those the recording kept.
  NodePairs pairs;
  pairs.reserve(kept.removed.size());
  for (const HeapStep& step : again.steps)
    if (removesElement(step.kind)) {
      if (pairs.size() == kept.removed.size()) return false;
      pairs.emplace_back(step.first, kept.removed[pairs.size()]);
    }
  if (pairs.size() != kept.removed.size() || !pairNodes(*heap, live, pairs)) return false;
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  for (std::size_t i = 1; i < pairs.size(); ++i)
    if (pairs[i].first == pairs[i - 1].first) return false;  // one node, two names
  const auto rename = [&pairs](NodeRef& node) {
    if (node == 0) return true;
    const auto it = std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(node, NodeRef{0}));
    if (it == pairs.end() || it->first != node) return false;
    node = it->second;
    return true;
  };
  for (HeapStep& step : again.steps)
    if (!rename(step.first) || !rename(step.second)) return false;
  record.steps = std::move(again.steps);
  return true;
}

bool HeapDemo::isSingleOperation(const HeapChange& change) {
  switch (change.kind) {
    case HeapChange::Kind::Add:
    case HeapChange::Kind::DeleteMin:
    case HeapChange::Kind::Increase:
    case HeapChange::Kind::Decrease:
    case HeapChange::Kind::DecreaseSelected:
    case HeapChange::Kind::DeleteSelected:
    case HeapChange::Kind::Build:
    case HeapChange::Kind::Sort:
    case HeapChange::Kind::Meld:
      return true;
    case HeapChange::Kind::AddList:
    case HeapChange::Kind::Fill:
    case HeapChange::Kind::Clear:
    case HeapChange::Kind::FindMin:
      return false;
  }
  return false;
}

OperationRecord HeapDemo::namedRecord(const HeapChange& change) {
  OperationRecord named;
  named.key = change.value;
  named.delta = change.delta;
  switch (change.kind) {
    case HeapChange::Kind::DeleteMin:
      named.operation = Operation::DeleteMin;
      break;
    case HeapChange::Kind::Increase:
      named.operation = Operation::Increase;
      break;
    case HeapChange::Kind::Decrease:
      named.operation = Operation::Decrease;
      break;
    case HeapChange::Kind::DecreaseSelected:
      named.operation = Operation::DecreaseSelected;
      break;
    case HeapChange::Kind::DeleteSelected:
      named.operation = Operation::DeleteSelected;
      break;
    case HeapChange::Kind::Build:
      named.operation = Operation::Build;
      break;
    case HeapChange::Kind::Sort:
      named.operation = Operation::Sort;
      break;
    case HeapChange::Kind::Meld:
      named.operation = Operation::Meld;
      named.key = static_cast<Key>(change.keys.size());
      break;
    default:
      named.operation = Operation::Add;
      break;
  }
  return named;
}

std::optional<HeapDemo::ReplayedOperation> HeapDemo::replayOperation(std::int32_t kind,
                                                                     std::size_t index) const {
  if (!heapKindFromIndex(kind)) return std::nullopt;
  const auto k = static_cast<std::size_t>(kind);
  const auto heapKind = static_cast<HeapKind>(kind);
  const std::span<const HeapChange> standing = histories[k].standing();
  if (index >= standing.size() || !isSingleOperation(standing[index])) return std::nullopt;
  std::size_t first = index;
  while (first > 0 && standing[first - 1].kind != HeapChange::Kind::Clear) --first;
  ReplayedOperation replayed;
  replayed.heap = heapKinds()[k].make();
  PriorityHeap& heap = *replayed.heap;
  for (std::size_t i = first; i < index; ++i) standing[i].apply(heap, heapKind);
  const HeapChange& change = standing[index];
  OperationRecord& record = replayed.record;
  record.key = change.value;
  record.delta = change.delta;
  if (change.kind == HeapChange::Kind::DecreaseSelected ||
      change.kind == HeapChange::Kind::DeleteSelected) {
    record.selected = heap.byNode() != nullptr
                          ? elementWithKey(heap, heapKind, change.value, change.count)
                          : NodeRef{0};
    // A history made by the controller always names an element the heap holds.
    if (record.selected == 0) return std::nullopt;
  }
  const bool byPosition =
      change.kind == HeapChange::Kind::Increase || change.kind == HeapChange::Kind::Decrease ||
      change.kind == HeapChange::Kind::Build || change.kind == HeapChange::Kind::Sort;
  if (byPosition && heap.byPosition() == nullptr) return std::nullopt;
  Recorder again;
  // The same copies as lastOperation() makes; the steps are all kept, as it keeps them once
  // asked for.
  again.begin(&heap, heapKindInfo(heapKind).stepRecording == StepRecording::Snapshots);
  heap.setObserver(&again);
  // Run here rather than through HeapChange::apply, for the key each one answers, which the
  // last frame highlights as the main window did.
  switch (change.kind) {
    case HeapChange::Kind::Add:
      record.operation = Operation::Add;
      record.outcome = Outcome::KeyAdded;
      record.lastResult = heap.insert(change.value);
      break;
    case HeapChange::Kind::DeleteMin:
      record.operation = Operation::DeleteMin;
      record.outcome = Outcome::KeyDeleted;
      record.lastResult = heap.extractMin();
      break;
    case HeapChange::Kind::Increase:
      record.operation = Operation::Increase;
      record.outcome = Outcome::KeyChanged;
      record.lastResult = heap.byPosition()->increaseKey(change.value, change.delta);
      break;
    case HeapChange::Kind::Decrease:
      record.operation = Operation::Decrease;
      record.outcome = Outcome::KeyChanged;
      record.lastResult = heap.byPosition()->decreaseKey(change.value, change.delta);
      break;
    case HeapChange::Kind::DecreaseSelected:
      record.operation = Operation::DecreaseSelected;
      record.outcome = Outcome::KeyChanged;
      record.lastResult = heap.byNode()->decreaseNode(record.selected, change.delta);
      break;
    case HeapChange::Kind::DeleteSelected:
      record.operation = Operation::DeleteSelected;
      record.outcome = Outcome::KeyDeleted;
      record.lastResult = heap.byNode()->removeNode(record.selected);
      break;
    case HeapChange::Kind::Build:
      record.operation = Operation::Build;
      record.outcome = Outcome::HeapBuilt;
      heap.byPosition()->buildFrom(change.keys);
      record.lastResult = heap.byPosition()->keyAtPosition(1);
      break;
    case HeapChange::Kind::Sort:
      record.operation = Operation::Sort;
      record.outcome = Outcome::HeapSorted;
      heap.byPosition()->sortInPlace();
      record.lastResult = heap.byPosition()->keyAtPosition(1);
      break;
    case HeapChange::Kind::Meld:
      record.operation = Operation::Meld;
      record.outcome = Outcome::HeapsMelded;
      record.key = static_cast<Key>(change.keys.size());
      heap.meldNew(change.keys);
      heap.setObserver(nullptr);
      record.lastResult = heap.findMin();
      break;
    case HeapChange::Kind::AddList:
    case HeapChange::Kind::Fill:
    case HeapChange::Kind::Clear:
    case HeapChange::Kind::FindMin:
      break;
  }
  heap.setObserver(nullptr);
  record.code = again.code;
  record.steps = std::move(again.steps);
  if (again.snapshots.size() == record.steps.size() + 1)
    record.snapshots = std::move(again.snapshots);
  return replayed;
}

void HeapDemo::rebuildSelected() {
  const auto kind = static_cast<std::size_t>(selectedKind_);
  records[kind].reset();
  // The old heap goes first: undoing a change on a heap that fills the memory must not need
  // room for two. A replay that runs out leaves the slot to recoverSelected().
  heaps[kind].reset();
  heaps[kind] = heapKinds()[kind].make();
  for (const HeapChange& change : histories[kind].sinceClear())
    change.apply(*heaps[kind], static_cast<HeapKind>(selectedKind_));
}

Outcome HeapDemo::addKeys(const std::vector<Key>& keys) {
  return guarded([&]() -> Outcome {
    selection_ = 0;
    PriorityHeap* heap = selectedHeap();
    if (heap == nullptr) return refuse(Outcome::KeyNotFound);
    detail_ = Detail{};
    detail_.count = keys.size();
    if (keys.empty()) return Outcome::KeysAdded;
    heap->insertAll(keys);
    lastResult_ = keys.back();
    HeapChange change = HeapChange::of(HeapChange::Kind::AddList);
    change.keys = keys;
    recordChange(std::move(change), false);
    return Outcome::KeysAdded;
  });
}

Outcome HeapDemo::buildFrom(const std::vector<Key>& keys) {
  return guarded([&]() -> Outcome {
    PriorityHeap* selected = selectedHeap();
    PositionChangingHeap* heap = selected != nullptr ? selected->byPosition() : nullptr;
    if (heap == nullptr) {
      selection_ = 0;
      return refuse(Outcome::KeyNotFound);
    }
    detail_ = Detail{};
    if (keys.empty()) {
      selection_ = 0;
      return Outcome::KeysAdded;
    }
    beginRecording(Operation::Build, 0, 0);
    heap->buildFrom(keys);
    lastResult_ = heap->keyAtPosition(1);
    detail_.count = keys.size();
    endRecording(selected, Outcome::HeapBuilt);
    HeapChange change = HeapChange::of(HeapChange::Kind::Build);
    change.keys = keys;
    recordChange(std::move(change), true);
    return Outcome::HeapBuilt;
  });
}

Outcome HeapDemo::sortHeap() {
  return guarded([&]() -> Outcome {
    PriorityHeap* selected = selectedHeap();
    PositionChangingHeap* heap = selected != nullptr ? selected->byPosition() : nullptr;
    if (heap == nullptr) {
      selection_ = 0;
      return refuse(Outcome::KeyNotFound);
    }
    const std::uint32_t n = heap->size();
    beginRecording(Operation::Sort, 0, 0);
    heap->sortInPlace();
    lastResult_ = n > 0 ? heap->keyAtPosition(1) : 0;
    if (n == 0) return endRecording(selected, Outcome::HeapEmpty);
    detail_ = Detail{};
    detail_.count = n;
    endRecording(selected, Outcome::HeapSorted);
    recordChange(HeapChange::of(HeapChange::Kind::Sort), true);
    return Outcome::HeapSorted;
  });
}

Outcome HeapDemo::meldKeys(const std::vector<Key>& keys) {
  return guarded([&]() -> Outcome {
    selection_ = 0;
    PriorityHeap* selected = selectedHeap();
    if (selected == nullptr || !heapKindInfo(static_cast<HeapKind>(selectedKind_)).melds)
      return refuse(Outcome::KeyNotFound);
    // A saved script writes a meld on one line, which must stay short enough to be read.
    detail_ = Detail{};
    detail_.count = keys.size();
    if (keys.size() > kMaxMeldKeys) return Outcome::TooManyKeys;
    if (keys.empty()) return Outcome::HeapsMelded;
    PriorityHeap* heap = beginRecording(Operation::Meld, static_cast<Key>(keys.size()), 0);
    heap->meldNew(keys);
    // The least key is read without a listener: its scan is no step of the meld.
    heap->setObserver(nullptr);
    lastResult_ = heap->findMin();
    endRecording(heap, Outcome::HeapsMelded);
    HeapChange change = HeapChange::of(HeapChange::Kind::Meld);
    change.keys = keys;
    recordChange(std::move(change), true);
    return Outcome::HeapsMelded;
  });
}

Outcome HeapDemo::badListItem(std::string_view item) {
  selection_ = 0;
  detail_ = Detail{};
  detail_.item = std::string(item);
  return Outcome::BadListItem;
}

Outcome HeapDemo::fill(std::uint32_t count, Key largest, std::uint32_t seed,
                       const Progress& progress) {
  return guarded([&]() -> Outcome {
    selection_ = 0;
    PriorityHeap* heap = selectedHeap();
    if (heap == nullptr) return refuse(Outcome::KeyNotFound);
    if (count == 0 || count > kMaxFill) return Outcome::InvalidNumber;
    // Often enough for a progress bar to move, seldom enough to cost nothing.
    constexpr std::uint32_t kProgressEvery = 1 << 16;
    RandomKeys keys(seed, largest);
    Key last = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (progress && i % kProgressEvery == 0 && i > 0 && !progress(i)) {
        // The heap is made again from what stood before the fill.
        rebuildSelected();
        return Outcome::FillCancelled;
      }
      last = heap->insert(keys.next());
    }
    if (progress) progress(count);
    lastResult_ = last;
    detail_ = Detail{};
    detail_.count = count;
    detail_.seed = seed;
    HeapChange change = HeapChange::of(HeapChange::Kind::Fill, 0, largest);
    change.count = count;
    change.seed = seed;
    recordChange(std::move(change), false);
    return Outcome::KeysFilled;
  });
}

Outcome HeapDemo::clear() {
  return guarded([&]() -> Outcome {
    selection_ = 0;
    PriorityHeap* heap = selectedHeap();
    if (heap == nullptr) return refuse(Outcome::HeapEmpty);
    lastResult_ = 0;
    if (!hasElements(*heap, static_cast<HeapKind>(selectedKind_))) return Outcome::HeapCleared;
    // The empty heap is made before the change is recorded, so that running out of memory
    // leaves both as they were.
    const auto kind = static_cast<std::size_t>(selectedKind_);
    std::unique_ptr<PriorityHeap> empty = heapKinds()[kind].make();
    recordChange(HeapChange::of(HeapChange::Kind::Clear), false);
    heaps[kind] = std::move(empty);
    records[kind].reset();
    return Outcome::HeapCleared;
  });
}

Outcome HeapDemo::undo() {
  return guarded([&]() -> Outcome {
    selection_ = 0;
    if (selectedHeap() == nullptr) return Outcome::NothingToUndo;
    DemoHistory& history = histories[static_cast<std::size_t>(selectedKind_)];
    if (!history.undo()) return Outcome::NothingToUndo;
    try {
      rebuildSelected();
    } catch (const std::bad_alloc&) {
      // The change stands again, and the heap is made as it was with it.
      history.redo();
      throw;
    }
    lastResult_ = 0;
    return Outcome::Undone;
  });
}

Outcome HeapDemo::redo() {
  return guarded([&]() -> Outcome {
    selection_ = 0;
    if (selectedHeap() == nullptr) return Outcome::NothingToRedo;
    DemoHistory& history = histories[static_cast<std::size_t>(selectedKind_)];
    if (!history.canRedo()) return Outcome::NothingToRedo;
    // Made again on the heap as it stands, which is the heap it was made on.
    history.next().apply(*selectedHeap(), static_cast<HeapKind>(selectedKind_));
    history.redo();
    if (history.standing().back().kind == HeapChange::Kind::Clear) rebuildSelected();
    records[static_cast<std::size_t>(selectedKind_)].reset();
    lastResult_ = 0;
    return Outcome::Redone;
  });
}

const DemoHistory& HeapDemo::history(std::int32_t kind) const {
  return histories[static_cast<std::size_t>(kind)];
}

void HeapDemo::releaseHeaps() {
  for (auto& heap : heaps) heap.reset();
  for (auto& record : records) record.reset();
}

std::optional<std::uint32_t> HeapDemo::fieldValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // A field with nothing in it but blanks reads as empty.
  if (i == text.size()) return 0;
  const bool negative = text[i] == '-';
  if (negative) ++i;
  // The largest magnitude each sign allows; once beyond it the text is no number of ours
  // whatever digits follow.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : std::uint64_t{0xFFFFFFFFu};
  std::uint64_t magnitude = 0;
  bool anyDigit = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    anyDigit = true;
    magnitude = std::min(magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0'), limit + 1);
  }
  if (!anyDigit || magnitude > limit) return std::nullopt;
  // A negative number wraps round: -1 is 4294967295.
  return static_cast<std::uint32_t>(negative ? (std::uint64_t{1} << 32) - magnitude : magnitude);
}

// ---- the selection ----

NodeChangingHeap* HeapDemo::selectionHeap() const {
  PriorityHeap* heap = selectedHeap();
  if (heap == nullptr || !heapKindInfo(static_cast<HeapKind>(selectedKind_)).changesBySelection)
    return nullptr;
  return heap->byNode();
}

Outcome HeapDemo::selectNode(NodeRef node) {
  selection_ = 0;
  const NodeChangingHeap* changing = selectionHeap();
  if (changing == nullptr || node == 0 || !changing->holdsNode(node))
    return refuse(Outcome::KeyNotFound);
  selection_ = node;
  lastResult_ = selectedHeap()->keyAt(node);
  return Outcome::KeySelected;
}

Outcome HeapDemo::selectKey(Key key, std::uint32_t nth) {
  PriorityHeap* heap = selectedHeap();
  if (selectionHeap() == nullptr || nth == 0) return selectNode(0);
  return selectNode(elementWithKey(*heap, static_cast<HeapKind>(selectedKind_), key, nth));
}

Outcome HeapDemo::changeSelected(Operation operation, std::uint32_t delta) {
  return guarded([&]() -> Outcome {
    const NodeRef node = selection_;
    NodeChangingHeap* changing = selectionHeap();
    if (changing == nullptr) return refuse(Outcome::KeyNotFound);
    if (node == 0) return refuse(Outcome::NoKeySelected);
    PriorityHeap* heap = selectedHeap();
    const auto kind = static_cast<HeapKind>(selectedKind_);
    // Named as a saved script names it, before the change moves it.
    HeapChange change =
        HeapChange::of(operation == Operation::DeleteSelected ? HeapChange::Kind::DeleteSelected
                                                              : HeapChange::Kind::DecreaseSelected,
                       heap->keyAt(node), delta);
    change.count = ordinalOfElement(*heap, kind, node);
    beginRecording(operation, change.value, delta);
    recording.selected = node;
    if (operation == Operation::DeleteSelected) {
      lastResult_ = changing->removeNode(node);
      endRecording(heap, Outcome::KeyDeleted);
      recordChange(std::move(change), true);
      return Outcome::KeyDeleted;
    }
    // An accepted decrease leaves a key of at least 1, so 0 always means refused.
    lastResult_ = changing->decreaseNode(node, delta);
    if (lastResult_ == 0) return endRecording(heap, Outcome::KeyNotFound);
    endRecording(heap, Outcome::KeyChanged);
    recordChange(std::move(change), true);
    return Outcome::KeyChanged;
  });
}

Outcome HeapDemo::decreaseSelected(std::uint32_t delta) {
  return changeSelected(Operation::DecreaseSelected, delta);
}

Outcome HeapDemo::deleteSelected() {
  return changeSelected(Operation::DeleteSelected, 0);
}

template <class Operate>
Outcome HeapDemo::guarded(Operate operate) {
  try {
    return operate();
  } catch (const std::bad_alloc&) {
    recoverSelected();
    throw;
  }
}

void HeapDemo::recoverSelected() noexcept {
  selection_ = 0;
  if (!heapKindFromIndex(selectedKind_)) return;
  const auto kind = static_cast<std::size_t>(selectedKind_);
  if (heaps[kind]) heaps[kind]->setObserver(nullptr);
  // clear() rather than a swap with a new deque, which would allocate its first block.
  recorder.steps.clear();
  recorder.removed = {};
  records[kind].reset();
  // The heap is whatever the failed operation left; its memory goes first, so that the heap
  // made again from the changes that stand has room.
  heaps[kind].reset();
  try {
    rebuildSelected();
    return;
  } catch (const std::bad_alloc&) {
    heaps[kind].reset();
  }
  // Not even the heap before fits: the tab is emptied, as a clear that undo takes back once
  // there is room again. An empty heap takes a few bytes.
  try {
    heaps[kind] = heapKinds()[kind].make();
    histories[kind].record(HeapChange::of(HeapChange::Kind::Clear));
  } catch (const std::bad_alloc&) {
    std::terminate();  // not even a few bytes are left
  }
}

Outcome HeapDemo::refuse(Outcome outcome) {
  lastResult_ = 0;
  return outcome;
}

}  // namespace heapdemo
