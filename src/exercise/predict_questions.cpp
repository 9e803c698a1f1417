#include "exercise/predict_questions.h"

#include "heaps/heap_text.h"

namespace heapdemo {

namespace {

using Moment = TraceFrame::Moment;

ActionElement named(const OperationTrace& trace, NodeRef element) {
  const StepModel& model = trace.structure();
  return {element,
          ActionName{model.keyAt(element), ordinalOfElement(model, trace.kind(), element)}};
}

bool isStep(const TraceFrame& f, StepKind kind) {
  return f.moment == Moment::Step && f.step.kind == kind;
}

// The frame to ask at: the comparison of the same two nodes just before frame i, which
// already marks the winner, or frame i itself.
std::size_t askedAt(const OperationTrace& trace, std::size_t i) {
  const HeapStep& s = trace.frame(i).step;
  if (i > 1 && isStep(trace.frame(i - 1), StepKind::CompareKeys)) {
    const HeapStep& c = trace.frame(i - 1).step;
    if ((c.first == s.first && c.second == s.second) ||
        (c.first == s.second && c.second == s.first))
      return i - 1;
  }
  return i;
}

PredictQuestion question(QuestionKind kind, std::size_t explanation, bool yesNo = false,
                         bool yes = false) {
  PredictQuestion q;
  q.kind = kind;
  q.explanation = explanation;
  q.yesNo = yesNo;
  q.yes = yes;
  return q;
}

}  // namespace

std::vector<PredictQuestion> PredictQuestions::of(OperationTrace& trace) {
  const std::size_t shown = trace.shown();
  std::vector<PredictQuestion> questions;
  const std::size_t frames = trace.frameCount();
  // Asks q at frame `at`, naming the element (a step's name) as frame at - 1 shows it.
  const auto ask = [&](PredictQuestion q, std::size_t at, NodeRef stepName,
                       std::vector<NodeRef> equal = {}) {
    q.frame = at;
    trace.show(at - 1);
    if (!q.yesNo) {
      const StepModel& model = trace.structure();
      const NodeRef element = model.element(stepName);
      q.answer = named(trace, element);
      for (NodeRef other : equal)
        if (other != 0 && other != element) q.alsoRight.push_back(named(trace, other));
    }
    questions.push_back(std::move(q));
  };
  const Operation operation = trace.operation();
  const bool sifts = operation == Operation::Build || operation == Operation::Sort;
  for (std::size_t i = 1; i < frames; ++i) {
    const TraceFrame& f = trace.frame(i);
    const HeapStep& s = f.step;
    if (f.moment == Moment::CompareRoots) {
      if (trace.frame(i - 1).moment == Moment::CompareRoots) continue;
      std::size_t least = i;
      while (least < frames && !isStep(trace.frame(least), StepKind::LeastRoot)) ++least;
      if (least == frames) continue;
      // The first least root of the scan wins; another root of the same key is as right.
      trace.show(i - 1);
      const NodeRef winner = trace.structure().element(trace.frame(least).step.first);
      std::vector<NodeRef> equal;
      for (std::size_t j = i; j < least; ++j) {
        const TraceFrame& c = trace.frame(j);
        if (c.moment != Moment::CompareRoots) continue;
        for (NodeRef root : {c.step.first, c.step.second})
          if (trace.structure().keyAt(root) == trace.structure().keyAt(winner))
            equal.push_back(root);
      }
      ask(question(QuestionKind::LeastRoot, least), i, trace.frame(least).step.first, equal);
      continue;
    }
    if (f.moment != Moment::Step) continue;
    switch (s.kind) {
      case StepKind::CompareChildren: {
        if (isStep(trace.frame(i - 1), StepKind::CompareChildren)) break;
        std::size_t held = i;
        while (held < frames && !isStep(trace.frame(held), StepKind::CompareHeld)) ++held;
        if (held == frames) break;
        const HeapStep& h = trace.frame(held).step;
        trace.show(i - 1);
        std::vector<NodeRef> equal;
        const StepModel& model = trace.structure();
        forEachChild(model, model.element(h.first), [&](NodeRef child) {
          if (model.keyAt(child) == h.secondKey) equal.push_back(child);
          return true;
        });
        ask(question(QuestionKind::LeastChild, held), i, h.second, equal);
        break;
      }
      case StepKind::CompareParent:
        if (s.second != 0) ask(question(QuestionKind::RisesPastParent, i, true, s.a == 1), i, 0);
        break;
      case StepKind::Link:
      case StepKind::LinkAt:
      case StepKind::LinkUnder: {
        const std::size_t at = askedAt(trace, i);
        trace.show(at - 1);
        const StepModel& model = trace.structure();
        std::vector<NodeRef> equal;
        // Equal keys: which of the two becomes the child is the tie rule's choice.
        if ((s.kind != StepKind::LinkUnder || at != i) &&
            model.keyAt(model.element(s.first)) == model.keyAt(model.element(s.second)))
          equal.push_back(model.element(s.first));
        ask(question(QuestionKind::LinkChild, i), at, s.second, equal);
        break;
      }
      case StepKind::MeldStep: {
        const std::size_t at = askedAt(trace, i);
        trace.show(at - 1);
        const StepModel& model = trace.structure();
        std::vector<NodeRef> equal;
        if (model.keyAt(model.element(s.first)) == model.keyAt(model.element(s.second)))
          equal.push_back(model.element(s.a == 1 ? s.first : s.second));
        ask(question(QuestionKind::MeldWinner, i), at, s.a == 1 ? s.second : s.first, equal);
        break;
      }
      case StepKind::Cut:
        ask(question(QuestionKind::NextCut, i), askedAt(trace, i), s.first);
        break;
      case StepKind::CompareHeld:
        // Against a child (second is 0 at a leaf): a = 1 when the child's key is the smaller.
        if (sifts && s.second != 0) ask(question(QuestionKind::HeldSinks, i, true, s.a == 1), i, 0);
        break;
      case StepKind::SortSwap:
        ask(question(QuestionKind::MinToEnd, i), i, s.first);
        break;
      case StepKind::Carry:
        if (operation == Operation::Meld) ask(question(QuestionKind::Carry, i), i, s.first);
        break;
      case StepKind::JoinRoots: {
        // The minimum is decided at the step after the join (a comparison with the old one,
        // which stays on equal keys), asked while the joined roots are shown.
        if (i + 1 >= frames || trace.frame(i + 1).moment != Moment::Step) break;
        const HeapStep& next = trace.frame(i + 1).step;
        if (next.kind == StepKind::CompareKeys) {
          trace.show(i);
          std::vector<NodeRef> equal;
          if (next.firstKey == next.secondKey)
            equal.push_back(trace.structure().element(next.a == 1 ? next.first : next.second));
          ask(question(QuestionKind::NewMinimum, i + 1), i + 1,
              next.a == 1 ? next.second : next.first, equal);
        } else if (next.kind == StepKind::NewMinimum) {
          ask(question(QuestionKind::NewMinimum, i + 1), i + 1, next.first);
        }
        break;
      }
      default:
        break;
    }
    // After a cut, whether the parent is cut in turn or only marked.
    if ((s.kind == StepKind::Cut || s.kind == StepKind::CascadeCut) && i + 1 < frames) {
      const TraceFrame& next = trace.frame(i + 1);
      if (isStep(next, StepKind::CascadeCut) || isStep(next, StepKind::MarkNode))
        ask(question(QuestionKind::CascadeGoesOn, i + 1, true,
                     next.step.kind == StepKind::CascadeCut),
            i + 1, 0);
    }
  }
  trace.show(shown);
  return questions;
}

}  // namespace heapdemo
