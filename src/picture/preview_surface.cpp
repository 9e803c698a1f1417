#include "picture/preview_surface.h"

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
  return surfaceWidth() - visibleWidth(frame);
}

std::int32_t PreviewSurface::verticalRange(const PixelRect& frame) const {
  return surfaceHeight() - visibleHeight(frame);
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
