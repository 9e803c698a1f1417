#include "render/line_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace heapdemo {

void PrintTo(const PixelRun& r, std::ostream* out) {
  *out << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
}

namespace {

using Pixels = std::vector<std::pair<std::int32_t, std::int32_t>>;

Pixels pixelsOf(const std::vector<PixelRun>& runs) {
  Pixels out;
  for (const PixelRun& r : runs) {
    for (std::int32_t y = r.y; y < r.y + r.height; ++y) {
      for (std::int32_t x = r.x; x < r.x + r.width; ++x) out.emplace_back(x, y);
    }
  }
  return out;
}

struct RunCase {
  std::int32_t x0, y0, x1, y1;
  std::vector<PixelRun> runs;
};

class LineRunsCases : public ::testing::TestWithParam<RunCase> {};

TEST_P(LineRunsCases, GathersTheWalkWithoutItsEnd) {
  const RunCase& c = GetParam();
  EXPECT_EQ(lineRuns(c.x0, c.y0, c.x1, c.y1), c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineRunsCases,
    ::testing::Values(RunCase{3, 4, 3, 4, {}}, RunCase{0, 0, 5, 0, {{0, 0, 5, 1}}},
                      RunCase{5, 0, 0, 0, {{1, 0, 5, 1}}},
                      RunCase{60, 41, 60, 59, {{60, 41, 1, 18}}},
                      RunCase{2, 9, 2, 3, {{2, 4, 1, 6}}},
                      RunCase{0, 0, 3, 3, {{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 2, 1, 1}}},
                      RunCase{0, 0, 4, 2, {{0, 0, 1, 1}, {1, 1, 2, 1}, {3, 2, 1, 1}}}));

// Any line: one pixel for each step along its longer axis, from the start up to the step
// before the end, moving at most one pixel across at a time.
TEST(LineRuns, EveryLineStepsOnePixelAtATimeAndStopsShortOfItsEnd) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> coordinate(-40, 40);
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t x0 = coordinate(random), y0 = coordinate(random);
    const std::int32_t x1 = coordinate(random), y1 = coordinate(random);
    const bool flat = std::abs(x1 - x0) >= std::abs(y1 - y0);
    // Pixels keyed by the long axis: (along, across).
    std::map<std::int32_t, std::int32_t> byStep;
    for (const auto& [x, y] : pixelsOf(lineRuns(x0, y0, x1, y1))) {
      const bool fresh = byStep.emplace(flat ? x : y, flat ? y : x).second;
      ASSERT_TRUE(fresh) << "two pixels on one step of " << x0 << "," << y0 << " to " << x1 << ","
                         << y1;
    }
    const std::int32_t from = flat ? x0 : y0, to = flat ? x1 : y1;
    const std::int32_t acrossFrom = flat ? y0 : x0, acrossTo = flat ? y1 : x1;
    ASSERT_EQ(byStep.size(), static_cast<std::size_t>(std::abs(to - from)));
    if (from == to) continue;
    const int step = from < to ? 1 : -1;
    std::int32_t across = acrossFrom;
    for (std::int32_t along = from; along != to; along += step) {
      ASSERT_TRUE(byStep.contains(along)) << "gap at " << along;
      EXPECT_LE(std::abs(byStep[along] - across), 1);
      across = byStep[along];
      EXPECT_GE(across, std::min(acrossFrom, acrossTo));
      EXPECT_LE(across, std::max(acrossFrom, acrossTo));
    }
    EXPECT_EQ(byStep[from], acrossFrom);
    EXPECT_LE(std::abs(across - acrossTo), 1);
  }
}

// The whole walk's runs, each cut to clip; the empty pieces dropped.
std::vector<PixelRun> cutTo(const std::vector<PixelRun>& runs, const PixelRect& clip) {
  std::vector<PixelRun> out;
  for (const PixelRun& r : runs) {
    const std::int32_t left = std::max(r.x, clip.left);
    const std::int32_t top = std::max(r.y, clip.top);
    const std::int32_t right = std::min(r.x + r.width, clip.right);
    const std::int32_t bottom = std::min(r.y + r.height, clip.bottom);
    if (left < right && top < bottom) out.push_back({left, top, right - left, bottom - top});
  }
  return out;
}

struct ClipCase {
  std::int32_t x0, y0, x1, y1;
  PixelRect clip;
};

class ClippedLineRuns : public ::testing::TestWithParam<ClipCase> {};

// Lines of the tree picture that leave the surface or lie wholly outside it.
TEST_P(ClippedLineRuns, AreTheWalksRunsCutToTheClip) {
  const ClipCase& c = GetParam();
  EXPECT_EQ(lineRuns(c.x0, c.y0, c.x1, c.y1, c.clip),
            cutTo(lineRuns(c.x0, c.y0, c.x1, c.y1), c.clip));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ClippedLineRuns,
    ::testing::Values(
        // From a parent far to the right down to a child on the surface.
        ClipCase{122880, 41, 60, 59, {0, 0, 912, 1164}},
        ClipCase{60, 41, 122880, 59, {0, 0, 912, 1164}},
        // Across the right edge, the bottom edge, and both.
        ClipCase{900, 1141, 960, 1159, {0, 0, 912, 1164}},
        ClipCase{180, 141, 200, 159, {0, 0, 200, 150}},
        ClipCase{190, 100, 260, 180, {0, 0, 200, 150}},
        // Steep, through the top-left corner of a clip that does not start at 0.
        ClipCase{-30, -400, 40, 400, {-5, -100, 20, 60}},
        // Wholly outside, beside and below; a clip with nothing in it.
        ClipCase{1000, 41, 1060, 59, {0, 0, 912, 1164}},
        ClipCase{60, 1191, 120, 1209, {0, 0, 912, 1164}}, ClipCase{0, 0, 50, 50, {10, 10, 10, 40}},
        // Flat and steep lines that only touch the clip with their end pixel, which is
        // not painted.
        ClipCase{-10, 5, 0, 5, {0, 0, 10, 10}}, ClipCase{5, -10, 5, 0, {0, 0, 10, 10}}));

// Random lines against random clips, in both directions: the same runs as cutting the
// whole walk, however the line and the clip overlap.
TEST(ClippedLineRuns, MatchTheCutWalkForAnyLineAndClip) {
  std::mt19937 random(11);
  std::uniform_int_distribution<std::int32_t> coordinate(-60, 60);
  std::uniform_int_distribution<std::int32_t> far(-5000, 5000);
  for (int i = 0; i < 20000; ++i) {
    const bool longLine = i % 20 == 0;
    const std::int32_t x0 = longLine ? far(random) : coordinate(random);
    const std::int32_t y0 = coordinate(random);
    const std::int32_t x1 = coordinate(random);
    const std::int32_t y1 = longLine ? far(random) % 200 : coordinate(random);
    std::int32_t left = coordinate(random), right = coordinate(random);
    std::int32_t top = coordinate(random), bottom = coordinate(random);
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const PixelRect clip{left, top, right, bottom};
    const bool reversed = i % 2 == 1;
    const auto runs = reversed ? lineRuns(x1, y1, x0, y0, clip) : lineRuns(x0, y0, x1, y1, clip);
    const auto cut =
        reversed ? cutTo(lineRuns(x1, y1, x0, y0), clip) : cutTo(lineRuns(x0, y0, x1, y1), clip);
    ASSERT_EQ(runs, cut) << x0 << "," << y0 << " to " << x1 << "," << y1 << " within " << left
                         << "," << top << " " << right << "," << bottom
                         << (reversed ? " reversed" : "");
  }
}

// A line across the whole coordinate range costs only its visible part and does not
// overflow on the way.
TEST(ClippedLineRuns, SpanTheWholeCoordinateRange) {
  constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(lineRuns(kLow, 0, kHigh, 3, {0, 0, 100, 10}), (std::vector<PixelRun>{{0, 2, 100, 1}}));
  EXPECT_EQ(lineRuns(0, kLow, 0, kHigh, {-5, -5, 5, 5}), (std::vector<PixelRun>{{0, -5, 1, 10}}));
  EXPECT_TRUE(lineRuns(kHigh, kHigh, kLow, kLow, {0, 0, 0, 0}).empty());
  const auto diagonal = lineRuns(kHigh, kHigh, kLow, kLow, {-2, -2, 2, 2});
  EXPECT_EQ(pixelsOf(diagonal), (Pixels{{1, 1}, {0, 0}, {-1, -1}, {-2, -2}}));
}

}  // namespace
}  // namespace heapdemo
