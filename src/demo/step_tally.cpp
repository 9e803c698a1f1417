/*
 * Adds the work of each step given to running counts.
 */
#include "demo/step_tally.h"

namespace heapdemo {

void StepTally::step(const HeapStep& step) {
  addWork(counts_, step);
}

}  // namespace heapdemo
