#pragma once

#include <cstdint>
#include <string_view>

#include "picture/canvas.h"

namespace heapdemo {

// The fills of the step-through's marks (0x00BBGGRR), distinct from the white of the
// highlight and the silver of the other elements.
inline constexpr Colour kComparedFill = 0x0080FFFF;  // yellow
inline constexpr Colour kChosenFill = 0x0090EE90;    // green
inline constexpr Colour kMovedFill = 0x00E6D8AD;     // light blue
inline constexpr Colour kHoleFill = 0x00C1B6FF;      // pink
inline constexpr Colour kNewFill = 0x00EEEEAF;       // cyan
inline constexpr Colour kLinkedFill = 0x0078C8FF;    // orange
inline constexpr Colour kCarryFill = 0x00DDA0DD;     // violet
inline constexpr Colour kCutFill = 0x008080F0;       // red

// How one element of a step-through's picture looks, as its legend shows it: its fill, the
// ring around it (width 0: none) and the second cue, a one-character label in a small
// white badge at the ellipse's upper left, so that fills that look alike in grey or to a
// colour-blind eye still differ. The rings are told apart by their widths.
// How far at most a badge reaches beyond its ellipse's box (for a picture's font of up to
// 20 pixels), for the painting that leaves out the elements outside a view.
inline constexpr std::int32_t kCueReach = 12;
// The badge's own fill: a paper white, apart from the white of the result.
inline constexpr Colour kCueBadge = 0x00F8F8F8;

struct Swatch {
  Colour fill = kSilver;
  Colour ring = 0;
  std::int32_t ringWidth = 0;
  std::string_view label;
  friend bool operator==(const Swatch&, const Swatch&) = default;
};

// The label of an element of the step-through filled with fill: one printable ASCII
// character (the same in every language, so that a picture is the same in both), or empty
// for silver and any colour that is not one of the step-through's fills (a blend while an
// element glides). O(1).
std::string_view cueLabel(Colour fill);

}  // namespace heapdemo
