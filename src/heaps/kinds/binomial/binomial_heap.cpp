/*
 * Keeps a min-heap as a ring of binomial trees whose roots are the children of a header node, with
 * at most one tree per degree. Insert, meld and the removal of a root all end in unite(), which
 * merges two such rings by degree as binary addition merges digits; only a heap that is still
 * empty adopts the new ring as it is. The header's child is the anchor, the root of smallest
 * degree, and following next from it leads to the largest degree and then downwards. An empty heap
 * has a null header, which the operations test before they walk the ring. unite() releases both
 * headers it is given, so callers keep only its result.
 */
#include "heaps/binomial_heap.h"

#include "heaps/kinds/binomial/binomial_pseudocode.h"
#include "step_sink.h"

namespace heapdemo {

namespace {

using binomial_pseudocode::DeleteMinLine;
using binomial_pseudocode::FindMinLine;
using binomial_pseudocode::InsertLine;
using binomial_pseudocode::MeldLine;
using binomial_pseudocode::UniteLine;

// The step as the unite that begins in line begin of code runs it.
HeapStep atUnite(const HeapStep& step, const Pseudocode& code, std::uint8_t begin, UniteLine line) {
  // UniteLine counts within the shared unite lines, while begin is where those lines start in the
  // pseudocode of insert, delete-min or meld.
  return step.at(code, begin + static_cast<std::uint8_t>(line));
}

template <class Line>
constexpr std::uint8_t lineOf(Line line) {
  return static_cast<std::uint8_t>(line);
}

// Steps identify a node by its address as a number; 0 stands for no node.
NodeRef ref(const HeapNode* node) {
  return reinterpret_cast<NodeRef>(node);
}

// Where root sits in its parent's ring, counted from the anchor (0) along next.
std::int64_t ringIndex(const HeapNode* root) {
  std::int64_t index = 0;
  for (const HeapNode* n = root->parent->child; n != root; n = n->next) ++index;
  return index;
}

}  // namespace

// Detaches x from its parent's ring, where the parent of a root is the header. x must have a
// parent; it keeps its own children and degree. The ring is linked one way, so finding the
// predecessor takes a walk round it.
HeapNode* BinomialHeap::cut(HeapNode* x) {
  HeapNode* const parent = x->parent;
  if (x->next == x) {
    parent->child = nullptr;
  } else {
    HeapNode* predecessor = x->next;
    while (predecessor->next != x) predecessor = predecessor->next;
    // The predecessor of the anchor is the next smallest degree, so the anchor stays the
    // smallest.
    if (parent->child == x) parent->child = predecessor;
    predecessor->next = x->next;
  }
  --parent->degree;
  x->next = x;
  x->parent = nullptr;
  return x;
}

// Hangs one tree below the other and returns the parent: the smaller key, or a on equal keys. A
// new child goes right behind the anchor, so children linked in increasing degree leave the
// smallest as anchor and the largest next to it. A first child keeps its next pointer, so it must
// already point to itself.
HeapNode* BinomialHeap::link(HeapNode* a, HeapNode* b) {
  HeapNode* const parent = b->key < a->key ? b : a;
  HeapNode* const c = parent == a ? b : a;
  if (parent->child == nullptr) {
    parent->child = c;
  } else {
    c->next = parent->child->next;
    parent->child->next = c;
  }
  c->parent = parent;
  ++parent->degree;
  return parent;
}

// Key 0 lets link(header, x) serve to append a root: x would become the parent only with a key
// below 0, which an unsigned key cannot have.
HeapNode* BinomialHeap::newHeader() {
  return newNode(0);
}

// The roots of a header that unite is about to use up, in the order in which cutting the
// anchor again and again would take them: the anchor (smallest degree) first, then its
// predecessor. Read once in walk order, so that no cut has to walk round to find the
// anchor's predecessor. The header is released afterwards, so it is left as it is. The
// degrees differ pairwise, so a forest that memory can hold has fewer than 64 roots.
class BinomialHeap::RootQueue {
 public:
  explicit RootQueue(const HeapNode* header) {
    const HeapNode* const anchor = header->child;
    if (anchor == nullptr) return;
    // Starting behind the anchor stores the largest degree first and the anchor last, so the front
    // is the end of the array. A ring of degrees 0, 3, 1 along next is stored as 3, 1, 0 and taken
    // as 0, 1, 3.
    HeapNode* root = anchor->next;
    while (true) {
      roots[count++] = root;
      if (root == anchor) break;
      root = root->next;
    }
  }

  bool empty() const { return count == 0; }
  const HeapNode* front() const { return roots[count - 1]; }
  // The front root, detached as cut leaves it.
  HeapNode* take() {
    HeapNode* const x = roots[--count];
    // The old links still lead into the used-up ring. link() relies on a lone node pointing to
    // itself when it becomes a first child.
    x->next = x;
    x->parent = nullptr;
    return x;
  }

 private:
  std::array<HeapNode*, 64> roots;
  std::size_t count = 0;
};

// Takes the root of smaller degree from the two queues, a's on equal degrees, and null once both
// are empty. unite() therefore meets the roots in non-decreasing degree.
template <class Sink>
HeapNode* BinomialHeap::nextCandidate(RootQueue& a, RootQueue& b, const Pseudocode& code,
                                      std::uint8_t begin, Sink sink) {
  const auto taken = [&](HeapNode* x, int from, TakeReason why) {
    if constexpr (Sink::kOn)
      sink.report([&] {
        return atUnite(
            HeapStep{StepKind::Take, ref(x), 0, x->key, 0, from, static_cast<std::int64_t>(why)},
            code, begin, UniteLine::Take);
      });
    return x;
  };
  if (a.empty()) return b.empty() ? nullptr : taken(b.take(), 1, TakeReason::OnlyQueue);
  if (b.empty()) return taken(a.take(), 0, TakeReason::OnlyQueue);
  if (b.front()->degree < a.front()->degree) return taken(b.take(), 1, TakeReason::SmallerDegree);
  const bool equal = b.front()->degree == a.front()->degree;
  return taken(a.take(), 0, equal ? TakeReason::EqualDegrees : TakeReason::SmallerDegree);
}

// Merges the roots of a and b under a new header and releases a and b. pending is the carry of a
// binary addition. With degrees 0 and 1 on both sides (3 + 3 keys), the two 0s link to a 1, a's 1
// links with it to a 2, b's 1 joins the result directly, and the carry 2 joins last: degrees 1 and
// 2, 6 keys.
template <class Sink>
HeapNode* BinomialHeap::unite(HeapNode* a, HeapNode* b, bool bIsRoot, const Pseudocode& code,
                              std::uint8_t begin, Sink sink) {
  // With no root on either side the result is null, the form of an empty heap. Past this point at
  // least one root exists, so pending is set when the loop ends.
  if (a->child == nullptr && b->child == nullptr) {
    releaseNode(a);
    releaseNode(b);
    return nullptr;
  }
  // b is a one-tree heap's header, or a cut root that heads its own children.
  if constexpr (Sink::kOn)
    sink.report([&] {
      return atUnite(HeapStep{StepKind::BeginUnite, bIsRoot ? ref(b) : 0, 0, bIsRoot ? b->key : 0},
                     code, begin, UniteLine::Begin);
    });
  RootQueue fromA(a);
  RootQueue fromB(b);
  HeapNode* const result = newHeader();
  HeapNode* pending = nullptr;
  const auto append = [&](HeapNode* x, int wasTaken, UniteLine line) {
    link(result, x);
    if constexpr (Sink::kOn)
      sink.report([&] {
        return atUnite(HeapStep{StepKind::Append, ref(x), 0, x->key, 0, wasTaken}, code, begin,
                       line);
      });
  };
  const auto carry = [&](HeapNode* x, UniteLine line) {
    pending = x;
    if constexpr (Sink::kOn)
      sink.report([&] {
        return atUnite(HeapStep{StepKind::Carry, ref(x), 0, x->key}, code, begin, line);
      });
  };
  while (HeapNode* const x = nextCandidate(fromA, fromB, code, begin, sink)) {
    if (pending == nullptr) {
      carry(x, UniteLine::Carry);
    } else if (pending->degree == x->degree) {
      const HeapNode* const carried = pending;
      // The carry is passed first, so on equal keys it stays the parent.
      pending = link(pending, x);
      if constexpr (Sink::kOn)
        sink.report([&] {
          const HeapNode* child = pending == carried ? x : carried;
          const auto why =
              pending->key == child->key ? LinkReason::EqualKeys : LinkReason::SmallerKey;
          return atUnite(
              HeapStep{StepKind::Link, ref(pending), ref(child), pending->key, child->key,
                       pending == carried ? 1 : 0, static_cast<std::int64_t>(why)},
              code, begin, UniteLine::Link);
        });
    } else if (pending->degree < x->degree) {
      // One line: the carry joins the result and the root becomes the carry.
      append(pending, 0, UniteLine::CarryJoins);
      carry(x, UniteLine::CarryJoins);
    } else {
      // The carry already has a higher degree than x, so x goes first to keep the result in
      // increasing order of degree.
      append(x, 1, UniteLine::RootJoins);
    }
  }
  // By now every root has been taken and its parent pointer reset, so nothing in the result refers
  // to a or b. When bIsRoot is set, b is the removed element itself and its key is gone after
  // this.
  releaseNode(a);
  releaseNode(b);
  append(pending, 0, UniteLine::End);
  if constexpr (Sink::kOn)
    sink.report([&] { return atUnite(HeapStep{StepKind::EndUnite}, code, begin, UniteLine::End); });
  return result;
}

Key BinomialHeap::insert(Key key) {
  return withSteps(observer_, [&](auto sink) { return insertWith(key, sink); });
}

HeapNode* BinomialHeap::singleTree(Key key) {
  HeapNode* const single = newHeader();
  link(single, newNode(key));
  return single;
}

// Inserts by uniting with a heap of one tree. Adding to 3 keys (degrees 0 and 1) links twice and
// leaves a single tree of degree 2, as 011 + 001 = 100.
template <class Sink>
Key BinomialHeap::insertWith(Key key, Sink sink) {
  HeapNode* const single = singleTree(key);
  HeapNode* const node = single->child;
  const Pseudocode& code = binomial_pseudocode::kInsert;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::NewTree, ref(node), 0, key}.at(code, InsertLine::NewTree);
    });
  if (header == nullptr) {
    header = single;
    if constexpr (Sink::kOn)
      sink.report([&] { return HeapStep{StepKind::Adopt}.at(code, InsertLine::Adopt); });
  } else {
    header = unite(header, single, false, code, lineOf(InsertLine::Unite), sink);
  }
  return key;
}

bool BinomialHeap::meldNew(std::span<const Key> keys) {
  // No keys means no second heap: this heap stays as it is and no step is reported.
  if (keys.empty()) return true;
  // The second heap is built as insert builds one, by the same unite, without steps: only
  // the union is the meld's.
  HeapNode* second = singleTree(keys.front());
  for (const Key key : keys.subspan(1))
    second = unite(second, singleTree(key), false, binomial_pseudocode::kInsert,
                   lineOf(InsertLine::Unite), Silent{});
  withSteps(observer_, [&](auto sink) {
    meldWith(second, sink);
    return 0;
  });
  return true;
}

template <class Sink>
void BinomialHeap::meldWith(HeapNode* second, Sink sink) {
  const Pseudocode& code = binomial_pseudocode::kMeld;
  if (header == nullptr) {
    header = second;
    if constexpr (Sink::kOn)
      sink.report([&] { return HeapStep{StepKind::Adopt}.at(code, MeldLine::Adopt); });
    return;
  }
  header = unite(header, second, false, code, lineOf(MeldLine::Unite), sink);
}

// Needs a heap that is not empty. The walk begins behind the anchor, at the largest degree, and
// replaces the candidate only on a strictly smaller key, so among equal keys the first root met
// wins.
HeapNode* BinomialHeap::firstLeastRoot() const {
  HeapNode* const anchor = header->child;
  HeapNode* least = anchor->next;
  for (HeapNode* root = least->next; root != anchor->next; root = root->next) {
    if (root->key < least->key) least = root;
  }
  return least;
}

// Walks the whole ring; it is called only while a LeastRoot step is being built.
std::int64_t BinomialHeap::rootCount() const {
  HeapNode* const anchor = header->child;
  std::int64_t count = 0;
  HeapNode* root = anchor;
  do {
    ++count;
    root = root->next;
  } while (root != anchor);
  return count;
}

Key BinomialHeap::findMin() const {
  return withSteps(observer_, [&](auto sink) -> Key {
    const Pseudocode& code = binomial_pseudocode::kFindMin;
    if (header == nullptr) {
      sink.report([&] { return HeapStep{StepKind::Empty}.at(code, FindMinLine::Empty); });
      return 0;
    }
    HeapNode* const least = firstLeastRoot();
    sink.report([&] {
      return HeapStep{StepKind::LeastRoot, ref(least), 0, least->key, 0, 0, rootCount()}.at(
          code, FindMinLine::Least);
    });
    return least->key;
  });
}

template <class Sink>
void BinomialHeap::extractRoot(HeapNode* m, Sink sink) {
  // Reported before the cut, because ringIndex() and anchorMoves read the parent and ring links
  // that cut() clears.
  if constexpr (Sink::kOn)
    sink.report([&] {
      const bool anchorMoves = m->parent->child == m && m->next != m;
      return HeapStep{StepKind::CutRoot, ref(m), 0, m->key, 0, ringIndex(m), anchorMoves ? 1 : 0}
          .at(binomial_pseudocode::kDeleteMin, DeleteMinLine::Cut);
    });
  cut(m);
  // m heads its own children, already in root-list order, so it serves as their header.
  header =
      unite(header, m, true, binomial_pseudocode::kDeleteMin, lineOf(DeleteMinLine::Unite), sink);
}

Key BinomialHeap::extractMin() {
  return withSteps(observer_, [&](auto sink) { return extractWith(sink); });
}

template <class Sink>
Key BinomialHeap::extractWith(Sink sink) {
  if (header == nullptr) {
    if constexpr (Sink::kOn)
      sink.report([] {
        return HeapStep{StepKind::Empty}.at(binomial_pseudocode::kDeleteMin, DeleteMinLine::Empty);
      });
    return 0;
  }
  HeapNode* const m = firstLeastRoot();
  // Copied now, since extractRoot() has unite() release m.
  const Key key = m->key;
  if constexpr (Sink::kOn)
    sink.report([&] {
      return HeapStep{StepKind::LeastRoot, ref(m), 0, key, 0, 0, rootCount()}.at(
          binomial_pseudocode::kDeleteMin, DeleteMinLine::Least);
    });
  extractRoot(m, sink);
  return key;
}

Key BinomialHeap::removeRoot(Key key) {
  return withSteps(observer_, [&](auto sink) { return removeWith(key, sink); });
}

// Removes the first root with this key, searching from the anchor, so from the smallest degree,
// unlike firstLeastRoot(). Only roots are searched: a key deeper in a tree is not found, and the
// result is then 0, as for an empty heap.
template <class Sink>
Key BinomialHeap::removeWith(std::uint32_t key, Sink sink) {
  if (header == nullptr) return 0;
  HeapNode* const anchor = header->child;
  HeapNode* root = anchor;
  do {
    if (root->key == key) {
      // The ring being walked no longer exists after this call, so the loop has to end here.
      extractRoot(root, sink);
      return key;
    }
    root = root->next;
  } while (root != anchor);
  return 0;
}

const Pseudocode& BinomialHeap::pseudocodeOf(CodedOperation op) const {
  return binomial_pseudocode::of(op);
}

}  // namespace heapdemo
