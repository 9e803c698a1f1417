/*
 * Describes the binomial heap to the rest of the program as one filled-in record: names,
 * capability flags, a factory and an invariant checker. The factory and the checker are stored as
 * plain functions, so callers need only PriorityHeap.
 */
#include "heaps/binomial_kind.h"

#include "heaps/binomial_heap.h"
#include "heaps/heap_invariants.h"
#include "heaps/translate_marker.h"

namespace heapdemo {

namespace {

std::unique_ptr<PriorityHeap> makeBinomialHeap() {
  return std::make_unique<BinomialHeap>();
}

// Nullopt means the heap is of another kind and was not checked; an empty string means it was
// checked and no fault was found.
std::optional<std::string> checkBinomialHeap(const PriorityHeap& heap) {
  const auto* own = dynamic_cast<const BinomialHeap*>(&heap);
  if (own == nullptr) return std::nullopt;
  return HeapInvariants::check(*own);
}

}  // namespace

HeapKindInfo binomialKind() {
  HeapKindInfo info;
  info.kind = HeapKind::Binomial;
  info.word = "binomial";
  info.alias = "Биномиальные";
  info.displayName = QT_TRANSLATE_NOOP("HeapKind", "Binomial");
  info.longName = QT_TRANSLATE_NOOP("HeapKind", "Binomial heaps");
  info.heapName = QT_TRANSLATE_NOOP("HeapKind", "the binomial heap");
  info.stepsName = QT_TRANSLATE_NOOP("Steps", "Binomial heap");
  info.tabImage = 7;
  info.make = makeBinomialHeap;
  info.rootIsHeader = true;
  info.changesByPosition = false;
  info.course = true;
  info.changesBySelection = false;
  info.marksNodes = false;
  info.keepsRanks = false;
  info.showsSelectionAndFacts = false;
  info.scriptChanges = ScriptChanges::ByPosition;
  info.melds = true;
  info.stepRecording = StepRecording::Structural;
  info.checkInvariants = checkBinomialHeap;
  // On insertion the unite takes the heap's root first at equal degrees, so that root is already
  // the carry and wins the tie.
  info.tieRule = QT_TRANSLATE_NOOP(
      "TieRule",
      "the root with the smaller key becomes the parent, and with equal keys the tree taken "
      "earlier does (on insertion, the one that was already in the heap).");
  return info;
}

}  // namespace heapdemo
