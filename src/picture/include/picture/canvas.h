#pragma once

#include <cstdint>
#include <string_view>

namespace heapdemo {

// 0x00BBGGRR.
using Colour = std::uint32_t;
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kSilver = 0x00C0C0C0;

struct TextExtent {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
};

// The drawing surface the tree picture needs: pens and brushes as objects that are
// created, selected (the previous one of the same sort is handed back) and deleted, and
// a handful of primitives in device pixels.
class Canvas {
 public:
  // Names a pen or brush; 0 is none.
  using Object = std::uint32_t;

  virtual ~Canvas() = default;

  // A solid pen one pixel wide.
  virtual Object createPen(Colour colour) = 0;
  // A solid brush.
  virtual Object createBrush(Colour colour) = 0;
  // Makes the pen or brush current; returns the one of the same sort that was current.
  virtual Object select(Object object) = 0;
  // Frees a pen or brush that is not current.
  virtual void deleteObject(Object object) = 0;
  // Sets the current position.
  virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
  // A straight line in the current pen from the current position to (x, y), which is
  // not painted; (x, y) becomes the current position.
  virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
  // Outline in the current pen, interior in the current brush, inscribed in the
  // rectangle; right and bottom are exclusive.
  virtual void ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom) = 0;
  // Width and height of the text in pixels in the current font.
  virtual TextExtent measure(std::string_view text) = 0;
  // The text with its top-left corner at (x, y), black on a transparent background.
  virtual void write(std::int32_t x, std::int32_t y, std::string_view text) = 0;
  // The rectangle filled in colour, no outline; right and bottom are exclusive. The current
  // pen, brush and position may be changed by it. By default one line a row in a pen of its
  // own, O(rows); the canvases of the files and the window fill it at once.
  virtual void fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, Colour colour) {
    if (right <= left || bottom <= top) return;
    const Object pen = createPen(colour);
    const Object previous = select(pen);
    for (std::int32_t y = top; y < bottom; ++y) {
      moveTo(left, y);
      lineTo(right, y);
    }
    select(previous);
    deleteObject(pen);
  }
};

}  // namespace heapdemo
