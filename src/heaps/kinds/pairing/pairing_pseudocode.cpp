/*
 * Holds the pairing heap's pseudocode as one array of translatable lines for each operation,
 * wrapped in the Pseudocode objects that the heap's steps refer to. A step names its line by an
 * enumerator from the header, and those count from 1, so the order of the strings must follow the
 * enums. Lookup is by operation through of(), or over the whole set through pseudocodes().
 */
#include "heaps/kinds/pairing/pairing_pseudocode.h"

#include "heaps/translate_marker.h"

namespace heapdemo::pairing_pseudocode {

namespace {

// A line may be reworded freely, but adding, removing or moving one needs the same change in
// InsertLine.
const char* const kInsertLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "x ← a new node holding the key, a tree right of the root"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "if there was a root r: meld r and x: the root with the greater key becomes "
                      "the leftmost child of the other (on equal keys r stays on top)"),
};

// Only the first line differs in substance from insert: y may have many nodes, yet joining it
// still takes a single comparison of two roots.
const char* const kMeldLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode",
                      "y ← a second tree of the keys, inserted one by one, right of the root"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "if there was a root r: meld r and y: the root with the greater key becomes "
                      "the leftmost child of the other (on equal keys r stays on top)"),
};

const char* const kFindMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if the heap has no root: it is empty"),
    QT_TRANSLATE_NOOP("Pseudocode", "the least key is the root's key"),
};

// In an extract-min the melds of a pass are reported on the line of that pass, the fourth or the
// fifth, so one line can stay current over many steps.
const char* const kDeleteMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "r ← the root; if there is none: the heap is empty"),
    QT_TRANSLATE_NOOP("Pseudocode", "r's children stand as trees in its place"),
    QT_TRANSLATE_NOOP("Pseudocode", "take r out"),
    QT_TRANSLATE_NOOP(
        "Pseudocode",
        "pass 1, left to right: meld the first and second tree, the third and fourth, …"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "pass 2, right to left: meld each tree with the result right of it"),
    QT_TRANSLATE_NOOP("Pseudocode", "return r's key"),
};

const char* const kDecreaseLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "x's key ← x's key − δ (refused when x's key ≤ δ)"),
    QT_TRANSLATE_NOOP("Pseudocode", "if x is not the root:"),
    QT_TRANSLATE_NOOP("Pseudocode", "    cut x with its subtree, a tree right of the root"),
    QT_TRANSLATE_NOOP("Pseudocode", "    meld x with the root"),
};

// The fourth line stands for two steps, the children moving up and x leaving, since removeTree
// runs under a single line of this pseudocode.
const char* const kDeleteLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "x ← the selected node"),
    QT_TRANSLATE_NOOP("Pseudocode", "if x is the root: delete it as “Delete min key” does"),
    QT_TRANSLATE_NOOP("Pseudocode", "cut x with its subtree, a tree right of the root"),
    QT_TRANSLATE_NOOP("Pseudocode", "x's children stand as trees in its place; take x out"),
    QT_TRANSLATE_NOOP("Pseudocode", "the two passes over those trees, as in “Delete min key”"),
    QT_TRANSLATE_NOOP("Pseudocode", "meld the result with the root"),
};

}  // namespace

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
    // Find-min is served from here as well. An operation added to the enum also ends here, without
    // a compiler warning about a missing case.
    default:
      return kFindMin;
  }
}

std::span<const Pseudocode* const> pseudocodes() {
  // Static, so that the span stays valid after the return. A new pseudocode has to be entered here
  // by hand.
  static const Pseudocode* const all[] = {&kInsert,   &kFindMin, &kDeleteMin,
                                          &kDecrease, &kDelete,  &kMeld};
  return all;
}

}  // namespace heapdemo::pairing_pseudocode
