/*
 * Drawing calls only push out a right and bottom extent, which starts at 0 and never shrinks, so
 * painting at negative coordinates adds nothing. Lines depend on the current position left by the
 * previous moveTo or lineTo.
 */
#include "picture/bounds_canvas.h"

#include <algorithm>
#include <utility>

namespace heapdemo {

BoundsCanvas::BoundsCanvas(Measure measureText) : measureText(std::move(measureText)) {}

// Objects have no effect on the extent: any non-zero name will do.
Canvas::Object BoundsCanvas::createPen(Colour) {
  return 1;
}
Canvas::Object BoundsCanvas::createBrush(Colour) {
  return 1;
}
Canvas::Object BoundsCanvas::select(Object) {
  return 1;
}
void BoundsCanvas::deleteObject(Object) {}

void BoundsCanvas::moveTo(std::int32_t x, std::int32_t y) {
  currentX = x;
  currentY = y;
}

void BoundsCanvas::lineTo(std::int32_t x, std::int32_t y) {
  if (x != currentX || y != currentY) {
    // The extent is exclusive, hence the + 1: a line from (2, 5) to (9, 3) reaches (10, 6). A line
    // of no length paints nothing and is not counted.
    include(std::max(currentX, x) + 1, std::max(currentY, y) + 1);
  }
  moveTo(x, y);
}

void BoundsCanvas::ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom) {
  if (right > left && bottom > top) include(right, bottom);
}

TextExtent BoundsCanvas::measure(std::string_view text) {
  return measureText(text);
}

void BoundsCanvas::write(std::int32_t x, std::int32_t y, std::string_view text) {
  const TextExtent extent = measureText(text);
  // Text without width or height must not stretch the extent to its corner.
  if (extent.cx > 0 && extent.cy > 0) include(x + extent.cx, y + extent.cy);
}

void BoundsCanvas::include(std::int32_t right, std::int32_t bottom) {
  extentRight = std::max(extentRight, right);
  extentBottom = std::max(extentBottom, bottom);
}

}  // namespace heapdemo
