#pragma once

#include <cstdint>

namespace heapdemo {

// Dialog units to pixels for the dialog font, whose base units are 6 x 13 pixels: a
// horizontal unit is a quarter of the base width, a vertical one an eighth of the base
// height, each rounded to the nearest pixel (halves away from zero).
constexpr std::int32_t kBaseUnitX = 6;
constexpr std::int32_t kBaseUnitY = 13;

constexpr std::int32_t roundedQuotient(std::int32_t numerator, std::int32_t denominator) {
  return numerator >= 0 ? (numerator + denominator / 2) / denominator
                        : -((-numerator + denominator / 2) / denominator);
}

constexpr std::int32_t dialogUnitsToPixelsX(std::int32_t units) {
  return roundedQuotient(units * kBaseUnitX, 4);
}

constexpr std::int32_t dialogUnitsToPixelsY(std::int32_t units) {
  return roundedQuotient(units * kBaseUnitY, 8);
}

}  // namespace heapdemo
