#include "render/line_runs.h"

#include <algorithm>
#include <cstdlib>

namespace heapdemo {

namespace {

// Products of two 32-bit spans need more than 64 bits.
__extension__ using Wide = __int128;

// The walk of a line seen along its longer axis, in closed form: step i (0 <= i < length)
// paints along0 + alongSign * i, across0 + acrossSign * acrossSteps(i). The walk moves
// along at every step, and it has moved across k times by the first step i with
// length * (2k - 1) <= 2 * span * i, which gives acrossSteps.
struct Walk {
  Wide length;  // pixels painted: the longer span
  Wide span;    // the shorter span
  Wide along0;
  Wide across0;
  int alongSign;
  int acrossSign;
  bool flat;  // longer along x

  Wide acrossSteps(Wide i) const { return (2 * span * i + length) / (2 * length); }

  // The first step that has moved k times across; length when there is none.
  Wide firstStepWith(Wide k) const {
    if (k <= 0) return 0;
    if (span == 0 || k > span) return length;
    const Wide numerator = length * (2 * k - 1);
    return std::min(length, (numerator + 2 * span - 1) / (2 * span));
  }
};

// The offsets n from start, as [first, last), for which start + sign * n lies in [lo, hi).
void offsetsWithin(Wide start, int sign, Wide lo, Wide hi, Wide& first, Wide& last) {
  if (sign > 0) {
    first = lo - start;
    last = hi - start;
  } else {
    first = start - hi + 1;
    last = start - lo + 1;
  }
}

Walk walkOf(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  const Wide dx = std::llabs(std::int64_t{x1} - x0);
  const Wide dy = std::llabs(std::int64_t{y1} - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  if (dx >= dy) return {dx, dy, x0, y0, sx, sy, true};
  return {dy, dx, y0, x0, sy, sx, false};
}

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

std::vector<PixelRun> lineRuns(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                               const PixelRect& clip) {
  std::vector<PixelRun> runs;
  if (clip.right <= clip.left || clip.bottom <= clip.top) return runs;
  // Most lines of a large tree miss the clip altogether.
  if (std::max(x0, x1) < clip.left || std::min(x0, x1) >= clip.right ||
      std::max(y0, y1) < clip.top || std::min(y0, y1) >= clip.bottom) {
    return runs;
  }
  const Walk walk = walkOf(x0, y0, x1, y1);
  if (walk.length == 0) return runs;
  const bool flat = walk.flat;
  const Wide alongLo = flat ? clip.left : clip.top;
  const Wide alongHi = flat ? clip.right : clip.bottom;
  const Wide acrossLo = flat ? clip.top : clip.left;
  const Wide acrossHi = flat ? clip.bottom : clip.right;

  Wide first = 0;
  Wide last = 0;
  offsetsWithin(walk.along0, walk.alongSign, alongLo, alongHi, first, last);
  Wide kLo = 0;
  Wide kHi = 0;
  offsetsWithin(walk.across0, walk.acrossSign, acrossLo, acrossHi, kLo, kHi);
  first = std::max({first, Wide{0}, walk.firstStepWith(kLo)});
  last = std::min({last, walk.length, walk.firstStepWith(kHi)});

  // One run for each row (or column) the visible steps cross.
  for (Wide i = first; i < last;) {
    const Wide k = walk.acrossSteps(i);
    // Every row has a step, so this always moves on; the max only keeps it so.
    const Wide next = std::min(last, std::max(i + 1, walk.firstStepWith(k + 1)));
    const Wide a = walk.along0 + walk.alongSign * i;
    const Wide b = walk.along0 + walk.alongSign * (next - 1);
    const auto start = static_cast<std::int32_t>(std::min(a, b));
    const auto count = static_cast<std::int32_t>(next - i);
    const auto across = static_cast<std::int32_t>(walk.across0 + walk.acrossSign * k);
    runs.push_back(flat ? PixelRun{start, across, count, 1} : PixelRun{across, start, 1, count});
    i = next;
  }
  return runs;
}

}  // namespace heapdemo
