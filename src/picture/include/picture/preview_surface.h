#pragma once

#include <cstdint>
#include <optional>

#include "picture/pixel_rect.h"

namespace heapdemo {

// The scroll codes a scroll bar reports, horizontal and vertical alike.
enum class ScrollCode : std::int32_t {
  LineUp = 0,
  LineDown = 1,
  PageUp = 2,
  PageDown = 3,
  ThumbPosition = 4,
  ThumbTrack = 5,
  Top = 6,
  Bottom = 7,
  EndScroll = 8,
};

// The off-screen picture behind the preview frame: its size, tied to the window's client
// area by the scale factors, and the scroll offsets of the block the frame shows. The
// pixels themselves belong to the window; this is only the arithmetic. All values are
// signed 32-bit pixels.
class PreviewSurface {
 public:
  // The window's client rectangle as read by the last rebuild (left and top 0).
  PixelRect clientRect;
  std::uint8_t hScale = 2;
  std::uint8_t vScale = 3;
  // The surface point shown at the frame interior's top-left corner.
  std::int32_t hOffset = 0;
  std::int32_t vOffset = 0;

  std::int32_t surfaceWidth() const { return hScale * clientRect.right; }
  std::int32_t surfaceHeight() const { return vScale * clientRect.bottom; }

  // The part of the frame the picture shows: 4 pixels in at the sides and the bottom, 16
  // at the top, which leave room for the frame's border and caption.
  static PixelRect frameInterior(const PixelRect& frame);
  static std::int32_t visibleWidth(const PixelRect& frame) { return frame.width() - 8; }
  static std::int32_t visibleHeight(const PixelRect& frame) { return frame.height() - 20; }

  // Upper ends of the scroll ranges (the lower ends are 0): surface size less the
  // visible size. Negative when the surface is smaller than the frame.
  std::int32_t horizontalRange(const PixelRect& frame) const;
  std::int32_t verticalRange(const PixelRect& frame) const;

  // The offset a scroll code moves to, or nothing when the code does nothing at all (then
  // the caller neither repaints nor moves the thumb). Line and Top/Bottom codes move one
  // pixel within [0, extent - visible]; page codes move by visible, clamped; thumb track
  // takes position as it comes. The result may equal offset, and still counts as a move.
  static std::optional<std::int32_t> scrolledOffset(std::int32_t code, std::int32_t offset,
                                                    std::int32_t position, std::int32_t visible,
                                                    std::int32_t extent);
};

}  // namespace heapdemo
