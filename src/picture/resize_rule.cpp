/*
 * Tests a new client size by moving the horizontal bar with the same arithmetic that moves the
 * other controls.
 */
#include "picture/resize_rule.h"

namespace heapdemo {

std::optional<ResizeDelta> ResizeRule::accept(const PixelRect& reference, std::int32_t cx,
                                              std::int32_t cy, const PixelRect& bar) {
  // Right and bottom equal width and height only while reference starts at 0, 0.
  const ResizeDelta delta{cx - reference.right, cy - reference.bottom};
  const PixelRect newBar = moved(ResizedControl::HorizontalBar, bar, delta);
  if (newBar.top < kMinimumBarTop) return std::nullopt;
  // A bar 500 wide takes dx = -70, leaving exactly 430, but not -71.
  if (newBar.width() < kMinimumBarWidth) return std::nullopt;
  return delta;
}

PixelRect ResizeRule::moved(ResizedControl control, const PixelRect& rect, ResizeDelta delta) {
  const auto [dx, dy] = delta;
  switch (control) {
    case ResizedControl::HorizontalBar:
    case ResizedControl::StatusBar:
      return {rect.left, rect.top + dy, rect.right + dx, rect.bottom + dy};
    case ResizedControl::VerticalBar:
      return {rect.left + dx, rect.top, rect.right + dx, rect.bottom + dy};
    case ResizedControl::PreviewFrame:
      return {rect.left, rect.top, rect.right + dx, rect.bottom + dy};
    case ResizedControl::TabControl:
      return {rect.left, rect.top, rect.right + dx, rect.bottom};
  }
  // Reached only by a value outside the enumerators; rect then stays put.
  return rect;
}

}  // namespace heapdemo
