#pragma once

#include <QFont>
#include <QIODevice>
#include <QSize>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "picture/canvas.h"
#include "render/text_extent_cache.h"

namespace heapdemo {

// A canvas that writes an SVG document straight to a device as the picture is drawn, in the
// form Qt's SVG generator gives the same drawing (a group for every change of pen or brush,
// polylines, ellipses and texts), so that the file reads and renders as before. Qt's
// generator keeps the whole document in memory until it ends, about five bytes for every
// byte of the file; this canvas keeps one buffer of 64 kB. Coordinates are written exactly
// (they are whole or half pixels), where the generator rounds them to six digits.
class SvgCanvas : public Canvas {
 public:
  // Writes the document's start: its size, title and description, and the background of
  // the whole picture in colour. dpi is the resolution the picture was measured at.
  SvgCanvas(QIODevice& device, QSize size, int dpi, const QString& title,
            const QString& description, Colour background);
  SvgCanvas(const SvgCanvas&) = delete;
  SvgCanvas& operator=(const SvgCanvas&) = delete;

  // Writes the document's end and sends what is buffered; false when the device took less
  // than it was given at any point.
  bool finish();

  Object createPen(Colour colour) override;
  Object createBrush(Colour colour) override;
  Object select(Object object) override;
  void deleteObject(Object object) override;
  void moveTo(std::int32_t x, std::int32_t y) override;
  void lineTo(std::int32_t x, std::int32_t y) override;
  void ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) override;
  TextExtent measure(std::string_view text) override;
  void write(std::int32_t x, std::int32_t y, std::string_view text) override;
  // One rect element with its own fill; the pen, brush and position stay.
  void fillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                Colour colour) override;

 private:
  struct Entry {
    Object object;
    bool isPen;
    Colour colour;
  };

  // The group the next element goes into: a new one when the pen or the brush changed.
  void useGroup();
  void put(std::string_view text);
  void flushBuffer();
  static std::string number(double value);
  static std::string colourText(Colour colour);
  static std::string fontAttributes(const QFont& font, int dpi);
  Object add(bool isPen, Colour colour);
  Colour colourOf(Object object) const;

  QIODevice& device;
  std::string buffer;
  bool failed = false;
  std::string fontText;
  TextExtentCache extents;
  std::int32_t ascent;
  std::vector<Entry> objects;
  Object nextObject = 3;
  Object currentPen = 1;
  Object currentBrush = 2;
  // What the open group draws with; the pen and brush the painter would hold.
  Colour groupPen = 0;
  Colour groupBrush = 0;
  bool groupOpen = false;
  Colour pen = 0;
  Colour brush = 0;
  std::int32_t currentX = 0;
  std::int32_t currentY = 0;
};

}  // namespace heapdemo
