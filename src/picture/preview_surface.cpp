#include "picture/preview_surface.h"

#include <algorithm>
#include <cmath>

#include "picture/tree_layout.h"

namespace heapdemo {

namespace {

// Narrows the wide intermediate back to 32 bits; the operands are window sizes, so this
// never cuts anything in practice, and it is defined behaviour where it would.
std::int32_t narrow(std::int64_t value) {
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> lineBack(std::int64_t offset) {
  if (offset <= 0) return std::nullopt;
  return narrow(offset - 1);
}

std::optional<std::int32_t> lineForward(std::int64_t offset, std::int64_t last) {
  if (offset >= last) return std::nullopt;
  return narrow(offset + 1);
}

std::int32_t pageBack(std::int64_t offset, std::int64_t visible) {
  return offset < visible ? 0 : narrow(offset - visible);
}

std::int32_t pageForward(std::int64_t offset, std::int64_t visible, std::int64_t extent) {
  return offset > extent - 2 * visible ? narrow(extent - visible) : narrow(offset + visible);
}

}  // namespace

PixelRect PreviewSurface::frameInterior(const PixelRect& frame) {
  return {frame.left + 4, frame.top + 16, frame.right - 4, frame.bottom - 4};
}

std::int32_t PreviewSurface::horizontalRange(const PixelRect& frame) const {
  return contentWidth() - visibleWidth(frame);
}

std::int32_t PreviewSurface::verticalRange(const PixelRect& frame) const {
  return contentHeight() - visibleHeight(frame);
}

namespace {

std::int32_t scaled(std::int32_t length, double zoom) {
  return narrow(static_cast<std::int64_t>(std::ceil(static_cast<double>(length) * zoom)));
}

}  // namespace

std::int32_t PreviewSurface::contentWidth() const {
  if (zoom == 1.0 && !centred) return std::max(surfaceWidth(), treeWidth);
  return scaled(treeWidth - treeLeft, zoom);
}

std::int32_t PreviewSurface::contentHeight() const {
  if (zoom == 1.0 && !centred) return std::max(surfaceHeight(), treeHeight);
  return scaled(treeHeight - treeTop, zoom);
}

std::int32_t PreviewSurface::originX(const PixelRect& frame) const {
  if (!centred) return 0;
  return std::max(0, (visibleWidth(frame) - contentWidth()) / 2) -
         narrow(std::llround(treeLeft * zoom));
}

std::int32_t PreviewSurface::originY(const PixelRect& frame) const {
  if (!centred) return 0;
  return std::max(0, (visibleHeight(frame) - contentHeight()) / 2) -
         narrow(std::llround(treeTop * zoom));
}

void PreviewSurface::clampOffsets(const PixelRect& frame) {
  hOffset = std::clamp(hOffset, 0, std::max(0, horizontalRange(frame)));
  vOffset = std::clamp(vOffset, 0, std::max(0, verticalRange(frame)));
}

double PreviewSurface::steppedZoom(double zoom, bool up) {
  double next = zoom;
  if (up) {
    next = std::min(kMaximumZoom, zoom * kZoomStep);
  } else if (zoom > kMinimumHandZoom) {
    next = std::max(kMinimumHandZoom, zoom / kZoomStep);
  }
  // Steps through actual size land on it exactly.
  return std::abs(next - 1.0) < 1e-9 ? 1.0 : next;
}

namespace {

// The zoom at which length fits into visible with margin on either side: margin view pixels
// below actual size, margin layout pixels (so margin times the zoom) above it.
double fittingWithMargin(std::int32_t visible, std::int32_t length, double margin) {
  const double above = visible / (length + 2 * margin);
  if (above >= 1.0) return above;
  // A frame too small for its margins still shows the tree, at the zoom that fills it.
  const double room = std::max(visible - 2 * margin, visible / 2.0);
  return room / length;
}

}  // namespace

double PreviewSurface::fittingZoom(const PixelRect& frame) const {
  if (treeWidth - treeLeft <= 0 || treeHeight - treeTop <= 0) return 1.0;
  // Half an element on every side, and a few pixels for the rounding of the centring and the
  // smoothing of the scaled lines and text.
  constexpr double kSlack = 3;
  const double across =
      fittingWithMargin(visibleWidth(frame), treeWidth - treeLeft, TreeLayout::kHalfWidth + kSlack);
  const double down = fittingWithMargin(visibleHeight(frame), treeHeight - treeTop,
                                        TreeLayout::kHalfHeight + kSlack);
  return std::min({kMaximumZoom, across, down});
}

void PreviewSurface::zoomAbout(double newZoom, bool newCentred, std::int32_t x, std::int32_t y,
                               const PixelRect& frame) {
  // The layout point under (x, y), read with the present zoom and origin...
  const double layoutX = (hOffset + x - originX(frame)) / zoom;
  const double layoutY = (vOffset + y - originY(frame)) / zoom;
  zoom = newZoom;
  centred = newCentred;
  // ...stays under (x, y) with the new ones.
  hOffset = narrow(std::llround(layoutX * zoom) - x + originX(frame));
  vOffset = narrow(std::llround(layoutY * zoom) - y + originY(frame));
  clampOffsets(frame);
}

std::optional<std::int32_t> PreviewSurface::scrolledOffset(std::int32_t code, std::int32_t offset,
                                                           std::int32_t position,
                                                           std::int32_t visible,
                                                           std::int32_t extent) {
  const std::int64_t last = std::int64_t{extent} - visible;
  switch (static_cast<ScrollCode>(code)) {
    case ScrollCode::LineUp:
    case ScrollCode::Top:
      return lineBack(offset);
    case ScrollCode::LineDown:
    case ScrollCode::Bottom:
      return lineForward(offset, last);
    case ScrollCode::PageUp:
      return pageBack(offset, visible);
    case ScrollCode::PageDown:
      return pageForward(offset, visible, extent);
    case ScrollCode::ThumbTrack:
      return position;
    case ScrollCode::ThumbPosition:
    case ScrollCode::EndScroll:
      break;
  }
  return std::nullopt;
}

}  // namespace heapdemo
