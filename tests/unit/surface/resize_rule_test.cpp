/*
 * Exercises two calls on ResizeRule: accept, which turns a client rectangle, a new size and the
 * bar's rectangle into a size change or a refusal, and moved, which carries a control's rectangle
 * along with such a change. Two tables drive the parameterized tests, one row per size or per
 * control. Two plain tests chain calls as a caller would, passing each result or unchanged
 * reference into the next call by hand.
 */
#include "picture/resize_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace heapdemo {
namespace {

// The starting client area, 456 x 388, with the horizontal bar 432 wide at top 345.
constexpr PixelRect kClient{0, 0, 456, 388};
// The slack in the size table comes from here: 432 - 430 leaves 2 to narrow, 345 - 280 leaves 65
// to lower.
constexpr PixelRect kBar{6, 345, 438, 363};

struct SizeCase {
  const char* name;
  std::int32_t cx;
  std::int32_t cy;
  // Empty means refused; ResizeDelta{0, 0} is an accepted size that changes nothing.
  std::optional<ResizeDelta> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing row instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const SizeCase& c) {
  return out << c.name;
}

class Acceptance : public ::testing::TestWithParam<SizeCase> {};

TEST_P(Acceptance, AcceptsOnlySizesThatKeepTheBarWideAndLowEnough) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(ResizeRule::accept(kClient, c.cx, c.cy, kBar), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    StartingSize, Acceptance,
    ::testing::Values(SizeCase{"SameSize", 456, 388, ResizeDelta{0, 0}},
                      SizeCase{"TwoNarrowerLeavesTheBar430Wide", 454, 388, ResizeDelta{-2, 0}},
                      SizeCase{"ThreeNarrowerIsRefused", 453, 388, std::nullopt},
                      SizeCase{"LowerUntilTheBarTopIs280", 456, 323, ResizeDelta{0, -65}},
                      SizeCase{"OneLowerThanThatIsRefused", 456, 322, std::nullopt},
                      SizeCase{"MinimisedIsRefused", 0, 0, std::nullopt},
                      SizeCase{"TallEnoughButTooNarrowIsRefused", 300, 900, std::nullopt},
                      SizeCase{"WideEnoughButTooLowIsRefused", 900, 200, std::nullopt},
                      SizeCase{"LargerByAnyAmount", 1920, 1080, ResizeDelta{1464, 692}}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST(ResizeRule, RefusedSizeLeavesTheNextOneMeasuredFromTheLastAccepted) {
  // The caller keeps its reference when a size is refused; the next size is measured
  // against it, not against the refused one.
  ASSERT_FALSE(ResizeRule::accept(kClient, 400, 388, kBar).has_value());
  // 500 - 456 = 44 and 400 - 388 = 12; measured from the refused 400 the width change would be
  // 100.
  EXPECT_EQ(ResizeRule::accept(kClient, 500, 400, kBar), (ResizeDelta{44, 12}));
}

TEST(ResizeRule, LimitsApplyToTheBarsCurrentRectangle) {
  // After an enlargement the bar is wider, so the window may shrink back by as much.
  const ResizeDelta grown{100, 50};
  // The bar becomes {6, 395, 538, 413}, so it is 532 wide.
  const PixelRect bar = ResizeRule::moved(ResizedControl::HorizontalBar, kBar, grown);
  const PixelRect client{0, 0, 556, 438};
  // Both limits are met exactly: 532 - 102 = 430 wide, and a top of 395 - 115 = 280.
  EXPECT_EQ(ResizeRule::accept(client, 454, 323, bar), (ResizeDelta{-102, -115}));
  EXPECT_FALSE(ResizeRule::accept(client, 453, 323, bar).has_value());
}

struct MoveCase {
  const char* name;
  ResizedControl control;
  PixelRect expected;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
  return out << c.name;
}

class Moves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Moves, FollowTheRightAndBottomEdges) {
  const PixelRect rect{10, 20, 110, 220};
  EXPECT_EQ(ResizeRule::moved(GetParam().control, rect, ResizeDelta{7, -3}), GetParam().expected);
}

// The change of 7 and -3 takes the right edge from 110 to 117 and the bottom from 220 to 217; an
// edge a control does not follow keeps its old value.
INSTANTIATE_TEST_SUITE_P(
    Controls, Moves,
    ::testing::Values(
        MoveCase{
            "HorizontalBarMovesDownAndWidens", ResizedControl::HorizontalBar, {10, 17, 117, 217}},
        MoveCase{
            "VerticalBarMovesRightAndLengthens", ResizedControl::VerticalBar, {17, 20, 117, 217}},
        MoveCase{"StatusBarMovesDownAndWidens", ResizedControl::StatusBar, {10, 17, 117, 217}},
        MoveCase{"FrameStretchesBothWays", ResizedControl::PreviewFrame, {10, 20, 117, 217}},
        MoveCase{"TabControlOnlyWidens", ResizedControl::TabControl, {10, 20, 117, 220}}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

}  // namespace
}  // namespace heapdemo
