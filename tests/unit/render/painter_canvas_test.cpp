/*
 * Draws small scenes through a PainterCanvas onto a silver image and checks exact pixel colours
 * for lines, ellipses, pens, brushes and text. Each test hands its drawing calls as a lambda to
 * one helper, which runs them and returns the finished image. Checks on handles run inside the
 * lambda, while the canvas is alive; pixel checks follow on the returned image.
 */
#include "render/painter_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "pixel_checks.h"

namespace heapdemo {
namespace {

using namespace heapdemo::testing;

// A silver image drawn on through a PainterCanvas.
QImage drawn(const std::function<void(PainterCanvas&)>& draw, int width = 120, int height = 75) {
  // Locals are destroyed in reverse order, so the canvas goes before the painter it was built on.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kSilverPixel);
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  draw(canvas);
  return image;
}

// Counts exact matches only: a blended shade, as antialiasing would leave, adds nothing.
int countOf(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  }
  return n;
}

struct LineCase {
  int x0, y0, x1, y1;
};

class LinePixels : public ::testing::TestWithParam<LineCase> {};

// Whatever the direction, the start is painted and the end is not.
TEST_P(LinePixels, PaintTheStartButNotTheEnd) {
  const LineCase c = GetParam();
  const QImage image = drawn(
      [&](PainterCanvas& canvas) {
        const auto pen = canvas.createPen(kBlue);
        canvas.select(pen);
        canvas.moveTo(c.x0, c.y0);
        canvas.lineTo(c.x1, c.y1);
      },
      200, 100);
  EXPECT_EQ(image.pixel(c.x0, c.y0), kBluePixel);
  EXPECT_EQ(image.pixel(c.x1, c.y1), kSilverPixel);
  // One pixel per step along the longer axis: 60,41 to 120,59 spans 60 by 18, so exactly 60 blue
  // pixels.
  EXPECT_EQ(countOf(image, kBluePixel), std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0)));
}

INSTANTIATE_TEST_SUITE_P(Directions, LinePixels,
                         ::testing::Values(LineCase{60, 41, 120, 59}, LineCase{60, 41, 60, 59},
                                           LineCase{120, 59, 60, 41}, LineCase{60, 59, 60, 41},
                                           LineCase{10, 10, 100, 10}, LineCase{100, 10, 10, 10},
                                           LineCase{10, 70, 40, 5}));

TEST(PainterCanvas, EllipseLeavesOutItsRightColumnAndBottomRow) {
  const QImage image = drawn([](PainterCanvas& canvas) {
    canvas.select(canvas.createPen(kBlue));
    canvas.select(canvas.createBrush(kWhite));
    canvas.ellipse(36, 9, 84, 41);
  });
  // The right and bottom bounds are exclusive, so the last column that may be painted is 83 and
  // the last row 40.
  expectBlueOutlineWithin(image, 36, 9, 84, 41);
  for (int y = 0; y < image.height(); ++y) EXPECT_NE(image.pixel(84, y), kBluePixel);
  for (int x = 0; x < image.width(); ++x) EXPECT_NE(image.pixel(x, 41), kBluePixel);
  // The interior is the brush's, up to the outline.
  EXPECT_EQ(image.pixel(60, 25), kWhitePixel);
  // The outline is one pixel wide here: column 36 holds it and column 37 is already brush.
  EXPECT_EQ(image.pixel(37, 25), kWhitePixel);
  EXPECT_EQ(image.pixel(60, 10), kWhitePixel);
  // The corners of the rectangle stay as they were.
  EXPECT_EQ(image.pixel(36, 9), kSilverPixel);
  EXPECT_EQ(image.pixel(83, 40), kSilverPixel);
}

TEST(PainterCanvas, StartsWithABlackPenAndAWhiteBrushAndHandsBackThePrevious) {
  const QImage image = drawn([](PainterCanvas& canvas) {
    // Drawn before any select, so its colours are those the canvas starts with.
    canvas.ellipse(10, 10, 40, 30);
    const auto pen = canvas.createPen(kBlue);
    const auto brush = canvas.createBrush(kSilver);
    const auto stockPen = canvas.select(pen);
    const auto stockBrush = canvas.select(brush);
    EXPECT_NE(stockPen, 0u);
    EXPECT_NE(stockBrush, 0u);
    EXPECT_NE(stockPen, stockBrush);
    // Selecting returns the handle it replaces, which shows that pen was current until now.
    // Putting the stock objects back also frees pen and brush for deletion, since a current object
    // is kept.
    EXPECT_EQ(canvas.select(stockPen), pen);
    EXPECT_EQ(canvas.select(stockBrush), brush);
    canvas.deleteObject(pen);
    canvas.deleteObject(brush);
    // The failed select returns 0 and leaves the stock pen current, so the next ellipse is still
    // outlined in black.
    EXPECT_EQ(canvas.select(pen), 0u) << "a deleted pen is not selected";
    canvas.ellipse(60, 10, 90, 30);
  });
  EXPECT_EQ(image.pixel(10, 20), kBlackPixel);
  EXPECT_EQ(image.pixel(25, 20), kWhitePixel);
  EXPECT_EQ(image.pixel(60, 20), kBlackPixel);
  EXPECT_EQ(image.pixel(75, 20), kWhitePixel);
}

TEST(PainterCanvas, CurrentObjectsAreNotDeleted) {
  const QImage image = drawn([](PainterCanvas& canvas) {
    const auto pen = canvas.createPen(kBlue);
    const auto stockPen = canvas.select(pen);
    // Neither call takes effect: pen is current, and the stock pen survives although it is not.
    // The later select proves both, as it accepts stockPen and returns pen.
    canvas.deleteObject(pen);
    canvas.deleteObject(stockPen);
    canvas.moveTo(0, 5);
    canvas.lineTo(50, 5);
    EXPECT_EQ(canvas.select(stockPen), pen);
  });
  EXPECT_EQ(image.pixel(20, 5), kBluePixel);
}

// Text is black, aliased, within its measured box and on a transparent ground.
TEST(PainterCanvas, TextIsBlackWithinItsMeasure) {
  TextExtent extent;
  const QImage image = drawn(
      [&](PainterCanvas& canvas) {
        // A blue pen shows that text ignores the pen colour, since a blue pixel would fail the
        // check for black or silver below.
        canvas.select(canvas.createPen(kBlue));
        extent = canvas.measure("4294967295");
        canvas.write(10, 20, "4294967295");
      },
      200, 60);
  EXPECT_GT(extent.cx, 40);
  EXPECT_GT(extent.cy, 8);
  int black = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // Half-open box: with x from 10, the last column inside is 10 + extent.cx - 1.
      const bool inside = x >= 10 && x < 10 + extent.cx && y >= 20 && y < 20 + extent.cy;
      if (p == kBlackPixel) {
        ++black;
        EXPECT_TRUE(inside) << "black at " << x << "," << y;
      } else {
        EXPECT_EQ(p, kSilverPixel) << "neither text nor ground at " << x << "," << y;
      }
    }
  }
  EXPECT_GT(black, 50);
  // Every character cell has ink.
  const int cell = extent.cx / 10;
  // Splits the measured width into ten equal cells, which relies on digits of equal width; columns
  // left over by the integer division are not looked at.
  for (int c = 0; c < 10; ++c) {
    int ink = 0;
    for (int x = 10 + c * cell; x < 10 + (c + 1) * cell; ++x) {
      for (int y = 20; y < 20 + extent.cy; ++y) ink += image.pixel(x, y) == kBlackPixel;
    }
    EXPECT_GT(ink, 3) << "character " << c;
  }
}

}  // namespace
}  // namespace heapdemo
