#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cstdlib>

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

// Two pictures look the same to a person: no channel of any pixel further off than 40, and
// on average over the pixels that either paints other than silver, no more than 8, a shade
// apart (the average only over a hundred pixels or more, where it says something). For the gathered
// lines of far-off large trees (gathersLines), against the lines drawn one by one. Says how far
// apart they are when they are not alike.
inline ::testing::AssertionResult looksAlike(const QImage& a, const QImage& b) {
  constexpr int kLargestDifference = 40;
  constexpr double kMeanDifference = 8.0;
  constexpr long long kFewestForMean = 100;
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "the sizes differ";
  int largest = 0;
  long long sum = 0;
  long long painted = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (p == kSilverPixel && q == kSilverPixel) continue;
      ++painted;
      const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
      largest = std::max(largest, most);
      sum += most;
    }
  }
  const double mean = painted > 0 ? static_cast<double>(sum) / static_cast<double>(painted) : 0;
  if (largest <= kLargestDifference && (painted < kFewestForMean || mean <= kMeanDifference))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "largest difference " << largest << ", mean " << mean
                                       << " over " << painted << " painted pixels";
}

}  // namespace heapdemo::testing
