#pragma once

#include <QColor>
#include <QPainter>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "picture/canvas.h"
#include "picture/pixel_rect.h"
#include "render/text_extent_cache.h"

namespace heapdemo {

// The tree picture's canvas over a QPainter, on an image or an SVG generator. It sets up
// the painter as the picture expects: the system fixed font, black text on a transparent
// background, no antialiasing, and a black pen and white brush current, like a fresh
// device context. Lines leave out their end pixel and ellipses their right column and
// bottom row, so pixels land where the layout puts them.
//
// A large tree reaches far beyond an image, so on a pixel device the canvas paints only
// what can reach the device: lines are cut to it, and ellipses and texts that lie wholly
// outside it are left out, which gives the same pixels. The area is the device (less the
// painter's clip, moved by its translation) as it is when the canvas is made; the painter's
// font, transform and clip must not change while the canvas lives. A vector device gets
// everything, since its picture may be viewed beyond its own size.
class PainterCanvas : public Canvas {
 public:
  enum class Culling {
    ToDevice,  // leave out what cannot reach a pixel device
    Off,       // paint everything, as far as the device may reach
  };
  // Exact: the pixels of the picture files and the main window at actual size. Smooth: true
  // lines, ellipses and text, antialiased, for a picture that is scaled (zoomed, or on a
  // desktop of more than one device pixel a pixel), whose lines stay one device pixel wide.
  enum class Drawing { Exact, Smooth };

  explicit PainterCanvas(QPainter& painter, Culling culling = Culling::ToDevice,
                         Drawing drawing = Drawing::Exact);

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
  // Each text is shaped once in a canvas's life (see TextExtentCache).
  TextExtent measure(std::string_view text) override;
  void write(std::int32_t x, std::int32_t y, std::string_view text) override;
  // Culled like the lines; the pen, brush and position stay.
  void fillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                Colour colour) override;

  // The colour as Qt has it.
  static QColor toQColor(Colour colour);
  // The font of every picture: the system's fixed font, unsmoothed.
  static QFont pictureFont();

 private:
  struct Entry {
    Object object;
    bool isPen;
    Colour colour;
  };

  static constexpr Object kStockPen = 1;
  static constexpr Object kStockBrush = 2;

  Object add(bool isPen, Colour colour);
  // The live object's entry, or null.
  const Entry* find(Object object) const;
  Colour colourOf(Object object) const;
  // Whether pixels within (left, top) to (right, bottom), exclusive, grown by margin on
  // every side, may reach the device.
  bool mayShow(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
               std::int32_t margin) const;
  // The painter's pen and brush are set only when something is painted with them.
  void usePen(Colour colour);
  void useBrush(Colour colour);

  QPainter& painter;
  // The live objects, stock ones first; a pass holds only a few at a time.
  std::vector<Entry> objects;
  Object nextObject = 3;
  Object currentPen = kStockPen;
  Object currentBrush = kStockBrush;
  std::int32_t currentX = 0;
  std::int32_t currentY = 0;
  // Image devices get the pixel-exact line; vector devices, and smooth drawing, a true line.
  bool pixelDevice;
  bool smooth;
  // What can reach the device, in the painter's coordinates; none when everything is
  // painted.
  std::optional<PixelRect> visible;
  std::optional<Colour> painterPen;
  std::optional<Colour> painterBrush;
  TextExtentCache extents;
  std::int32_t ascent;
  // How far a text's letters may stray outside its measured box.
  std::int32_t textMargin;
};

}  // namespace heapdemo
