#include "render/line_runs.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace
}  // namespace heapdemo
