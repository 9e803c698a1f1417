#pragma once

#include <cstdint>

namespace heapdemo {

// A rectangle in window pixels; right and bottom are exclusive, as the platform's are.
struct PixelRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  constexpr std::int32_t width() const { return right - left; }
  constexpr std::int32_t height() const { return bottom - top; }
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace heapdemo
