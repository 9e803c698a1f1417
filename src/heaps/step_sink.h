#pragma once

#include "heaps/heap_step.h"
#include "heaps/step_target.h"
#include "heaps/work_counts.h"

namespace heapdemo {

// Where an engine's algorithm sends its steps. Each algorithm is written once, as a template
// on the sink, and instantiated three times: with Silent, whose report() is compiled away
// together with the work of describing the step; with Tallying, which only adds up the
// work of each step, inline, so that the description shrinks to its kind (and a scan's
// number of roots); and with Reporting, which hands every step to the observer (and adds
// its work to the tally when there is one). The public operation picks the sink once,
// through withSteps(), so a heap without an observer or a tally runs exactly the code it
// ran before steps existed.
struct Silent {
  static constexpr bool kOn = false;
  template <class Describe>
  void report(Describe&&) const {}
};

struct Tallying {
  static constexpr bool kOn = true;
  WorkCounts* tally;
  template <class Describe>
  [[gnu::always_inline]] void report(Describe&& describe) const {
    addWork(*tally, describe());
  }
};

struct Reporting {
  static constexpr bool kOn = true;
  HeapObserver* observer;
  WorkCounts* tally;
  template <class Describe>
  void report(Describe&& describe) const {
    const HeapStep step = describe();
    if (tally != nullptr) addWork(*tally, step);
    observer->step(step);
  }
};

// The reporting or tallying run of an operation, out of line so that the silent one,
// inlined into the public operation, stays as small as it was without steps.
// O(the operation).
template <class Operation>
[[gnu::noinline]] auto runWatched(const StepTarget& target, Operation& operation) {
  if (target.observer != nullptr) return operation(Reporting{target.observer, target.tally});
  return operation(Tallying{target.tally});
}

// Runs operation(sink) with the sink that target asks for: Reporting when it names an
// observer, Tallying when it names only a tally, Silent otherwise; answers what the
// operation answers. operation is a generic lambda over the sink, e.g.
// [&](auto sink) { return insertWith(key, sink); }. O(the operation).
template <class Operation>
[[gnu::always_inline]] inline auto withSteps(const StepTarget& target, Operation&& operation) {
  if (target.observer != nullptr || target.tally != nullptr) [[unlikely]]
    return runWatched(target, operation);
  return operation(Silent{});
}

}  // namespace heapdemo
