#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRgb>

namespace heapdemo::testing {

inline const QRgb kSilverPixel = qRgb(0xC0, 0xC0, 0xC0);
inline const QRgb kBluePixel = qRgb(0, 0, 0xFF);
inline const QRgb kWhitePixel = qRgb(0xFF, 0xFF, 0xFF);
inline const QRgb kBlackPixel = qRgb(0, 0, 0);

// The outline of an ellipse inscribed in (left, top) to (right, bottom), right and bottom
// exclusive, reaches its four extreme points in blue and no further: the pixels just
// outside them are silver.
inline void expectBlueOutlineWithin(const QImage& image, int left, int top, int right, int bottom) {
  const int cx = (left + right) / 2;
  const int cy = (top + bottom) / 2;
  EXPECT_EQ(image.pixel(left, cy), kBluePixel);
  EXPECT_EQ(image.pixel(right - 1, cy), kBluePixel);
  EXPECT_EQ(image.pixel(cx, top), kBluePixel);
  EXPECT_EQ(image.pixel(cx, bottom - 1), kBluePixel);
  EXPECT_EQ(image.pixel(left - 1, cy), kSilverPixel);
  EXPECT_EQ(image.pixel(right, cy), kSilverPixel);
  EXPECT_EQ(image.pixel(cx, top - 1), kSilverPixel);
  EXPECT_EQ(image.pixel(cx, bottom), kSilverPixel);
}

}  // namespace heapdemo::testing
