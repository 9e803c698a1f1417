#pragma once

#include "heaps/heap_step.h"

namespace heapdemo {

// Where an engine's algorithm sends its steps. Each algorithm is a template on the sink,
// instantiated twice: with Silent, whose report() is compiled away together with the work of
// describing the step, and with Reporting, which hands every step to the observer. The
// public operation picks one once, so a heap without an observer runs exactly the code it
// ran before steps existed.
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

}  // namespace heapdemo
