#include "picture/preview_surface.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace heapdemo {
namespace {

// The main window at its starting size: client 456 x 388, preview frame 426 x 182.
class StartingSize : public ::testing::Test {
 protected:
  StartingSize() { surface.clientRect = {0, 0, 456, 388}; }

  PreviewSurface surface;
  PixelRect frame{6, 156, 432, 338};
};

TEST_F(StartingSize, SurfaceIsTwiceAsWideAndThreeTimesAsHighAsTheClientArea) {
  EXPECT_EQ(surface.surfaceWidth(), 912);
  EXPECT_EQ(surface.surfaceHeight(), 1164);
}

TEST_F(StartingSize, VisibleBlockIsTheFrameInteriorBelowTheCaption) {
  EXPECT_EQ(PreviewSurface::visibleWidth(frame), 418);
  EXPECT_EQ(PreviewSurface::visibleHeight(frame), 162);
  const PixelRect interior = PreviewSurface::frameInterior(frame);
  EXPECT_EQ(interior, (PixelRect{10, 172, 428, 334}));
  EXPECT_EQ(interior.width(), PreviewSurface::visibleWidth(frame));
  EXPECT_EQ(interior.height(), PreviewSurface::visibleHeight(frame));
}

TEST_F(StartingSize, RangesEndWhereTheLastVisibleBlockMeetsTheSurfaceEdge) {
  EXPECT_EQ(surface.horizontalRange(frame), 494);
  EXPECT_EQ(surface.verticalRange(frame), 1002);
}

TEST(PreviewSurface, RangesFollowTheScaleFactors) {
  PreviewSurface surface;
  surface.clientRect = {0, 0, 100, 50};
  surface.hScale = 1;
  surface.vScale = 1;
  const PixelRect frame{0, 0, 208, 100};
  // A surface smaller than the frame gives a range below 0, which is left to the bar.
  EXPECT_EQ(surface.horizontalRange(frame), 100 - 200);
  EXPECT_EQ(surface.verticalRange(frame), 50 - 80);
}

struct ScrollCase {
  const char* name;
  std::int32_t code;
  std::int32_t offset;
  std::int32_t position;
  std::int32_t visible;
  std::int32_t extent;
  std::optional<std::int32_t> expected;
};

std::ostream& operator<<(std::ostream& out, const ScrollCase& c) {
  return out << c.name;
}

class ScrollTable : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollTable, GivesTheNewOffsetOrNothing) {
  const ScrollCase& c = GetParam();
  EXPECT_EQ(PreviewSurface::scrolledOffset(c.code, c.offset, c.position, c.visible, c.extent),
            c.expected);
}

// Vertical: visible 162 of 1164, so the range ends at 1002. Horizontal: 418 of 912, 494.
constexpr std::int32_t kV = 162;
constexpr std::int32_t kH = 1164;
constexpr std::int32_t kVisW = 418;
constexpr std::int32_t kW = 912;
constexpr std::nullopt_t kNothing = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    StartingSize, ScrollTable,
    ::testing::Values(
        ScrollCase{"PageDownNearTheEndStopsAtTheEnd", 3, 900, 0, kV, kH, 1002},
        ScrollCase{"PageDownMovesByTheVisibleHeight", 3, 100, 0, kV, kH, 262},
        ScrollCase{"PageDownJustInsideTheLastTwoPagesStopsAtTheEnd", 3, 841, 0, kV, kH, 1002},
        ScrollCase{"PageDownAtTwoPagesFromTheEndMovesAFullPage", 3, 839, 0, kV, kH, 1001},
        ScrollCase{"PageDownAtTheEndStaysThere", 3, 1002, 0, kV, kH, 1002},
        ScrollCase{"PageUpWithinTheFirstPageGoesToZero", 2, 100, 0, kV, kH, 0},
        ScrollCase{"PageUpAtExactlyOnePageGoesToZero", 2, 162, 0, kV, kH, 0},
        ScrollCase{"PageUpBeyondOnePageMovesAFullPage", 2, 500, 0, kV, kH, 338},
        ScrollCase{"LineDownAtTheEndDoesNothing", 1, 1002, 0, kV, kH, kNothing},
        ScrollCase{"LineDownBeyondTheEndDoesNothing", 1, 1500, 0, kV, kH, kNothing},
        ScrollCase{"LineDownBeforeTheEndMovesOnePixel", 1, 1001, 0, kV, kH, 1002},
        ScrollCase{"LineUpAtZeroDoesNothing", 0, 0, 0, kV, kH, kNothing},
        ScrollCase{"LineUpMovesOnePixel", 0, 1, 0, kV, kH, 0},
        ScrollCase{"TopMovesOnePixelLikeLineUp", 6, 500, 0, kV, kH, 499},
        ScrollCase{"TopAtZeroDoesNothing", 6, 0, 0, kV, kH, kNothing},
        ScrollCase{"BottomMovesOnePixelLikeLineDown", 7, 500, 0, kV, kH, 501},
        ScrollCase{"BottomAtTheEndDoesNothing", 7, 1002, 0, kV, kH, kNothing},
        ScrollCase{"ThumbTrackTakesThePosition", 5, 10, 777, kV, kH, 777},
        ScrollCase{"ThumbTrackTakesThePositionAsDelivered", 5, 10, 5000, kV, kH, 5000},
        ScrollCase{"ThumbPositionDoesNothing", 4, 10, 777, kV, kH, kNothing},
        ScrollCase{"EndScrollDoesNothing", 8, 10, 777, kV, kH, kNothing},
        ScrollCase{"UnknownCodeDoesNothing", 9, 10, 777, kV, kH, kNothing},
        ScrollCase{"NegativeCodeDoesNothing", -1, 10, 777, kV, kH, kNothing},
        ScrollCase{"PageLeftAtZeroStillMovesToZero", 2, 0, 0, kVisW, kW, 0},
        ScrollCase{"PageRightFromZeroMovesAFullPage", 3, 0, 0, kVisW, kW, 418},
        ScrollCase{"PageRightWithinTheLastTwoPagesStopsAtTheEnd", 3, 100, 0, kVisW, kW, 494},
        ScrollCase{"LineRightAtTheEndDoesNothing", 1, 494, 0, kVisW, kW, kNothing}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

}  // namespace
}  // namespace heapdemo
