#include "demo/step_tally.h"

namespace heapdemo {

void StepTally::step(const HeapStep& step) {
  switch (step.kind) {
    case StepKind::CompareParent:
    case StepKind::CompareChildren:
    case StepKind::CompareHeld:
    case StepKind::CompareKeys:
      ++counts_.comparisons;
      break;
    case StepKind::LeastRoot:
      // The scan compares every root after the first; the step says how many it met.
      if (step.b > 1) counts_.comparisons += static_cast<std::uint64_t>(step.b - 1);
      break;
    case StepKind::Move:
    case StepKind::ChildToRoot:
    case StepKind::SwapChildren:
      ++counts_.moves;
      break;
    case StepKind::Link:
    case StepKind::LinkAt:
    case StepKind::LinkUnder:
      ++counts_.links;
      break;
    case StepKind::Cut:
    case StepKind::CascadeCut:
      ++counts_.cuts;
      break;
    default:
      break;
  }
}

}  // namespace heapdemo
