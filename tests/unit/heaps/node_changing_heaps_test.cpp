// The textbook Fibonacci heap and the pairing heap: exact small states, random sequences
// of every operation against a sorted multiset with the invariant checker after each,
// paths as deep as the heap is large, and the steps an observer receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "heaps/heap_step.h"
#include "heaps/heap_text.h"
#include "heaps/lazy_fibonacci_heap.h"
#include "heaps/pairing_heap.h"
#include "test_support/heap_checker.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

// The text form reads only the walk, and every kind whose root is a header lists its
// forest the same way.
std::string text(const HeapWalk& heap) {
  return heapText(heap, HeapKind::Fibonacci);
}

// Every element in walk order, each before its children, without recursion.
std::vector<NodeRef> elements(const HeapWalk& heap) {
  // An explicit stack starts at the header, which is walked for its children but left out of the
  // result. A node goes to out when it is popped, before its children are pushed, so 1 (2, 3 (4))
  // comes out as 1, 2, 3, 4. Stack depth does not grow with tree depth here, which the path tests
  // with 100,000 nodes rely on.
  std::vector<NodeRef> out;
  std::vector<NodeRef> pending{heap.root()};
  while (!pending.empty()) {
    const NodeRef node = pending.back();
    pending.pop_back();
    if (node != heap.root()) out.push_back(node);
    // The siblings form a ring, and firstChild answers the one whose nextSibling is the leftmost.
    // Hence the name last: stepping on from it visits the children left to right, and the loop
    // ends once last itself has been pushed. The do-while form also handles a single child, which
    // is its own next sibling. A 0 means no children.
    const NodeRef last = heap.firstChild(node);
    if (last == 0) continue;
    // Pushed left to right, then turned round, so that the leftmost comes off first.
    const std::size_t start = pending.size();
    NodeRef child = last;
    do {
      child = heap.nextSibling(child);
      pending.push_back(child);
    } while (child != last);
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(start), pending.end());
  }
  return out;
}

// The first element with the key in walk order (the examples' keys are distinct).
NodeRef nodeWithKey(const HeapWalk& heap, Key key) {
  for (const NodeRef node : elements(heap))
    if (heap.keyAt(node) == key) return node;
  // ADD_FAILURE records the failure but does not stop the test, so a caller goes on with 0, which
  // names no node.
  ADD_FAILURE() << "no node with key " << key;
  return 0;
}

// ---- both kinds behind one face ----

struct Kind {
  const char* name;
  std::function<std::unique_ptr<LinkedNodeHeap>()> make;
};

// The test parameters hold the addresses of these two objects, so they must live as long as the
// test program runs; namespace scope gives them that.
const Kind kLazyFibonacci{"LazyFibonacci", [] { return std::make_unique<LazyFibonacciHeap>(); }};
const Kind kPairing{"Pairing", [] { return std::make_unique<PairingHeap>(); }};

// The answer is the first thing found wrong as text, or "" when the heap is sound, so the tests
// compare it with "".
std::string check(const LinkedNodeHeap& heap) {
  return HeapChecker::check(static_cast<const PriorityHeap&>(heap));
}

// ---- exact small states ----

enum class Op { Insert, ExtractMin, FindMin, Decrease, Delete };

// One operation with the answer and the whole forest expected after it. The delta counts for
// Decrease alone. An expected result of 0 also stands for a refused decrease: taking 8 from the
// key 8 answers 0 and leaves the text as it was, because a decrease must leave a key of at least
// 1.
struct Step {
  Op op;
  Key key;  // the key inserted, or the key of the node decreased or deleted
  std::uint32_t delta;
  Key result;
  std::string text;
};

// The expected texts pin the exact tree shape, not just the keys. In the first example the
// extraction of 1 leaves the roots 5, 3, 8, 9, 2. Going left to right, 5 goes under 3, 9 goes
// under 8, and then 8 (9) goes under 3 (5) as both have one child; 2 finds no partner. That gives
// 3 (5, 8 (9)), 2.
struct Example {
  const char* name;
  const Kind* kind;
  std::vector<Key> inserts;
  std::string textAfterInserts;
  std::vector<Step> steps;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints a
// parameter; without it a failure would show the struct as raw bytes.
void PrintTo(const Example& e, std::ostream* os) {
  *os << e.name;
}

// Decrease and Delete look their node up by key at the moment they run, so the key in a step is
// the one the node has after the steps before it. Where keys are equal, the first in walk order is
// taken.
Key apply(LinkedNodeHeap& heap, const Step& step) {
  switch (step.op) {
    case Op::Insert:
      return heap.insert(step.key);
    case Op::ExtractMin:
      return heap.extractMin();
    case Op::FindMin:
      return heap.findMin();
    case Op::Decrease:
      return heap.decreaseNode(nodeWithKey(heap, step.key), step.delta);
    case Op::Delete:
      return heap.removeNode(nodeWithKey(heap, step.key));
  }
  // Reached just for a value outside the enumerators; the function needs an answer on that path
  // too.
  return 0;
}

class NodeChangingExamples : public ::testing::TestWithParam<Example> {};

TEST_P(NodeChangingExamples, StatesMatch) {
  const Example& e = GetParam();
  auto heap = e.kind->make();
  heap->insertAll(e.inserts);
  // Structure is asserted before the text is read, because text walks the links and a damaged ring
  // could keep a walk from ending. A wrong text or answer is merely expected, so the later steps
  // still run and show their own results.
  ASSERT_EQ(check(*heap), "");
  EXPECT_EQ(text(*heap), e.textAfterInserts);
  for (std::size_t i = 0; i < e.steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_EQ(apply(*heap, e.steps[i]), e.steps[i].result);
    ASSERT_EQ(check(*heap), "");
    EXPECT_EQ(text(*heap), e.steps[i].text);
  }
}

// Fibonacci: new and cut roots go to the right end; consolidation runs left to right and a
// linked tree stays where its root stood; a child joins its parent's children on the right.
// Pairing: a meld's loser becomes the winner's leftmost child; the left tree wins ties.
INSTANTIATE_TEST_SUITE_P(
    NodeChangingHeaps, NodeChangingExamples,
    ::testing::Values(Example{"FibonacciConsolidatesLeftToRight",
                              &kLazyFibonacci,
                              {5, 3, 8, 1, 9, 2},
                              "5, 3, 8, 1, 9, 2",
                              {{Op::FindMin, 0, 0, 1, "5, 3, 8, 1, 9, 2"},
                               {Op::ExtractMin, 0, 0, 1, "3 (5, 8 (9)), 2"},
                               {Op::Decrease, 9, 5, 4, "3 (5, 8), 2, 4"},
                               {Op::Decrease, 5, 4, 1, "3 (8), 2, 4, 1"},
                               {Op::Decrease, 8, 1, 7, "3 (7), 2, 4, 1"},
                               {Op::Delete, 3, 0, 3, "1 (4, 2 (7))"},
                               {Op::ExtractMin, 0, 0, 1, "4, 2 (7)"}}},
                      Example{"FibonacciCascadingCut",
                              &kLazyFibonacci,
                              {0, 1, 2, 3, 4, 5, 6, 7, 8},
                              "0, 1, 2, 3, 4, 5, 6, 7, 8",
                              {{Op::ExtractMin, 0, 0, 0, "1 (2, 3 (4), 5 (6, 7 (8)))"},
                               {Op::Decrease, 8, 8, 0, "1 (2, 3 (4), 5 (6, 7 (8)))"},
                               {Op::Decrease, 8, 5, 3, "1 (2, 3 (4), 5 (6, 7)), 3"},
                               {Op::Decrease, 6, 5, 1, "1 (2, 3 (4), 5 (7)), 3, 1"},
                               {Op::Decrease, 7, 6, 1, "1 (2, 3 (4)), 3, 1, 1, 5"},
                               {Op::Delete, 4, 0, 4, "1 (2, 3, 1 (3, 1 (5)))"}}},
                      Example{"FibonacciDeleteOfAChildCutsItFirst",
                              &kLazyFibonacci,
                              {0, 1, 2, 3, 4},
                              "0, 1, 2, 3, 4",
                              {{Op::ExtractMin, 0, 0, 0, "1 (2, 3 (4))"},
                               {Op::Delete, 3, 0, 3, "1 (2), 4"},
                               {Op::Delete, 1, 0, 1, "2 (4)"},
                               {Op::Delete, 2, 0, 2, "4"},
                               {Op::Delete, 4, 0, 4, ""},
                               {Op::ExtractMin, 0, 0, 0, ""},
                               {Op::FindMin, 0, 0, 0, ""}}},
                      Example{"FibonacciEqualKeysKeepTheEarlierOnTop",
                              &kLazyFibonacci,
                              {7, 7, 7, 7, 7},
                              "7, 7, 7, 7, 7",
                              {{Op::ExtractMin, 0, 0, 7, "7 (7, 7 (7))"}}},
                      Example{"FibonacciZeroIsAKey",
                              &kLazyFibonacci,
                              {0, 0, 4294967295u},
                              "0, 0, 4294967295",
                              {{Op::FindMin, 0, 0, 0, "0, 0, 4294967295"},
                               {Op::ExtractMin, 0, 0, 0, "0 (4294967295)"},
                               {Op::Decrease, 4294967295u, 4294967294u, 1, "0 (1)"}}},
                      Example{"PairingMeldsAndTwoPasses",
                              &kPairing,
                              {5, 3, 8, 1, 9, 2},
                              "1 (2, 9, 3 (8, 5))",
                              {{Op::ExtractMin, 0, 0, 1, "2 (3 (8, 5), 9)"},
                               {Op::Decrease, 5, 4, 1, "1 (2 (3 (8), 9))"},
                               {Op::Delete, 3, 0, 3, "1 (8, 2 (9))"},
                               {Op::Decrease, 1, 1, 0, "1 (8, 2 (9))"},
                               {Op::Delete, 1, 0, 1, "2 (8, 9)"},
                               {Op::Delete, 9, 0, 9, "2 (8)"}}},
                      Example{"PairingOddChildCountLeavesTheLastUnpaired",
                              &kPairing,
                              {1, 6, 5, 4, 3, 2},
                              "1 (2, 3, 4, 5, 6)",
                              {{Op::ExtractMin, 0, 0, 1, "2 (4 (6, 5), 3)"},
                               {Op::ExtractMin, 0, 0, 2, "3 (4 (6, 5))"}}},
                      Example{"PairingDescendingIsAPath",
                              &kPairing,
                              {4, 3, 2, 1},
                              "1 (2 (3 (4)))",
                              {{Op::Decrease, 4, 4, 0, "1 (2 (3 (4)))"},
                               {Op::Decrease, 4, 3, 1, "1 (1, 2 (3))"},
                               {Op::Delete, 2, 0, 2, "1 (3, 1)"},
                               {Op::ExtractMin, 0, 0, 1, "1 (3)"}}},
                      Example{
                          "PairingEqualKeysKeepTheLeftOnTop",
                          &kPairing,
                          {5, 5, 5},
                          "5 (5, 5)",
                          {{Op::ExtractMin, 0, 0, 5, "5 (5)"}, {Op::Insert, 5, 0, 5, "5 (5, 5)"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- marks, the minimum pointer and membership ----

TEST(LazyFibonacciFacts, MarksFollowTheCascadeAndTheMinimumPointerItsRoot) {
  LazyFibonacciHeap heap;
  heap.insertAll(std::vector<Key>{0, 1, 2, 3, 4, 5, 6, 7, 8});
  heap.extractMin();  // 1 (2, 3 (4), 5 (6, 7 (8)))
  // The references are taken while the keys still identify the nodes. They go on naming the same
  // elements through cuts and key changes, so the marks can be followed from here on.
  const NodeRef five = nodeWithKey(heap, 5);
  const NodeRef seven = nodeWithKey(heap, 7);
  // The key 8 becomes 3, less than its parent's 7, so the node is cut. That is the first child 7
  // loses, which marks 7 and stops the cascade there; 5 has lost nothing yet.
  heap.decreaseNode(nodeWithKey(heap, 8), 5);
  EXPECT_TRUE(heap.marked(seven));
  EXPECT_FALSE(heap.marked(five));
  // Now 6 becomes 1 and is cut from 5, the first child that 5 loses. With both 7 and 5 marked, the
  // next cut of 7 has to carry on upward.
  heap.decreaseNode(nodeWithKey(heap, 6), 5);
  EXPECT_TRUE(heap.marked(five));
  heap.decreaseNode(seven, 6);  // cuts 7, then the marked 5: both roots, both unmarked
  EXPECT_FALSE(heap.marked(seven));
  EXPECT_FALSE(heap.marked(five));
  std::vector<NodeRef> minimums;
  for (const NodeRef node : elements(heap))
    if (heap.isMinimum(node)) minimums.push_back(node);
  // Three roots hold 1; the pointer stays at the one it named before the others came.
  ASSERT_EQ(minimums.size(), 1u);
  // In walk order the first node with key 1 is the old leftmost root. The nodes that were 6 and 7
  // also hold 1 but came later, and an equal key does not take the minimum over.
  EXPECT_EQ(minimums[0], nodeWithKey(heap, 1));
  EXPECT_FALSE(heap.isMinimum(heap.root()));
  EXPECT_EQ(HeapChecker::check(heap), "");
}

class NodeChangingMembership : public ::testing::TestWithParam<const Kind*> {};

TEST_P(NodeChangingMembership, HoldsExactlyItsLiveElements) {
  auto heap = GetParam()->make();
  auto other = GetParam()->make();
  heap->insertAll(std::vector<Key>{4, 2, 9, 7});
  other->insert(3);
  // Four values that must be turned down: 0, the heap's own header, a live element of another heap
  // of the same kind, and a value one above the header's that was never handed out.
  EXPECT_FALSE(heap->holdsNode(0));
  EXPECT_FALSE(heap->holdsNode(heap->root()));
  EXPECT_FALSE(heap->holdsNode(elements(*other).front()));
  EXPECT_FALSE(heap->holdsNode(heap->root() + 1));
  const std::vector<NodeRef> nodes = elements(*heap);
  for (const NodeRef node : nodes) EXPECT_TRUE(heap->holdsNode(node));
  const NodeRef nine = nodeWithKey(*heap, 9);
  EXPECT_EQ(heap->removeNode(nine), 9u);
  EXPECT_FALSE(heap->holdsNode(nine));
  // With 9 deleted, three extractions take 2, 4 and 7 and empty the heap. The references collected
  // earlier are then all stale, and asking about a stale one must be answered with false.
  heap->extractMin();
  heap->extractMin();
  heap->extractMin();
  for (const NodeRef node : nodes) EXPECT_FALSE(heap->holdsNode(node));
  // The free record comes back for the next element, which it then names.
  heap->insert(5);
  EXPECT_TRUE(heap->holdsNode(elements(*heap).front()));
  EXPECT_EQ(text(*heap), "5");
}

INSTANTIATE_TEST_SUITE_P(NodeChangingHeaps, NodeChangingMembership,
                         ::testing::Values(&kLazyFibonacci, &kPairing),
                         [](const auto& info) { return std::string(info.param->name); });

// ---- random sequences against a multiset ----

struct RandomCase {
  const Kind* kind;
  const char* rangeName;
  Key (*draw)(std::mt19937&);
};

void PrintTo(const RandomCase& c, std::ostream* os) {
  *os << c.kind->name << c.rangeName;
}

// One random operation on heap and the multiset model; a fault, or "".
std::string randomOperation(LinkedNodeHeap& heap, std::multiset<Key>& model, std::mt19937& rng,
                            Key (*draw)(std::mt19937&)) {
  // Of 100 values, 35 insert, 20 extract, 7 find the minimum, 23 decrease and 15 delete.
  // Insertions and removals balance at 35 each, so the heap's size wanders instead of growing
  // steadily, and it runs empty now and then.
  const std::uint32_t choice = rng() % 100;
  const std::vector<NodeRef> nodes = model.empty() ? std::vector<NodeRef>{} : elements(heap);
  const NodeRef node = nodes.empty() ? 0 : nodes[rng() % nodes.size()];
  // An empty model forces an insertion whatever was drawn. The branches below depend on this: they
  // read *model.begin() or use node, which is 0 when there are no elements.
  if (choice < 35 || model.empty()) {
    const Key key = draw(rng);
    model.insert(key);
    if (heap.insert(key) != key) return "insert answered another key";
  } else if (choice < 55) {
    const Key expected = *model.begin();
    model.erase(model.begin());
    if (heap.extractMin() != expected) return "extractMin answered another key";
  } else if (choice < 62) {
    if (heap.findMin() != *model.begin()) return "findMin answered another key";
  } else if (choice < 85) {
    const Key key = heap.keyAt(node);
    // Often the whole key or more (refused), else any part of it, 0 included.
    const std::uint32_t delta = rng() % 4 == 0 ? key + rng() % 2 : (key == 0 ? 0 : rng() % key);
    // Worked out from the delta actually passed, so it holds even if key + 1 wrapped to 0 for the
    // greatest key. For the key 6 the refused deltas drawn are 6 and 7, and the others, 0 to 5,
    // leave 6 down to 1. The key 0 is refused with any delta, and the test for it above also
    // avoids a remainder by zero.
    const bool refused = key <= delta;
    const Key answer = heap.decreaseNode(node, delta);
    if (refused) {
      if (answer != 0 || heap.keyAt(node) != key) return "a refused decrease changed something";
    } else {
      // Erasing through find removes one copy; erase(key) would remove all equal keys and put the
      // model out of step with the heap.
      model.erase(model.find(key));
      model.insert(key - delta);
      if (answer != key - delta) return "decreaseNode answered another key";
    }
  } else {
    // The key must be read while the node is still in the heap, since the removal frees its
    // record.
    const Key key = heap.keyAt(node);
    model.erase(model.find(key));
    if (heap.removeNode(node) != key) return "removeNode answered another key";
    if (heap.holdsNode(node)) return "a deleted node is still held";
  }
  // The checker runs before the walk below, which trusts the links. The size the heap reports is
  // compared next, and then the keys themselves, sorted because walk order is not key order.
  if (std::string fault = check(heap); !fault.empty()) return fault;
  if (heap.size() != model.size()) return "size disagrees with the model";
  std::vector<Key> keys;
  for (const NodeRef n : elements(heap)) keys.push_back(heap.keyAt(n));
  std::sort(keys.begin(), keys.end());
  if (!std::equal(keys.begin(), keys.end(), model.begin(), model.end()))
    return "keys disagree with the model";
  return {};
}

class NodeChangingRandomSequences : public ::testing::TestWithParam<RandomCase> {
 protected:
  // The ASSERT macros leave this function alone, not the test that called it, so the callers ask
  // HasFatalFailure after each run. Once the steps are done the heap is drained against the model,
  // which also proves the order of what the random part left behind. The seed in the message is
  // enough to repeat a failure.
  void run(std::uint32_t seed, int steps) {
    auto heap = GetParam().kind->make();
    std::multiset<Key> model;
    std::mt19937 rng(seed);
    for (int step = 0; step < steps; ++step) {
      const std::string fault = randomOperation(*heap, model, rng, GetParam().draw);
      ASSERT_EQ(fault, "") << "seed " << seed << ", step " << step;
    }
    while (!model.empty()) {
      ASSERT_EQ(heap->extractMin(), *model.begin()) << "seed " << seed;
      model.erase(model.begin());
      ASSERT_EQ(check(*heap), "") << "seed " << seed;
    }
    EXPECT_EQ(text(*heap), "");
    EXPECT_EQ(heap->extractMin(), 0u);
  }
};

TEST_P(NodeChangingRandomSequences, ManyShortSequencesAgreeWithAMultiset) {
  for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
    run(seed, 60);
    if (HasFatalFailure()) return;
  }
}

TEST_P(NodeChangingRandomSequences, LongSequencesAgreeWithAMultiset) {
  for (std::uint32_t seed = 7001; seed <= 7003; ++seed) {
    run(seed, 2500);
    if (HasFatalFailure()) return;
  }
}

// Grows a heap of a few thousand, then decreases and deletes at random while it shrinks, so
// that trees of higher degree see long cascades; the checker runs now and then.
TEST_P(NodeChangingRandomSequences, LargeHeapUnderManyDecreasesAndDeletes) {
  auto heap = GetParam().kind->make();
  std::multiset<Key> model;
  std::mt19937 rng(42);
  // The model takes the key that insert answers, so a wrong answer would surface when the two are
  // compared later.
  for (int i = 0; i < 4000; ++i) model.insert(heap->insert(GetParam().draw(rng)));
  std::vector<NodeRef> nodes = elements(*heap);
  // One round in eight extracts; the multiples of five among the others delete, and the rest
  // decrease. In 40 rounds that removes 5 + 7 = 12 elements, so 4000 are gone after some 13,000
  // rounds. The extractions alone guarantee that the loop ends, even once all the keys have sunk
  // to 0 or 1 and are no longer decreased.
  for (int round = 0; !model.empty(); ++round) {
    if (round % 8 == 0) {
      ASSERT_EQ(heap->extractMin(), *model.begin());
      model.erase(model.begin());
    } else {
      // The list holds exactly the live elements here: it is taken afresh after each extraction
      // and trimmed after each deletion. While the model has keys it is therefore not empty, and
      // the remainder is defined.
      const std::size_t pick = rng() % nodes.size();
      const NodeRef node = nodes[pick];
      const Key key = heap->keyAt(node);
      if (round % 5 == 0) {
        model.erase(model.find(key));
        ASSERT_EQ(heap->removeNode(node), key);
        // The freed reference is overwritten by the last one and the list shortened. The order of
        // the list does not matter, but a stale reference left in it could be picked later.
        nodes[pick] = nodes.back();
        nodes.pop_back();
      } else if (key > 1) {
        // The delta lies between 1 and key - 1, so the decrease is never refused: the key 5
        // becomes something from 4 down to 1. Keys 0 and 1 have no such delta and are passed over.
        const std::uint32_t delta = 1 + rng() % (key - 1);
        model.erase(model.find(key));
        model.insert(heap->decreaseNode(node, delta));
      }
    }
    if (round % 64 == 0) {
      ASSERT_EQ(check(*heap), "") << "round " << round;
    }
    // Which of equal least keys an extraction took is the heap's choice: take the elements
    // afresh.
    if (round % 8 == 0) nodes = elements(*heap);
  }
  EXPECT_EQ(check(*heap), "");
  EXPECT_EQ(heap->size(), 0u);
}

// Two kinds times three key ranges make six cases. The kind and range names are joined into the
// test name, as in PairingTinyKeys, so each pair must stay distinct.
std::vector<RandomCase> randomCases() {
  std::vector<RandomCase> cases;
  for (const Kind* kind : {&kLazyFibonacci, &kPairing}) {
    cases.push_back({kind, "TinyKeys", tinyKey});
    cases.push_back({kind, "SmallKeys", smallKey});
    cases.push_back({kind, "WideKeys", wideKey});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(NodeChangingHeaps, NodeChangingRandomSequences,
                         ::testing::ValuesIn(randomCases()), [](const auto& info) {
                           return std::string(info.param.kind->name) + info.param.rangeName;
                         });

// ---- paths as deep as the heap is large ----

class NodeChangingDeepPaths : public ::testing::TestWithParam<const Kind*> {};

constexpr Key kDeep = 100'000;

// Descending inserts make the pairing heap one path; the checker, the text form, deletes
// deep down and the release of the heap must all work without recursion.
TEST_P(NodeChangingDeepPaths, DescendingInsertsThenDeepChangesAndRelease) {
  auto heap = GetParam()->make();
  // Each new key is less than the pairing heap's root, so the old tree goes under it and the path
  // grows by one. The Fibonacci heap links nothing on insertion and holds 100,000 single roots
  // instead.
  for (Key k = kDeep; k >= 1; --k) heap->insert(k);
  ASSERT_EQ(check(*heap), "");
  // Each of the 100,000 keys takes at least one character and there are separators besides, so the
  // text must be longer than the number of elements.
  EXPECT_GT(text(*heap).size(), kDeep);
  // In the pairing heap the largest key is the deepest element.
  EXPECT_EQ(heap->decreaseNode(nodeWithKey(*heap, kDeep), kDeep - 1), 1u);
  const std::vector<NodeRef> nodes = elements(*heap);
  // The key is read before the removal frees its node.
  const NodeRef middle = nodes[nodes.size() / 2];
  // After the decrease two elements hold 1. In both kinds the middle of the walk is the key
  // 50,000, so deleting it takes none of the least keys, and the extractions below must answer 1,
  // 1 and 2.
  const Key middleKey = heap->keyAt(middle);
  EXPECT_EQ(heap->removeNode(middle), middleKey);
  ASSERT_EQ(check(*heap), "");
  EXPECT_EQ(heap->extractMin(), 1u);
  EXPECT_EQ(heap->extractMin(), 1u);
  EXPECT_EQ(heap->extractMin(), 2u);
  ASSERT_EQ(check(*heap), "");
}

TEST_P(NodeChangingDeepPaths, AscendingInsertsDrainInOrder) {
  auto heap = GetParam()->make();
  // Here the first root of the pairing heap keeps winning, so the other elements become its direct
  // children: the widest shape, against the deepest above. The first extraction has to pair or
  // consolidate 99,999 trees.
  for (Key k = 1; k <= kDeep; ++k) heap->insert(k);
  ASSERT_EQ(check(*heap), "");
  for (Key k = 1; k <= kDeep; ++k) ASSERT_EQ(heap->extractMin(), k);
  EXPECT_EQ(heap->size(), 0u);
}

// The descending path of the pairing heap, and what consolidation leaves after one
// extraction in the Fibonacci heap, both released with the heap.
TEST_P(NodeChangingDeepPaths, ReleasedWhileLarge) {
  auto heap = GetParam()->make();
  for (Key k = kDeep; k >= 1; --k) heap->insert(k);
  heap->extractMin();
  EXPECT_EQ(heap->size(), kDeep - 1);
}

INSTANTIATE_TEST_SUITE_P(NodeChangingHeaps, NodeChangingDeepPaths,
                         ::testing::Values(&kLazyFibonacci, &kPairing),
                         [](const auto& info) { return std::string(info.param->name); });

// ---- the steps an observer receives ----

// Records every step, and at each one checks that the walk shows a whole, sound structure.
class CheckingObserver : public HeapObserver {
 public:
  explicit CheckingObserver(const LinkedNodeHeap& heap) : heap(heap) {}

  // Runs in the middle of an operation, so it asks for the structure checks and not the full
  // check, whose invariants need hold only between operations. The step is recorded first, so the
  // number in a fault counts from 1 since steps was last cleared. The first fault is kept, as
  // later ones may just follow from it.
  void step(const HeapStep& s) override {
    steps.push_back(s);
    if (std::string fault = HeapChecker::checkStructure(heap); !fault.empty() && firstFault.empty())
      firstFault = fault + " at step " + std::to_string(steps.size());
    if (const auto* lazy = dynamic_cast<const LazyFibonacciHeap*>(&heap)) {
      // No minimum at all is accepted, since between the removal of the least root and the choice
      // of the next there may be none; two would be a fault. For a pairing heap the cast gives
      // null and this part is skipped.
      int minimums = 0;
      for (const NodeRef node : elements(heap)) minimums += lazy->isMinimum(node) ? 1 : 0;
      if (minimums > 1 && firstFault.empty()) firstFault = "two minimums";
    }
  }

  std::vector<StepKind> kinds() const {
    std::vector<StepKind> out;
    for (const HeapStep& s : steps) out.push_back(s.kind);
    return out;
  }

  // A reference, so the heap must be created before the observer and outlive its use.
  const LinkedNodeHeap& heap;
  std::vector<HeapStep> steps;
  std::string firstFault;
};

using SK = StepKind;

TEST(LazyFibonacciSteps, EachOperationReportsItsLines) {
  LazyFibonacciHeap heap;
  CheckingObserver observer(heap);
  heap.setObserver(&observer);
  EXPECT_EQ(heap.extractMin(), 0u);
  EXPECT_EQ(observer.kinds(), (std::vector<SK>{SK::Empty}));
  observer.steps.clear();
  heap.insertAll(std::vector<Key>{0, 1, 2, 3, 4, 5, 6, 7, 8});
  // The first insertion reports two steps and each of the other eight also two, 18 in all.
  EXPECT_EQ(observer.steps.size(), 1 + 1 + 8 * 2u);  // the first: AddRoot, NewMinimum
  observer.steps.clear();
  heap.extractMin();  // 1 (2, 3 (4), 5 (6, 7 (8)))
  // Removing 0 leaves eight single roots. They end as one tree, which takes seven links, each
  // preceded by the comparison that decides which root stays on top; the choice of the new minimum
  // comes last.
  std::vector<SK> expected{SK::RemoveRoot};
  for (int link = 0; link < 7; ++link) {
    expected.push_back(SK::CompareKeys);
    expected.push_back(SK::LinkUnder);
  }
  expected.push_back(SK::NewMinimum);
  EXPECT_EQ(observer.kinds(), expected);
  observer.steps.clear();
  heap.decreaseNode(nodeWithKey(heap, 8), 5);
  heap.decreaseNode(nodeWithKey(heap, 6), 5);
  // The two decreases above just mark 7 and 5, as in the marks test, and their steps are dropped.
  observer.steps.clear();
  const NodeRef seven = nodeWithKey(heap, 7);
  heap.decreaseNode(seven, 6);
  // The new key is compared with the parent's, 7 is cut and unmarked, the cascade cuts and unmarks
  // the marked 5, and it ends there because the parent of 5 is a root. The last comparison is with
  // the minimum.
  EXPECT_EQ(observer.kinds(),
            (std::vector<SK>{SK::NodeDecreased, SK::CompareKeys, SK::Cut, SK::UnmarkNode,
                             SK::CascadeCut, SK::UnmarkNode, SK::CompareKeys}));
  EXPECT_EQ(observer.steps[0].first, seven);
  EXPECT_EQ(observer.steps[0].firstKey, 7u);
  EXPECT_EQ(observer.steps[0].secondKey, 1u);
  EXPECT_EQ(observer.steps[1].a, 1);  // 1 comes before its parent's 5
  EXPECT_EQ(observer.steps[6].a, 0);  // 1 does not come before the minimum's 1
  observer.steps.clear();
  EXPECT_EQ(heap.findMin(), 1u);
  // The node that was 7 now holds 1, so taking 1 away is refused. Neither the refusal nor findMin
  // on a heap with elements reports a step.
  EXPECT_EQ(heap.decreaseNode(seven, 1), 0u);
  EXPECT_TRUE(observer.steps.empty());
  // 1 (2, 3 (4)), 3, 1, 1, 5: delete the 3 below the first root, which is unmarked.
  heap.removeNode(nodeWithKey(heap, 3));
  EXPECT_EQ(observer.kinds()[0], SK::NodeDeleted);
  EXPECT_EQ(observer.kinds()[1], SK::Cut);
  EXPECT_EQ(observer.kinds()[2], SK::NewMinimum);
  EXPECT_EQ(observer.kinds()[3], SK::ChildrenUp);
  EXPECT_EQ(observer.kinds()[4], SK::RemoveRoot);
  // The removed root still shows its own key 3, although 1 is the least key in the heap: a
  // deletion takes the node out without lowering its key first.
  EXPECT_EQ(observer.steps[4].firstKey, 3u);
  EXPECT_EQ(observer.kinds().back(), SK::NewMinimum);
  EXPECT_EQ(observer.firstFault, "");
  heap.setObserver(nullptr);
  EXPECT_EQ(HeapChecker::check(heap), "");
}

TEST(PairingSteps, EachOperationReportsItsLines) {
  PairingHeap heap;
  CheckingObserver observer(heap);
  heap.setObserver(&observer);
  EXPECT_EQ(heap.findMin(), 0u);
  EXPECT_EQ(observer.kinds(), (std::vector<SK>{SK::Empty}));
  observer.steps.clear();
  heap.insertAll(std::vector<Key>{5, 3, 8, 1, 9, 2});
  // The first insertion reports one step, as there is nothing to meld with. The other five each
  // report AddRoot, CompareKeys and LinkUnder, 16 in all.
  EXPECT_EQ(observer.steps.size(), 1 + 5 * 3u);
  EXPECT_EQ(observer.steps[1].kind, SK::AddRoot);
  EXPECT_EQ(observer.steps[2].kind, SK::CompareKeys);
  EXPECT_EQ(observer.steps[2].a, 1);  // 3 before 5
  EXPECT_EQ(observer.steps[3].kind, SK::LinkUnder);
  EXPECT_EQ(observer.steps[3].firstKey, 3u);
  EXPECT_EQ(observer.steps[3].secondKey, 5u);
  observer.steps.clear();
  heap.extractMin();  // 1 (2, 9, 3 (8, 5)) -> 2 (3 (8, 5), 9)
  // The children 2, 9 and 3 become trees of their own. The first pass compares 2 with 9 and links
  // 9 under 2, leaving 3 (8, 5) without a partner; the second compares 2 with 3 and links 3 as the
  // leftmost child. The a of a PairingPass step is the number of the pass.
  EXPECT_EQ(observer.kinds(),
            (std::vector<SK>{SK::ChildrenUp, SK::RemoveRoot, SK::PairingPass, SK::CompareKeys,
                             SK::LinkUnder, SK::PairingPass, SK::CompareKeys, SK::LinkUnder}));
  EXPECT_EQ(observer.steps[2].a, 1);
  EXPECT_EQ(observer.steps[5].a, 2);
  observer.steps.clear();
  heap.decreaseNode(nodeWithKey(heap, 5), 4);
  // The node is cut without a comparison with its parent; the one comparison is that of the meld
  // with the root, where 1 beats 2.
  EXPECT_EQ(observer.kinds(),
            (std::vector<SK>{SK::NodeDecreased, SK::Cut, SK::CompareKeys, SK::LinkUnder}));
  observer.steps.clear();
  heap.removeNode(nodeWithKey(heap, 3));  // 1 (2 (3 (8), 9)) -> 1 (8, 2 (9))
  // The deleted 3 has the single child 8, so no pairing pass is needed. That child is melded
  // straight with the root 1 and becomes its leftmost child.
  EXPECT_EQ(observer.kinds(), (std::vector<SK>{SK::NodeDeleted, SK::Cut, SK::ChildrenUp,
                                               SK::RemoveRoot, SK::CompareKeys, SK::LinkUnder}));
  EXPECT_EQ(observer.firstFault, "");
}

// The same random operations on a heap with an observer and on one without: the same
// answers and the same trees, and a sound walk at every step.
class NodeChangingObservedSequences : public ::testing::TestWithParam<const Kind*> {};

TEST_P(NodeChangingObservedSequences, StepsChangeNothingAndEveryStepIsWalkable) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    auto observed = GetParam()->make();
    auto plain = GetParam()->make();
    CheckingObserver observer(*observed);
    observed->setObserver(&observer);
    std::mt19937 rng(seed);
    for (int step = 0; step < 150; ++step) {
      const std::uint32_t choice = rng() % 10;
      const Key key = smallKey(rng);
      // A reference belongs to one heap, so each heap needs its own list. As the trees are alike,
      // the same index names matching elements in both, and the comparison of the texts after each
      // operation keeps that true for the next one.
      const std::vector<NodeRef> a = elements(*observed);
      const std::vector<NodeRef> b = elements(*plain);
      const std::size_t pick = a.empty() ? 0 : rng() % a.size();
      const std::uint32_t delta = rng() % 6;
      if (choice < 4 || a.empty()) {
        ASSERT_EQ(observed->insert(key), plain->insert(key));
      } else if (choice < 6) {
        ASSERT_EQ(observed->extractMin(), plain->extractMin());
      } else if (choice < 8) {
        // The delta runs from 0 to 5 and may reach the key, so refused decreases occur too and
        // must be refused by both heaps alike.
        ASSERT_EQ(observed->decreaseNode(a[pick], delta), plain->decreaseNode(b[pick], delta));
      } else {
        ASSERT_EQ(observed->removeNode(a[pick]), plain->removeNode(b[pick]));
      }
      ASSERT_EQ(observer.firstFault, "") << "seed " << seed << ", step " << step;
      ASSERT_EQ(text(*observed), text(*plain)) << "seed " << seed << ", step " << step;
      ASSERT_EQ(check(*observed), "");
    }
    // Guards against a test that passes because the observer was never called.
    EXPECT_FALSE(observer.steps.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(NodeChangingHeaps, NodeChangingObservedSequences,
                         ::testing::Values(&kLazyFibonacci, &kPairing),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace heapdemo::testing
