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

  // ---- the view beyond the surface: the whole tree, zoom, centring ----

  static constexpr double kMinimumHandZoom = 0.1;
  static constexpr double kMaximumZoom = 4.0;
  // One step of Ctrl++, Ctrl+- and a notch of Ctrl+wheel.
  static constexpr double kZoomStep = 1.25;

  // How far the tree's painting reaches at actual size (its painted extent), and where its
  // leftmost and topmost pixels are.
  std::int32_t treeWidth = 0;
  std::int32_t treeHeight = 0;
  std::int32_t treeLeft = 0;
  std::int32_t treeTop = 0;
  // The scale of the picture; 1 is actual size, today's exact picture.
  double zoom = 1.0;
  // Whether a tree smaller than the frame stands in its middle (the fitted and the textbook
  // pictures) rather than at its top-left corner.
  bool centred = false;

  // What the scroll bars move over, in view pixels: at actual size the surface, or the tree
  // where it reaches further; zoomed or centred, the tree from its leftmost and topmost
  // pixel at the zoom.
  std::int32_t contentWidth() const;
  std::int32_t contentHeight() const;
  // Where the layout's origin stands in the frame's interior before scrolling: 0; centred,
  // the tree's leftmost and topmost pixels at the content's corner, and the content in the
  // middle of the frame when it is smaller.
  std::int32_t originX(const PixelRect& frame) const;
  std::int32_t originY(const PixelRect& frame) const;
  // Keeps the offsets within 0 and the ranges.
  void clampOffsets(const PixelRect& frame);
  // The zoom Ctrl++ (up) or Ctrl+- (down) leads to from zoom: one step, within 10 % and
  // 400 %; a zoom below 10 % (a fitted picture) goes up from where it is and no lower.
  static double steppedZoom(double zoom, bool up);
  // The zoom that fits the tree whole into the frame (at most 400 %), with a margin of at
  // least half an element on every side: half an element at actual size below 100 %, half an
  // element as drawn above it. The tree's extent is its painting's, texts and rings included.
  double fittingZoom(const PixelRect& frame) const;
  // Changes the zoom (and whether the tree is centred) keeping the tree point under (x, y)
  // of the frame's interior where it is, as far as the ranges allow.
  void zoomAbout(double newZoom, bool newCentred, std::int32_t x, std::int32_t y,
                 const PixelRect& frame);

  // The part of the frame the picture shows: 4 pixels in at the sides and the bottom, 16
  // at the top, which leave room for the frame's border and caption.
  static PixelRect frameInterior(const PixelRect& frame);
  static std::int32_t visibleWidth(const PixelRect& frame) { return frame.width() - 8; }
  static std::int32_t visibleHeight(const PixelRect& frame) { return frame.height() - 20; }

  // Upper ends of the scroll ranges (the lower ends are 0): content size less the visible
  // size; at actual size with a tree that fits the surface, surface size less the visible
  // size. Negative when the content is smaller than the frame.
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
