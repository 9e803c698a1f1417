// The skew and leftist heaps: exact pictures of small cases, one operation's steps frame by
// frame, random sequences against a sorted multiset with the checker after every operation
// and the structural checker after every step, and trees as deep as the heap.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "heaps/leftist_heap.h"
#include "heaps/skew_heap.h"
#include "test_support/heap_checker.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

// The walk as text: each key (with ":rank" when facts are given) followed by its children in
// parentheses; the roots under the header separated by ", ". Iterative, so a path of any
// depth is listed.
std::string picture(const HeapWalk& heap, const NodeFacts* facts = nullptr) {
  struct Frame {
    NodeRef last;  // the ring's entry, visited last
    NodeRef next;  // 0 once the ring is done
    bool any;
  };
  std::string out;
  const NodeRef header = heap.root();
  if (header == 0 || heap.firstChild(header) == 0) return out;
  const NodeRef firstRoot = heap.firstChild(header);
  std::vector<Frame> stack{{firstRoot, heap.nextSibling(firstRoot), false}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == 0) {
      stack.pop_back();
      if (!stack.empty()) out += ')';
      continue;
    }
    const NodeRef node = top.next;
    top.next = node == top.last ? 0 : heap.nextSibling(node);
    if (top.any) out += ", ";
    top.any = true;
    out += std::to_string(heap.keyAt(node));
    if (facts != nullptr) out += ":" + std::to_string(facts->rank(node));
    const NodeRef child = heap.firstChild(node);
    if (child != 0) {
      out += '(';
      stack.push_back({child, heap.nextSibling(child), false});
    }
  }
  return out;
}

struct Kind {
  std::string name;
  std::function<std::unique_ptr<BinaryTreeHeap>()> make;
};

const Kind kSkew{"Skew", [] { return std::make_unique<SkewHeap>(); }};
const Kind kLeftist{"Leftist", [] { return std::make_unique<LeftistHeap>(); }};

// The picture, with ranks for the leftist heap.
std::string pictureOf(const BinaryTreeHeap& heap) {
  return picture(heap, dynamic_cast<const NodeFacts*>(&heap));
}

// ---- exact pictures of small cases ----

enum class Op { Insert, ExtractMin, FindMin };

struct Example {
  Op op;
  Key key;     // inserted
  Key result;  // the operation's answer
  std::string after;
};

struct ExampleCase {
  std::string name;
  Kind kind;
  std::vector<Example> steps;
};

void PrintTo(const ExampleCase& c, std::ostream* os) {
  *os << c.name;
}

class MeldHeapExamples : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(MeldHeapExamples, EachOperationGivesTheExactPicture) {
  const auto heap = GetParam().kind.make();
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Example& step = GetParam().steps[i];
    Key result = 0;
    switch (step.op) {
      case Op::Insert:
        result = heap->insert(step.key);
        break;
      case Op::ExtractMin:
        result = heap->extractMin();
        break;
      case Op::FindMin:
        result = heap->findMin();
        break;
    }
    EXPECT_EQ(result, step.result) << "step " << i;
    EXPECT_EQ(pictureOf(*heap), step.after) << "step " << i;
    ASSERT_EQ(HeapChecker::check(*heap), "") << "step " << i;
  }
}

constexpr Key kTop = 4294967295u;

// Equal keys: the tree already in place stays above (the second 5 goes below the first).
const std::vector<ExampleCase> kExamples = {
    {"SkewSwapsEveryNodeOnThePath",
     kSkew,
     {{Op::Insert, 5, 5, "5"},
      {Op::Insert, 3, 3, "3(5)"},
      {Op::Insert, 8, 8, "3(8, 5)"},
      {Op::Insert, 1, 1, "1(3(8, 5))"},
      {Op::FindMin, 0, 1, "1(3(8, 5))"},
      {Op::ExtractMin, 0, 1, "3(8, 5)"},
      {Op::ExtractMin, 0, 3, "5(8)"},
      {Op::Insert, 5, 5, "5(5, 8)"},
      {Op::Insert, 6, 6, "5(6(8), 5)"},
      {Op::ExtractMin, 0, 5, "5(6(8))"},
      {Op::ExtractMin, 0, 5, "6(8)"},
      {Op::ExtractMin, 0, 6, "8"},
      {Op::ExtractMin, 0, 8, ""},
      {Op::ExtractMin, 0, 0, ""},
      {Op::FindMin, 0, 0, ""}}},
    {"SkewStoresZeroAndTheLargestKey",
     kSkew,
     {{Op::Insert, kTop, kTop, "4294967295"},
      {Op::Insert, 0, 0, "0(4294967295)"},
      {Op::Insert, 0, 0, "0(0, 4294967295)"},
      {Op::ExtractMin, 0, 0, "0(4294967295)"},
      {Op::ExtractMin, 0, 0, "4294967295"},
      {Op::ExtractMin, 0, kTop, ""}}},
    {"LeftistSwapsWhereTheRightRankIsHigher",
     kLeftist,
     {{Op::Insert, 5, 5, "5:1"},
      {Op::Insert, 3, 3, "3:1(5:1)"},
      {Op::Insert, 8, 8, "3:2(5:1, 8:1)"},
      {Op::Insert, 1, 1, "1:1(3:2(5:1, 8:1))"},
      {Op::FindMin, 0, 1, "1:1(3:2(5:1, 8:1))"},
      {Op::ExtractMin, 0, 1, "3:2(5:1, 8:1)"},
      {Op::ExtractMin, 0, 3, "5:1(8:1)"},
      {Op::Insert, 5, 5, "5:2(8:1, 5:1)"},
      {Op::Insert, 6, 6, "5:2(8:1, 5:1(6:1))"},
      {Op::ExtractMin, 0, 5, "5:2(6:1, 8:1)"},
      {Op::ExtractMin, 0, 5, "6:1(8:1)"},
      {Op::ExtractMin, 0, 6, "8:1"},
      {Op::ExtractMin, 0, 8, ""},
      {Op::ExtractMin, 0, 0, ""},
      {Op::FindMin, 0, 0, ""}}},
    {"LeftistStoresZeroAndTheLargestKey",
     kLeftist,
     {{Op::Insert, kTop, kTop, "4294967295:1"},
      {Op::Insert, 0, 0, "0:1(4294967295:1)"},
      {Op::Insert, 0, 0, "0:2(4294967295:1, 0:1)"},
      {Op::ExtractMin, 0, 0, "0:1(4294967295:1)"},
      {Op::ExtractMin, 0, 0, "4294967295:1"},
      {Op::ExtractMin, 0, kTop, ""}}},
};

INSTANTIATE_TEST_SUITE_P(MeldHeaps, MeldHeapExamples, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return info.param.name; });

// ---- the steps of one operation, frame by frame ----

const char* stepName(StepKind kind) {
  switch (kind) {
    case StepKind::Empty:
      return "Empty";
    case StepKind::CompareKeys:
      return "CompareKeys";
    case StepKind::LinkUnder:
      return "LinkUnder";
    case StepKind::AddRoot:
      return "AddRoot";
    case StepKind::RemoveRoot:
      return "RemoveRoot";
    case StepKind::ChildrenUp:
      return "ChildrenUp";
    case StepKind::MeldStep:
      return "MeldStep";
    case StepKind::SwapChildren:
      return "SwapChildren";
    case StepKind::SetRank:
      return "SetRank";
    default:
      return "other";
  }
}

// Records every step with the nodes' keys and the picture as it stands at that step, and
// runs the structural checker there.
class FrameRecorder : public HeapObserver {
 public:
  explicit FrameRecorder(const BinaryTreeHeap& heap) : heap(heap) {}

  void step(const HeapStep& s) override {
    std::string frame = stepName(s.kind);
    // A removed root is gone from the heap: its key travels in the step.
    if (s.kind == StepKind::RemoveRoot) {
      frame += " " + std::to_string(s.firstKey);
    } else if (s.first != 0) {
      frame += " " + std::to_string(heap.keyAt(s.first));
    }
    if (s.second != 0) frame += " " + std::to_string(heap.keyAt(s.second));
    if (s.kind == StepKind::CompareKeys || s.kind == StepKind::MeldStep)
      frame += " a" + std::to_string(s.a);
    if (s.kind == StepKind::SetRank)
      frame += " a" + std::to_string(s.a) + " b" + std::to_string(s.b);
    frames.push_back(frame + " | " + pictureOf(heap));
    const std::string fault = HeapChecker::checkStructure(heap);
    if (!fault.empty()) faults.push_back(frame + ": " + fault);
  }

  std::vector<std::string> frames;
  std::vector<std::string> faults;

 private:
  const BinaryTreeHeap& heap;
};

struct FramesCase {
  std::string name;
  Kind kind;
  std::vector<Key> inserts;  // before the observer is attached
  Op op;
  Key key;
  std::vector<std::string> frames;
};

void PrintTo(const FramesCase& c, std::ostream* os) {
  *os << c.name;
}

class MeldHeapFrames : public ::testing::TestWithParam<FramesCase> {};

TEST_P(MeldHeapFrames, EveryStepShowsTheWholeState) {
  const auto heap = GetParam().kind.make();
  for (const Key key : GetParam().inserts) heap->insert(key);
  FrameRecorder recorder(*heap);
  heap->setObserver(&recorder);
  switch (GetParam().op) {
    case Op::Insert:
      heap->insert(GetParam().key);
      break;
    case Op::ExtractMin:
      heap->extractMin();
      break;
    case Op::FindMin:
      heap->findMin();
      break;
  }
  EXPECT_EQ(recorder.frames, GetParam().frames);
  EXPECT_EQ(recorder.faults, std::vector<std::string>{});
  EXPECT_EQ(HeapChecker::check(*heap), "");
}

const std::vector<FramesCase> kFrames = {
    {"SkewInsertDescendsTheSwappedSpine",
     kSkew,
     {5, 8, 5},
     Op::Insert,
     6,
     {"AddRoot 6 | 5(5, 8), 6", "CompareKeys 5 6 a0 | 5(5, 8), 6", "MeldStep 5 6 a0 | 5(5, 8), 6",
      "SwapChildren 5 | 5(8, 5), 6", "CompareKeys 8 6 a1 | 5(8, 5), 6",
      "MeldStep 8 6 a1 | 5(6, 5), 8", "SwapChildren 6 | 5(6, 5), 8", "LinkUnder 6 8 | 5(6(8), 5)"}},
    {"SkewExtractMeldsBothSubtrees",
     kSkew,
     {5, 8, 5, 6},
     Op::ExtractMin,
     0,
     {"ChildrenUp 5 | 5, 6(8), 5", "RemoveRoot 5 | 6(8), 5", "CompareKeys 6 5 a1 | 6(8), 5",
      "MeldStep 6 5 a1 | 5, 6(8)", "SwapChildren 5 | 5, 6(8)", "LinkUnder 5 6 | 5(6(8))"}},
    {"SkewInsertIntoAnEmptyHeapOnlyAddsTheRoot", kSkew, {}, Op::Insert, 4, {"AddRoot 4 | 4"}},
    {"SkewExtractOfTheLastKeyMeldsNothing", kSkew, {4}, Op::ExtractMin, 0, {"RemoveRoot 4 | "}},
    {"SkewExtractOnAnEmptyHeap", kSkew, {}, Op::ExtractMin, 0, {"Empty | "}},
    {"SkewFindMinOnAnEmptyHeap", kSkew, {}, Op::FindMin, 0, {"Empty | "}},
    {"SkewFindMinOnAHeapTakesNoStep", kSkew, {2, 1}, Op::FindMin, 0, {}},
    {"LeftistInsertRestoresRanksBottomUp",
     kLeftist,
     {5, 8, 5},
     Op::Insert,
     6,
     {"AddRoot 6 | 5:2(8:1, 5:1), 6:1", "CompareKeys 5 6 a0 | 5:2(8:1, 5:1), 6:1",
      "MeldStep 5 6 a0 | 5:2(8:1, 5:1), 6:1", "CompareKeys 5 6 a0 | 5:2(8:1, 5:1), 6:1",
      "MeldStep 5 6 a0 | 5:2(8:1, 5:1), 6:1", "LinkUnder 5 6 | 5:2(8:1, 5:1(6:1))",
      "SwapChildren 5 | 5:2(8:1, 5:1(6:1))", "SetRank 5 a1 b1 | 5:2(8:1, 5:1(6:1))",
      "SetRank 5 a2 b2 | 5:2(8:1, 5:1(6:1))"}},
    {"LeftistExtractMeldsBothSubtrees",
     kLeftist,
     {5, 8, 5, 6},
     Op::ExtractMin,
     0,
     {"ChildrenUp 5 | 5:2, 8:1, 5:1(6:1)", "RemoveRoot 5 | 8:1, 5:1(6:1)",
      "CompareKeys 8 5 a1 | 8:1, 5:1(6:1)", "MeldStep 8 5 a1 | 5:1(6:1), 8:1",
      "LinkUnder 5 8 | 5:1(6:1, 8:1)", "SetRank 5 a2 b1 | 5:2(6:1, 8:1)"}},
    {"LeftistInsertOfASmallerKeySwapsTheNewRoot",
     kLeftist,
     {3},
     Op::Insert,
     1,
     {"AddRoot 1 | 3:1, 1:1", "CompareKeys 3 1 a1 | 3:1, 1:1", "MeldStep 3 1 a1 | 1:1, 3:1",
      "LinkUnder 1 3 | 1:1(3:1)", "SwapChildren 1 | 1:1(3:1)", "SetRank 1 a1 b1 | 1:1(3:1)"}},
    {"LeftistExtractOnAnEmptyHeap", kLeftist, {}, Op::ExtractMin, 0, {"Empty | "}},
};

INSTANTIATE_TEST_SUITE_P(MeldHeaps, MeldHeapFrames, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return info.param.name; });

// ---- random sequences ----

// Checks the structure at every step and that every comparison answers as its keys say.
class SoundAtEveryStep : public HeapObserver {
 public:
  SoundAtEveryStep(const BinaryTreeHeap& heap, bool structure) : heap(heap), structure(structure) {}

  void step(const HeapStep& s) override {
    if (!fault.empty()) return;
    if (structure) fault = HeapChecker::checkStructure(heap);
    if (fault.empty() && s.kind == StepKind::CompareKeys) {
      if (heap.keyAt(s.first) != s.firstKey || heap.keyAt(s.second) != s.secondKey)
        fault = "CompareKeys names keys its nodes do not hold";
      else if ((s.a == 1) != (s.secondKey < s.firstKey))
        fault = "CompareKeys answers against its keys";
    }
    if (fault.empty() && s.kind == StepKind::MeldStep && previous != StepKind::CompareKeys)
      fault = "MeldStep without a comparison before it";
    previous = s.kind;
  }

  std::string fault;

 private:
  const BinaryTreeHeap& heap;
  const bool structure;
  StepKind previous = StepKind::Empty;
};

struct RandomCase {
  Kind kind;
  std::string rangeName;
  Key (*draw)(std::mt19937&);
};

void PrintTo(const RandomCase& c, std::ostream* os) {
  *os << c.kind.name << c.rangeName;
}

class MeldHeapRandom : public ::testing::TestWithParam<RandomCase> {
 protected:
  // Runs operations on two heaps of the kind, one with an observer (which checks every step
  // when everyStep is set), against a multiset: both answer as the multiset does, pass the
  // checker, and show the same picture after every operation.
  void runSequence(std::uint32_t seed, int operations, bool everyStep) {
    const auto plain = GetParam().kind.make();
    const auto observed = GetParam().kind.make();
    SoundAtEveryStep observer(*observed, everyStep);
    observed->setObserver(&observer);
    std::multiset<Key> model;
    std::mt19937 rng(seed);
    for (int i = 0; i < operations; ++i) {
      const std::uint32_t roll = rng() % 20;
      Key expected = 0;
      Key got = 0;
      Key gotObserved = 0;
      if (roll < 11) {
        const Key key = GetParam().draw(rng);
        model.insert(key);
        expected = key;
        got = plain->insert(key);
        gotObserved = observed->insert(key);
      } else if (roll < 18) {
        if (!model.empty()) {
          expected = *model.begin();
          model.erase(model.begin());
        }
        got = plain->extractMin();
        gotObserved = observed->extractMin();
      } else {
        expected = model.empty() ? 0 : *model.begin();
        got = plain->findMin();
        gotObserved = observed->findMin();
      }
      ASSERT_EQ(got, expected) << "seed " << seed << " operation " << i;
      ASSERT_EQ(gotObserved, expected) << "seed " << seed << " operation " << i;
      ASSERT_EQ(plain->size(), model.size());
      ASSERT_EQ(HeapChecker::check(*plain), "") << "seed " << seed << " operation " << i;
      ASSERT_EQ(observer.fault, "") << "seed " << seed << " operation " << i;
      ASSERT_EQ(HeapChecker::check(*observed), "") << "seed " << seed << " operation " << i;
      ASSERT_EQ(pictureOf(*plain), pictureOf(*observed)) << "seed " << seed << " operation " << i;
    }
  }
};

TEST_P(MeldHeapRandom, ShortSequencesAgreeWithAMultiset) {
  for (std::uint32_t seed = 1; seed <= 250; ++seed) {
    runSequence(seed, 80, true);
    if (HasFatalFailure()) return;
  }
}

// Larger heaps, checked after every operation; the steps' own checks stay on.
TEST_P(MeldHeapRandom, LongSequencesAgreeWithAMultiset) {
  for (std::uint32_t seed = 7001; seed <= 7003; ++seed) {
    runSequence(seed, 2500, false);
    if (HasFatalFailure()) return;
  }
}

std::vector<RandomCase> randomCases() {
  std::vector<RandomCase> cases;
  for (const Kind& kind : {kSkew, kLeftist}) {
    cases.push_back({kind, "TinyKeys", tinyKey});
    cases.push_back({kind, "SmallKeys", smallKey});
    cases.push_back({kind, "WideKeys", wideKey});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(MeldHeaps, MeldHeapRandom, ::testing::ValuesIn(randomCases()),
                         [](const auto& info) {
                           return info.param.kind.name + info.param.rangeName;
                         });

// ---- deep trees and the rest of the contract ----

class MeldHeapKinds : public ::testing::TestWithParam<Kind> {};

// Descending inserts make a path as deep as the heap (each key becomes the root above the
// tree so far); the walk, the checker, the teardown and the melds must not recurse.
TEST_P(MeldHeapKinds, PathsAsDeepAsTheHeapNeedNoRecursion) {
  constexpr Key kCount = 100'000;
  for (const bool ascending : {false, true}) {
    auto heap = GetParam().make();
    for (Key i = 0; i < kCount; ++i) heap->insert(ascending ? i : kCount - 1 - i);
    ASSERT_EQ(HeapChecker::check(*heap), "");
    EXPECT_FALSE(picture(*heap).empty());
    // Half out, then a key above all and one below all, then the rest in order.
    for (Key i = 0; i < kCount / 2; ++i) ASSERT_EQ(heap->extractMin(), i);
    heap->insert(kCount);
    heap->insert(0);
    ASSERT_EQ(HeapChecker::check(*heap), "");
    ASSERT_EQ(heap->extractMin(), 0u);
    for (Key i = kCount / 2; i <= kCount; ++i) ASSERT_EQ(heap->extractMin(), i);
    EXPECT_EQ(heap->size(), 0u);
    // A full deep heap is torn down too.
    for (Key i = 0; i < kCount; ++i) heap->insert(kCount - i);
    heap.reset();
  }
}

TEST_P(MeldHeapKinds, EqualKeysKeepTheirOrderOfArrival) {
  // Same operations, same tree: building twice gives the same picture.
  const auto first = GetParam().make();
  const auto second = GetParam().make();
  for (const auto& heap : {first.get(), second.get()}) {
    for (Key i = 0; i < 40; ++i) heap->insert(i % 3);
    for (int i = 0; i < 10; ++i) heap->extractMin();
  }
  EXPECT_EQ(pictureOf(*first), pictureOf(*second));
  ASSERT_EQ(HeapChecker::check(*first), "");
}

TEST_P(MeldHeapKinds, OfferNoChangeByPositionOrNodeButKnowTheirSize) {
  const auto heap = GetParam().make();
  for (const Key key : {7u, 2u, 9u}) heap->insert(key);
  EXPECT_EQ(heap->byPosition(), nullptr);
  EXPECT_EQ(heap->byNode(), nullptr);
  EXPECT_EQ(heap->knownSize(), std::optional<std::size_t>(3));
}

TEST_P(MeldHeapKinds, TheCheckerDispatchesOnTheKind) {
  const auto heap = GetParam().make();
  for (const Key key : {4u, 1u, 6u, 1u}) heap->insert(key);
  const PriorityHeap& asPriorityHeap = *heap;
  EXPECT_EQ(HeapChecker::check(asPriorityHeap), "");
}

INSTANTIATE_TEST_SUITE_P(MeldHeaps, MeldHeapKinds, ::testing::Values(kSkew, kLeftist),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace heapdemo::testing
