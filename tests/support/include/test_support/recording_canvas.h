#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "picture/canvas.h"

namespace heapdemo::testing {

// A canvas that records what is drawn, and with which pen and brush, and checks the use of
// its objects like a device context: it starts with a stock pen (black) and a stock brush
// (white) current, and reports selecting or deleting an object it never made, deleting a
// stock or current object, and deleting twice. Text measures 7 pixels a character by 13.
class RecordingCanvas : public Canvas {
 public:
  struct Line {
    std::int32_t x0, y0, x1, y1;
    Colour colour;
    bool operator==(const Line&) const = default;
  };
  struct Ellipse {
    std::int32_t left, top, right, bottom;
    Colour outline;
    Colour fill;
    std::int32_t centreX() const { return (left + right) / 2; }
    std::int32_t centreY() const { return (top + bottom) / 2; }
  };
  struct Text {
    std::int32_t x, y;
    std::string text;
  };

  static constexpr Object kStockPen = 1;
  static constexpr Object kStockBrush = 2;
  static constexpr std::int32_t kCharWidth = 7;
  static constexpr std::int32_t kCharHeight = 13;

  // Makes the createPen/createBrush call number failAt (1-based, both counted) throw.
  void failOnCreate(int failAt) { createFailsAt = failAt; }

  Object createPen(Colour colour) override { return create(true, colour); }
  Object createBrush(Colour colour) override { return create(false, colour); }

  Object select(Object object) override {
    const auto it = objects.find(object);
    if (it == objects.end()) {
      fault("select of unknown object " + std::to_string(object));
      return 0;
    }
    Object& current = it->second.isPen ? currentPen : currentBrush;
    const Object previous = current;
    current = object;
    log.push_back("select " + name(object) + " -> " + name(previous));
    return previous;
  }

  void deleteObject(Object object) override {
    const auto it = objects.find(object);
    if (it == objects.end()) {
      fault("delete of unknown or deleted object " + std::to_string(object));
      return;
    }
    if (object == kStockPen || object == kStockBrush) fault("delete of a stock object");
    if (object == currentPen || object == currentBrush) fault("delete of a current object");
    log.push_back("delete " + name(object));
    objects.erase(it);
  }

  void moveTo(std::int32_t x, std::int32_t y) override {
    posX = x;
    posY = y;
    log.push_back("move " + point(x, y));
  }

  void lineTo(std::int32_t x, std::int32_t y) override {
    lines.push_back({posX, posY, x, y, colourOf(currentPen)});
    posX = x;
    posY = y;
    log.push_back("line " + point(x, y));
  }

  void ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) override {
    ellipses.push_back({left, top, right, bottom, colourOf(currentPen), colourOf(currentBrush)});
    log.push_back("ellipse " + point(left, top) + " " + point(right, bottom));
  }

  TextExtent measure(std::string_view text) override {
    log.push_back("measure " + std::string(text));
    return {static_cast<std::int32_t>(text.size()) * kCharWidth, kCharHeight};
  }

  void write(std::int32_t x, std::int32_t y, std::string_view text) override {
    texts.push_back({x, y, std::string(text)});
    log.push_back("write " + point(x, y) + " " + std::string(text));
  }

  // "" when the stock objects are current, every created object is deleted and no misuse
  // was seen; else what went wrong.
  std::string objectFaults() const {
    std::string out = faults;
    if (currentPen != kStockPen) out += "stock pen not current; ";
    if (currentBrush != kStockBrush) out += "stock brush not current; ";
    if (objects.size() != 2) out += std::to_string(objects.size() - 2) + " objects not deleted; ";
    return out;
  }

  // The text whose measured box is centred on (x, y), or nullptr.
  const Text* textCentredOn(std::int32_t x, std::int32_t y) const {
    for (const Text& t : texts) {
      const auto cx = static_cast<std::int32_t>(t.text.size()) * kCharWidth;
      if (t.x + cx / 2 == x && t.y + kCharHeight / 2 == y) return &t;
    }
    return nullptr;
  }

  std::vector<std::string> log;
  std::vector<Line> lines;
  std::vector<Ellipse> ellipses;
  std::vector<Text> texts;

 private:
  struct Record {
    bool isPen;
    Colour colour;
  };

  Object create(bool isPen, Colour colour) {
    if (++creates == createFailsAt) throw std::runtime_error("cannot create");
    const Object object = nextObject++;
    objects[object] = {isPen, colour};
    log.push_back((isPen ? "pen " : "brush ") + name(object));
    return object;
  }

  Colour colourOf(Object object) const { return objects.at(object).colour; }

  std::string name(Object object) const {
    if (object == kStockPen) return "stockPen";
    if (object == kStockBrush) return "stockBrush";
    const auto it = objects.find(object);
    if (it == objects.end()) return "?" + std::to_string(object);
    return (it->second.isPen ? "pen" : "brush") + std::to_string(object) + "/" +
           colourName(it->second.colour);
  }

  static std::string colourName(Colour colour) {
    switch (colour) {
      case kBlue:
        return "blue";
      case kWhite:
        return "white";
      case kSilver:
        return "silver";
      default:
        return std::to_string(colour);
    }
  }

  static std::string point(std::int32_t x, std::int32_t y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
  }

  void fault(const std::string& what) { faults += what + "; "; }

  std::map<Object, Record> objects = {{kStockPen, {true, 0x000000}},
                                      {kStockBrush, {false, kWhite}}};
  Object currentPen = kStockPen;
  Object currentBrush = kStockBrush;
  Object nextObject = 10;
  std::int32_t posX = 0;
  std::int32_t posY = 0;
  int creates = 0;
  int createFailsAt = 0;
  std::string faults;
};

}  // namespace heapdemo::testing
