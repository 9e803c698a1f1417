#pragma once

#include <QRect>

#include "picture/pixel_rect.h"

namespace heapdemo {

// The window's rectangles as the plain arithmetic has them and as Qt has them.
inline QRect toQRect(const PixelRect& rect) {
  return {rect.left, rect.top, rect.width(), rect.height()};
}

inline PixelRect toPixelRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

}  // namespace heapdemo
