/*
 * Holds the d-ary heap's pseudocode as translatable text and maps operations to it. The texts
 * share two loops, a climb towards the root and a sift-down towards the leaves, both moving a hole
 * and writing the held key once at the end. Steps name lines by number, so lines must keep the
 * places that SiftUpLine, SiftDownLine and SortLine give them.
 */
#include "heaps/kinds/dary/dary_pseudocode.h"

#include "heaps/translate_marker.h"

namespace heapdemo::dary_pseudocode {

namespace {

// Inserting 2 into a heap holding only 3: the hole starts at 2, 3 moves down into it, and 2 is
// written at position 1.
const char* const kInsertLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if the array is full: double its capacity"),
    QT_TRANSLATE_NOOP("Pseudocode", "count ← count + 1; hole ← count"),
    QT_TRANSLATE_NOOP("Pseudocode", "while hole > 1 and key < a[parent(hole)]:"),
    QT_TRANSLATE_NOOP("Pseudocode", "    a[hole] ← a[parent(hole)]; hole ← parent(hole)"),
    QT_TRANSLATE_NOOP("Pseudocode", "a[hole] ← key"),
};

// From 1, 3, 5 the held last key is 5; 3 moves up to position 1 and 5 lands at position 2. With a
// single key the loop does not run, and the final write falls outside the now empty heap.
const char* const kDeleteMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if count = 0: the heap is empty"),
    QT_TRANSLATE_NOOP("Pseudocode", "result ← a[1]; last ← a[count]; count ← count − 1; hole ← 1"),
    QT_TRANSLATE_NOOP("Pseudocode", "while hole has a child:"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "    child ← the first child of hole holding the least key, in ring order"),
    QT_TRANSLATE_NOOP("Pseudocode", "    if not a[child] < last: leave the loop"),
    QT_TRANSLATE_NOOP("Pseudocode", "    a[hole] ← a[child]; hole ← child"),
    QT_TRANSLATE_NOOP("Pseudocode", "a[hole] ← last"),
};

const char* const kIncreaseLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode",
                      "if pos is not 1 … count, or a[pos] + δ does not fit in 32 bits: refuse"),
    QT_TRANSLATE_NOOP("Pseudocode", "key ← a[pos] + δ; hole ← pos"),
    QT_TRANSLATE_NOOP("Pseudocode", "while hole has a child:"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "    child ← the first child of hole holding the least key, in ring order"),
    QT_TRANSLATE_NOOP("Pseudocode", "    if not a[child] < key: leave the loop"),
    QT_TRANSLATE_NOOP("Pseudocode", "    a[hole] ← a[child]; hole ← child"),
    QT_TRANSLATE_NOOP("Pseudocode", "a[hole] ← key"),
};

// A smaller key can only break the order with its parent, so this climbs. The refusal keeps the
// result at 1 or more: a key of 5 may drop by 4 but not by 5.
const char* const kDecreaseLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if pos is not 1 … count, or a[pos] ≤ δ: refuse"),
    QT_TRANSLATE_NOOP("Pseudocode", "key ← a[pos] − δ; hole ← pos"),
    QT_TRANSLATE_NOOP("Pseudocode", "while hole > 1 and key < a[parent(hole)]:"),
    QT_TRANSLATE_NOOP("Pseudocode", "    a[hole] ← a[parent(hole)]; hole ← parent(hole)"),
    QT_TRANSLATE_NOOP("Pseudocode", "a[hole] ← key"),
};

const char* const kFindMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if count = 0: the heap is empty"),
    QT_TRANSLATE_NOOP("Pseudocode", "the least key is a[1]"),
};

// Positions after parent(count) have no children and are heaps already. Going down from there to 1
// means the subtrees below a position are in order before its own key is sifted.
const char* const kBuildLines[] = {
    QT_TRANSLATE_NOOP(
        "Pseudocode",
        "a[1 … count] ← the keys in the order given (the array doubled until they fit)"),
    QT_TRANSLATE_NOOP("Pseudocode", "for pos ← parent(count) down to 1: key ← a[pos]; hole ← pos"),
    QT_TRANSLATE_NOOP("Pseudocode", "    while hole has a child:"),
    QT_TRANSLATE_NOOP(
        "Pseudocode",
        "        child ← the first child of hole holding the least key, in ring order"),
    QT_TRANSLATE_NOOP("Pseudocode", "        if not a[child] < key: leave the loop"),
    QT_TRANSLATE_NOOP("Pseudocode", "        a[hole] ← a[child]; hole ← child"),
    QT_TRANSLATE_NOOP("Pseudocode", "    a[hole] ← key"),
};

// Each round parks the least remaining key at the end, so the array comes out descending and needs
// the final reversal: 1, 3, 2 becomes 3, 2, 1, then 1, 2, 3. With one key no round runs.
const char* const kSortLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "N ← count; if N = 0: the heap is empty"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "for last ← N down to 2: swap a[1] and a[last]; count ← last − 1; key ← "
                      "a[1]; hole ← 1"),
    QT_TRANSLATE_NOOP("Pseudocode", "    while hole has a child:"),
    QT_TRANSLATE_NOOP(
        "Pseudocode",
        "        child ← the first child of hole holding the least key, in ring order"),
    QT_TRANSLATE_NOOP("Pseudocode", "        if not a[child] < key: leave the loop"),
    QT_TRANSLATE_NOOP("Pseudocode", "        a[hole] ← a[child]; hole ← child"),
    QT_TRANSLATE_NOOP("Pseudocode", "    a[hole] ← key"),
    QT_TRANSLATE_NOOP("Pseudocode", "reverse a[1 … N]; count ← N (ascending order, itself a heap)"),
};

}  // namespace

const Pseudocode kBuild{kBuildLines};
const Pseudocode kSort{kSortLines};
const Pseudocode kInsert{kInsertLines};
const Pseudocode kDeleteMin{kDeleteMinLines};
const Pseudocode kIncrease{kIncreaseLines};
const Pseudocode kDecrease{kDecreaseLines};
const Pseudocode kFindMin{kFindMinLines};

// Build and sort have no case here; they are reached by name or through pseudocodes().
const Pseudocode& of(CodedOperation op) {
  switch (op) {
    case CodedOperation::Insert:
      return kInsert;
    case CodedOperation::DeleteMin:
      return kDeleteMin;
    case CodedOperation::IncreaseAt:
      return kIncrease;
    case CodedOperation::DecreaseAt:
      return kDecrease;
    default:
      return kFindMin;
  }
}

// Static, so that the span stays valid after the call.
std::span<const Pseudocode* const> pseudocodes() {
  static const Pseudocode* const all[] = {&kInsert,  &kDeleteMin, &kIncrease, &kDecrease,
                                          &kFindMin, &kBuild,     &kSort};
  return all;
}

}  // namespace heapdemo::dary_pseudocode
