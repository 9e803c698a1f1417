#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "picture/canvas.h"

namespace heapdemo {

// A canvas that paints nothing and records how far right and down the painting would
// reach, so that a picture can be sized before it is drawn. Text is measured by the
// function it is given, which should use the font of the real surface.
class BoundsCanvas : public Canvas {
 public:
  using Measure = std::function<TextExtent(std::string_view)>;

  explicit BoundsCanvas(Measure measureText);

  // One past the rightmost and the lowest painted pixel; 0 while nothing is painted.
  std::int32_t right() const { return extentRight; }
  std::int32_t bottom() const { return extentBottom; }

  Object createPen(Colour colour) override;
  Object createBrush(Colour colour) override;
  Object select(Object object) override;
  void deleteObject(Object object) override;
  void moveTo(std::int32_t x, std::int32_t y) override;
  // Counts both ends; the end pixel is left out of the painting, so this may reach one
  // pixel further than the line does.
  void lineTo(std::int32_t x, std::int32_t y) override;
  void ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) override;
  TextExtent measure(std::string_view text) override;
  void write(std::int32_t x, std::int32_t y, std::string_view text) override;

 private:
  // Takes in the pixels left of right and above bottom.
  void include(std::int32_t right, std::int32_t bottom);

  Measure measureText;
  std::int32_t extentRight = 0;
  std::int32_t extentBottom = 0;
  std::int32_t currentX = 0;
  std::int32_t currentY = 0;
};

}  // namespace heapdemo
