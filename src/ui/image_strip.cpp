/*
 * Cuts one picture file into equal-width pixmaps on construction, turning white transparent, and
 * hands them out by index.
 */
#include "ui/image_strip.h"

#include <QImage>

namespace heapdemo {

namespace {

QImage withWhiteTransparent(const QImage& image) {
  // The QRgb access below needs 32-bit pixels with alpha.
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      // Alpha is ignored in the match; near-white such as 0xFFFEFFFF stays.
      if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return result;
}

}  // namespace

ImageStrip::ImageStrip(const QString& path) {
  const QImage strip(path);
  if (strip.isNull()) return;
  const QImage transparent = withWhiteTransparent(strip);
  // A remainder narrower than kImageWidth is dropped: two and a half widths give two images.
  for (int left = 0; left + kImageWidth <= transparent.width(); left += kImageWidth) {
    images.append(QPixmap::fromImage(transparent.copy(left, 0, kImageWidth, transparent.height())));
  }
}

QPixmap ImageStrip::image(int index) const {
  if (index < 0 || index >= count()) return {};
  return images.at(index);
}

}  // namespace heapdemo
