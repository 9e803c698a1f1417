#pragma once

#include "heaps/heap_step.h"

namespace heapdemo {

// Where an engine's algorithm sends its steps. Each algorithm is written once, as a template
// on the sink, and instantiated twice: with Silent, whose report() is compiled away together
// with the work of describing the step, and with Reporting, which hands every step to the
// observer. The public operation picks the sink once, through withSteps(), so a heap without
// an observer runs exactly the code it ran before steps existed.
struct Silent {
  static constexpr bool kOn = false;
  template <class Describe>
  void report(Describe&&) const {}
};

struct Reporting {
  static constexpr bool kOn = true;
  HeapObserver* observer;
  template <class Describe>
  void report(Describe&& describe) const {
    observer->step(describe());
  }
};

// The reporting run of an operation, out of line so that the silent one, inlined into the
// public operation, stays as small as it was without steps. O(the operation).
template <class Operation>
[[gnu::noinline]] auto runReporting(HeapObserver* observer, Operation& operation) {
  return operation(Reporting{observer});
}

// Runs operation(sink) with the sink that observer asks for: Silent when it is null,
// Reporting otherwise; answers what the operation answers. operation is a generic lambda
// over the sink, e.g. [&](auto sink) { return insertWith(key, sink); }. O(the operation).
template <class Operation>
[[gnu::always_inline]] inline auto withSteps(HeapObserver* observer, Operation&& operation) {
  if (observer != nullptr) [[unlikely]]
    return runReporting(observer, operation);
  return operation(Silent{});
}

}  // namespace heapdemo
