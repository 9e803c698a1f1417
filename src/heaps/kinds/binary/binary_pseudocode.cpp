/*
 * Holds the text of the binary heap's insert and delete-min and maps each operation to the
 * pseudocode that its steps or frames show, borrowing the d-ary heap's for the rest.
 */
#include "heaps/kinds/binary/binary_pseudocode.h"

#include "heaps/kinds/dary/dary_pseudocode.h"
#include "heaps/translate_marker.h"

namespace heapdemo::binary_pseudocode {

namespace {

// InsertLine numbers these lines from 1 in this order, so a line added, removed or moved needs the
// same change there. For example, InsertLine::Sentinel is 3, the line that sets a[0].
const char* const kInsertLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if the array is full: double its capacity"),
    QT_TRANSLATE_NOOP("Pseudocode", "count ← count + 1; hole ← count"),
    QT_TRANSLATE_NOOP("Pseudocode", "a[0] ← key (a sentinel: the climb stops at the root)"),
    QT_TRANSLATE_NOOP("Pseudocode", "while key < a[hole / 2]:"),
    QT_TRANSLATE_NOOP("Pseudocode", "    a[hole] ← a[hole / 2]; hole ← hole / 2"),
    QT_TRANSLATE_NOOP("Pseudocode", "a[hole] ← key"),
};

// The heap reports these lines through dary_pseudocode::SiftDownLine, so their order has to follow
// that enum.
const char* const kDeleteMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if count = 0: the heap is empty"),
    QT_TRANSLATE_NOOP("Pseudocode", "result ← a[1]; last ← a[count]; count ← count − 1; hole ← 1"),
    QT_TRANSLATE_NOOP("Pseudocode", "while hole has a child:"),
    QT_TRANSLATE_NOOP(
        "Pseudocode",
        "    child ← the smaller child of hole (the left one unless the right one is smaller)"),
    QT_TRANSLATE_NOOP("Pseudocode", "    if not a[child] < last: leave the loop"),
    QT_TRANSLATE_NOOP("Pseudocode", "    a[hole] ← a[child]; hole ← child"),
    QT_TRANSLATE_NOOP("Pseudocode", "a[hole] ← last"),
};

}  // namespace

const Pseudocode kInsert{kInsertLines};
const Pseudocode kDeleteMin{kDeleteMinLines};

const Pseudocode& of(CodedOperation op) {
  switch (op) {
    case CodedOperation::Insert:
      return kInsert;
    case CodedOperation::DeleteMin:
      return kDeleteMin;
    case CodedOperation::IncreaseAt:
      return dary_pseudocode::kIncrease;
    case CodedOperation::DecreaseAt:
      return dary_pseudocode::kDecrease;
    // FindMin lands here, and so do DecreaseNode, DeleteNode and Meld.
    default:
      return dary_pseudocode::kFindMin;
  }
}

std::span<const Pseudocode* const> pseudocodes() {
  // Static, because the returned span points into this array after the call ends.
  static const Pseudocode* const all[] = {&kInsert, &kDeleteMin};
  return all;
}

}  // namespace heapdemo::binary_pseudocode
