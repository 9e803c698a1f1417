#pragma once

#include <cstdint>
#include <vector>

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

}  // namespace heapdemo
