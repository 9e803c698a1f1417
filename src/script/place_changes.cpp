#include "script/place_changes.h"

#include "heaps/dary_layout.h"

namespace heapdemo {

std::vector<PlaceChange> PlaceChanges::at(OperationTrace& trace, std::size_t i) {
  changes.clear();
  const TraceFrame& frame = trace.frame(i);
  if (frame.moment != TraceFrame::Moment::Step) return changes;
  const HeapStep step = frame.step;
  if (arity != 0)
    arrayStep(trace, step);
  else if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Structural)
    courseNodeStep(trace, i, step);
  else
    furtherStep(trace.kind(), step);
  return changes;
}

void PlaceChanges::placedAt(const OperationTrace& trace, Key key, std::int64_t q) {
  if (q <= 1) {
    changes.push_back({PlaceChange::To::Root, key});
    return;
  }
  const NodeRef parent = DaryLayout::parentOf(static_cast<std::uint32_t>(q), arity);
  // The structure's key, as the text form of the frame would show it (the held key at the
  // hole).
  changes.push_back({PlaceChange::To::Parent, key, trace.structure().keyAt(parent)});
}

void PlaceChanges::arrayStep(const OperationTrace& trace, const HeapStep& step) {
  switch (step.kind) {
    case StepKind::Enter:
    case StepKind::Place:
      placedAt(trace, step.firstKey, static_cast<std::int64_t>(step.first));
      break;
    case StepKind::Move:
      placedAt(trace, step.firstKey, static_cast<std::int64_t>(step.second));
      break;
    case StepKind::TakeLast:
      changes.push_back({PlaceChange::To::Removed, step.firstKey});
      // The last key is held at the root's hole, unless it was the root itself.
      if (step.second > step.first) changes.push_back({PlaceChange::To::Root, step.secondKey});
      break;
    default:
      break;
  }
}

void PlaceChanges::courseNodeStep(OperationTrace& trace, std::size_t i, const HeapStep& step) {
  const StepModel& model = trace.structure();
  const auto keyOf = [&model](NodeRef named) { return model.keyAt(model.element(named)); };
  switch (step.kind) {
    case StepKind::Link:
    case StepKind::LinkAt:
      changes.push_back({PlaceChange::To::Parent, keyOf(step.second), keyOf(step.first)});
      break;
    case StepKind::NewTree:
    case StepKind::NewRoot:
    case StepKind::ChildToRoot:
      changes.push_back({PlaceChange::To::Root, keyOf(step.first)});
      break;
    case StepKind::DropRoot:
      changes.push_back({PlaceChange::To::Removed, step.firstKey});
      break;
    case StepKind::CutRoot: {
      changes.push_back({PlaceChange::To::Removed, step.firstKey});
      // A binomial root has at most log n children; they are read as they stood before.
      trace.show(i - 1);
      const StepModel& before = trace.structure();
      forEachChild(before, before.element(step.first), [&](NodeRef child) {
        changes.push_back({PlaceChange::To::Root, before.keyAt(child)});
        return true;
      });
      trace.show(i);
      break;
    }
    default:
      break;
  }
}

void PlaceChanges::furtherStep(HeapKind kind, const HeapStep& step) {
  const bool topDown = kind == HeapKind::Skew || kind == HeapKind::Leftist;
  switch (step.kind) {
    case StepKind::AddRoot:
      changes.push_back({PlaceChange::To::Root, step.firstKey});
      pathStarted = false;
      break;
    case StepKind::Cut:
    case StepKind::CascadeCut:
      changes.push_back({PlaceChange::To::Root, step.firstKey});
      break;
    case StepKind::ChildrenUp:
      changes.push_back({PlaceChange::To::ChildrenToRoots, step.firstKey});
      pathStarted = false;
      break;
    case StepKind::RemoveRoot:
      changes.push_back({PlaceChange::To::Removed, step.firstKey});
      pathStarted = false;
      break;
    case StepKind::SwapChildren:
      changes.push_back({PlaceChange::To::ChildrenSwapped, step.firstKey});
      break;
    case StepKind::MeldStep:
      // The second takes the place on the path, under the path's bottom (the top of the
      // tree when the path has just begun), and the first is set aside as a root.
      if (step.a == 1) {
        if (pathStarted)
          changes.push_back({PlaceChange::To::Parent, step.secondKey, pathOwner});
        else
          changes.push_back({PlaceChange::To::Root, step.secondKey});
        changes.push_back({PlaceChange::To::Root, step.firstKey});
      }
      pathStarted = true;
      pathOwner = step.a == 1 ? step.secondKey : step.firstKey;
      break;
    case StepKind::LinkUnder:
      // A skew or leftist meld whose path never began puts the tree aside at the top.
      if (topDown && !pathStarted)
        changes.push_back({PlaceChange::To::Root, step.secondKey});
      else
        changes.push_back({PlaceChange::To::Parent, step.secondKey, step.firstKey});
      if (topDown) pathStarted = false;
      break;
    default:
      break;
  }
}

}  // namespace heapdemo
