/*
 * Holds the binomial heap's pseudocode as translatable text and maps operations to it. Insert,
 * delete-min and meld each put their own opening lines in front of one shared unite, joined at
 * compile time. Steps name lines by number, so the order of the strings must match the enums in
 * the header.
 */
#include "heaps/kinds/binomial/binomial_pseudocode.h"

#include "heaps/translate_marker.h"

namespace heapdemo::binomial_pseudocode {

namespace {

// The unite that insert, delete-min and meld end in, from the line that begins it.
constexpr std::array kUniteLines{
    QT_TRANSLATE_NOOP("Pseudocode", "unite the two heaps:"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "    take the front root of smaller degree from the two queues (the heap's "
                      "on equal degrees)"),
    QT_TRANSLATE_NOOP("Pseudocode", "    if there is no carry: the root becomes the carry"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "    else if the root has the carry's degree: link them, the smaller key is "
                      "the parent (the carry on equal keys); the tree becomes the carry"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "    else if the carry's degree is smaller: the carry joins the result; the "
                      "root becomes the carry"),
    QT_TRANSLATE_NOOP("Pseudocode", "    else: the root joins the result"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "when both queues are used up: the carry joins the result, and the result "
                      "becomes the heap"),
};

constexpr auto kInsertLines = joinLines(
    std::array{
        QT_TRANSLATE_NOOP("Pseudocode", "make a heap of one tree holding the key"),
        QT_TRANSLATE_NOOP("Pseudocode",
                          "if the heap has no roots: the new heap becomes the heap; stop"),
    },
    kUniteLines);

constexpr auto kDeleteMinLines = joinLines(
    std::array{
        QT_TRANSLATE_NOOP("Pseudocode", "if the heap has no roots: it is empty"),
        QT_TRANSLATE_NOOP("Pseudocode", "m ← the first root in walk order holding the least key"),
        QT_TRANSLATE_NOOP("Pseudocode",
                          "take m out of the roots; its children form a heap of their own"),
    },
    kUniteLines);

constexpr auto kMeldLines = joinLines(
    std::array{
        QT_TRANSLATE_NOOP("Pseudocode",
                          "make a second heap of the keys, inserting them one by one"),
        QT_TRANSLATE_NOOP("Pseudocode",
                          "if the heap has no roots: the second heap becomes the heap; stop"),
    },
    kUniteLines);

// The strict comparison keeps the earlier root on a tie: for root keys 5, 3, 3 the second root is
// chosen.
const char* const kFindMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if the heap has no roots: it is empty"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "least ← the first root in walk order; for each other root: if its key < "
                      "least's key: least ← it"),
    QT_TRANSLATE_NOOP("Pseudocode", "the least key is least's key"),
};

}  // namespace

const Pseudocode kInsert{kInsertLines};
const Pseudocode kDeleteMin{kDeleteMinLines, 2};
const Pseudocode kFindMin{kFindMinLines, 2};
const Pseudocode kMeld{kMeldLines};

// Increase and decrease by position have no case here, so they get find-min's lines.
const Pseudocode& of(CodedOperation op) {
  switch (op) {
    case CodedOperation::Insert:
      return kInsert;
    case CodedOperation::DeleteMin:
      return kDeleteMin;
    case CodedOperation::Meld:
      return kMeld;
    default:
      return kFindMin;
  }
}

// The array is static because the returned span only points at it and must stay valid after the
// call.
std::span<const Pseudocode* const> pseudocodes() {
  static const Pseudocode* const all[] = {&kInsert, &kDeleteMin, &kFindMin, &kMeld};
  return all;
}

}  // namespace heapdemo::binomial_pseudocode
