#include "render/heap_picture.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "picture/layout_painter.h"
#include "render/line_coverage.h"
#include "render/painter_canvas.h"

namespace heapdemo {

namespace {

constexpr int kMinimumWidth = 120;
constexpr int kMinimumHeight = 75;
// Below these heights on the device the keys, and then the ellipses, are too small to be
// worth drawing; leaving them out keeps the tree's shape readable.
constexpr double kSmallestKeyHeight = 6.0;
constexpr double kSmallestEllipseHeight = 3.0;
// Beyond this many elements, and with every ellipse narrower than a device pixel, the picture
// is only lines far below a pixel, most of them on pixels that others cover already: they are
// gathered as coverage (LineCoverage) instead of drawn one painter call each.
constexpr std::size_t kMostElementsDrawnOneByOne = 1000;

// Every line of the layout placed by view, gathered over area and laid on it in blue.
// O(n + area's pixels).
void paintGatheredLines(QPainter& painter, const QRect& area, const TreeLayout& layout,
                        PictureView view, double ratio) {
  constexpr std::int32_t kLineDrop = TreeLayout::kLevelHeight - TreeLayout::kHalfHeight;
  constexpr double kLineEndSteps = 8;
  LineCoverage coverage(area, ratio);
  const double z = view.zoom;
  for (const PlacedElement& e : layout.elements) {
    if (e.childCount == 0) continue;
    const double fromX = view.dx + z * e.x;
    const double fromY = view.dy + z * (e.y + TreeLayout::kHalfHeight);
    const double toY = view.dy + z * (e.y + kLineDrop);
    // Children whose lines end within an eighth of a device pixel draw nearly the same line:
    // one line to the middle of their ends stands for them, as many times over (a pairing heap's
    // root may hold half the heap, each line across the whole picture).
    const auto children = layout.childrenOf(e);
    for (std::size_t i = 0; i < children.size();) {
      const double firstX = view.dx + z * layout.elements[children[i]].x;
      const double pixel = std::floor(firstX * ratio * kLineEndSteps);
      double lastX = firstX;
      std::size_t j = i + 1;
      for (; j < children.size(); ++j) {
        const double x = view.dx + z * layout.elements[children[j]].x;
        if (std::floor(x * ratio * kLineEndSteps) != pixel) break;
        lastX = x;
      }
      coverage.add(fromX, fromY, (firstX + lastX) / 2, toY, static_cast<double>(j - i));
      i = j;
    }
  }
  coverage.paintOver(painter, PainterCanvas::toQColor(kBlue));
}

// How far a text may reach beside its element's centre: half the widest key, and the
// position written right of the ellipse.
std::int32_t textMargin(const QFontMetrics& metrics, bool positions) {
  return metrics.horizontalAdvance(QStringLiteral("4294967295")) / 2 + 2 +
         (positions ? metrics.horizontalAdvance(QStringLiteral("0000000")) + 4 : 0);
}

// The part of the layout the device's area shows, a pixel wider for rounding.
PixelRect layoutArea(const QRect& area, PictureView view) {
  const double z = view.zoom;
  return {static_cast<std::int32_t>(std::floor((area.left() - view.dx) / z)) - 1,
          static_cast<std::int32_t>(std::floor((area.top() - view.dy) / z)) - 1,
          static_cast<std::int32_t>(std::ceil((area.right() + 1 - view.dx) / z)) + 1,
          static_cast<std::int32_t>(std::ceil((area.bottom() + 1 - view.dy) / z)) + 1};
}

}  // namespace

bool gathersLines(std::size_t elements, double deviceZoom) {
  return elements > kMostElementsDrawnOneByOne && deviceZoom * 2 * TreeLayout::kHalfWidth < 1.0;
}

void paintHeapPicture(QPainter& painter, QSize size, const TreeLayout& layout, Key lastResult) {
  painter.fillRect(0, 0, size.width(), size.height(), PainterCanvas::toQColor(kSilver));
  if (layout.empty()) return;
  PainterCanvas canvas(painter);
  LayoutPainter(layout, lastResult, canvas).run();
}

void paintVisiblePart(QPainter& painter, const QRect& area, const TreeLayout& layout,
                      Key lastResult, PictureView view, bool positions) {
  PaintStyle extras;
  extras.positions = positions;
  paintVisiblePart(painter, area, layout, lastResult, view, extras);
}

void paintVisiblePart(QPainter& painter, const QRect& area, const TreeLayout& layout,
                      Key lastResult, PictureView view, const PaintStyle& extras,
                      const PaintMarks* marks) {
  painter.fillRect(area, PainterCanvas::toQColor(kSilver));
  if (layout.empty()) return;
  const double ratio = painter.device()->devicePixelRatioF();
  if (gathersLines(layout.elements.size(), view.zoom * ratio)) {
    paintGatheredLines(painter, area, layout, view, ratio);
    return;
  }
  const QFontMetrics metrics(PainterCanvas::pictureFont(), painter.device());
  const bool positions = extras.positions || extras.ranks;
  // The rings reach a few pixels beyond the ellipses; the text margin covers them. The
  // step-through's badges reach further up and left: the area grows by their reach, which
  // only adds elements that the clip then cuts.
  PixelRect meeting = layoutArea(area, view);
  if (extras.cues) {
    meeting.left -= kCueReach;
    meeting.top -= kCueReach;
    meeting.right += kCueReach;
    meeting.bottom += kCueReach;
  }
  const std::vector<std::uint32_t> which =
      layout.elementsMeeting(meeting, textMargin(metrics, positions));
  PaintStyle style = extras;
  style.positions = positions;
  style.keys = view.zoom * metrics.height() >= kSmallestKeyHeight;
  style.ellipses = view.zoom * 2 * TreeLayout::kHalfHeight >= kSmallestEllipseHeight;
  painter.save();
  painter.setClipRect(area);
  painter.translate(view.dx, view.dy);
  const bool exact = view.zoom == 1.0 && painter.device()->devicePixelRatioF() == 1.0;
  if (!exact) painter.scale(view.zoom, view.zoom);
  PainterCanvas canvas(painter, PainterCanvas::Culling::ToDevice,
                       exact ? PainterCanvas::Drawing::Exact : PainterCanvas::Drawing::Smooth);
  LayoutPainter(layout, lastResult, canvas, marks, style).run(which);
  painter.restore();
}

std::int32_t positionsWidth(std::uint32_t largestPosition) {
  const QFontMetrics metrics(PainterCanvas::pictureFont());
  return metrics.horizontalAdvance(QString::number(largestPosition)) + 4;
}

QSize heapPictureSize(const TreeLayout& layout) {
  if (layout.empty()) return {kMinimumWidth, kMinimumHeight};
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  PainterCanvas measuring(painter);
  const TextExtent extent =
      layout.paintedExtent([&measuring](std::string_view text) { return measuring.measure(text); });
  return {std::max(kMinimumWidth, extent.cx), std::max(kMinimumHeight, extent.cy)};
}

}  // namespace heapdemo
