#include "picture/preview_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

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

// ---- the whole tree, zoom and centring ----

// A tree that fits leaves today's ranges; a larger one stretches them to its far edge.
TEST_F(StartingSize, ContentIsTheSurfaceOrTheTreeWhereItReachesFurther) {
  surface.treeWidth = 600;
  surface.treeHeight = 300;
  EXPECT_EQ(surface.contentWidth(), 912);
  EXPECT_EQ(surface.horizontalRange(frame), 494);
  surface.treeWidth = 3000;
  surface.treeHeight = 2000;
  EXPECT_EQ(surface.contentWidth(), 3000);
  EXPECT_EQ(surface.horizontalRange(frame), 3000 - 418);
  EXPECT_EQ(surface.verticalRange(frame), 2000 - 162);
  EXPECT_EQ(surface.originX(frame), 0);
}

TEST_F(StartingSize, ZoomedContentIsTheTreeFromItsFirstPixel) {
  surface.treeLeft = 35;
  surface.treeTop = 8;
  surface.treeWidth = 1035;
  surface.treeHeight = 208;
  surface.zoom = 0.5;
  surface.centred = true;
  EXPECT_EQ(surface.contentWidth(), 500);
  EXPECT_EQ(surface.contentHeight(), 100);
  // Wider than the frame: the tree's first pixel at the content's corner. Lower than the
  // frame: in its middle.
  EXPECT_EQ(surface.originX(frame), -18);
  EXPECT_EQ(surface.originY(frame), (162 - 100) / 2 - 4);
  EXPECT_EQ(surface.horizontalRange(frame), 500 - 418);
  EXPECT_LT(surface.verticalRange(frame), 0);
  surface.hOffset = 1000;
  surface.vOffset = 7;
  surface.clampOffsets(frame);
  EXPECT_EQ(surface.hOffset, 82);
  EXPECT_EQ(surface.vOffset, 0);
}

struct StepCase {
  double zoom;
  bool up;
  double expected;
};

TEST(PreviewSurface, ZoomStepsStayWithinTheirBoundsAndLandOnActualSize) {
  const StepCase cases[] = {
      {1.0, true, 1.25},
      {1.25, false, 1.0},
      {0.8, true, 1.0},
      {3.5, true, 4.0},
      {4.0, true, 4.0},
      {0.12, false, 0.1},
      {0.1, false, 0.1},
      {0.1, true, 0.125},
      // A fitted picture below the hand's lowest zoom goes up from where it is, no lower.
      {0.02, true, 0.025},
      {0.02, false, 0.02},
  };
  for (const StepCase& c : cases) {
    EXPECT_DOUBLE_EQ(PreviewSurface::steppedZoom(c.zoom, c.up), c.expected)
        << c.zoom << (c.up ? " up" : " down");
  }
  // Eight steps down and eight up again return to actual size exactly.
  double zoom = 1.0;
  for (int i = 0; i < 8; ++i) zoom = PreviewSurface::steppedZoom(zoom, false);
  for (int i = 0; i < 8; ++i) zoom = PreviewSurface::steppedZoom(zoom, true);
  EXPECT_EQ(zoom, 1.0);
}

// The margins: half an element (24 x 16) and 3 pixels of slack, in view pixels below actual
// size and in layout pixels above it.
TEST_F(StartingSize, FitTakesTheTighterDirectionAndNoMoreThanTheLargestZoom) {
  surface.treeLeft = 35;
  surface.treeTop = 8;
  // A 10^5-key binary heap is about three million pixels wide.
  surface.treeWidth = 3'000'035;
  surface.treeHeight = 858;
  EXPECT_DOUBLE_EQ(surface.fittingZoom(frame), (418.0 - 54) / 3'000'000);
  surface.treeWidth = 435;
  surface.treeHeight = 1008;
  EXPECT_DOUBLE_EQ(surface.fittingZoom(frame), (162.0 - 38) / 1000);
  // Above actual size the margins grow with the zoom.
  surface.treeWidth = 85;
  surface.treeHeight = 40;
  EXPECT_DOUBLE_EQ(surface.fittingZoom(frame), 162.0 / (32 + 38));
  surface.treeWidth = 37;
  surface.treeHeight = 10;
  EXPECT_DOUBLE_EQ(surface.fittingZoom(frame), 4.0);
}

struct FitCase {
  const char* name;
  std::int32_t width;
  std::int32_t height;
};

class FittedTree : public StartingSize, public ::testing::WithParamInterface<FitCase> {};

// Fitted and centred, the tree stands at least half an element (as drawn, and never less
// than at actual size) from every edge of the frame, and the content is no larger than it.
TEST_P(FittedTree, LeavesHalfAnElementOnEverySide) {
  surface.treeLeft = 35;
  surface.treeTop = 8;
  surface.treeWidth = 35 + GetParam().width;
  surface.treeHeight = 8 + GetParam().height;
  surface.zoom = surface.fittingZoom(frame);
  surface.centred = true;
  const double z = surface.zoom;
  const double scale = std::max(1.0, z);
  const double left = surface.originX(frame) + 35 * z;
  const double top = surface.originY(frame) + 8 * z;
  const double right = left + GetParam().width * z;
  const double bottom = top + GetParam().height * z;
  EXPECT_GE(left, 24 * scale);
  EXPECT_GE(top, 16 * scale);
  EXPECT_LE(right, PreviewSurface::visibleWidth(frame) - 24 * scale);
  EXPECT_LE(bottom, PreviewSurface::visibleHeight(frame) - 16 * scale);
  EXPECT_LE(surface.horizontalRange(frame), 0);
  EXPECT_LE(surface.verticalRange(frame), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FittedTree,
                         ::testing::Values(FitCase{"Wide", 3'000'000, 850},
                                           FitCase{"Tall", 300, 40'000},
                                           FitCase{"FrameSized", 418, 162},
                                           FitCase{"Small", 85, 40}, FitCase{"Tiny", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tree point under the pointer stays there while the ranges allow, and the offsets are
// clamped where they do not.
TEST_F(StartingSize, ZoomAboutKeepsThePointUnderThePointer) {
  surface.treeLeft = 35;
  surface.treeTop = 8;
  surface.treeWidth = 4000;
  surface.treeHeight = 2000;
  surface.hOffset = 700;
  surface.vOffset = 300;
  const auto treePoint = [&](int x, int y) {
    return std::pair<double, double>{(surface.hOffset + x - surface.originX(frame)) / surface.zoom,
                                     (surface.vOffset + y - surface.originY(frame)) / surface.zoom};
  };
  const auto before = treePoint(200, 80);
  surface.zoomAbout(1.25, true, 200, 80, frame);
  EXPECT_EQ(surface.zoom, 1.25);
  EXPECT_TRUE(surface.centred);
  const auto zoomed = treePoint(200, 80);
  EXPECT_NEAR(zoomed.first, before.first, 1.0);
  EXPECT_NEAR(zoomed.second, before.second, 1.0);
  surface.zoomAbout(1.0, false, 200, 80, frame);
  const auto back = treePoint(200, 80);
  EXPECT_NEAR(back.first, before.first, 1.0);
  EXPECT_NEAR(back.second, before.second, 1.0);
  // About the top-left corner, zooming out from the start of the tree stays at 0.
  surface.hOffset = 0;
  surface.vOffset = 0;
  surface.zoomAbout(0.5, true, 0, 0, frame);
  EXPECT_EQ(surface.hOffset, 0);
  EXPECT_EQ(surface.vOffset, 0);
}

}  // namespace
}  // namespace heapdemo
