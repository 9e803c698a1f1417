/*
 * Holds the text of the heap's three operations as tables of translatable lines, wraps each in a
 * Pseudocode object and gives access to them by operation or as a list.
 */
#include "heaps/kinds/fibonacci/fibonacci_pseudocode.h"

#include "heaps/translate_marker.h"

namespace heapdemo::fibonacci_pseudocode {

namespace {

// The order is tied to InsertLine, which counts from 1: Link is 6 and names the sixth string here.
// Adding or moving a line means changing the enum too.
const char* const kInsertLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "put a new root N at position 1"),
    QT_TRANSLATE_NOOP(
        "Pseudocode",
        "look up degree 0 in the table (it still describes the roots before N came in)"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "if it names a root: link N with it (the root already there is the parent on "
                      "equal keys); the tree becomes the carry c"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "if more than one root is left: rebuild the table, leaving out c"),
    QT_TRANSLATE_NOOP("Pseudocode", "while the table names a root of c's degree:"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "    link c with it (the root already there is the parent on equal keys)"),
    QT_TRANSLATE_NOOP("Pseudocode", "    rebuild the table, leaving out c"),
    QT_TRANSLATE_NOOP("Pseudocode", "rebuild the table"),
};

// Because each child goes to position 1, the children end up reversed: moved in the order a, b, c,
// they stand as c, b, a behind the anchor.
const char* const kDeleteMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if there are no roots: the heap is empty"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "m ← the first root in position order from position 0 holding the least key"),
    QT_TRANSLATE_NOOP("Pseudocode", "move every child of m to the roots, each to position 1"),
    QT_TRANSLATE_NOOP("Pseudocode", "drop m from the roots"),
    QT_TRANSLATE_NOOP("Pseudocode", "rebuild the table; when no roots are left, clear it"),
};

// The strict comparison keeps the earliest of equal keys: for keys 5, 3, 3 the answer is position
// 1.
const char* const kFindMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if there are no roots: the heap is empty"),
    QT_TRANSLATE_NOOP("Pseudocode",
                      "least ← the root at position 0; for each later position: if its key < "
                      "least's key: least ← it"),
    QT_TRANSLATE_NOOP("Pseudocode", "the least key is least's key"),
};

}  // namespace

// These constants are visible to other sources only because the header declares them extern; a
// const at namespace scope is otherwise local to its source.
const Pseudocode kInsert{kInsertLines};
const Pseudocode kDeleteMin{kDeleteMinLines, 2};
const Pseudocode kFindMin{kFindMinLines, 2};

const Pseudocode& of(CodedOperation op) {
  switch (op) {
    case CodedOperation::Insert:
      return kInsert;
    case CodedOperation::DeleteMin:
      return kDeleteMin;
    default:
      return kFindMin;
  }
}

// The array is static because the returned span merely points at it and must stay valid after the
// call.
std::span<const Pseudocode* const> pseudocodes() {
  static const Pseudocode* const all[] = {&kInsert, &kDeleteMin, &kFindMin};
  return all;
}

}  // namespace heapdemo::fibonacci_pseudocode
