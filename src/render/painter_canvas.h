#pragma once

#include <QColor>
#include <QPainter>
#include <cstdint>
#include <map>
#include <string_view>

#include "picture/canvas.h"

namespace heapdemo {

// The tree picture's canvas over a QPainter, on an image or an SVG generator. It sets up
// the painter as the picture expects: the system fixed font, black text on a transparent
// background, no antialiasing, and a black pen and white brush current, like a fresh
// device context. Lines leave out their end pixel and ellipses their right column and
// bottom row, so pixels land where the layout puts them.
class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(QPainter& painter);

  Object createPen(Colour colour) override;
  Object createBrush(Colour colour) override;
  // An object that was never created (or is deleted) is not selected; returns 0 then.
  Object select(Object object) override;
  // A current, stock or unknown object is left alone.
  void deleteObject(Object object) override;
  void moveTo(std::int32_t x, std::int32_t y) override;
  void lineTo(std::int32_t x, std::int32_t y) override;
  void ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) override;
  TextExtent measure(std::string_view text) override;
  void write(std::int32_t x, std::int32_t y, std::string_view text) override;

  // The colour as Qt has it.
  static QColor toQColor(Colour colour);

 private:
  struct Entry {
    bool isPen;
    Colour colour;
  };

  static constexpr Object kStockPen = 1;
  static constexpr Object kStockBrush = 2;

  Object add(bool isPen, Colour colour);
  void applyPen();
  void applyBrush();

  QPainter& painter;
  std::map<Object, Entry> objects;
  Object nextObject = 3;
  Object currentPen = kStockPen;
  Object currentBrush = kStockBrush;
  std::int32_t currentX = 0;
  std::int32_t currentY = 0;
  // Image devices get the pixel-exact line; vector devices a true line.
  bool pixelDevice;
};

}  // namespace heapdemo
