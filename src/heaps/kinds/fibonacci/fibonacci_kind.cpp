/*
 * Describes the Fibonacci heap to code that handles heaps by kind: a record of names, capability
 * flags and two function pointers, one creating a heap and one checking it.
 */
#include "heaps/fibonacci_kind.h"

#include "heaps/fibonacci_heap.h"
#include "heaps/heap_invariants.h"
#include "heaps/translate_marker.h"

namespace heapdemo {

namespace {

std::unique_ptr<PriorityHeap> makeFibonacciHeap() {
  return std::make_unique<FibonacciHeap>();
}

// An empty optional means the heap is of another kind and was not checked; an empty string inside
// it means the check found no fault. The pointer form of dynamic_cast yields null on a mismatch
// instead of throwing.
std::optional<std::string> checkFibonacciHeap(const PriorityHeap& heap) {
  const auto* own = dynamic_cast<const FibonacciHeap*>(&heap);
  if (own == nullptr) return std::nullopt;
  return HeapInvariants::check(*own);
}

}  // namespace

HeapKindInfo fibonacciKind() {
  HeapKindInfo info;
  info.kind = HeapKind::Fibonacci;
  info.word = "fibonacci";
  info.alias = "Фибоначчи";
  // The macro only marks the text for extraction and leaves it untranslated, so a later lookup
  // needs the same context string.
  info.displayName = QT_TRANSLATE_NOOP("HeapKind", "Fibonacci");
  info.longName = QT_TRANSLATE_NOOP("HeapKind", "Fibonacci heaps");
  info.heapName = QT_TRANSLATE_NOOP("HeapKind", "the Fibonacci heap");
  info.stepsName = QT_TRANSLATE_NOOP("Steps", "Fibonacci heap");
  info.tabImage = 8;
  info.make = makeFibonacciHeap;
  info.rootIsHeader = true;
  info.changesByPosition = false;
  info.course = true;
  info.changesBySelection = false;
  info.marksNodes = false;
  info.keepsRanks = false;
  info.showsSelectionAndFacts = false;
  info.scriptChanges = ScriptChanges::ByPosition;
  info.stepRecording = StepRecording::Structural;
  info.checkInvariants = checkFibonacciHeap;
  info.tieRule = QT_TRANSLATE_NOOP(
      "TieRule",
      "In a link the root with the smaller key becomes the parent; with equal keys, the one that "
      "was already in the heap does.");
  return info;
}

}  // namespace heapdemo
