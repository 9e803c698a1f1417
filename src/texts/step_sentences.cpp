/*
 * Turns the frames of a recorded operation into sentences, and its marks, counters and titles into
 * short texts, in one language. frameSentence words the first and last frames itself and sends the
 * others to arraySentence or nodeSentence by the heap's kind; nodeSentence hands takes to
 * takeSentence and the steps it has no case for to moreKindsSentence. Each sentence is a pattern
 * found in the catalog and then filled with numbers from the frame. The methods share only the
 * language and change nothing, so they may be called in any order.
 */
#include "texts/step_sentences.h"

#include "heaps/translate_marker.h"
#include "texts/core_words.h"

namespace heapdemo::texts {

namespace {

using Moment = TraceFrame::Moment;

// The two overloads take exactly 64-bit values. A 32-bit argument would convert equally well to
// either and not compile, which is why callers widen keys and positions with std::uint64_t{...};
// the braces also reject a type that could lose its value.
std::string number(std::uint64_t value) {
  return std::to_string(value);
}

std::string number(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace

// The context "Steps" must be the one named in the QT_TRANSLATE_NOOP around each literal passed
// here. A text marked under another context is not found, and translate then gives back the
// English source.
Phrase StepSentences::steps(const char* source) const {
  return Phrase(translate(language_, "Steps", source));
}

// The meaning of a step's fields depends on its kind: first and second are mostly positions, but
// first is a count for Load and Reverse, and a is a flag, a capacity or a reason. Check the case
// before reusing a field. A kind without a case here gives an empty string.
std::string StepSentences::arraySentence(const TraceFrame& f) const {
  const HeapStep& s = f.step;
  const std::string k1 = number(std::uint64_t{f.firstKey});
  const std::string k2 = number(std::uint64_t{f.secondKey});
  const std::string p1 = number(std::uint64_t{s.first});
  const std::string p2 = number(std::uint64_t{s.second});
  switch (s.kind) {
    // Here a is the old capacity and b the new one: a = 8 and b = 16 give "its capacity doubles
    // from 8 to 16".
    case StepKind::Grow:
      return steps(QT_TRANSLATE_NOOP("Steps",
                                     "The array is full: its capacity doubles from %1 to %2."))
          .arg(number(s.a), number(s.b));
    case StepKind::Enter:
      return steps(QT_TRANSLATE_NOOP(
                       "Steps",
                       "%1 comes in at position %2, the new last position: the hole is there."))
          .arg(k1, p1);
    case StepKind::Sentinel:
      return steps(QT_TRANSLATE_NOOP(
                       "Steps",
                       "%1 is copied to a[0] as a sentinel: the climb cannot pass the root."))
          .arg(k1);
    case StepKind::CompareParent:
      // A second of 0 is the sentinel's slot, not a parent. This test must come before the one on
      // a, or the sentence would speak of a parent at position 0. The copy in a[0] equals the
      // climbing key, so the comparison ends the climb without a separate test for the root.
      if (s.second == 0)
        return steps(
                   QT_TRANSLATE_NOOP(
                       "Steps",
                       "%1 at position 1 is compared with its own copy in a[0]: the climb stops at "
                       "the root."))
            .arg(k1);
      // a = 1 says that the parent is greater. With key 4 at position 5 and parent 9 at position 2
      // the text ends "the parent is greater and moves down"; with any other a the same numbers
      // would be followed by "the order holds, the key stays".
      if (s.a == 1)
        return steps(QT_TRANSLATE_NOOP("Steps",
                                       "%1 at position %2 is compared with its parent %3 at "
                                       "position %4: the parent "
                                       "is greater and moves down."))
            .arg(k1, p1, k2, p2);
      return steps(QT_TRANSLATE_NOOP(
                       "Steps",
                       "%1 at position %2 is compared with its parent %3 at position %4: the order "
                       "holds, the key stays."))
          .arg(k1, p1, k2, p2);
    case StepKind::CompareChildren:
      // a = 1 says that the second child wins. Children 8 at position 4 and 6 at position 5 then
      // give "6 is smaller and is the least so far". The repeated %3 takes the same argument both
      // times, so the winner needs no extra one.
      if (s.a == 1)
        return steps(QT_TRANSLATE_NOOP(
                         "Steps",
                         "Child %1 at position %2 is compared with child %3 at position %4: %3 is "
                         "smaller and is the least so far."))
            .arg(k1, p1, k2, p2);
      return steps(QT_TRANSLATE_NOOP(
                       "Steps",
                       "Child %1 at position %2 is compared with child %3 at position %4: %1 stays "
                       "the least so far."))
          .arg(k1, p1, k2, p2);
    // The frame's first key is the held one and the second is the child, while the sentence names
    // the child first, so the arguments go in as k2, p2, k1. Held 9 against child 4 at position 2
    // gives "The least child 4 at position 2 is smaller than 9: it moves up."
    case StepKind::CompareHeld:
      if (s.a == 1)
        return steps(QT_TRANSLATE_NOOP(
                         "Steps",
                         "The least child %1 at position %2 is smaller than %3: it moves up."))
            .arg(k2, p2, k1);
      return steps(QT_TRANSLATE_NOOP("Steps",
                                     "The least child %1 at position %2 is not smaller than %3: "
                                     "the key stops here."))
          .arg(k2, p2, k1);
    // first is where the key was and second where it goes. Position %2 appears twice because the
    // place the key leaves becomes the new hole: a move from 2 to 1 puts the hole at 2.
    case StepKind::Move:
      return steps(QT_TRANSLATE_NOOP(
                       "Steps",
                       "%1 moves from position %2 to position %3; the hole moves to position %2."))
          .arg(k1, p1, p2);
    case StepKind::Place:
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 is put into the hole at position %2."))
          .arg(k1, p1);
    case StepKind::TakeLast:
      // When the last position is 1, the last key is the root itself, so no key is left to hold
      // and only k1 is named. Otherwise first is the hole and second the last position: 3 leaving
      // a heap whose last key is 9 at position 5 gives "the last key, 9 from position 5, is held
      // for the hole at position 1".
      if (s.second == 1)
        return steps(QT_TRANSLATE_NOOP("Steps", "%1 leaves the root; the heap is empty now."))
            .arg(k1);
      return steps(
                 QT_TRANSLATE_NOOP(
                     "Steps",
                     "%1 leaves the root; the last key, %2 from position %3, is held for the hole "
                     "at position %4."))
          .arg(k1, k2, p2, p1);
    // The first key is the old value and the second the new one; the position comes first in the
    // sentence, hence the order p1, k1, k2.
    case StepKind::ChangeKey:
      return steps(QT_TRANSLATE_NOOP(
                       "Steps", "The key at position %1 changes from %2 to %3 and is held there."))
          .arg(p1, k1, k2);
    case StepKind::Refuse:
      // For a refusal a holds the reason, and the reason decides which other fields count: the
      // position and the upper bound b when out of range, the two keys otherwise. A value that
      // matches no reason leaves this switch and ends at the empty string below.
      switch (static_cast<RefuseReason>(s.a)) {
        case RefuseReason::OutOfRange:
          return steps(QT_TRANSLATE_NOOP(
                           "Steps", "Position %1 is not between 1 and %2: the change is refused."))
              .arg(p1, number(s.b));
        // The sentence shows the two operands and not their sum, which has no 32-bit value:
        // "4294967295 + 1 does not fit in 32 bits".
        case RefuseReason::Overflow:
          return steps(QT_TRANSLATE_NOOP("Steps",
                                         "%1 + %2 does not fit in 32 bits: the change is refused."))
              .arg(k1, k2);
        case RefuseReason::NotAboveDelta:
          return steps(QT_TRANSLATE_NOOP("Steps",
                                         "%1 is not greater than %2: the change is refused."))
              .arg(k1, k2);
      }
      break;
    case StepKind::ArrayMin:
      return steps(QT_TRANSLATE_NOOP("Steps", "The least key is at the root: %1.")).arg(k1);
    // first is the number of keys loaded here, not a position. frameSentence reads the same field
    // for the count in a build's closing sentence.
    case StepKind::Load:
      return steps(QT_TRANSLATE_NOOP("Steps",
                                     "The %1 keys are placed in the array in the order given; "
                                     "each position with a child is now sifted down, from the "
                                     "last to the root."))
          .arg(p1);
    case StepKind::SiftFrom:
      return steps(QT_TRANSLATE_NOOP("Steps",
                                     "%1 at position %2 is held for a sift-down: the subtrees "
                                     "below it are heaps already."))
          .arg(k1, p1);
    // second is the position the least key goes to, so in the first swap of a sort it equals the
    // number of keys; frameSentence relies on that. k2 is the key that stood there and is now held
    // for the root.
    case StepKind::SortSwap:
      return steps(QT_TRANSLATE_NOOP("Steps",
                                     "The least key %1 goes to position %2 and joins the sorted "
                                     "part; %3 from there is held for the hole at the root."))
          .arg(k1, p2, k2);
    case StepKind::Reverse:
      return steps(QT_TRANSLATE_NOOP("Steps",
                                     "The %1 keys, sorted in descending order, are reversed: "
                                     "ascending, they are a heap again."))
          .arg(p1);
    case StepKind::Empty:
      return steps(QT_TRANSLATE_NOOP("Steps", "The heap is empty."));
    default:
      break;
  }
  return {};
}

// a = 0 means that the root comes from the heap's own queue, any other value that it comes from
// the other heap's. Each variant is a whole sentence with its own translation, so no word has to
// be fitted into a translated pattern.
std::string StepSentences::takeSentence(const TraceFrame& f, const std::string& k1,
                                        const std::string& d1) const {
  const bool fromHeap = f.step.a == 0;
  switch (static_cast<TakeReason>(f.step.b)) {
    case TakeReason::OnlyQueue:
      return (fromHeap ? steps(QT_TRANSLATE_NOOP(
                             "Steps",
                             "%1 (degree %2) is taken from the heap's roots, the only ones left."))
                       : steps(QT_TRANSLATE_NOOP(
                             "Steps",
                             "%1 (degree %2) is taken from the other heap's roots, the only ones "
                             "left.")))
          .arg(k1, d1);
    case TakeReason::SmallerDegree:
      return (fromHeap ? steps(QT_TRANSLATE_NOOP(
                             "Steps",
                             "%1 (degree %2) is taken from the heap's roots: its degree is the "
                             "smaller."))
                       : steps(QT_TRANSLATE_NOOP(
                             "Steps",
                             "%1 (degree %2) is taken from the other heap's roots: its degree is "
                             "the smaller.")))
          .arg(k1, d1);
    // This reason has one sentence only, since on equal degrees the heap's own roots go first;
    // fromHeap is not consulted.
    case TakeReason::EqualDegrees:
      return steps(QT_TRANSLATE_NOOP("Steps",
                                     "%1 (degree %2) is taken from the heap's roots: the degrees "
                                     "are equal, and the "
                                     "heap's roots go first."))
          .arg(k1, d1);
  }
  return {};
}

// The steps of the kinds beyond the course's.
std::string StepSentences::moreKindsSentence(const TraceFrame& f, const std::string& k1,
                                             const std::string& k2) const {
  const HeapStep& s = f.step;
  switch (s.kind) {
    case StepKind::CompareKeys:
      // On equal keys the kind's tie rule decides, so the sentence names the rule's winner.
      if (f.firstKey == f.secondKey)
        return (s.a == 1 ? steps(QT_TRANSLATE_NOOP(
                               "Steps",
                               "%1 and %2 are compared: the keys are equal, and the tie rule "
                               "favours the second."))
                         : steps(QT_TRANSLATE_NOOP(
                               "Steps",
                               "%1 and %2 are compared: the keys are equal, and the tie rule "
                               "favours the first.")))
            .arg(k1, k2);
      // Keys 9 and 4 with a = 1 give "4 is smaller". The equal keys are dealt with above, so
      // "smaller" is true in both sentences from here on.
      if (s.a == 1)
        return steps(QT_TRANSLATE_NOOP("Steps", "%1 and %2 are compared: %2 is smaller."))
            .arg(k1, k2);
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 and %2 are compared: %1 is smaller."))
          .arg(k1, k2);
    case StepKind::LinkUnder:
      // Arguments go by placeholder number, not by place in the text. k1 is the parent although %2
      // is written first: keys 3 and 8 give "8 becomes a child of 3."
      return steps(QT_TRANSLATE_NOOP("Steps", "%2 becomes a child of %1.")).arg(k1, k2);
    case StepKind::AddRoot:
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 becomes a root.")).arg(k1);
    case StepKind::RemoveRoot:
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 leaves the heap.")).arg(k1);
    case StepKind::NewMinimum:
      // A first of 0 stands for no node at all, so it is tested before k1 is named as the minimum.
      if (s.first == 0)
        return steps(QT_TRANSLATE_NOOP("Steps", "No root remains: min points to nothing."));
      return steps(QT_TRANSLATE_NOOP("Steps", "Now min points to %1.")).arg(k1);
    case StepKind::Cut:
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 is cut from its parent %2 and becomes a root."))
          .arg(k1, k2);
    case StepKind::CascadeCut:
      return steps(QT_TRANSLATE_NOOP(
                       "Steps",
                       "%1 was marked: it is cut from its parent %2 in turn (a cascading cut)."))
          .arg(k1, k2);
    case StepKind::MarkNode:
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 has lost a child: it is marked.")).arg(k1);
    case StepKind::UnmarkNode:
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 is no longer marked.")).arg(k1);
    case StepKind::ChildrenUp:
      return steps(QT_TRANSLATE_NOOP("Steps", "The children of %1 become trees of their own."))
          .arg(k1);
    case StepKind::PairingPass:
      // a is the number of the pass: 1 for the pairs, anything else for the second pass. No key is
      // named in either sentence.
      if (s.a == 1)
        return steps(
            QT_TRANSLATE_NOOP("Steps", "Pass 1: the trees are melded in pairs, left to right."));
      return steps(
          QT_TRANSLATE_NOOP("Steps", "Pass 2: the trees are melded into one, right to left."));
    case StepKind::MeldStep:
      // a = 1 makes the second key the root: 5 and 2 give "5 and 2 are melded: 2 is the root." The
      // order of the arguments stays the same in both cases; only the pattern changes.
      if (s.a == 1)
        return steps(QT_TRANSLATE_NOOP("Steps", "%1 and %2 are melded: %2 is the root."))
            .arg(k1, k2);
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 and %2 are melded: %1 is the root.")).arg(k1, k2);
    case StepKind::SwapChildren:
      return steps(QT_TRANSLATE_NOOP("Steps", "The children of %1 change places.")).arg(k1);
    case StepKind::SetRank:
      // a is the new rank and b the old one: a = 1 and b = 2 for key 6 give "The rank of 6 is now
      // 1 (it was 2)."
      return steps(QT_TRANSLATE_NOOP("Steps", "The rank of %1 is now %2 (it was %3)."))
          .arg(k1, number(s.a), number(s.b));
    case StepKind::NodeDecreased:
      return steps(QT_TRANSLATE_NOOP("Steps", "The key %1 is lowered to %2.")).arg(k1, k2);
    case StepKind::NodeDeleted:
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 is the key to delete.")).arg(k1);
    case StepKind::JoinRoots:
      // Here a is a count of roots, not a flag. A single root is also the minimum of its heap, so
      // that sentence leaves the minimum out; with a = 3, first root 8 and minimum 2 the other one
      // reads "The second heap's 3 roots, 8 first, join the end of the root list; its minimum is
      // 2."
      if (s.a == 1)
        return steps(QT_TRANSLATE_NOOP(
                         "Steps", "The second heap's only root %1 joins the end of the root list."))
            .arg(k1);
      return steps(QT_TRANSLATE_NOOP("Steps",
                                     "The second heap's %2 roots, %1 first, join the end of the "
                                     "root list; its minimum is %3."))
          .arg(k1, number(s.a), k2);
    // The last stop for node steps: a kind known neither here nor in nodeSentence gives an empty
    // string, so a new StepKind needs a case in one of the two.
    default:
      return {};
  }
}

// Reads the trace only for the heap's kind; the rest comes from the frame. For the Fibonacci kind
// the comparison of roots and the least root are told with positions, for the other kinds without
// them.
std::string StepSentences::nodeSentence(const OperationTrace& trace, const TraceFrame& f) const {
  const HeapStep& s = f.step;
  const bool fibonacci = trace.kind() == HeapKind::Fibonacci;
  const std::string k1 = number(std::uint64_t{f.firstKey});
  const std::string k2 = number(std::uint64_t{f.secondKey});
  const std::string d1 = number(std::uint64_t{f.firstDegree});
  const std::string q1 = number(f.firstPosition);
  const std::string q2 = number(f.secondPosition);
  // This is a moment of the frame, not a step kind, so it must be tested before the switch, which
  // would word the step instead.
  if (f.moment == Moment::CompareRoots) {
    // The first key is the least so far and the second the root compared with it, so the second
    // goes into the sentence first. Least 6 at position 1 against root 4 at position 3 with a = 1
    // gives "Root 4 at position 3 is compared with the least so far, 6 at position 1: 4 is smaller
    // and is the least so far."
    const bool smaller = s.a == 1;
    if (fibonacci) {
      return (smaller ? steps(QT_TRANSLATE_NOOP(
                            "Steps",
                            "Root %1 at position %2 is compared with the least so far, %3 at "
                            "position %4: %1 is smaller and is the least so far."))
                      : steps(QT_TRANSLATE_NOOP(
                            "Steps",
                            "Root %1 at position %2 is compared with the least so far, %3 at "
                            "position %4: %3 stays the least so far.")))
          .arg(k2, q2, k1, q1);
    }
    return (smaller ? steps(QT_TRANSLATE_NOOP(
                          "Steps",
                          "Root %1 is compared with the least so far, %2: %1 is smaller and is "
                          "the least so far."))
                    : steps(QT_TRANSLATE_NOOP(
                          "Steps",
                          "Root %1 is compared with the least so far, %2: %2 stays the least so "
                          "far.")))
        .arg(k2, k1);
  }
  switch (s.kind) {
    case StepKind::Empty:
      return steps(QT_TRANSLATE_NOOP("Steps", "The heap is empty."));
    case StepKind::LeastRoot:
      if (fibonacci)
        return steps(QT_TRANSLATE_NOOP(
                         "Steps", "%1 at position %2 is the first root holding the least key."))
            .arg(k1, q1);
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 is the first root holding the least key."))
          .arg(k1);
    case StepKind::NewTree:
      return steps(QT_TRANSLATE_NOOP("Steps", "A heap of one tree holding %1 is made.")).arg(k1);
    case StepKind::Adopt:
      return steps(
          QT_TRANSLATE_NOOP("Steps", "The heap has no roots: the new heap becomes the heap."));
    case StepKind::CutRoot:
      // The degree of a root is the number of its children. None and one have sentences of their
      // own, because the last one speaks of several: degree 3 gives "its 3 children form a heap of
      // their own".
      if (f.firstDegree == 0)
        return steps(QT_TRANSLATE_NOOP("Steps", "%1 leaves the roots; it has no children."))
            .arg(k1);
      if (f.firstDegree == 1)
        return steps(QT_TRANSLATE_NOOP("Steps",
                                       "%1 leaves the roots; its child forms a heap of its own."))
            .arg(k1);
      return steps(QT_TRANSLATE_NOOP(
                       "Steps", "%1 leaves the roots; its %2 children form a heap of their own."))
          .arg(k1, d1);
    case StepKind::BeginUnite:
      return steps(
          QT_TRANSLATE_NOOP("Steps",
                            "The two heaps are united: their roots are taken in the order of their "
                            "degrees."));
    case StepKind::Take:
      return takeSentence(f, k1, d1);
    case StepKind::Carry:
      // The closing frame's sentence leaves out "There is no carry", so the flag must be tested
      // before the general wording is used.
      if (f.closing)
        return steps(QT_TRANSLATE_NOOP("Steps", "%1 (degree %2) becomes the carry.")).arg(k1, d1);
      return steps(
                 QT_TRANSLATE_NOOP("Steps", "There is no carry: %1 (degree %2) becomes the carry."))
          .arg(k1, d1);
    case StepKind::Link:
      // The general sentence calls %1 the smaller key, which would be false for equal keys, so the
      // recorded reason picks another one. One degree is enough for both trees, since only trees
      // of the same degree are linked.
      if (static_cast<LinkReason>(s.b) == LinkReason::EqualKeys)
        return steps(QT_TRANSLATE_NOOP("Steps",
                                       "%1 and %2 both have degree %3 and equal keys: they are "
                                       "linked, and the carry "
                                       "stays the parent."))
            .arg(k1, k2, d1);
      return steps(
                 QT_TRANSLATE_NOOP(
                     "Steps",
                     "%1 and %2 both have degree %3: they are linked, and %1, the smaller key, is "
                     "the parent."))
          .arg(k1, k2, d1);
    case StepKind::Append:
      // closing is tested first, and a is not read then. Otherwise a = 0 means that the carry
      // itself joins the result, and any other value that a root of smaller degree goes before it;
      // k1 and d1 belong to whichever of the two joins.
      if (f.closing)
        return steps(QT_TRANSLATE_NOOP("Steps",
                                       "Both queues are used up: the carry %1 joins the result."))
            .arg(k1);
      if (s.a == 0)
        return steps(QT_TRANSLATE_NOOP(
                         "Steps",
                         "The carry %1 has degree %2, the smaller one: it joins the result."))
            .arg(k1, d1);
      return steps(QT_TRANSLATE_NOOP(
                       "Steps", "%1 has degree %2, smaller than the carry's: it joins the result."))
          .arg(k1, d1);
    case StepKind::EndUnite:
      return steps(QT_TRANSLATE_NOOP("Steps", "The result becomes the heap."));
    case StepKind::NewRoot:
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 comes in as a new root at position 1.")).arg(k1);
    case StepKind::TableLookup:
      // The index of an entry is the degree it stands for, so a serves as both. A negative b is an
      // empty entry, shown as -1; a = 2 and b = 4 give "Table entry 2 names position 4: a root of
      // degree 2 is there."
      if (s.b < 0)
        return steps(QT_TRANSLATE_NOOP(
                         "Steps", "Table entry %1 is -1: there is no other root of degree %1."))
            .arg(number(s.a));
      return steps(QT_TRANSLATE_NOOP(
                       "Steps", "Table entry %1 names position %2: a root of degree %1 is there."))
          .arg(number(s.a), number(s.b));
    case StepKind::LinkAt:
      // The tie is found by comparing the frame's keys, while the Link case reads a recorded
      // reason. In both sentences the first key is the parent.
      if (f.firstKey == f.secondKey)
        return steps(QT_TRANSLATE_NOOP("Steps",
                                       "%1 at position %2 and %3 at position %4 are linked: the "
                                       "keys are equal, and "
                                       "%1, the root that was already there, is the parent."))
            .arg(k1, q1, k2, q2);
      return steps(QT_TRANSLATE_NOOP("Steps",
                                     "%1 at position %2 and %3 at position %4 are linked: %1 has "
                                     "the smaller key and "
                                     "is the parent."))
          .arg(k1, q1, k2, q2);
    case StepKind::TableRebuilt:
      // A negative a means that there is no carry to leave out; it must be caught here, or it
      // would be printed as a position.
      if (s.a < 0) return steps(QT_TRANSLATE_NOOP("Steps", "The table is rebuilt from the roots."));
      return steps(
                 QT_TRANSLATE_NOOP(
                     "Steps",
                     "The table is rebuilt from the roots, leaving out the carry at position %1."))
          .arg(number(s.a));
    case StepKind::TableCleared:
      return steps(QT_TRANSLATE_NOOP("Steps", "No roots remain: the table is cleared."));
    case StepKind::ChildToRoot:
      return steps(
                 QT_TRANSLATE_NOOP("Steps", "%1, a child of %2, moves to the roots at position 1."))
          .arg(k1, k2);
    case StepKind::DropRoot:
      return steps(QT_TRANSLATE_NOOP("Steps", "%1 leaves the roots.")).arg(k1);
    default:
      break;
  }
  // Reached only by kinds without a case above. Degrees and positions are not passed on, as those
  // sentences use keys and the step's own numbers.
  return moreKindsSentence(f, k1, k2);
}

Lines StepSentences::pseudocode(const Pseudocode& code) const {
  Lines out;
  out.reserve(code.lines.size());
  for (const char* source : code.lines) out.push_back(translate(language_, "Pseudocode", source));
  return out;
}

// The moments Start and Done are worded here for heaps of any kind, and must be handled before the
// split by kind, since the methods below would word the frame's step instead.
std::string StepSentences::frameSentence(const OperationTrace& trace, std::size_t i) const {
  const TraceFrame& f = trace.frame(i);
  if (f.moment == Moment::Start)
    return steps(QT_TRANSLATE_NOOP("Steps", "The heap before the operation."));
  if (f.moment == Moment::Done) {
    // A build or a sort names its count, which its steps hold: the heap as it ends; a meld's
    // record keeps its count of keys, which its status names.
    HeapDemo::Detail detail;
    const Outcome outcome = trace.record().outcome;
    // Only these two outcomes need a search through the steps. For a sort of 6 keys the first
    // SortSwap has second = 6 and the detail gets count 6. If no such step is found, the count
    // keeps its default.
    if (outcome == Outcome::HeapBuilt || outcome == Outcome::HeapSorted)
      for (const HeapStep& step : trace.record().steps)
        if (step.kind == StepKind::Load || step.kind == StepKind::SortSwap) {
          // The build's load comes after its growth; a sort's first swap names the count.
          detail.count = step.kind == StepKind::Load ? step.first : step.second;
          // Only the first match counts: later swaps of a sort name positions nearer the root, so
          // going on would replace the count by a smaller number.
          break;
        }
    // A meld's record keeps a number of keys in key, the same field that operationTitle prints in
    // "Meld with a new heap of %1 keys".
    if (trace.record().operation == Operation::Meld) detail.count = trace.record().key;
    // The status text is made in the same language and then placed into "Done: %1". It goes in as
    // an argument, so a percent sign in it is not taken for a placeholder.
    return steps(QT_TRANSLATE_NOOP("Steps", "Done: %1"))
        .arg(CoreWords(language_).outcomeText(outcome, detail));
  }
  // The kind's property decides, not its name: heaps whose keys are changed by position are told
  // as arrays, the others as nodes. A new kind with this property must therefore record steps that
  // arraySentence knows.
  if (heapKindInfo(trace.kind()).changesByPosition) return arraySentence(f);
  return nodeSentence(trace, f);
}

// The arguments must keep the order of the pattern's numbers: comparisons, moves, links, rebuilds.
// A translation may move the placeholders about but not renumber them.
std::string StepSentences::countersText(const WorkCounts& c) const {
  return steps(
             QT_TRANSLATE_NOOP("Steps", "comparisons %1 · moves %2 · links %3 · table rebuilds %4"))
      .arg(number(c.comparisons), number(c.moves), number(c.links), number(c.rebuilds));
}

std::string StepSentences::wordZeroSentence(const WordZeroNote& note) const {
  // The steps window's words, so that the window, the handout and the page read alike.
  const auto words = [this](const char* source) {
    // steps() would search under "Steps" and miss these sentences. The context here must stay
    // equal to the one in each QT_TRANSLATE_NOOP below.
    return Phrase(translate(language_, "heapdemo::StepsWindow", source));
  };
  // Widened so that Phrase's arg(std::uint64_t) fits exactly. An integer type without an overload
  // of its own would choose the template instead, which cannot make a string_view from a number.
  const std::uint64_t key = note.key;
  switch (note.why) {
    case WordZeroNote::Why::Written:
      return words(QT_TRANSLATE_NOOP("heapdemo::StepsWindow",
                                     "a[0] holds %1, the sentinel this insertion wrote there: the "
                                     "climb cannot pass the root."))
          .arg(key)
          .str();
    case WordZeroNote::Why::NotYet:
      return words(QT_TRANSLATE_NOOP("heapdemo::StepsWindow",
                                     "a[0] still holds %1 from before: this insertion writes its "
                                     "key there as a sentinel before it climbs."))
          .arg(key)
          .str();
    // Leaves the switch for the sentence at the end, which also serves a value outside the
    // enumeration; so this method, unlike most here, never ends in an empty return.
    case WordZeroNote::Why::Unused:
      break;
  }
  return words(QT_TRANSLATE_NOOP("heapdemo::StepsWindow",
                                 "a[0] holds %1 from before this operation: only an insertion "
                                 "writes a[0], as its sentinel, and this operation neither reads "
                                 "nor writes it."))
      .arg(key)
      .str();
}

// Both numbers are printed as given, with nothing added: i = 0 and last = 12 give "step 0 of 12".
// Where the count begins is up to the caller.
std::string StepSentences::stepOfText(std::size_t i, std::size_t last) const {
  return steps(QT_TRANSLATE_NOOP("Steps", "step %1 of %2"))
      .arg(number(std::uint64_t{i}), number(std::uint64_t{last}));
}

// There is no default, so a compiler can warn when a new Mark has no name here. A value outside
// the enumeration gives an empty string, which legendName passes on.
std::string StepSentences::markName(Mark mark) const {
  switch (mark) {
    case Mark::Compared:
      return steps(QT_TRANSLATE_NOOP("Steps", "compared"));
    case Mark::Chosen:
      return steps(QT_TRANSLATE_NOOP("Steps", "chosen: the least so far, or found"));
    case Mark::Moved:
      return steps(QT_TRANSLATE_NOOP("Steps", "moved, or put in place"));
    case Mark::Hole:
      return steps(QT_TRANSLATE_NOOP("Steps", "the hole, with the key held for it"));
    case Mark::New:
      return steps(QT_TRANSLATE_NOOP("Steps", "new"));
    case Mark::Linked:
      return steps(QT_TRANSLATE_NOOP("Steps", "linked"));
    case Mark::Carry:
      return steps(QT_TRANSLATE_NOOP("Steps", "the carry"));
    case Mark::Cut:
      return steps(QT_TRANSLATE_NOOP("Steps", "cut from its parent"));
  }
  return {};
}

std::string StepSentences::legendName(LegendEntry entry) const {
  switch (entry) {
    case LegendEntry::Result:
      return steps(QT_TRANSLATE_NOOP("Steps", "the result of the operation"));
    case LegendEntry::Minimum:
      return steps(QT_TRANSLATE_NOOP("Steps", "ring: the minimum pointer"));
    case LegendEntry::Marked:
      return steps(QT_TRANSLATE_NOOP("Steps", "marked: it has lost a child"));
    case LegendEntry::Selected:
      return steps(QT_TRANSLATE_NOOP("Steps", "ring: the selected element"));
    case LegendEntry::FirstPath:
      return steps(QT_TRANSLATE_NOOP("Steps", "solid: right path of the tree holding the place"));
    case LegendEntry::SecondPath:
      return steps(QT_TRANSLATE_NOOP("Steps", "dashed: right path of the tree set aside"));
    case LegendEntry::MergedPath:
      return steps(QT_TRANSLATE_NOOP("Steps", "dotted: the merge path"));
    case LegendEntry::UniteRows:
      return steps(QT_TRANSLATE_NOOP("Steps", "rows: the two queues, root taken, carry, result"));
    case LegendEntry::DegreeSlot:
      return steps(QT_TRANSLATE_NOOP("Steps", "slot A[d]: the root of degree d, lined to it"));
    case LegendEntry::PairBracket:
      return steps(QT_TRANSLATE_NOOP("Steps", "bracket: a pair of pass 1"));
    case LegendEntry::MeldOrder:
      return steps(QT_TRANSLATE_NOOP("Steps", "(k): the k-th meld of pass 2"));
    case LegendEntry::HoleKey:
      return steps(QT_TRANSLATE_NOOP("Steps", "box by the hole: the moving key"));
    default:
      // An entry without a case above is taken for a mark with the same number, so LegendEntry and
      // Mark must agree on these numbers, and they must fit into 8 bits. A new mark needs a name
      // only in markName; a new entry for something else needs a case here, or it would come out
      // empty or under the name of a mark.
      return markName(static_cast<Mark>(static_cast<std::uint8_t>(entry)));
  }
}

// What record.key holds depends on the operation: a key for Add and the selected-element
// operations, a position for Increase and Decrease, a number of keys for Meld. delta is converted
// each time but used only by the three that change a key by an amount.
std::string StepSentences::operationTitle(const OperationRecord& record) const {
  const std::string key = number(std::uint64_t{record.key});
  const std::string delta = number(std::uint64_t{record.delta});
  switch (record.operation) {
    case Operation::Add:
      return steps(QT_TRANSLATE_NOOP("Steps", "Add %1")).arg(key);
    case Operation::FindMin:
      return steps(QT_TRANSLATE_NOOP("Steps", "Find min key"));
    case Operation::DeleteMin:
      return steps(QT_TRANSLATE_NOOP("Steps", "Delete min key"));
    case Operation::Increase:
      return steps(QT_TRANSLATE_NOOP("Steps", "Increase the key at position %1 by %2"))
          .arg(key, delta);
    // With key = 4 and delta = 10 this reads "Decrease the key at position 4 by 10", while
    // DecreaseSelected makes "Decrease the selected key 4 by 10" of the same numbers; the two
    // cases must not be merged.
    case Operation::Decrease:
      return steps(QT_TRANSLATE_NOOP("Steps", "Decrease the key at position %1 by %2"))
          .arg(key, delta);
    case Operation::DecreaseSelected:
      return steps(QT_TRANSLATE_NOOP("Steps", "Decrease the selected key %1 by %2"))
          .arg(key, delta);
    case Operation::DeleteSelected:
      return steps(QT_TRANSLATE_NOOP("Steps", "Delete the selected key %1")).arg(key);
    case Operation::Build:
      return steps(QT_TRANSLATE_NOOP("Steps", "Build the heap bottom-up from a list"));
    case Operation::Sort:
      return steps(QT_TRANSLATE_NOOP("Steps", "Sort the heap"));
    case Operation::Meld:
      return steps(QT_TRANSLATE_NOOP("Steps", "Meld with a new heap of %1 keys")).arg(key);
  }
  return {};
}

std::string StepSentences::heapTitleName(HeapKind kind) const {
  // The tab's tooltip names the kind in the plural ("Binary heaps"); a title shows one heap.
  return steps(heapKindInfo(kind).stepsName);
}

// Both parts are already in the language when they go in, and one call fills them together, so
// neither is searched for placeholders. The colon belongs to the pattern, which lets a translation
// choose its own punctuation.
std::string StepSentences::stepsTitle(HeapKind kind, const OperationRecord& record) const {
  return steps(QT_TRANSLATE_NOOP("Steps", "%1: %2"))
      .arg(heapTitleName(kind), operationTitle(record));
}

}  // namespace heapdemo::texts
