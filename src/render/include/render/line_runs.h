#pragma once

#include <cstdint>
#include <vector>

#include "picture/pixel_rect.h"

namespace heapdemo {

// A block of pixels one pixel high or one pixel wide.
struct PixelRun {
  std::int32_t x;
  std::int32_t y;
  std::int32_t width;
  std::int32_t height;
  bool operator==(const PixelRun&) const = default;
};

// The pixels of the straight line from (x0, y0) to (x1, y1) without the end point, as a
// Bresenham walk joins them, gathered into rows (flat lines) or columns (steep lines) in
// walk order. A line to its own start paints nothing. O(length).
std::vector<PixelRun> lineRuns(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

// The same runs cut to clip: the parts of them inside it, in the same order. Each step's
// pixel is computed directly rather than walked to, so a long line that crosses a small
// clip costs only what lies inside. O(pixels inside clip + 1).
std::vector<PixelRun> lineRuns(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                               const PixelRect& clip);

}  // namespace heapdemo
