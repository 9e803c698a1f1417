#pragma once

namespace heapdemo {

class HeapObserver;
struct WorkCounts;

// Where a heap's operations send their steps: to an observer, which is handed every step
// described in full, and into a tally, which only adds up their work. Either, both or
// neither may be set; the heap owns neither.
struct StepTarget {
  HeapObserver* observer = nullptr;
  WorkCounts* tally = nullptr;
};

}  // namespace heapdemo
