#pragma once

#include <type_traits>

#include "heaps/heap_step.h"
#include "step_sink.h"

namespace heapdemo {

// A sink that names one line of code with every step it passes on, for a helper that
// reports the same kinds of step wherever it runs (a link, a cut, a comparison) and so
// cannot know its line itself. An outer AtLine names the line over an inner one: the line of
// the caller wins, as where one operation runs another's lines as one of its own.
template <class Sink>
struct AtLine {
  static constexpr bool kOn = Sink::kOn;
  Sink inner;
  const Pseudocode* code;
  std::uint8_t line;
  template <class Describe>
  void report(Describe&& describe) const {
    inner.report([&] { return describe().at(*code, line); });
  }
};

// sink, naming line of code with each step; the silent sink stays itself, so that a heap
// without an observer runs the same code, and so does the tally, which counts no lines. O(1).
template <class Sink, class Line>
auto atLine(Sink sink, const Pseudocode& code, Line line) {
  if constexpr (Sink::kOn && !std::is_same_v<Sink, Tallying>)
    return AtLine<Sink>{sink, &code, static_cast<std::uint8_t>(line)};
  else
    return sink;
}

}  // namespace heapdemo
