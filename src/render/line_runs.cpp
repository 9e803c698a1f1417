#include "render/line_runs.h"

#include <cstdlib>

namespace heapdemo {

namespace {

// Extends the last run by the pixel when it lies on the run's row (or column), else starts
// a new run with it.
void addPixel(std::vector<PixelRun>& runs, bool flat, std::int64_t x, std::int64_t y) {
  const auto px = static_cast<std::int32_t>(x);
  const auto py = static_cast<std::int32_t>(y);
  if (!runs.empty()) {
    PixelRun& run = runs.back();
    if (flat && run.y == py && (px == run.x - 1 || px == run.x + run.width)) {
      if (px < run.x) run.x = px;
      ++run.width;
      return;
    }
    if (!flat && run.x == px && (py == run.y - 1 || py == run.y + run.height)) {
      if (py < run.y) run.y = py;
      ++run.height;
      return;
    }
  }
  runs.push_back({px, py, 1, 1});
}

}  // namespace

std::vector<PixelRun> lineRuns(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  const std::int64_t dx = std::llabs(std::int64_t{x1} - x0);
  const std::int64_t dy = -std::llabs(std::int64_t{y1} - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  const bool flat = dx >= -dy;
  std::int64_t err = dx + dy;
  std::int64_t x = x0;
  std::int64_t y = y0;
  std::vector<PixelRun> runs;
  while (x != x1 || y != y1) {
    addPixel(runs, flat, x, y);
    const std::int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  return runs;
}

}  // namespace heapdemo
