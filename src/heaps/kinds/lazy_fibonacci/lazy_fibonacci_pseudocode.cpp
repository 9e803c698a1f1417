/*
 * Holds the pseudocode shown beside the steps of the lazy Fibonacci heap and finds it by
 * operation. Each array of lines is wrapped in a Pseudocode object, and the heap reports its steps
 * against those objects with line numbers from the enums in the header. Arrays and enums therefore
 * have to change together.
 */
#include "heaps/kinds/lazy_fibonacci/lazy_fibonacci_pseudocode.h"

#include "heaps/translate_marker.h"

namespace heapdemo::lazy_fibonacci_pseudocode {

namespace {

// The enums count from 1, so the first string is InsertLine::Add and the second
// InsertLine::Minimum. Adding, removing or moving a string shifts the line that a step points at.
const char* const kInsertLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode",
                      "x ← a new node holding the key, at the right end of the root list"),
    QT_TRANSLATE_NOOP("Pseudocode", "if there is no minimum or x's key < min's key: min ← x"),
};

// The heap reports steps for the second and third lines only; the separate inserts of the first
// line pass without steps.
const char* const kMeldLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode",
                      "make a second heap of the keys, inserting them one by one; m ← its minimum"),
    QT_TRANSLATE_NOOP("Pseudocode", "its root list joins the right end of the root list"),
    QT_TRANSLATE_NOOP("Pseudocode", "if there is no minimum or m's key < min's key: min ← m"),
};

const char* const kFindMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if the heap has no root: it is empty"),
    QT_TRANSLATE_NOOP("Pseudocode", "the least key is min's key"),
};

// Leading spaces inside the strings show the nesting. Both the comparison and the link made while
// consolidating are reported on the sixth line, DeleteMinLine::Link, so the loop lines around it
// carry no step of their own.
const char* const kDeleteMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "z ← min; if there is none: the heap is empty"),
    QT_TRANSLATE_NOOP("Pseudocode", "move z's children into the root list in z's place, unmarked"),
    QT_TRANSLATE_NOOP("Pseudocode", "take z out of the root list"),
    QT_TRANSLATE_NOOP("Pseudocode", "for each root x from left to right (consolidate):"),
    QT_TRANSLATE_NOOP("Pseudocode", "    while another root y of x's degree has been met:"),
    QT_TRANSLATE_NOOP(
        "Pseudocode",
        "        link the one with the greater key under the other (on equal keys y stays on top)"),
    QT_TRANSLATE_NOOP("Pseudocode", "    note x's tree for its degree"),
    QT_TRANSLATE_NOOP("Pseudocode", "min ← the leftmost least root"),
    QT_TRANSLATE_NOOP("Pseudocode", "return z's key"),
};

// The cascade takes two enum values, Mark for the fifth line, where it stops, and CascadeCut for
// the sixth, where it goes on to the parent.
const char* const kDecreaseLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "x's key ← x's key − δ (refused when x's key ≤ δ)"),
    QT_TRANSLATE_NOOP("Pseudocode", "y ← x's parent; if x is not a root and x's key < y's key:"),
    QT_TRANSLATE_NOOP("Pseudocode", "    cut x to the right end of the root list, unmarked"),
    QT_TRANSLATE_NOOP("Pseudocode", "    while y is not a root (cascading cut):"),
    QT_TRANSLATE_NOOP("Pseudocode", "        if y is unmarked: mark y and stop"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "        cut y to the right end of the root list, unmarked; y ← its parent"),
    QT_TRANSLATE_NOOP("Pseudocode", "if x is a root and x's key < min's key: min ← x"),
};

const char* const kDeleteLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "x ← the selected node"),
    QT_TRANSLATE_NOOP("Pseudocode", "if x is not a root: cut x and cascade, as a decrease does"),
    QT_TRANSLATE_NOOP("Pseudocode", "min ← x, as if its key were below every other"),
    QT_TRANSLATE_NOOP("Pseudocode", "delete the minimum as “Delete min key” does, from its line 2"),
};

}  // namespace

// Constants at namespace scope are local to their file by default; the extern declarations in the
// included header make these visible to the heap.
const Pseudocode kInsert{kInsertLines};
const Pseudocode kFindMin{kFindMinLines};
const Pseudocode kDeleteMin{kDeleteMinLines};
const Pseudocode kDecrease{kDecreaseLines};
const Pseudocode kDelete{kDeleteLines};
const Pseudocode kMeld{kMeldLines};

const Pseudocode& of(CodedOperation op) {
  switch (op) {
    case CodedOperation::Insert:
      return kInsert;
    case CodedOperation::DeleteMin:
      return kDeleteMin;
    case CodedOperation::DecreaseNode:
      return kDecrease;
    case CodedOperation::DeleteNode:
      return kDelete;
    case CodedOperation::Meld:
      return kMeld;
    // Find-min shares this branch with the operations that have no code here, so a caller gets a
    // valid reference for any value.
    default:
      return kFindMin;
  }
}

std::span<const Pseudocode* const> pseudocodes() {
  // The array is static because the returned span only points at it and must stay valid after the
  // call.
  static const Pseudocode* const all[] = {&kInsert,   &kFindMin, &kDeleteMin,
                                          &kDecrease, &kDelete,  &kMeld};
  return all;
}

}  // namespace heapdemo::lazy_fibonacci_pseudocode
