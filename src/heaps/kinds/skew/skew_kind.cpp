/*
 * Fills in the description by which the skew heap is offered, with a factory and an invariant
 * check that deal in PriorityHeap rather than in the concrete class.
 */
#include "heaps/skew_kind.h"

#include "heaps/heap_invariants.h"
#include "heaps/skew_heap.h"
#include "heaps/translate_marker.h"

namespace heapdemo {

namespace {

std::unique_ptr<PriorityHeap> makeSkewHeap() {
  return std::make_unique<SkewHeap>();
}

std::optional<std::string> checkSkewHeap(const PriorityHeap& heap) {
  const auto* own = dynamic_cast<const SkewHeap*>(&heap);
  // No value says that the heap is of another kind, which differs from an empty string, the result
  // of a check that found no fault.
  if (own == nullptr) return std::nullopt;
  return HeapInvariants::check(*own);
}

}  // namespace

HeapKindInfo skewKind() {
  HeapKindInfo info;
  info.kind = HeapKind::Skew;
  info.word = "skew";
  info.alias = "Косые";
  info.displayName = QT_TRANSLATE_NOOP("HeapKind", "Skew");
  info.longName = QT_TRANSLATE_NOOP("HeapKind", "Skew heaps");
  info.heapName = QT_TRANSLATE_NOOP("HeapKind", "the skew heap");
  info.stepsName = QT_TRANSLATE_NOOP("Steps", "Skew heap");
  info.tabImage = 11;
  info.make = makeSkewHeap;
  info.rootIsHeader = true;
  info.changesByPosition = false;
  info.course = false;
  // Unlike the pairing heap, SkewHeap declares no operation that changes a chosen node.
  info.changesBySelection = false;
  info.marksNodes = false;
  info.keepsRanks = false;
  info.showsSelectionAndFacts = true;
  info.scriptChanges = ScriptChanges::BySelection;
  info.melds = true;
  info.stepRecording = StepRecording::Snapshots;
  info.checkInvariants = checkSkewHeap;
  // For example, when 5 is inserted under a root of 5, the old root stays and the new node goes
  // below it.
  info.tieRule = QT_TRANSLATE_NOOP(
      "TieRule",
      "With equal keys the root of the tree already in place stays on the merge path, and the "
      "other tree goes below it.");
  return info;
}

}  // namespace heapdemo
