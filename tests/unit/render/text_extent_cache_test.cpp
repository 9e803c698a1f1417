#include "render/text_extent_cache.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <ostream>
#include <random>
#include <string>
#include <vector>

void PrintTo(const QFont& font, std::ostream* out) {
  *out << font.toString().toStdString();
}

namespace heapdemo {
namespace {

std::int32_t shaped(const QFontMetrics& metrics, const std::string& text) {
  return metrics.horizontalAdvance(QString::fromStdString(text));
}

// The texts a picture measures: keys of every length, the largest key, signed forms, and
// texts that are not keys at all; each twice, so that the second answer comes from what
// was remembered.
std::vector<std::string> textsToMeasure() {
  std::vector<std::string> texts = {"0",           "7",  "10",  "4294967295", "-1",
                                    "-2147483648", "--", "1-2", "Wi",         "iiii",
                                    "WWWW",        "",   " 12", "12 ",        "a1"};
  std::mt19937 random(5);
  for (int i = 0; i < 400; ++i) {
    texts.push_back(std::to_string(random() >> (random() % 32)));
    texts.push_back(std::to_string(static_cast<std::int32_t>(random())));
  }
  const std::size_t once = texts.size();
  for (std::size_t i = 0; i < once; ++i) texts.push_back(texts[i]);
  return texts;
}

class TextExtents : public ::testing::TestWithParam<QFont> {};

// Whichever way the cache takes for a font (by length, or one shaping per text), its
// answers are those of the font's own measure.
TEST_P(TextExtents, AreThoseOfTheFontsOwnMeasure) {
  QImage device(1, 1, QImage::Format_RGB32);
  const QFontMetrics metrics(GetParam(), &device);
  TextExtentCache cache(metrics);
  for (const std::string& text : textsToMeasure()) {
    const TextExtent extent = cache.extent(text);
    EXPECT_EQ(extent.cx, shaped(metrics, text)) << '"' << text << '"';
    EXPECT_EQ(extent.cy, metrics.height()) << '"' << text << '"';
  }
}

QFont fontWith(QFontDatabase::SystemFont which, int pixelSize, bool kerning) {
  QFont font = QFontDatabase::systemFont(which);
  font.setPixelSize(pixelSize);
  font.setKerning(kerning);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// The picture's fixed font at its own size and at sizes with fractional advances, and
// proportional fonts, whose minus sign (if not their digits) is narrower.
INSTANTIATE_TEST_SUITE_P(Fonts, TextExtents,
                         ::testing::Values(QFontDatabase::systemFont(QFontDatabase::FixedFont),
                                           fontWith(QFontDatabase::FixedFont, 13, true),
                                           fontWith(QFontDatabase::FixedFont, 23, true),
                                           fontWith(QFontDatabase::GeneralFont, 12, true),
                                           fontWith(QFontDatabase::GeneralFont, 17, false),
                                           QFont("serif", 11)));

}  // namespace
}  // namespace heapdemo
