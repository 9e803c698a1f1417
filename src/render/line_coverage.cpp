/*
 * Gathers one-pixel-wide lines into a grid of device pixels and paints them all as a single image
 * in one colour. The grid holds the share of each pixel still uncovered; add splits a line over
 * the pixels it touches and cover multiplies their shares down, so the order of lines doesn't
 * matter beyond rounding. paintOver turns what is covered into alpha and leaves the grid as it is,
 * so a later call shows the earlier lines too.
 */
#include "render/line_coverage.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <utility>

namespace heapdemo {

LineCoverage::LineCoverage(const QRect& area, double ratio)
    : area(area),
      ratio(ratio),
      width(std::max(0, static_cast<int>(std::ceil(area.width() * ratio)))),
      height(std::max(0, static_cast<int>(std::ceil(area.height() * ratio)))),
      ground(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 1.0f) {}

void LineCoverage::cover(int x, int y, double amount, double times) {
  if (x < 0 || y < 0 || x >= width || y >= height || amount <= 0) return;
  float& left = ground[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
  // Capped at 1 so the base of the power can't go negative. Half a pixel covered three times
  // leaves 0.5^3 = 0.125.
  const double leaves = 1.0 - std::min(1.0, amount);
  left *= static_cast<float>(times == 1.0 ? leaves : std::pow(leaves, times));
}

void LineCoverage::add(double x0, double y0, double x1, double y1, double times) {
  // Into the area's device pixels, whose pixel (i, j) spans [i, i + 1) x [j, j + 1).
  x0 = (x0 - area.left()) * ratio;
  x1 = (x1 - area.left()) * ratio;
  y0 = (y0 - area.top()) * ratio;
  y1 = (y1 - area.top()) * ratio;
  if (std::max(x0, x1) < -1 || std::min(x0, x1) > width + 1 || std::max(y0, y1) < -1 ||
      std::min(y0, y1) > height + 1)
    return;
  const bool flat = std::abs(x1 - x0) >= std::abs(y1 - y0);
  // Walked along a, split across b.
  double a0 = flat ? x0 : y0;
  double a1 = flat ? x1 : y1;
  double b0 = flat ? y0 : x0;
  double b1 = flat ? y1 : x1;
  if (a1 < a0) {
    std::swap(a0, a1);
    std::swap(b0, b1);
  }
  const double slope = a1 > a0 ? (b1 - b0) / (a1 - a0) : 0.0;
  const int extent = flat ? width : height;
  const int first = std::max(0, static_cast<int>(std::floor(a0)));
  // Clamping to the grid keeps the walk short however far the line runs outside.
  const int last = std::min(extent - 1, static_cast<int>(std::floor(a1)));
  for (int i = first; i <= last; ++i) {
    const double from = std::max(a0, double(i));
    const double to = std::min(a1, double(i) + 1);
    const double along = to - from;
    // Zero when the line ends exactly on a pixel's edge, or has no length and so paints nothing.
    if (along <= 0) continue;
    // The line's centre across, halfway through its stretch in this pixel, a pixel wide.
    const double middle = b0 + slope * ((from + to) / 2 - a0) - 0.5;
    // A centre at 3.75 gives middle 3.25: pixel 3 takes 0.75 of the stretch and pixel 4 takes
    // 0.25.
    const double lower = std::floor(middle);
    const double share = middle - lower;
    const int j = static_cast<int>(lower);
    if (flat) {
      cover(i, j, along * (1 - share), times);
      cover(i, j + 1, along * share, times);
    } else {
      cover(j, i, along * (1 - share), times);
      cover(j + 1, i, along * share, times);
    }
  }
}

void LineCoverage::paintOver(QPainter& painter, const QColor& colour) const {
  if (width == 0 || height == 0) return;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  const int red = colour.red();
  const int green = colour.green();
  const int blue = colour.blue();
  bool any = false;
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const float* shows = ground.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const int alpha = static_cast<int>(std::lround((1.0f - shows[x]) * 255.0f));
      any = any || alpha > 0;
      // The format is premultiplied, so each channel is scaled by alpha: red 200 at alpha 128 is
      // stored as 100.
      line[x] = qRgba(red * alpha / 255, green * alpha / 255, blue * alpha / 255, alpha);
    }
  }
  if (!any) return;
  // Without the ratio the image would be drawn ratio times too large.
  image.setDevicePixelRatio(ratio);
  painter.drawImage(area.topLeft(), image);
}

}  // namespace heapdemo
