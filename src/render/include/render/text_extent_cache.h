#pragma once

#include <QFontMetrics>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "picture/canvas.h"

namespace heapdemo {

// The extents of texts in one font on one device, each text shaped once: the font of a
// canvas never changes during its life. The picture's texts are keys, digits with perhaps
// a minus sign, and nearly all of them differ; in a font that gives each of those eleven
// characters the same advance and kerns no pair of them, such a text is as wide as any
// other of its length, so one measure per length serves them all. Whether the font is such
// a font is found out on the first key text, by measuring every pair (121 measures).
class TextExtentCache {
 public:
  explicit TextExtentCache(const QFontMetrics& metrics);

  // The width of the text and the height of the font in pixels, the same as
  // QFontMetrics::horizontalAdvance and height give. O(length) once seen.
  TextExtent extent(std::string_view text);

 private:
  enum class KeyTexts { Unchecked, ByLength, Shaped };

  std::int32_t keyWidth(std::string_view text);
  bool keysGoByLength();

  QFontMetrics metrics;
  // Asking the metrics goes through Qt's font cache every time.
  std::int32_t height;
  std::unordered_map<std::string, std::int32_t> widths;
  // Indexed by length; 0 where no key text of that length was measured yet.
  std::vector<std::int32_t> keyWidths;
  KeyTexts keyTexts = KeyTexts::Unchecked;
};

}  // namespace heapdemo
