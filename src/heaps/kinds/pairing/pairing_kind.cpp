/*
 * Fills in the description by which the pairing heap is offered: its names, factory, invariant
 * check and flags. The factory and the check deal in PriorityHeap, so their callers need not know
 * the concrete class.
 */
#include "heaps/pairing_kind.h"

#include "heaps/heap_invariants.h"
#include "heaps/pairing_heap.h"
#include "heaps/translate_marker.h"

namespace heapdemo {

namespace {

std::unique_ptr<PriorityHeap> makePairingHeap() {
  return std::make_unique<PairingHeap>();
}

std::optional<std::string> checkPairingHeap(const PriorityHeap& heap) {
  const auto* own = dynamic_cast<const PairingHeap*>(&heap);
  // No value means that the heap is of another kind and was not checked; an empty string means
  // that it was checked and no fault was found.
  if (own == nullptr) return std::nullopt;
  return HeapInvariants::check(*own);
}

}  // namespace

HeapKindInfo pairingKind() {
  HeapKindInfo info;
  info.kind = HeapKind::Pairing;
  info.word = "pairing";
  info.alias = "Парные";
  info.displayName = QT_TRANSLATE_NOOP("HeapKind", "Pairing");
  info.longName = QT_TRANSLATE_NOOP("HeapKind", "Pairing heaps");
  info.heapName = QT_TRANSLATE_NOOP("HeapKind", "the pairing heap");
  info.stepsName = QT_TRANSLATE_NOOP("Steps", "Pairing heap");
  info.tabImage = 10;
  info.make = makePairingHeap;
  info.rootIsHeader = true;
  info.changesByPosition = false;
  info.course = false;
  // Goes with decreaseNode and removeNode, which take a node.
  info.changesBySelection = true;
  info.marksNodes = false;
  info.keepsRanks = false;
  info.showsSelectionAndFacts = true;
  info.scriptChanges = ScriptChanges::BySelection;
  info.melds = true;
  info.stepRecording = StepRecording::Snapshots;
  info.checkInvariants = checkPairingHeap;
  // Must agree with the strict comparisons in PairingHeap's meld and meldWithRoot.
  info.tieRule = QT_TRANSLATE_NOOP(
      "TieRule",
      "With equal keys the left one of the two trees melded stays on top: the old root against a "
      "new node or a cut subtree, the first tree of a pair in the first pass, the tree left of the "
      "result in the second.");
  return info;
}

}  // namespace heapdemo
