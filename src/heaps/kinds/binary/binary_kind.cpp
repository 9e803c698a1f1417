/*
 * Describes the binary heap to code that handles heaps by kind: binaryKind() fills one
 * HeapKindInfo with names, behaviour flags and two functions, one that makes a BinaryHeap and one
 * that checks it through a PriorityHeap reference.
 */
#include "heaps/binary_kind.h"

#include "heaps/binary_heap.h"
#include "heaps/heap_invariants.h"
#include "heaps/translate_marker.h"

namespace heapdemo {

namespace {

std::unique_ptr<PriorityHeap> makeBinaryHeap() {
  return std::make_unique<BinaryHeap>();
}

std::optional<std::string> checkBinaryHeap(const PriorityHeap& heap) {
  // The pointer form of dynamic_cast gives null for a heap of another class; that case returns
  // nullopt and runs no check.
  const auto* own = dynamic_cast<const BinaryHeap*>(&heap);
  if (own == nullptr) return std::nullopt;
  return HeapInvariants::check(*own);
}

}  // namespace

HeapKindInfo binaryKind() {
  HeapKindInfo info;
  info.kind = HeapKind::Binary;
  info.word = "binary";
  info.alias = "Бинарные";
  info.displayName = QT_TRANSLATE_NOOP("HeapKind", "Binary");
  info.longName = QT_TRANSLATE_NOOP("HeapKind", "Binary heaps");
  info.heapName = QT_TRANSLATE_NOOP("HeapKind", "the binary heap");
  info.stepsName = QT_TRANSLATE_NOOP("Steps", "Binary heap");
  info.tabImage = 5;
  info.make = makeBinaryHeap;
  info.rootIsHeader = false;
  info.changesByPosition = true;
  info.course = true;
  info.changesBySelection = false;
  info.marksNodes = false;
  info.keepsRanks = false;
  info.showsSelectionAndFacts = false;
  info.scriptChanges = ScriptChanges::ByPosition;
  info.stepRecording = StepRecording::Structural;
  info.checkInvariants = checkBinaryHeap;
  // This states the strict comparison in BinaryHeap's insert loop: a 5 inserted below a parent 5
  // stays there, since 5 < 5 is false.
  info.tieRule = QT_TRANSLATE_NOOP(
      "TieRule",
      "moves up as long as its parent is strictly greater (sift-up). A key equal to its parent "
      "stays below it.");
  return info;
}

}  // namespace heapdemo
