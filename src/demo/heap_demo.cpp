#include "demo/heap_demo.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "heaps/array_heap.h"

namespace heapdemo {

namespace {

bool isValidPosition(const ArrayHeap& heap, std::uint32_t position) {
  return position >= 1 && position <= heap.size();
}

}  // namespace

HeapDemo::HeapDemo() {
  for (const HeapKindInfo& info : heapKinds()) heaps.push_back(info.make());
  records.resize(heaps.size());
}

HeapDemo::~HeapDemo() {
  releaseHeaps();
}

void HeapDemo::selectKind(std::int32_t index) {
  selectedKind_ = index;
}

PriorityHeap* HeapDemo::selectedHeap() const {
  if (!heapKindFromIndex(selectedKind_)) return nullptr;
  return heaps[static_cast<std::size_t>(selectedKind_)].get();
}

KindOffers HeapDemo::offers(std::int32_t kind) {
  const auto heapKind = heapKindFromIndex(kind);
  if (!heapKind) return {};
  const bool positions = heapKindInfo(*heapKind).changesByPosition;
  return {.add = true,
          .findMin = true,
          .deleteMin = true,
          .increase = positions,
          .decrease = positions};
}

PriorityHeap* HeapDemo::beginRecording(Operation operation, Key key, std::uint32_t delta) {
  PriorityHeap* heap = selectedHeap();
  if (heap == nullptr) return nullptr;
  recording.operation = operation;
  recording.key = key;
  recording.delta = delta;
  recorder.steps.clear();
  heap->setObserver(&recorder);
  return heap;
}

Outcome HeapDemo::endRecording(PriorityHeap* heap, Outcome outcome) {
  heap->setObserver(nullptr);
  recording.outcome = outcome;
  recording.lastResult = lastResult_;
  std::optional<OperationRecord>& slot = records[static_cast<std::size_t>(selectedKind_)];
  if (!slot) slot.emplace();
  slot->operation = recording.operation;
  slot->key = recording.key;
  slot->delta = recording.delta;
  slot->outcome = outcome;
  slot->lastResult = lastResult_;
  // The recorder keeps its buffer, so a long run of operations reuses its memory.
  slot->steps.assign(recorder.steps.begin(), recorder.steps.end());
  return outcome;
}

const OperationRecord* HeapDemo::lastOperation(std::int32_t kind) const {
  if (!heapKindFromIndex(kind)) return nullptr;
  const std::optional<OperationRecord>& slot = records[static_cast<std::size_t>(kind)];
  return slot ? &*slot : nullptr;
}

Outcome HeapDemo::invalidNumber() {
  return Outcome::InvalidNumber;
}

Outcome HeapDemo::addKey(std::uint32_t key) {
  PriorityHeap* heap = beginRecording(Operation::Add, key, 0);
  if (heap == nullptr) return refuse(Outcome::KeyNotFound);
  lastResult_ = heap->insert(key);
  return endRecording(heap, Outcome::KeyAdded);
}

Outcome HeapDemo::findMinKey() {
  PriorityHeap* heap = beginRecording(Operation::FindMin, 0, 0);
  if (heap == nullptr) return refuse(Outcome::HeapEmpty);
  // A selected heap means selectedKind_ is a valid kind.
  const bool hadElements = hasElements(*heap, static_cast<HeapKind>(selectedKind_));
  lastResult_ = heap->findMin();
  return endRecording(heap, hadElements ? Outcome::KeyFound : Outcome::HeapEmpty);
}

Outcome HeapDemo::deleteMinKey() {
  PriorityHeap* heap = beginRecording(Operation::DeleteMin, 0, 0);
  if (heap == nullptr) return refuse(Outcome::HeapEmpty);
  // A selected heap means selectedKind_ is a valid kind.
  const bool hadElements = hasElements(*heap, static_cast<HeapKind>(selectedKind_));
  lastResult_ = heap->extractMin();
  return endRecording(heap, hadElements ? Outcome::KeyDeleted : Outcome::HeapEmpty);
}

Outcome HeapDemo::increaseKeyAt(std::uint32_t position, std::uint32_t delta) {
  auto* heap = dynamic_cast<ArrayHeap*>(selectedHeap());
  if (heap == nullptr) return refuse(Outcome::KeyNotFound);
  beginRecording(Operation::Increase, position, delta);
  const bool inRange = isValidPosition(*heap, position);
  const Key before = inRange ? heap->keyAt(position) : 0;
  lastResult_ = heap->increaseKey(position, delta);
  // A refused change answers 0 as well; a raise of 0 by 0 is the only accepted change
  // whose new key is 0.
  const bool changed = lastResult_ != 0 || (inRange && before == 0 && delta == 0);
  return endRecording(heap, changed ? Outcome::KeyChanged : Outcome::KeyNotFound);
}

Outcome HeapDemo::decreaseKeyAt(std::uint32_t position, std::uint32_t delta) {
  auto* heap = dynamic_cast<ArrayHeap*>(selectedHeap());
  if (heap == nullptr) return refuse(Outcome::KeyNotFound);
  beginRecording(Operation::Decrease, position, delta);
  // An accepted decrease leaves a key of at least 1, so 0 always means refused.
  lastResult_ = heap->decreaseKey(position, delta);
  return endRecording(heap, lastResult_ != 0 ? Outcome::KeyChanged : Outcome::KeyNotFound);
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

Outcome HeapDemo::refuse(Outcome outcome) {
  lastResult_ = 0;
  return outcome;
}

}  // namespace heapdemo
