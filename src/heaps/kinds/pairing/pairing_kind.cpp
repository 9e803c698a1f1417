#include "heaps/pairing_kind.h"

#include "heaps/pairing_heap.h"
#include "heaps/translate_marker.h"

namespace heapdemo {

namespace {

std::unique_ptr<PriorityHeap> makePairingHeap() {
  return std::make_unique<PairingHeap>();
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
  info.changesBySelection = true;
  info.marksNodes = false;
  info.keepsRanks = false;
  info.showsSelectionAndFacts = true;
  info.scriptChanges = ScriptChanges::BySelection;
  info.stepRecording = StepRecording::Snapshots;
  return info;
}

}  // namespace heapdemo
