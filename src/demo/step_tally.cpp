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
      counts_.comparisons += rootsBesideTheFirst();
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

std::uint64_t StepTally::rootsBesideTheFirst() const {
  if (heap == nullptr || !rootIsHeader) return 0;
  const NodeRef root = heap->root();
  if (root == 0) return 0;
  const NodeRef first = heap->firstChild(root);
  if (first == 0) return 0;
  std::uint64_t roots = 0;
  NodeRef x = first;
  do {
    ++roots;
    x = heap->nextSibling(x);
  } while (x != first);
  return roots - 1;
}

}  // namespace heapdemo
