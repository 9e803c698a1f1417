#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "picture/pixel_rect.h"

namespace heapdemo {

// The controls that follow the window's right and bottom edges, in the order they move.
enum class ResizedControl : std::int32_t {
  HorizontalBar = 0,
  VerticalBar = 1,
  StatusBar = 2,
  PreviewFrame = 3,
  TabControl = 4,
};

inline constexpr std::array<ResizedControl, 5> kResizeOrder = {
    ResizedControl::HorizontalBar, ResizedControl::VerticalBar, ResizedControl::StatusBar,
    ResizedControl::PreviewFrame, ResizedControl::TabControl};

// Change of the client size against the last accepted one.
struct ResizeDelta {
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  friend constexpr bool operator==(const ResizeDelta&, const ResizeDelta&) = default;
};

// Decides whether the main window may take a new client size and how its edge-bound
// controls move then. The limits are absolute pixels, measured on the horizontal scroll
// bar below the preview: it must stay at least 430 wide and its top at least 280 down.
class ResizeRule {
 public:
  static constexpr std::int32_t kMinimumBarWidth = 430;
  static constexpr std::int32_t kMinimumBarTop = 280;

  // The change from reference (the last accepted client rectangle) to cx x cy, or
  // nothing when the horizontal bar, currently at bar, would become too narrow or too
  // high. A refused size leaves reference as it was, so the next size is measured
  // against the same one.
  static std::optional<ResizeDelta> accept(const PixelRect& reference, std::int32_t cx,
                                           std::int32_t cy, const PixelRect& bar);

  // Where control, currently at rect, goes for the change: the bars and the status bar
  // stay on the bottom and right edges, the frame stretches both ways, the tab strip
  // only across.
  static PixelRect moved(ResizedControl control, const PixelRect& rect, ResizeDelta delta);
};

}  // namespace heapdemo
