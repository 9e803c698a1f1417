/*
 * Describes the lazy Fibonacci heap to the rest of the program through one filled-in record,
 * holding its names, its abilities and two functions. One function makes a heap behind the
 * PriorityHeap interface, and the other casts such a heap back to check it.
 */
#include "heaps/lazy_fibonacci_kind.h"

#include "heaps/heap_invariants.h"
#include "heaps/lazy_fibonacci_heap.h"
#include "heaps/translate_marker.h"

namespace heapdemo {

namespace {

std::unique_ptr<PriorityHeap> makeLazyFibonacciHeap() {
  return std::make_unique<LazyFibonacciHeap>();
}

// No value means the heap is of another kind, whereas an empty string means it was checked and no
// fault was found.
std::optional<std::string> checkLazyFibonacciHeap(const PriorityHeap& heap) {
  const auto* own = dynamic_cast<const LazyFibonacciHeap*>(&heap);
  if (own == nullptr) return std::nullopt;
  return HeapInvariants::check(*own);
}

}  // namespace

HeapKindInfo lazyFibonacciKind() {
  HeapKindInfo info;
  info.kind = HeapKind::LazyFibonacci;
  info.word = "lazy-fibonacci";
  info.alias = "Ленивые-Фибоначчи";
  // The macro only marks the literal for translation and leaves it as it is, so the lookup has to
  // happen where the text is shown.
  info.displayName = QT_TRANSLATE_NOOP("HeapKind", "Lazy Fibonacci");
  info.longName = QT_TRANSLATE_NOOP("HeapKind", "Lazy Fibonacci heaps");
  info.heapName = QT_TRANSLATE_NOOP("HeapKind", "the lazy Fibonacci heap");
  info.stepsName = QT_TRANSLATE_NOOP("Steps", "Lazy Fibonacci heap");
  info.tabImage = 9;
  info.make = makeLazyFibonacciHeap;
  info.rootIsHeader = true;
  info.changesByPosition = false;
  info.course = false;
  info.changesBySelection = true;
  info.marksNodes = true;
  info.keepsRanks = false;
  info.showsSelectionAndFacts = true;
  info.scriptChanges = ScriptChanges::BySelection;
  info.melds = true;
  info.stepRecording = StepRecording::Snapshots;
  info.checkInvariants = checkLazyFibonacciHeap;
  // This text must agree with link, which puts the later root on top only when its key is strictly
  // smaller.
  info.tieRule = QT_TRANSLATE_NOOP(
      "TieRule",
      "When two roots with equal keys are linked, the one met first (further left) becomes the "
      "parent.");
  return info;
}

}  // namespace heapdemo
