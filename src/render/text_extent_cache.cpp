/*
 * Measures texts in one font and remembers their widths. Texts of digits and hyphens share one
 * width per length if the font proves to set all those characters alike; other texts are
 * remembered one by one. That check runs once, at the first such text, and keyWidth() relies on it
 * having succeeded.
 */
#include "render/text_extent_cache.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>

namespace heapdemo {

namespace {

constexpr std::string_view kKeyCharacters = "0123456789-";

bool isKeyText(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::int32_t shapedWidth(const QFontMetrics& metrics, std::string_view text) {
  return metrics.horizontalAdvance(toQString(text));
}

// Each key character advances as far as any other, unshaped.
bool shareOneAdvance(const QFontMetrics& metrics) {
  // Fractional advances reveal differences that whole pixels would round away.
  const QFontMetricsF advances(metrics);
  const qreal advance = advances.horizontalAdvance(QLatin1Char(kKeyCharacters[0]));
  return advance > 0 && std::all_of(kKeyCharacters.begin(), kKeyCharacters.end(), [&](char c) {
           return advances.horizontalAdvance(QLatin1Char(c)) == advance;
         });
}

// Shaped, every pair of key characters is as wide as any other: none kerns, none joins.
bool measureAlikeInPairs(const QFontMetrics& metrics) {
  const std::int32_t width = shapedWidth(metrics, "00");
  for (const char first : kKeyCharacters) {
    for (const char second : kKeyCharacters) {
      const char pair[] = {first, second};
      // The pair has no terminator, so its length is passed along.
      if (shapedWidth(metrics, {pair, 2}) != width) return false;
    }
  }
  return true;
}

}  // namespace

TextExtentCache::TextExtentCache(const QFontMetrics& metrics)
    : metrics(metrics), height(metrics.height()) {}

TextExtent TextExtentCache::extent(std::string_view text) {
  if (isKeyText(text) && keysGoByLength()) return {keyWidth(text), height};
  // One lookup both finds and inserts. The 0 is only a placeholder, and fresh tells whether to
  // measure, so a text that really is 0 wide is not measured again.
  const auto [it, fresh] = widths.try_emplace(std::string(text), 0);
  if (fresh) it->second = shapedWidth(metrics, text);
  return {it->second, height};
}

std::int32_t TextExtentCache::keyWidth(std::string_view text) {
  // The index is the length itself, so a text of 4 characters needs 5 entries. Resizing comes
  // before the reference is taken because it may move the entries, and 0 marks a length not yet
  // measured.
  if (keyWidths.size() <= text.size()) keyWidths.resize(text.size() + 1, 0);
  std::int32_t& width = keyWidths[text.size()];
  if (width == 0) width = shapedWidth(metrics, text);
  return width;
}

bool TextExtentCache::keysGoByLength() {
  if (keyTexts == KeyTexts::Unchecked) {
    // The pairs are shaped only if the single advances already agree.
    keyTexts = shareOneAdvance(metrics) && measureAlikeInPairs(metrics) ? KeyTexts::ByLength
                                                                        : KeyTexts::Shaped;
  }
  return keyTexts == KeyTexts::ByLength;
}

}  // namespace heapdemo
