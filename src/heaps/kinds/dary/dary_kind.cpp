/*
 * Describes the d-ary heap to the rest of the program as one filled-in record of names, flags, a
 * factory and an invariant checker. The checker takes any PriorityHeap and finds out by a cast
 * whether it is its own kind.
 */
#include "heaps/dary_kind.h"

#include "heaps/dary_heap.h"
#include "heaps/heap_invariants.h"
#include "heaps/translate_marker.h"

namespace heapdemo {

namespace {

// The d-ary tab shows arity 3.
std::unique_ptr<PriorityHeap> makeDaryHeap() {
  return std::make_unique<DaryHeap>(3);
}

std::optional<std::string> checkDaryHeap(const PriorityHeap& heap) {
  // The pointer form of the cast yields null for another kind of heap, which becomes nullopt; an
  // empty string means no fault was found.
  const auto* own = dynamic_cast<const DaryHeap*>(&heap);
  if (own == nullptr) return std::nullopt;
  return HeapInvariants::check(*own);
}

}  // namespace

HeapKindInfo daryKind() {
  HeapKindInfo info;
  info.kind = HeapKind::Dary;
  info.word = "dary";
  info.alias = "d-кучи";
  info.displayName = QT_TRANSLATE_NOOP("HeapKind", "d-heaps");
  info.longName = QT_TRANSLATE_NOOP("HeapKind", "d-heaps");
  info.heapName = QT_TRANSLATE_NOOP("HeapKind", "the d-ary heap");
  info.stepsName = QT_TRANSLATE_NOOP("Steps", "d-heap");
  info.tabImage = 6;
  info.make = makeDaryHeap;
  info.rootIsHeader = false;
  info.changesByPosition = true;
  info.course = true;
  info.changesBySelection = false;
  info.marksNodes = false;
  info.keepsRanks = false;
  info.showsSelectionAndFacts = false;
  info.scriptChanges = ScriptChanges::ByPosition;
  info.stepRecording = StepRecording::Structural;
  info.checkInvariants = checkDaryHeap;
  // If positions 2, 3 and 4 hold 6, 4, 4, position 4 wins; if they hold 4, 4, 4, position 2 does.
  info.tieRule = QT_TRANSLATE_NOOP(
      "TieRule",
      "When moving down, a key is swapped only with a strictly smaller child. If several children "
      "hold the smallest key, the first child (the smallest position, rightmost in the picture) "
      "wins if it is among them; otherwise the child with the largest position (the leftmost of "
      "the equal ones) wins.");
  return info;
}

}  // namespace heapdemo
