/*
 * Describes the leftist heap to the rest of the program through one record of names, abilities and
 * functions. The functions make a heap behind the PriorityHeap interface and check one handed back
 * through it.
 */
#include "heaps/leftist_kind.h"

#include "heaps/heap_invariants.h"
#include "heaps/leftist_heap.h"
#include "heaps/translate_marker.h"

namespace heapdemo {

namespace {

std::unique_ptr<PriorityHeap> makeLeftistHeap() {
  return std::make_unique<LeftistHeap>();
}

// A heap of another kind gives no value, which differs from the empty string of a leftist heap
// without faults.
std::optional<std::string> checkLeftistHeap(const PriorityHeap& heap) {
  const auto* own = dynamic_cast<const LeftistHeap*>(&heap);
  if (own == nullptr) return std::nullopt;
  return HeapInvariants::check(*own);
}

}  // namespace

HeapKindInfo leftistKind() {
  HeapKindInfo info;
  info.kind = HeapKind::Leftist;
  info.word = "leftist";
  info.alias = "Левосторонние";
  info.displayName = QT_TRANSLATE_NOOP("HeapKind", "Leftist");
  info.longName = QT_TRANSLATE_NOOP("HeapKind", "Leftist heaps");
  info.heapName = QT_TRANSLATE_NOOP("HeapKind", "the leftist heap");
  info.stepsName = QT_TRANSLATE_NOOP("Steps", "Leftist heap");
  info.tabImage = 12;
  info.make = makeLeftistHeap;
  info.rootIsHeader = true;
  info.changesByPosition = false;
  info.course = false;
  info.changesBySelection = false;
  info.marksNodes = false;
  // Ranks are offered because LeftistHeap implements NodeFacts and returns itself from facts().
  info.keepsRanks = true;
  info.showsSelectionAndFacts = true;
  info.scriptChanges = ScriptChanges::BySelection;
  info.melds = true;
  info.stepRecording = StepRecording::Snapshots;
  info.checkInvariants = checkLeftistHeap;
  // Keep this in step with the meld: an inserted key, for instance, goes below the equal keys on
  // its path.
  info.tieRule = QT_TRANSLATE_NOOP(
      "TieRule",
      "With equal keys the root of the tree already in place stays on the merge path, and the "
      "other tree goes below it.");
  return info;
}

}  // namespace heapdemo
