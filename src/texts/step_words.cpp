#include "texts/step_words.h"

#include "texts/translations.h"
#include "texts/vocabulary.h"

namespace heapdemo {

namespace {

using Moment = TraceFrame::Moment;

QString steps(const char* source) {
  return Translations::text("Steps", source);
}

QString code(const char* source) {
  return Translations::text("Pseudocode", source);
}

QString number(std::uint64_t value) {
  return QString::number(value);
}

QString number(std::int64_t value) {
  return QString::number(value);
}

QStringList lines(std::initializer_list<const char*> sources) {
  QStringList out;
  for (const char* source : sources) out << code(source);
  return out;
}

// The lines the unite of the binomial heap runs, after its own first lines.
QStringList uniteLines() {
  return lines({
      "    take the front root of smaller degree from the two queues (the heap's on equal "
      "degrees)",
      "    if there is no carry: the root becomes the carry",
      "    else if the root has the carry's degree: link them, the smaller key is the parent "
      "(the carry on equal keys); the tree becomes the carry",
      "    else if the carry's degree is smaller: the carry joins the result; the root becomes "
      "the carry",
      "    else: the root joins the result",
      "when both queues are used up: the carry joins the result, and the result becomes the heap",
  });
}

QString arraySentence(const TraceFrame& f) {
  const HeapStep& s = f.step;
  const QString k1 = number(std::uint64_t{f.firstKey});
  const QString k2 = number(std::uint64_t{f.secondKey});
  const QString p1 = number(std::uint64_t{s.first});
  const QString p2 = number(std::uint64_t{s.second});
  switch (s.kind) {
    case StepKind::Grow:
      return steps("The array is full: its capacity doubles from %1 to %2.")
          .arg(number(s.a), number(s.b));
    case StepKind::Enter:
      return steps("%1 comes in at position %2, the new last position: the hole is there.")
          .arg(k1, p1);
    case StepKind::Sentinel:
      return steps("%1 is copied to a[0] as a sentinel: the climb cannot pass the root.").arg(k1);
    case StepKind::CompareParent:
      if (s.second == 0)
        return steps(
                   "%1 at position 1 is compared with its own copy in a[0]: the climb stops at "
                   "the root.")
            .arg(k1);
      if (s.a == 1)
        return steps(
                   "%1 at position %2 is compared with its parent %3 at position %4: the parent "
                   "is greater and moves down.")
            .arg(k1, p1, k2, p2);
      return steps(
                 "%1 at position %2 is compared with its parent %3 at position %4: the order "
                 "holds, the key stays.")
          .arg(k1, p1, k2, p2);
    case StepKind::CompareChildren:
      if (s.a == 1)
        return steps(
                   "Child %1 at position %2 is compared with child %3 at position %4: %3 is "
                   "smaller and is the least so far.")
            .arg(k1, p1, k2, p2);
      return steps(
                 "Child %1 at position %2 is compared with child %3 at position %4: %1 stays "
                 "the least so far.")
          .arg(k1, p1, k2, p2);
    case StepKind::CompareHeld:
      if (s.a == 1)
        return steps("The least child %1 at position %2 is smaller than %3: it moves up.")
            .arg(k2, p2, k1);
      return steps("The least child %1 at position %2 is not smaller than %3: the key stops here.")
          .arg(k2, p2, k1);
    case StepKind::Move:
      return steps("%1 moves from position %2 to position %3; the hole moves to position %2.")
          .arg(k1, p1, p2);
    case StepKind::Place:
      return steps("%1 is put into the hole at position %2.").arg(k1, p1);
    case StepKind::TakeLast:
      if (s.second == 1) return steps("%1 leaves the root; the heap is empty now.").arg(k1);
      return steps(
                 "%1 leaves the root; the last key, %2 from position %3, is held for the hole "
                 "at position %4.")
          .arg(k1, k2, p2, p1);
    case StepKind::ChangeKey:
      return steps("The key at position %1 changes from %2 to %3 and is held there.")
          .arg(p1, k1, k2);
    case StepKind::Refuse:
      switch (static_cast<RefuseReason>(s.a)) {
        case RefuseReason::OutOfRange:
          return steps("Position %1 is not between 1 and %2: the change is refused.")
              .arg(p1, number(s.b));
        case RefuseReason::Overflow:
          return steps("%1 + %2 does not fit in 32 bits: the change is refused.").arg(k1, k2);
        case RefuseReason::NotAboveDelta:
          return steps("%1 is not greater than %2: the change is refused.").arg(k1, k2);
      }
      break;
    case StepKind::ArrayMin:
      return steps("The least key is at the root: %1.").arg(k1);
    case StepKind::Empty:
      return steps("The heap is empty.");
    default:
      break;
  }
  return {};
}

QString takeSentence(const TraceFrame& f, const QString& k1, const QString& d1) {
  const bool fromHeap = f.step.a == 0;
  switch (static_cast<TakeReason>(f.step.b)) {
    case TakeReason::OnlyQueue:
      return (fromHeap ? steps("%1 (degree %2) is taken from the heap's roots, the only ones left.")
                       : steps("%1 (degree %2) is taken from the other heap's roots, the only ones "
                               "left."))
          .arg(k1, d1);
    case TakeReason::SmallerDegree:
      return (fromHeap ? steps("%1 (degree %2) is taken from the heap's roots: its degree is the "
                               "smaller.")
                       : steps("%1 (degree %2) is taken from the other heap's roots: its degree is "
                               "the smaller."))
          .arg(k1, d1);
    case TakeReason::EqualDegrees:
      return steps(
                 "%1 (degree %2) is taken from the heap's roots: the degrees are equal, and the "
                 "heap's roots go first.")
          .arg(k1, d1);
  }
  return {};
}

// The steps of the kinds beyond the course's.
QString moreKindsSentence(const TraceFrame& f, const QString& k1, const QString& k2) {
  const HeapStep& s = f.step;
  switch (s.kind) {
    case StepKind::CompareKeys:
      // On equal keys the kind's tie rule decides, so the sentence names the rule's winner.
      if (f.firstKey == f.secondKey)
        return (s.a == 1 ? steps("%1 and %2 are compared: the keys are equal, and the tie rule "
                                 "favours the second.")
                         : steps("%1 and %2 are compared: the keys are equal, and the tie rule "
                                 "favours the first."))
            .arg(k1, k2);
      if (s.a == 1) return steps("%1 and %2 are compared: %2 is smaller.").arg(k1, k2);
      return steps("%1 and %2 are compared: %1 is smaller.").arg(k1, k2);
    case StepKind::LinkUnder:
      return steps("%2 becomes a child of %1.").arg(k1, k2);
    case StepKind::AddRoot:
      return steps("%1 becomes a root.").arg(k1);
    case StepKind::RemoveRoot:
      return steps("%1 leaves the heap.").arg(k1);
    case StepKind::NewMinimum:
      if (s.first == 0) return steps("No root remains: min points to nothing.");
      return steps("Now min points to %1.").arg(k1);
    case StepKind::Cut:
      return steps("%1 is cut from its parent %2 and becomes a root.").arg(k1, k2);
    case StepKind::CascadeCut:
      return steps("%1 was marked: it is cut from its parent %2 in turn (a cascading cut).")
          .arg(k1, k2);
    case StepKind::MarkNode:
      return steps("%1 has lost a child: it is marked.").arg(k1);
    case StepKind::UnmarkNode:
      return steps("%1 is no longer marked.").arg(k1);
    case StepKind::ChildrenUp:
      return steps("The children of %1 become trees of their own.").arg(k1);
    case StepKind::PairingPass:
      if (s.a == 1) return steps("Pass 1: the trees are melded in pairs, left to right.");
      return steps("Pass 2: the trees are melded into one, right to left.");
    case StepKind::MeldStep:
      if (s.a == 1) return steps("%1 and %2 are melded: %2 is the root.").arg(k1, k2);
      return steps("%1 and %2 are melded: %1 is the root.").arg(k1, k2);
    case StepKind::SwapChildren:
      return steps("The children of %1 change places.").arg(k1);
    case StepKind::SetRank:
      return steps("The rank of %1 is now %2 (it was %3).").arg(k1, number(s.a), number(s.b));
    case StepKind::NodeDecreased:
      return steps("The key %1 is lowered to %2.").arg(k1, k2);
    case StepKind::NodeDeleted:
      return steps("%1 is the key to delete.").arg(k1);
    default:
      return {};
  }
}

QString nodeSentence(const OperationTrace& trace, const TraceFrame& f) {
  const HeapStep& s = f.step;
  const bool fibonacci = trace.kind() == HeapKind::Fibonacci;
  const QString k1 = number(std::uint64_t{f.firstKey});
  const QString k2 = number(std::uint64_t{f.secondKey});
  const QString d1 = number(std::uint64_t{f.firstDegree});
  const QString q1 = number(f.firstPosition);
  const QString q2 = number(f.secondPosition);
  if (f.moment == Moment::CompareRoots) {
    const bool smaller = s.a == 1;
    if (fibonacci) {
      return (smaller ? steps("Root %1 at position %2 is compared with the least so far, %3 at "
                              "position %4: %1 is smaller and is the least so far.")
                      : steps("Root %1 at position %2 is compared with the least so far, %3 at "
                              "position %4: %3 stays the least so far."))
          .arg(k2, q2, k1, q1);
    }
    return (smaller ? steps("Root %1 is compared with the least so far, %2: %1 is smaller and is "
                            "the least so far.")
                    : steps("Root %1 is compared with the least so far, %2: %2 stays the least so "
                            "far."))
        .arg(k2, k1);
  }
  switch (s.kind) {
    case StepKind::Empty:
      return steps("The heap is empty.");
    case StepKind::LeastRoot:
      if (fibonacci)
        return steps("%1 at position %2 is the first root holding the least key.").arg(k1, q1);
      return steps("%1 is the first root holding the least key.").arg(k1);
    case StepKind::NewTree:
      return steps("A heap of one tree holding %1 is made.").arg(k1);
    case StepKind::Adopt:
      return steps("The heap has no roots: the new heap becomes the heap.");
    case StepKind::CutRoot:
      if (f.firstDegree == 0) return steps("%1 leaves the roots; it has no children.").arg(k1);
      if (f.firstDegree == 1)
        return steps("%1 leaves the roots; its child forms a heap of its own.").arg(k1);
      return steps("%1 leaves the roots; its %2 children form a heap of their own.").arg(k1, d1);
    case StepKind::BeginUnite:
      return steps(
          "The two heaps are united: their roots are taken in the order of their "
          "degrees.");
    case StepKind::Take:
      return takeSentence(f, k1, d1);
    case StepKind::Carry:
      if (f.closing) return steps("%1 (degree %2) becomes the carry.").arg(k1, d1);
      return steps("There is no carry: %1 (degree %2) becomes the carry.").arg(k1, d1);
    case StepKind::Link:
      if (static_cast<LinkReason>(s.b) == LinkReason::EqualKeys)
        return steps(
                   "%1 and %2 both have degree %3 and equal keys: they are linked, and the carry "
                   "stays the parent.")
            .arg(k1, k2, d1);
      return steps(
                 "%1 and %2 both have degree %3: they are linked, and %1, the smaller key, is "
                 "the parent.")
          .arg(k1, k2, d1);
    case StepKind::Append:
      if (f.closing)
        return steps("Both queues are used up: the carry %1 joins the result.").arg(k1);
      if (s.a == 0)
        return steps("The carry %1 has degree %2, the smaller one: it joins the result.")
            .arg(k1, d1);
      return steps("%1 has degree %2, smaller than the carry's: it joins the result.").arg(k1, d1);
    case StepKind::EndUnite:
      return steps("The result becomes the heap.");
    case StepKind::NewRoot:
      return steps("%1 comes in as a new root at position 1.").arg(k1);
    case StepKind::TableLookup:
      if (s.b < 0)
        return steps("Table entry %1 is -1: there is no other root of degree %1.").arg(number(s.a));
      return steps("Table entry %1 names position %2: a root of degree %1 is there.")
          .arg(number(s.a), number(s.b));
    case StepKind::LinkAt:
      if (f.firstKey == f.secondKey)
        return steps(
                   "%1 at position %2 and %3 at position %4 are linked: the keys are equal, and "
                   "%1, the root that was already there, is the parent.")
            .arg(k1, q1, k2, q2);
      return steps(
                 "%1 at position %2 and %3 at position %4 are linked: %1 has the smaller key and "
                 "is the parent.")
          .arg(k1, q1, k2, q2);
    case StepKind::TableRebuilt:
      if (s.a < 0) return steps("The table is rebuilt from the roots.");
      return steps("The table is rebuilt from the roots, leaving out the carry at position %1.")
          .arg(number(s.a));
    case StepKind::TableCleared:
      return steps("No roots remain: the table is cleared.");
    case StepKind::ChildToRoot:
      return steps("%1, a child of %2, moves to the roots at position 1.").arg(k1, k2);
    case StepKind::DropRoot:
      return steps("%1 leaves the roots.").arg(k1);
    default:
      break;
  }
  return moreKindsSentence(f, k1, k2);
}

}  // namespace

QStringList pseudocode(Algorithm algorithm) {
  switch (algorithm) {
    case Algorithm::BinaryInsert:
      return lines({
          "if the array is full: double its capacity",
          "count ← count + 1; hole ← count",
          "a[0] ← key (a sentinel: the climb stops at the root)",
          "while key < a[hole / 2]:",
          "    a[hole] ← a[hole / 2]; hole ← hole / 2",
          "a[hole] ← key",
      });
    case Algorithm::DaryInsert:
      return lines({
          "if the array is full: double its capacity",
          "count ← count + 1; hole ← count",
          "while hole > 1 and key < a[parent(hole)]:",
          "    a[hole] ← a[parent(hole)]; hole ← parent(hole)",
          "a[hole] ← key",
      });
    case Algorithm::BinaryDeleteMin:
    case Algorithm::DaryDeleteMin:
      return lines({
          "if count = 0: the heap is empty",
          "result ← a[1]; last ← a[count]; count ← count − 1; hole ← 1",
          "while hole has a child:",
          algorithm == Algorithm::BinaryDeleteMin
              ? "    child ← the smaller child of hole (the left one unless the right one is "
                "smaller)"
              : "    child ← the first child of hole holding the least key, in ring order",
          "    if not a[child] < last: leave the loop",
          "    a[hole] ← a[child]; hole ← child",
          "a[hole] ← last",
      });
    case Algorithm::ArrayIncrease:
      return lines({
          "if pos is not 1 … count, or a[pos] + δ does not fit in 32 bits: refuse",
          "key ← a[pos] + δ; hole ← pos",
          "while hole has a child:",
          "    child ← the first child of hole holding the least key, in ring order",
          "    if not a[child] < key: leave the loop",
          "    a[hole] ← a[child]; hole ← child",
          "a[hole] ← key",
      });
    case Algorithm::ArrayDecrease:
      return lines({
          "if pos is not 1 … count, or a[pos] ≤ δ: refuse",
          "key ← a[pos] − δ; hole ← pos",
          "while hole > 1 and key < a[parent(hole)]:",
          "    a[hole] ← a[parent(hole)]; hole ← parent(hole)",
          "a[hole] ← key",
      });
    case Algorithm::ArrayFindMin:
      return lines({"if count = 0: the heap is empty", "the least key is a[1]"});
    case Algorithm::BinomialInsert:
      return lines({
                 "make a heap of one tree holding the key",
                 "if the heap has no roots: the new heap becomes the heap; stop",
                 "unite the two heaps:",
             }) +
             uniteLines();
    case Algorithm::BinomialDeleteMin:
      return lines({
                 "if the heap has no roots: it is empty",
                 "m ← the first root in walk order holding the least key",
                 "take m out of the roots; its children form a heap of their own",
                 "unite the two heaps:",
             }) +
             uniteLines();
    case Algorithm::BinomialFindMin:
      return lines({
          "if the heap has no roots: it is empty",
          "least ← the first root in walk order; for each other root: if its key < least's key: "
          "least ← it",
          "the least key is least's key",
      });
    case Algorithm::FibonacciInsert:
      return lines({
          "put a new root N at position 1",
          "look up degree 0 in the table (it still describes the roots before N came in)",
          "if it names a root: link N with it (the root already there is the parent on equal "
          "keys); the tree becomes the carry c",
          "if more than one root is left: rebuild the table, leaving out c",
          "while the table names a root of c's degree:",
          "    link c with it (the root already there is the parent on equal keys)",
          "    rebuild the table, leaving out c",
          "rebuild the table",
      });
    case Algorithm::FibonacciDeleteMin:
      return lines({
          "if there are no roots: the heap is empty",
          "m ← the first root in position order from position 0 holding the least key",
          "move every child of m to the roots, each to position 1",
          "drop m from the roots",
          "rebuild the table; when no roots are left, clear it",
      });
    case Algorithm::FibonacciFindMin:
      return lines({
          "if there are no roots: the heap is empty",
          "least ← the root at position 0; for each later position: if its key < least's key: "
          "least ← it",
          "the least key is least's key",
      });
    case Algorithm::LazyFibonacciInsert:
      return lines({
          "x ← a new node holding the key, at the right end of the root list",
          "if there is no minimum or x's key < min's key: min ← x",
      });
    case Algorithm::LazyFibonacciFindMin:
    case Algorithm::PairingFindMin:
    case Algorithm::SkewFindMin:
    case Algorithm::LeftistFindMin:
      return lines({
          "if the heap has no root: it is empty",
          algorithm == Algorithm::LazyFibonacciFindMin ? "the least key is min's key"
                                                       : "the least key is the root's key",
      });
    case Algorithm::LazyFibonacciDeleteMin:
      return lines({
          "z ← min; if there is none: the heap is empty",
          "move z's children into the root list in z's place, unmarked",
          "take z out of the root list",
          "for each root x from left to right (consolidate):",
          "    while another root y of x's degree has been met:",
          "        link the one with the greater key under the other (on equal keys y stays on "
          "top)",
          "    note x's tree for its degree",
          "min ← the leftmost least root",
          "return z's key",
      });
    case Algorithm::LazyFibonacciDecrease:
      return lines({
          "x's key ← x's key − δ (refused when x's key ≤ δ)",
          "y ← x's parent; if x is not a root and x's key < y's key:",
          "    cut x to the right end of the root list, unmarked",
          "    while y is not a root (cascading cut):",
          "        if y is unmarked: mark y and stop",
          "        cut y to the right end of the root list, unmarked; y ← its parent",
          "if x is a root and x's key < min's key: min ← x",
      });
    case Algorithm::LazyFibonacciDelete:
      return lines({
          "x ← the selected node",
          "if x is not a root: cut x and cascade, as a decrease does",
          "min ← x, as if its key were below every other",
          "delete the minimum as “Delete min key” does, from its line 2",
      });
    case Algorithm::PairingInsert:
      return lines({
          "x ← a new node holding the key, a tree right of the root",
          "if there was a root r: meld r and x: the root with the greater key becomes the "
          "leftmost child of the other (on equal keys r stays on top)",
      });
    case Algorithm::PairingDeleteMin:
      return lines({
          "r ← the root; if there is none: the heap is empty",
          "r's children stand as trees in its place",
          "take r out",
          "pass 1, left to right: meld the first and second tree, the third and fourth, …",
          "pass 2, right to left: meld each tree with the result right of it",
          "return r's key",
      });
    case Algorithm::PairingDecrease:
      return lines({
          "x's key ← x's key − δ (refused when x's key ≤ δ)",
          "if x is not the root:",
          "    cut x with its subtree, a tree right of the root",
          "    meld x with the root",
      });
    case Algorithm::PairingDelete:
      return lines({
          "x ← the selected node",
          "if x is the root: delete it as “Delete min key” does",
          "cut x with its subtree, a tree right of the root",
          "x's children stand as trees in its place; take x out",
          "the two passes over those trees, as in “Delete min key”",
          "meld the result with the root",
      });
    case Algorithm::SkewInsert:
    case Algorithm::SkewDeleteMin:
    case Algorithm::LeftistInsert:
    case Algorithm::LeftistDeleteMin: {
      const bool skew = algorithm == Algorithm::SkewInsert || algorithm == Algorithm::SkewDeleteMin;
      QStringList out =
          algorithm == Algorithm::SkewInsert || algorithm == Algorithm::LeftistInsert
              ? lines({
                    skew ? "x ← a one-node tree holding the key, beside the tree"
                         : "x ← a one-node tree holding the key (rank 1), beside the tree",
                    "meld the two trees:",
                })
              : lines({
                    "if the heap is empty: there is nothing to take",
                    "the root's two subtrees become trees of their own",
                    "take the root out",
                    "meld the two subtrees:",
                });
      out += lines({
          "    compare the two roots at the place on the merge path",
          "    the smaller takes the place; the other is set aside",
      });
      if (skew) {
        out += lines({
            "    swap its children; go on at its left child, formerly its right",
            "    when the place is empty: the tree set aside takes it",
        });
      } else {
        out += lines({
            "    go on at its right child; when the place is empty: the tree set aside takes it",
            "    back up the merge path: where rank(left) < rank(right), swap the children",
            "    rank ← rank(right) + 1",
        });
      }
      return out;
    }
  }
  return {};
}

QString frameSentence(const OperationTrace& trace, std::size_t i) {
  const TraceFrame& f = trace.frame(i);
  if (f.moment == Moment::Start) return steps("The heap before the operation.");
  if (f.moment == Moment::Done) return steps("Done: %1").arg(outcomeText(trace.record().outcome));
  if (heapKindInfo(trace.kind()).changesByPosition) return arraySentence(f);
  return nodeSentence(trace, f);
}

QString countersText(const StepCounters& c) {
  return steps("comparisons %1 · moves %2 · links %3 · table rebuilds %4")
      .arg(number(c.comparisons), number(c.moves), number(c.links), number(c.rebuilds));
}

QString stepOfText(std::size_t i, std::size_t last) {
  return steps("step %1 of %2").arg(number(std::uint64_t{i}), number(std::uint64_t{last}));
}

QString markName(Mark mark) {
  switch (mark) {
    case Mark::Compared:
      return steps("compared");
    case Mark::Chosen:
      return steps("chosen: the least so far, or found");
    case Mark::Moved:
      return steps("moved, or put in place");
    case Mark::Hole:
      return steps("the hole, with the key held for it");
    case Mark::New:
      return steps("new");
    case Mark::Linked:
      return steps("linked");
    case Mark::Carry:
      return steps("the carry");
    case Mark::Cut:
      return steps("cut from its parent");
  }
  return {};
}

QString operationTitle(const OperationRecord& record) {
  const QString key = number(std::uint64_t{record.key});
  const QString delta = number(std::uint64_t{record.delta});
  switch (record.operation) {
    case Operation::Add:
      return steps("Add %1").arg(key);
    case Operation::FindMin:
      return steps("Find min key");
    case Operation::DeleteMin:
      return steps("Delete min key");
    case Operation::Increase:
      return steps("Increase the key at position %1 by %2").arg(key, delta);
    case Operation::Decrease:
      return steps("Decrease the key at position %1 by %2").arg(key, delta);
    case Operation::DecreaseSelected:
      return steps("Decrease the selected key %1 by %2").arg(key, delta);
    case Operation::DeleteSelected:
      return steps("Delete the selected key %1").arg(key);
  }
  return {};
}

QString heapTitleName(HeapKind kind) {
  // The tab's tooltip names the kind in the plural ("Binary heaps"); a title shows one heap.
  switch (kind) {
    case HeapKind::Binary:
      return steps("Binary heap");
    case HeapKind::Dary:
      return steps("d-heap");
    case HeapKind::Binomial:
      return steps("Binomial heap");
    case HeapKind::Fibonacci:
      return steps("Fibonacci heap");
    case HeapKind::LazyFibonacci:
      return steps("Lazy Fibonacci heap");
    case HeapKind::Pairing:
      return steps("Pairing heap");
    case HeapKind::Skew:
      return steps("Skew heap");
    case HeapKind::Leftist:
      return steps("Leftist heap");
  }
  return {};
}

QString stepsTitle(HeapKind kind, const OperationRecord& record) {
  return steps("%1: %2").arg(heapTitleName(kind), operationTitle(record));
}

}  // namespace heapdemo
