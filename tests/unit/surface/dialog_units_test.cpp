/*
 * Checks the conversion from dialog units to whole pixels, at 1.5 pixels per unit across and 1.625
 * down.
 */
#include "picture/dialog_units.h"

#include <gtest/gtest.h>

namespace heapdemo {
namespace {

TEST(DialogUnits, StartingWindowSizes) {
  EXPECT_EQ(dialogUnitsToPixelsX(304), 456);
  // 239 * 1.625 = 388.375, which rounds down.
  EXPECT_EQ(dialogUnitsToPixelsY(239), 388);
  EXPECT_EQ(dialogUnitsToPixelsX(284), 426);
  EXPECT_EQ(dialogUnitsToPixelsY(112), 182);
  EXPECT_EQ(dialogUnitsToPixelsX(288), 432);
}

TEST(DialogUnits, RoundToTheNearestPixelWithHalvesUp) {
  EXPECT_EQ(dialogUnitsToPixelsY(5), 8);      // 8.125
  EXPECT_EQ(dialogUnitsToPixelsY(212), 345);  // 344.5
  EXPECT_EQ(dialogUnitsToPixelsY(28), 46);    // 45.5
  EXPECT_EQ(dialogUnitsToPixelsY(19), 31);    // 30.875
  EXPECT_EQ(dialogUnitsToPixelsX(1), 2);      // 1.5
  // -1.5 gives -2, so a half below zero moves away from zero, not towards the larger number.
  EXPECT_EQ(dialogUnitsToPixelsX(-1), -2);
  EXPECT_EQ(dialogUnitsToPixelsY(0), 0);
}

}  // namespace
}  // namespace heapdemo
