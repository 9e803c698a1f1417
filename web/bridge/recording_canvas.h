#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture/canvas.h"

namespace heapdemo {

// A canvas that keeps the drawing calls for another surface to replay: the page paints them on
// an HTML canvas (sharp at any pixel ratio, since it replays shapes, not pixels) and writes
// them as SVG. Text is measured by the host's measure function, in the font the replay uses.
class RecordingCanvas : public Canvas {
 public:
  // The calls, each an op code followed by its arguments in ops().
  enum Op : std::int32_t {
    // colour, or -1 for no pen / no brush (object 0)
    Pen = 1,
    Brush = 2,
    // x y, then x y
    Move = 3,
    Line = 4,
    // left top right bottom (right and bottom exclusive)
    Ellipse = 5,
    // x y index into texts()
    Text = 6,
    // left top right bottom (exclusive) colour: a filled rectangle, no outline
    FillRect = 7,
  };
  using Measure = TextExtent (*)(std::string_view text);

  explicit RecordingCanvas(Measure measure) : measure_(measure) {}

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
  // One call, where Canvas's default strokes a line a row: the costs plot fills its bars and
  // background with it.
  void fillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                Colour colour) override;

  const std::vector<std::int32_t>& ops() const { return ops_; }
  // The texts written, joined by line breaks (no text the picture writes holds one).
  const std::string& texts() const { return texts_; }
  // Forgets every recorded call, keeping the objects and the storage. O(1).
  void clearCalls();

 private:
  struct Tool {
    bool pen = false;
    Colour colour = 0;
    bool live = false;
  };
  Object add(bool pen, Colour colour);

  // Whether every digit has the same advance in the host's font, so that a number's width
  // depends on its length only (asked once, at the first number measured).
  bool tabularDigits();

  Measure measure_;
  // A number's extent by its count of digits, where the digits are tabular: a picture of 10^5
  // keys then costs a few calls into the host instead of one per key.
  std::optional<bool> tabular_;
  std::array<std::optional<TextExtent>, 21> digitExtents_{};
  std::vector<Tool> tools_{Tool{}};
  Object pen_ = 0;
  Object brush_ = 0;
  std::vector<std::int32_t> ops_;
  std::string texts_;
  std::int32_t textCount_ = 0;
};

}  // namespace heapdemo
