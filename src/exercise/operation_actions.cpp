#include "exercise/operation_actions.h"

#include "heaps/heap_text.h"

namespace heapdemo {

namespace {

using Moment = TraceFrame::Moment;

ActionElement named(const OperationTrace& trace, NodeRef element) {
  const StepModel& model = trace.structure();
  return {element,
          ActionName{model.keyAt(element), ordinalOfElement(model, trace.kind(), element)}};
}

// Whether the step before frame i compared the same two nodes and found their keys equal, so
// that the order of the step's two nodes was the tie rule's choice.
bool equalCompareBefore(const OperationTrace& trace, std::size_t i) {
  if (i == 0) return false;
  const TraceFrame& before = trace.frame(i - 1);
  const HeapStep& s = trace.frame(i).step;
  if (before.moment != Moment::Step || before.step.kind != StepKind::CompareKeys) return false;
  const HeapStep& c = before.step;
  const bool samePair =
      (c.first == s.first && c.second == s.second) || (c.first == s.second && c.second == s.first);
  return samePair && c.firstKey == c.secondKey;
}

}  // namespace

std::vector<ExerciseAction> OperationActions::of(OperationTrace& trace) {
  const std::size_t shown = trace.shown();
  std::vector<ExerciseAction> actions;
  // The comparison that leads to a move tells a sift-down from a sift-up.
  StepKind lastCompare = StepKind::Empty;
  for (std::size_t i = 1; i < trace.frameCount(); ++i) {
    const TraceFrame& f = trace.frame(i);
    if (f.moment != Moment::Step) continue;
    const HeapStep& s = f.step;
    // Every name is read in the heap as it stands before the step.
    trace.show(i - 1);
    const StepModel& model = trace.structure();
    ExerciseAction action;
    action.frame = i;
    NodeRef element = 0;
    NodeRef other = 0;  // the choice a tie rule decided against, if any
    switch (s.kind) {
      case StepKind::CompareHeld:
      case StepKind::CompareParent:
        lastCompare = s.kind;
        // A key equal to the child's (or the parent's) stays where it is: moving it would be
        // right as well.
        if (s.a == 0 && s.second != 0 && s.firstKey == s.secondKey) {
          action.kind = ActionKind::EqualKeyMove;
          action.optional = true;
          element = model.element(s.second);
        }
        break;
      case StepKind::TakeLast:
        action.kind = ActionKind::LastToRoot;
        element = model.element(s.second);
        break;
      case StepKind::Move:
        action.kind =
            lastCompare == StepKind::CompareParent ? ActionKind::ParentDown : ActionKind::ChildUp;
        element = model.element(s.first);
        if (action.kind == ActionKind::ChildUp) {
          // Any other child of the hole holding the same key.
          forEachChild(model, model.element(s.second), [&](NodeRef child) {
            if (child != element && model.keyAt(child) == s.firstKey)
              action.alsoRight.push_back(named(trace, child));
            return true;
          });
        }
        break;
      case StepKind::CutRoot:
      case StepKind::DropRoot:
      case StepKind::RemoveRoot:
        action.kind = ActionKind::RootLeaves;
        element = model.element(s.first);
        break;
      case StepKind::Link:
      case StepKind::LinkAt:
      case StepKind::LinkUnder:
        action.kind = ActionKind::LinkChild;
        element = model.element(s.second);
        if (s.kind == StepKind::LinkUnder
                ? equalCompareBefore(trace, i)
                : model.keyAt(model.element(s.first)) == model.keyAt(element))
          other = model.element(s.first);
        break;
      case StepKind::Cut:
        action.kind = ActionKind::Cut;
        element = model.element(s.first);
        break;
      case StepKind::CascadeCut:
        action.kind = ActionKind::CascadeCut;
        element = model.element(s.first);
        break;
      case StepKind::MeldStep:
        action.kind = ActionKind::MeldWinner;
        element = model.element(s.a == 1 ? s.second : s.first);
        if (equalCompareBefore(trace, i)) other = model.element(s.a == 1 ? s.first : s.second);
        break;
      case StepKind::SwapChildren:
        action.kind = ActionKind::SwapChildren;
        element = model.element(s.first);
        break;
      case StepKind::SortSwap:
        // The sift-down that follows starts from the swap, as a delete-min's from TakeLast.
        lastCompare = StepKind::Empty;
        action.kind = ActionKind::MinToEnd;
        element = model.element(s.first);
        break;
      case StepKind::JoinRoots: {
        // The joined roots are there at the join's own frame; the minimum is decided at the
        // comparison after it (the old minimum stays on equal keys) or set when there was none.
        if (i + 1 >= trace.frameCount() || trace.frame(i + 1).moment != Moment::Step) break;
        const HeapStep& next = trace.frame(i + 1).step;
        trace.show(i);
        const StepModel& joined = trace.structure();
        action.kind = ActionKind::NewMinimum;
        action.frame = i + 1;
        if (next.kind == StepKind::CompareKeys) {
          element = joined.element(next.a == 1 ? next.second : next.first);
          if (next.firstKey == next.secondKey)
            other = joined.element(next.a == 1 ? next.first : next.second);
        } else if (next.kind == StepKind::NewMinimum) {
          element = joined.element(next.first);
        }
        if (element == 0) break;
        action.expected = named(trace, element);
        if (other != 0) action.alsoRight.push_back(named(trace, other));
        actions.push_back(std::move(action));
        continue;
      }
      default:
        break;
    }
    if (element == 0) continue;
    // A tie left out at a comparison is done, if at all, at the comparison's own frame.
    if (action.optional) trace.show(i);
    action.expected = named(trace, element);
    if (other != 0) action.alsoRight.push_back(named(trace, other));
    actions.push_back(std::move(action));
  }
  trace.show(shown);
  return actions;
}

std::string OperationActions::solution(const std::vector<ExerciseAction>& actions) {
  std::string out;
  for (const ExerciseAction& action : actions) {
    if (action.optional) continue;
    if (!out.empty()) out += ' ';
    out += action.expected.name.text();
  }
  return out;
}

}  // namespace heapdemo
