#include "demo/operation_trace.h"

#include <algorithm>

#include "demo/array_model.h"
#include "demo/forest_model.h"
#include "demo/snapshot_model.h"
#include "heaps/kinds/binary/binary_pseudocode.h"
#include "heaps/kinds/binomial/binomial_pseudocode.h"
#include "heaps/kinds/dary/dary_pseudocode.h"
#include "heaps/kinds/fibonacci/fibonacci_pseudocode.h"
#include "heaps/kinds/lazy_fibonacci/lazy_fibonacci_pseudocode.h"
#include "heaps/kinds/leftist/leftist_pseudocode.h"
#include "heaps/kinds/pairing/pairing_pseudocode.h"
#include "heaps/kinds/skew/skew_pseudocode.h"
#include "heaps/position_changing_heap.h"

namespace heapdemo {

namespace {

using Moment = TraceFrame::Moment;

Algorithm algorithmOf(HeapKind kind, Operation operation) {
  const bool binary = kind == HeapKind::Binary;
  switch (kind) {
    case HeapKind::Binary:
    case HeapKind::Dary:
      switch (operation) {
        case Operation::Add:
          return binary ? Algorithm::BinaryInsert : Algorithm::DaryInsert;
        case Operation::DeleteMin:
          return binary ? Algorithm::BinaryDeleteMin : Algorithm::DaryDeleteMin;
        case Operation::Increase:
          return Algorithm::ArrayIncrease;
        case Operation::Decrease:
          return Algorithm::ArrayDecrease;
        case Operation::FindMin:
        case Operation::DecreaseSelected:
        case Operation::DeleteSelected:
          return Algorithm::ArrayFindMin;
      }
      break;
    case HeapKind::Binomial:
      if (operation == Operation::Add) return Algorithm::BinomialInsert;
      if (operation == Operation::DeleteMin) return Algorithm::BinomialDeleteMin;
      return Algorithm::BinomialFindMin;
    case HeapKind::Fibonacci:
      if (operation == Operation::Add) return Algorithm::FibonacciInsert;
      if (operation == Operation::DeleteMin) return Algorithm::FibonacciDeleteMin;
      return Algorithm::FibonacciFindMin;
    case HeapKind::LazyFibonacci:
      switch (operation) {
        case Operation::Add:
          return Algorithm::LazyFibonacciInsert;
        case Operation::DeleteMin:
          return Algorithm::LazyFibonacciDeleteMin;
        case Operation::DecreaseSelected:
          return Algorithm::LazyFibonacciDecrease;
        case Operation::DeleteSelected:
          return Algorithm::LazyFibonacciDelete;
        default:
          return Algorithm::LazyFibonacciFindMin;
      }
    case HeapKind::Pairing:
      switch (operation) {
        case Operation::Add:
          return Algorithm::PairingInsert;
        case Operation::DeleteMin:
          return Algorithm::PairingDeleteMin;
        case Operation::DecreaseSelected:
          return Algorithm::PairingDecrease;
        case Operation::DeleteSelected:
          return Algorithm::PairingDelete;
        default:
          return Algorithm::PairingFindMin;
      }
    case HeapKind::Skew:
      if (operation == Operation::Add) return Algorithm::SkewInsert;
      if (operation == Operation::DeleteMin) return Algorithm::SkewDeleteMin;
      return Algorithm::SkewFindMin;
    case HeapKind::Leftist:
      if (operation == Operation::Add) return Algorithm::LeftistInsert;
      if (operation == Operation::DeleteMin) return Algorithm::LeftistDeleteMin;
      return Algorithm::LeftistFindMin;
  }
  return Algorithm::ArrayFindMin;
}

// The pseudocode of an algorithm whose engine does not name it with its steps.
const Pseudocode& pseudocodeOf(Algorithm algorithm) {
  switch (algorithm) {
    case Algorithm::BinaryInsert:
      return binary_pseudocode::kInsert;
    case Algorithm::BinaryDeleteMin:
      return binary_pseudocode::kDeleteMin;
    case Algorithm::DaryInsert:
      return dary_pseudocode::kInsert;
    case Algorithm::DaryDeleteMin:
      return dary_pseudocode::kDeleteMin;
    case Algorithm::ArrayIncrease:
      return dary_pseudocode::kIncrease;
    case Algorithm::ArrayDecrease:
      return dary_pseudocode::kDecrease;
    case Algorithm::ArrayFindMin:
      return dary_pseudocode::kFindMin;
    case Algorithm::BinomialInsert:
      return binomial_pseudocode::kInsert;
    case Algorithm::BinomialDeleteMin:
      return binomial_pseudocode::kDeleteMin;
    case Algorithm::BinomialFindMin:
      return binomial_pseudocode::kFindMin;
    case Algorithm::FibonacciInsert:
      return fibonacci_pseudocode::kInsert;
    case Algorithm::FibonacciDeleteMin:
      return fibonacci_pseudocode::kDeleteMin;
    case Algorithm::FibonacciFindMin:
      return fibonacci_pseudocode::kFindMin;
    case Algorithm::LazyFibonacciInsert:
      return lazy_fibonacci_pseudocode::kInsert;
    case Algorithm::LazyFibonacciDeleteMin:
      return lazy_fibonacci_pseudocode::kDeleteMin;
    case Algorithm::LazyFibonacciFindMin:
      return lazy_fibonacci_pseudocode::kFindMin;
    case Algorithm::LazyFibonacciDecrease:
      return lazy_fibonacci_pseudocode::kDecrease;
    case Algorithm::LazyFibonacciDelete:
      return lazy_fibonacci_pseudocode::kDelete;
    case Algorithm::PairingInsert:
      return pairing_pseudocode::kInsert;
    case Algorithm::PairingDeleteMin:
      return pairing_pseudocode::kDeleteMin;
    case Algorithm::PairingFindMin:
      return pairing_pseudocode::kFindMin;
    case Algorithm::PairingDecrease:
      return pairing_pseudocode::kDecrease;
    case Algorithm::PairingDelete:
      return pairing_pseudocode::kDelete;
    case Algorithm::SkewInsert:
      return skew_pseudocode::kInsert;
    case Algorithm::SkewDeleteMin:
      return skew_pseudocode::kDeleteMin;
    case Algorithm::SkewFindMin:
      return skew_pseudocode::kFindMin;
    case Algorithm::LeftistInsert:
      return leftist_pseudocode::kInsert;
    case Algorithm::LeftistDeleteMin:
      return leftist_pseudocode::kDeleteMin;
    case Algorithm::LeftistFindMin:
      return leftist_pseudocode::kFindMin;
  }
  return dary_pseudocode::kFindMin;
}

}  // namespace

OperationTrace::OperationTrace(const PriorityHeap& heap, HeapKind kind,
                               const OperationRecord& record)
    : kind_(kind), record_(record), algorithm_(algorithmOf(kind, record.operation)) {
  // The engines name their pseudocode with every step; the record keeps the first step's
  // for an operation whose steps were given up.
  code_ = record_.code;
  for (const HeapStep& step : record_.steps)
    if (step.code != nullptr) {
      code_ = step.code;
      break;
    }
  if (code_ == nullptr) code_ = &pseudocodeOf(algorithm_);
  build(heap);
}

OperationTrace::~OperationTrace() = default;

const ArrayModel* OperationTrace::array() const {
  return forest == nullptr && copies == nullptr ? static_cast<const ArrayModel*>(model.get())
                                                : nullptr;
}

std::span<const std::int32_t> OperationTrace::degreeTable() const {
  if (kind_ != HeapKind::Fibonacci || frameTable.empty()) return {};
  return tables[frameTable[shown_]];
}

void OperationTrace::build(const PriorityHeap& heap) {
  if (heapKindInfo(kind_).stepRecording == StepRecording::Snapshots) {
    buildFromCopies(heap);
    return;
  }
  if (const PositionChangingHeap* arrayHeap = heap.byPosition()) {
    model = std::make_unique<ArrayModel>(*arrayHeap);
  } else {
    auto node = std::make_unique<ForestModel>(heap, kind_);
    forest = node.get();
    model = std::move(node);
  }
  if (kind_ == HeapKind::Fibonacci) maxDegree = heap.largestDegree();
  // Back to where the operation began.
  for (auto it = record_.steps.rbegin(); it != record_.steps.rend(); ++it) {
    if (it->kind == StepKind::LinkAt) maxDegree = static_cast<std::uint32_t>(it->third);
    model->undo(*it);
  }
  if (kind_ == HeapKind::Fibonacci) tables.push_back(tableFromRoots(-1));

  addFrame(TraceFrame{}, false);
  for (std::size_t i = 0; i < record_.steps.size(); ++i) {
    const HeapStep& step = record_.steps[i];
    if (step.kind == StepKind::LeastRoot) expandScan(step);
    TraceFrame frame;
    frame.moment = Moment::Step;
    frame.step = step;
    frame.closing =
        (step.kind == StepKind::Append && i + 1 < record_.steps.size() &&
         record_.steps[i + 1].kind == StepKind::EndUnite) ||
        (step.kind == StepKind::Carry && i > 0 && record_.steps[i - 1].kind == StepKind::Append);
    resolve(frame);
    addFrame(std::move(frame), true);
  }
  TraceFrame done;
  done.moment = Moment::Done;
  addFrame(std::move(done), false);
  shown_ = frames.size() - 1;
}

void OperationTrace::buildFromCopies(const PriorityHeap& heap) {
  std::vector<WalkSnapshot> made = record_.snapshots;
  // Copies for every step, the last one the heap as the operation left it; or none when the
  // heap was too large: then each frame shows the heap as it is now. The copies name the
  // nodes of the heap they were taken of, which need not be this one (see
  // HeapDemo::lastOperation), so the last frame shows the last copy rather than this heap.
  const bool everyStep = made.size() == record_.steps.size() + 1;
  if (!everyStep) {
    made.clear();
    made.emplace_back(heap, heap.facts());
  }
  auto owned = std::make_unique<SnapshotModel>(std::move(made));
  copies = owned.get();
  model = std::move(owned);
  const std::size_t last = copies->copyCount() - 1;
  recordCuts = std::any_of(record_.steps.begin(), record_.steps.end(),
                           [](const HeapStep& s) { return s.kind == StepKind::Cut; });
  const auto frameAt = [&](TraceFrame frame, std::size_t copy) {
    copies->showCopy(copy);
    markFrame(frame);
    count(frame);
    frame.line = lineOf(frame);
    // What the lines of the later steps read of the earlier ones, kept as the frames go so
    // that an operation of many steps is placed in one pass.
    if (frame.moment == Moment::Step) {
      earlierSteps |= std::uint64_t{1} << static_cast<unsigned>(frame.step.kind);
      if (frame.step.kind == StepKind::PairingPass) pairingPass = frame.step.a;
    }
    frames.push_back(std::move(frame));
    stepsDone.push_back(0);
    frameCopy.push_back(copy);
  };
  frameAt(TraceFrame{}, everyStep ? 0 : last);
  for (std::size_t i = 0; i < record_.steps.size(); ++i) {
    TraceFrame frame;
    frame.moment = Moment::Step;
    frame.step = record_.steps[i];
    // The keys the sentence names come from the step itself, so that they are right whether
    // or not the heap was small enough to be copied at every step.
    frame.firstKey = frame.step.firstKey;
    frame.secondKey = frame.step.secondKey;
    frameAt(std::move(frame), everyStep ? i + 1 : last);
  }
  TraceFrame done;
  done.moment = Moment::Done;
  frameAt(std::move(done), last);
  shown_ = frames.size() - 1;
  copies->showCopy(frameCopy[shown_]);
}

void OperationTrace::addFrame(TraceFrame frame, bool structural) {
  if (structural) {
    model->redo(frame.step);
    ++applied;
    if (kind_ == HeapKind::Fibonacci) {
      if (frame.step.kind == StepKind::LinkAt)
        maxDegree = std::max(maxDegree, forest->degreeOf(forest->element(frame.step.first)));
      if (frame.step.kind == StepKind::TableRebuilt) tables.push_back(tableFromRoots(frame.step.a));
      if (frame.step.kind == StepKind::TableCleared)
        tables.emplace_back(std::size_t{maxDegree} + 2, -1);
    }
  }
  markFrame(frame);
  count(frame);
  frame.line = lineOf(frame);
  frames.push_back(std::move(frame));
  stepsDone.push_back(applied);
  if (kind_ == HeapKind::Fibonacci) frameTable.push_back(tables.size() - 1);
}

// The comparisons of the scan that found least: the binomial heap's roots in walk order,
// the Fibonacci heap's in position order from position 0.
void OperationTrace::expandScan(const HeapStep& least) {
  const std::vector<NodeRef> roots =
      kind_ == HeapKind::Fibonacci ? forest->rootsInPositionOrder() : forest->rootsInWalkOrder();
  if (roots.empty()) return;
  NodeRef best = roots.front();
  for (std::size_t i = 1; i < roots.size(); ++i) {
    const bool smaller = model->keyAt(roots[i]) < model->keyAt(best);
    TraceFrame frame;
    frame.moment = Moment::CompareRoots;
    frame.step = HeapStep{StepKind::LeastRoot, best, roots[i], 0, 0, smaller ? 1 : 0};
    frame.firstKey = model->keyAt(best);
    frame.secondKey = model->keyAt(roots[i]);
    if (kind_ == HeapKind::Fibonacci) {
      frame.firstPosition = forest->positionOf(best);
      frame.secondPosition = static_cast<std::int64_t>(i);
    }
    addFrame(std::move(frame), false);
    if (smaller) best = roots[i];
  }
  (void)least;
}

// Reads what the sentence names from the structure before the step changes it.
void OperationTrace::resolve(TraceFrame& f) const {
  const HeapStep& s = f.step;
  f.firstKey = s.firstKey;
  f.secondKey = s.secondKey;
  if (forest == nullptr) return;
  const NodeRef first = forest->element(s.first);
  const NodeRef second = forest->element(s.second);
  switch (s.kind) {
    case StepKind::Take:
    case StepKind::Append:
    case StepKind::Carry:
      if (first != 0) f.firstDegree = forest->degreeOf(first);
      break;
    case StepKind::Link:
      f.firstDegree = forest->degreeOf(first);
      break;
    case StepKind::LinkAt:
      f.firstPosition = s.b;
      f.secondPosition = s.a;
      f.firstDegree = forest->degreeOf(first);
      break;
    case StepKind::ChildToRoot:
      f.secondKey = forest->keyAt(second);
      f.firstPosition = 1;
      break;
    case StepKind::DropRoot:
    case StepKind::LeastRoot:
      f.firstPosition = kind_ == HeapKind::Fibonacci ? s.a : -1;
      break;
    case StepKind::TableLookup:
      f.firstPosition = s.b;
      break;
    case StepKind::CutRoot:
      f.firstDegree = forest->degreeOf(first);
      break;
    default:
      break;
  }
}

void OperationTrace::markFrame(TraceFrame& f) const {
  auto& marks = f.marks;
  const auto mark = [&](NodeRef x, Mark m) {
    if (x == 0) return;
    const auto it = std::find_if(marks.begin(), marks.end(),
                                 [x](const auto& entry) { return entry.first == x; });
    if (it == marks.end()) marks.emplace_back(x, m);
  };
  const HeapStep& s = f.step;
  if (f.moment == Moment::CompareRoots) {
    mark(s.a == 1 ? s.second : s.first, Mark::Chosen);
    mark(s.first, Mark::Compared);
    mark(s.second, Mark::Compared);
  }
  if (f.moment == Moment::Step) {
    const NodeRef first = model->element(s.first);
    const NodeRef second = model->element(s.second);
    switch (s.kind) {
      case StepKind::CompareParent:
      case StepKind::CompareHeld:
        mark(second, Mark::Compared);
        break;
      case StepKind::CompareChildren:
        mark(s.a == 1 ? second : first, Mark::Chosen);
        mark(first, Mark::Compared);
        mark(second, Mark::Compared);
        break;
      case StepKind::Move:
        mark(second, Mark::Moved);
        break;
      case StepKind::Place:
      case StepKind::Append:
      case StepKind::ChildToRoot:
        mark(first, Mark::Moved);
        break;
      case StepKind::Enter:
      case StepKind::NewTree:
      case StepKind::NewRoot:
        mark(first, Mark::New);
        break;
      case StepKind::ArrayMin:
        mark(1, Mark::Chosen);
        break;
      case StepKind::LeastRoot:
      case StepKind::Take:
        mark(first, Mark::Chosen);
        break;
      case StepKind::Link:
      case StepKind::LinkAt:
        mark(first, Mark::Linked);
        mark(second, Mark::Linked);
        break;
      case StepKind::CompareKeys:
        mark(s.a == 1 ? second : first, Mark::Chosen);
        mark(first, Mark::Compared);
        mark(second, Mark::Compared);
        break;
      case StepKind::LinkUnder:
      case StepKind::MeldStep:
        mark(first, Mark::Linked);
        mark(second, Mark::Linked);
        break;
      case StepKind::AddRoot:
        mark(first, Mark::New);
        break;
      case StepKind::NewMinimum:
        mark(first, Mark::Chosen);
        break;
      case StepKind::Cut:
      case StepKind::CascadeCut:
        mark(first, Mark::Cut);
        break;
      case StepKind::SwapChildren:
      case StepKind::SetRank:
      case StepKind::NodeDecreased:
      case StepKind::ChildrenUp:
      case StepKind::MarkNode:
      case StepKind::UnmarkNode:
        mark(first, Mark::Moved);
        break;
      case StepKind::TableLookup:
        if (s.b >= 0 && forest != nullptr) {
          const std::vector<NodeRef> roots = forest->rootsInPositionOrder();
          if (s.b < static_cast<std::int64_t>(roots.size())) mark(roots[s.b], Mark::Compared);
        }
        break;
      default:
        break;
    }
  }
  if (f.moment == Moment::Done) return;
  if (const ArrayModel* a = array(); a != nullptr && a->hole() != 0 && a->hole() <= a->count())
    mark(a->hole(), Mark::Hole);
  if (forest != nullptr) mark(forest->carry(), Mark::Carry);
}

void OperationTrace::count(TraceFrame& f) {
  // By the one rule; a scan's comparisons are frames of their own, one comparison each, so
  // that its LeastRoot step, which counts none by workOf(), adds them up frame by frame.
  if (f.moment == Moment::CompareRoots) addWork(running, Work::Comparison);
  if (f.moment == Moment::Step) addWork(running, workOf(f.step.kind));
  f.counters = running;
}

int OperationTrace::lineOf(const TraceFrame& f) const {
  if (f.moment == Moment::Start || f.moment == Moment::Done) return 0;
  // The line the engine named, or for a comparison of a scan, the scan's line.
  if (f.step.code != nullptr)
    return f.moment == Moment::CompareRoots ? f.step.code->scanLine : f.step.line;
  const StepKind k = f.moment == Moment::CompareRoots ? StepKind::LeastRoot : f.step.kind;
  const bool scanning = f.moment == Moment::CompareRoots;
  // A lookup, link or rebuild before the first lookup of the loop belongs to lines 2-4.
  const auto inLoop = [&] {
    int lookups = 0;
    for (const TraceFrame& earlier : frames)
      if (earlier.moment == Moment::Step && earlier.step.kind == StepKind::TableLookup) ++lookups;
    return lookups >= (k == StepKind::TableLookup ? 1 : 2);
  };
  switch (algorithm_) {
    case Algorithm::BinaryInsert:
      switch (k) {
        case StepKind::Grow:
          return 1;
        case StepKind::Enter:
          return 2;
        case StepKind::Sentinel:
          return 3;
        case StepKind::CompareParent:
          return 4;
        case StepKind::Move:
          return 5;
        case StepKind::Place:
          return 6;
        default:
          return 0;
      }
    case Algorithm::DaryInsert:
    case Algorithm::ArrayDecrease:
      switch (k) {
        case StepKind::Grow:
        case StepKind::Refuse:
          return 1;
        case StepKind::Enter:
        case StepKind::ChangeKey:
          return 2;
        case StepKind::CompareParent:
          return 3;
        case StepKind::Move:
          return 4;
        case StepKind::Place:
          return 5;
        default:
          return 0;
      }
    case Algorithm::BinaryDeleteMin:
    case Algorithm::DaryDeleteMin:
    case Algorithm::ArrayIncrease:
      switch (k) {
        case StepKind::Empty:
        case StepKind::Refuse:
          return 1;
        case StepKind::TakeLast:
        case StepKind::ChangeKey:
          return 2;
        case StepKind::CompareChildren:
          return 4;
        case StepKind::CompareHeld:
          return 5;
        case StepKind::Move:
          return 6;
        case StepKind::Place:
          return 7;
        default:
          return 0;
      }
    case Algorithm::ArrayFindMin:
      return k == StepKind::Empty ? 1 : 2;
    case Algorithm::BinomialFindMin:
    case Algorithm::FibonacciFindMin:
      if (k == StepKind::Empty) return 1;
      return scanning ? 2 : 3;
    case Algorithm::BinomialInsert:
    case Algorithm::BinomialDeleteMin: {
      // Delete-min runs two more lines before the unite: the scan and the cut.
      const bool insert = algorithm_ == Algorithm::BinomialInsert;
      const int unite = insert ? 3 : 4;
      switch (k) {
        case StepKind::NewTree:
        case StepKind::Empty:
          return 1;
        case StepKind::Adopt:
          return 2;
        case StepKind::LeastRoot:
          return 2;
        case StepKind::CutRoot:
          return 3;
        case StepKind::BeginUnite:
          return unite;
        case StepKind::Take:
          return unite + 1;
        case StepKind::Carry:
          return f.closing ? unite + 4 : unite + 2;
        case StepKind::Link:
          return unite + 3;
        case StepKind::Append:
          if (f.closing) return unite + 6;
          return f.step.a == 0 ? unite + 4 : unite + 5;
        case StepKind::EndUnite:
          return unite + 6;
        default:
          return 0;
      }
    }
    case Algorithm::FibonacciInsert:
      switch (k) {
        case StepKind::NewRoot:
          return 1;
        case StepKind::TableLookup:
          return inLoop() ? 5 : 2;
        case StepKind::LinkAt:
          return inLoop() ? 6 : 3;
        case StepKind::TableRebuilt:
          return f.step.a < 0 ? 8 : (inLoop() ? 7 : 4);
        default:
          return 0;
      }
    case Algorithm::FibonacciDeleteMin:
      switch (k) {
        case StepKind::Empty:
          return 1;
        case StepKind::LeastRoot:
          return 2;
        case StepKind::ChildToRoot:
          return 3;
        case StepKind::DropRoot:
          return 4;
        case StepKind::TableRebuilt:
        case StepKind::TableCleared:
          return 5;
        default:
          return 0;
      }
    default:
      return lineOfMoreKinds(f);
  }
  return 0;
}

std::vector<std::int32_t> OperationTrace::tableFromRoots(std::int64_t skip) const {
  std::vector<std::int32_t> table(std::size_t{maxDegree} + 2, -1);
  const std::vector<NodeRef> roots = forest->rootsInPositionOrder();
  for (std::size_t p = 0; p < roots.size(); ++p) {
    if (static_cast<std::int64_t>(p) == skip) continue;
    const std::uint32_t d = forest->degreeOf(roots[p]);
    if (d <= maxDegree && table[d] == -1) table[d] = static_cast<std::int32_t>(p);
  }
  return table;
}

void OperationTrace::show(std::size_t i) {
  if (i >= frames.size()) i = frames.size() - 1;
  if (copies != nullptr) {
    copies->showCopy(frameCopy[i]);
    shown_ = i;
    return;
  }
  const std::size_t target = stepsDone[i];
  while (applied < target) model->redo(record_.steps[applied++]);
  while (applied > target) model->undo(record_.steps[--applied]);
  shown_ = i;
}

}  // namespace heapdemo

namespace heapdemo {

namespace {

// earlierSteps keeps a bit per step kind.
static_assert(static_cast<unsigned>(StepKind::NodeDeleted) < 64);

bool isLink(StepKind k) {
  return k == StepKind::LinkUnder || k == StepKind::MeldStep;
}

}  // namespace

// The kinds beyond the course's report no step that names its line, so a few steps are
// placed by what comes before or after them. Only the steps are read: the copies of the heap
// exist only while it is small.
int OperationTrace::lineOfMoreKinds(const TraceFrame& f) const {
  if (f.moment != Moment::Step) return 0;
  const std::size_t i = frames.size() - 1;  // the step's index: frame 0 is the start
  const StepList& all = record_.steps;
  const StepKind k = f.step.kind;
  // Whether a step of the kind came before this one.
  const auto seen = [this](StepKind kind) {
    return (earlierSteps >> static_cast<unsigned>(kind) & 1u) != 0;
  };
  const bool linkNext = i + 1 < all.size() && isLink(all[i + 1].kind);
  const bool compare = k == StepKind::CompareKeys;
  const bool link = isLink(k);
  if (k == StepKind::Empty) return 1;
  switch (algorithm_) {
    case Algorithm::LazyFibonacciInsert:
    case Algorithm::PairingInsert:
      return k == StepKind::AddRoot ? 1 : 2;
    case Algorithm::LazyFibonacciFindMin:
    case Algorithm::PairingFindMin:
    case Algorithm::SkewFindMin:
    case Algorithm::LeftistFindMin:
      return 2;
    case Algorithm::LazyFibonacciDeleteMin:
    case Algorithm::LazyFibonacciDelete: {
      // Delete names x, cuts it and makes it the minimum, then runs extract-min's lines.
      const bool deleting = algorithm_ == Algorithm::LazyFibonacciDelete;
      if (deleting && k == StepKind::NodeDeleted) return 1;
      if (deleting && !seen(StepKind::NewMinimum) && k != StepKind::NewMinimum) return 2;
      if (deleting && k == StepKind::NewMinimum && !seen(StepKind::NewMinimum)) return 3;
      if (deleting) return 4;
      if (k == StepKind::RemoveRoot) return 3;
      if (!seen(StepKind::RemoveRoot)) return 2;
      if (compare) return linkNext ? 6 : 8;
      if (link) return 6;
      return 8;
    }
    case Algorithm::LazyFibonacciDecrease: {
      if (k == StepKind::NodeDecreased) return 1;
      // x against its parent, or, once x is a root, against the minimum.
      if (compare) return f.step.b == static_cast<std::int64_t>(CompareRole::Minimum) ? 7 : 2;
      if (k == StepKind::Cut) return 3;
      if (k == StepKind::MarkNode) return 5;
      if (k == StepKind::CascadeCut) return 6;
      if (k == StepKind::NewMinimum) return 7;
      // An unmark follows the cut that made its node a root.
      return seen(StepKind::CascadeCut) ? 6 : 3;
    }
    case Algorithm::PairingDeleteMin:
      if (k == StepKind::ChildrenUp) return 2;
      if (k == StepKind::RemoveRoot) return 3;
      if (k == StepKind::PairingPass) return f.step.a == 1 ? 4 : 5;
      return pairingPass == 2 ? 5 : 4;
    case Algorithm::PairingDecrease:
      if (k == StepKind::NodeDecreased) return 1;
      if (k == StepKind::Cut) return 3;
      return 4;
    case Algorithm::PairingDelete: {
      if (k == StepKind::NodeDeleted) return 1;
      // The root itself goes as extract-min makes it go.
      if (!recordCuts) return 2;
      if (k == StepKind::Cut) return 3;
      if (k == StepKind::ChildrenUp || k == StepKind::RemoveRoot) return 4;
      // The last meld, its comparison and its link, is the root's with the result.
      if ((compare || link) && i + 2 >= all.size()) return 6;
      return 5;
    }
    case Algorithm::SkewInsert:
    case Algorithm::SkewDeleteMin:
    case Algorithm::LeftistInsert:
    case Algorithm::LeftistDeleteMin: {
      const bool insert =
          algorithm_ == Algorithm::SkewInsert || algorithm_ == Algorithm::LeftistInsert;
      const bool skew =
          algorithm_ == Algorithm::SkewInsert || algorithm_ == Algorithm::SkewDeleteMin;
      if (k == StepKind::AddRoot) return 1;
      if (k == StepKind::ChildrenUp) return 2;
      if (k == StepKind::RemoveRoot) return 3;
      // The meld's lines follow the operation's own: two of insert, four of extract-min.
      const int meld = insert ? 2 : 4;
      switch (k) {
        case StepKind::CompareKeys:
          return meld + 1;
        case StepKind::MeldStep:
          return meld + 2;
        case StepKind::SwapChildren:
          return meld + (skew ? 3 : 4);
        case StepKind::LinkUnder:
          return meld + (skew ? 4 : 3);
        case StepKind::SetRank:
          return meld + 5;
        default:
          return 0;
      }
    }
    default:
      return 0;
  }
}

}  // namespace heapdemo
