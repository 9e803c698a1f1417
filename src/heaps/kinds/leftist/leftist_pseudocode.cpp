/*
 * Holds the pseudocode text for insert, delete-min, find-min and the meld with a new heap, and
 * looks it up by operation. The five lines that the three melding operations end in are stored
 * once and joined onto each operation's own lines at compile time, so a change to them reaches all
 * three.
 */
#include "heaps/kinds/leftist/leftist_pseudocode.h"

#include "heaps/translate_marker.h"

namespace heapdemo::leftist_pseudocode {

namespace {

// The meld that insert and delete-min end in, after the line that begins it.
constexpr std::array kMeldLines{
    QT_TRANSLATE_NOOP("Pseudocode", "    compare the two roots at the place on the merge path"),
    QT_TRANSLATE_NOOP("Pseudocode", "    the smaller takes the place; the other is set aside"),
    QT_TRANSLATE_NOOP(
        "Pseudocode",
        "    go on at its right child; when the place is empty: the tree set aside takes it"),
    QT_TRANSLATE_NOOP(
        "Pseudocode",
        "    back up the merge path: where rank(left) < rank(right), swap the children"),
    QT_TRANSLATE_NOOP("Pseudocode", "    rank ← rank(right) + 1"),
};

// Two lines of its own come first, so the shared ones are the third to the seventh here.
constexpr auto kInsertLines = joinLines(
    std::array{
        QT_TRANSLATE_NOOP("Pseudocode",
                          "x ← a one-node tree holding the key (rank 1), beside the tree"),
        QT_TRANSLATE_NOOP("Pseudocode", "meld the two trees:"),
    },
    kMeldLines);

// Four lines of its own come first, so the same shared lines are the fifth to the ninth here; a
// place within the meld has to be counted from the line that begins it.
constexpr auto kDeleteMinLines = joinLines(
    std::array{
        QT_TRANSLATE_NOOP("Pseudocode", "if the heap is empty: there is nothing to take"),
        QT_TRANSLATE_NOOP("Pseudocode", "the root's two subtrees become trees of their own"),
        QT_TRANSLATE_NOOP("Pseudocode", "take the root out"),
        QT_TRANSLATE_NOOP("Pseudocode", "meld the two subtrees:"),
    },
    kMeldLines);

constexpr auto kMeldNewLines = joinLines(
    std::array{
        QT_TRANSLATE_NOOP("Pseudocode",
                          "y ← a second tree of the keys, inserted one by one, beside the tree"),
        QT_TRANSLATE_NOOP("Pseudocode", "meld the two trees:"),
    },
    kMeldLines);

const char* const kFindMinLines[] = {
    QT_TRANSLATE_NOOP("Pseudocode", "if the heap has no root: it is empty"),
    QT_TRANSLATE_NOOP("Pseudocode", "the least key is the root's key"),
};

}  // namespace

const Pseudocode kInsert{kInsertLines};
const Pseudocode kDeleteMin{kDeleteMinLines};
const Pseudocode kFindMin{kFindMinLines};
const Pseudocode kMeldNew{kMeldNewLines};

const Pseudocode& of(CodedOperation op) {
  switch (op) {
    case CodedOperation::Insert:
      return kInsert;
    case CodedOperation::DeleteMin:
      return kDeleteMin;
    case CodedOperation::Meld:
      return kMeldNew;
    // Any other value ends here, so the reference returned is valid whatever op is.
    default:
      return kFindMin;
  }
}

std::span<const Pseudocode* const> pseudocodes() {
  // Static, because the span returned only points at the array.
  static const Pseudocode* const all[] = {&kInsert, &kDeleteMin, &kFindMin, &kMeldNew};
  return all;
}

}  // namespace heapdemo::leftist_pseudocode
