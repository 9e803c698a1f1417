#pragma once

#include <QString>
#include <optional>

#include "demo/operation_trace.h"
#include "demo/word_zero_note.h"
#include "picture/canvas.h"

namespace heapdemo {

// What a[0] holds and why, as one sentence in the current language (the steps window's strip
// and the handout's). O(1).
QString wordZeroText(const WordZeroNote& note);

// The fill of a[0] where the frame uses it, in the picture's colours: written (as a moved
// key), or compared with as the root's parent; none where the frame leaves it alone. O(1).
std::optional<Colour> wordZeroColour(const TraceFrame& frame);

}  // namespace heapdemo
