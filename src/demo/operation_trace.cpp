#include "demo/operation_trace.h"

#include <algorithm>

#include "demo/array_model.h"
#include "demo/forest_model.h"
#include "demo/snapshot_model.h"
#include "heaps/position_changing_heap.h"

namespace heapdemo {

namespace {

using Moment = TraceFrame::Moment;

CodedOperation codedOperation(Operation operation) {
  switch (operation) {
    case Operation::Add:
      return CodedOperation::Insert;
    case Operation::FindMin:
      return CodedOperation::FindMin;
    case Operation::DeleteMin:
      return CodedOperation::DeleteMin;
    case Operation::Increase:
      return CodedOperation::IncreaseAt;
    case Operation::Decrease:
      return CodedOperation::DecreaseAt;
    case Operation::DecreaseSelected:
      return CodedOperation::DecreaseNode;
    case Operation::DeleteSelected:
      return CodedOperation::DeleteNode;
    case Operation::Build:
    case Operation::Sort:
      // Both report steps from the first, which name their code.
      break;
    case Operation::Meld:
      return CodedOperation::Meld;
  }
  return CodedOperation::FindMin;
}

}  // namespace

OperationTrace::OperationTrace(const PriorityHeap& heap, HeapKind kind,
                               const OperationRecord& record)
    : kind_(kind), record_(record) {
  // The engines name their pseudocode with every step; the record keeps the first step's
  // for an operation whose steps were given up, and an operation that reported none (a
  // find-min that only reads the minimum) shows the kind's code for it.
  code_ = record_.code;
  if (!record_.steps.empty() && record_.steps.front().code != nullptr)
    code_ = record_.steps.front().code;
  if (code_ == nullptr) code_ = &heap.pseudocodeOf(codedOperation(record_.operation));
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

std::span<const NodeRef> OperationTrace::degreeTableRoots() const {
  if (kind_ != HeapKind::Fibonacci || frameTable.empty()) return {};
  return tableRoots[frameTable[shown_]];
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
  if (kind_ == HeapKind::Fibonacci) addTable(tableFromRoots(-1));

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
  const auto frameAt = [&](TraceFrame frame, std::size_t copy) {
    copies->showCopy(copy);
    markFrame(frame);
    count(frame);
    frame.line = lineOf(frame);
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
      if (frame.step.kind == StepKind::TableRebuilt) addTable(tableFromRoots(frame.step.a));
      if (frame.step.kind == StepKind::TableCleared)
        addTable(std::vector<std::int32_t>(std::size_t{maxDegree} + 2, -1));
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
      case StepKind::SiftFrom:
        mark(first, Mark::Chosen);
        break;
      case StepKind::SortSwap:
        mark(first, Mark::Moved);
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
      case StepKind::JoinRoots:
        mark(first, Mark::New);
        mark(second, Mark::Chosen);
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
  // The start and the end run no line; a comparison of a scan runs the scan's line, which
  // no engine reports; every step the line its engine named.
  switch (f.moment) {
    case Moment::Start:
    case Moment::Done:
      return 0;
    case Moment::CompareRoots:
      return code_->scanLine;
    case Moment::Step:
      return f.step.line;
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

void OperationTrace::addTable(std::vector<std::int32_t> table) {
  const std::vector<NodeRef> roots = forest->rootsInPositionOrder();
  std::vector<NodeRef> named(table.size(), 0);
  for (std::size_t d = 0; d < table.size(); ++d)
    if (table[d] >= 0 && static_cast<std::size_t>(table[d]) < roots.size())
      named[d] = roots[table[d]];
  tables.push_back(std::move(table));
  tableRoots.push_back(std::move(named));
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
