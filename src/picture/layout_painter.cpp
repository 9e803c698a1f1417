#include "picture/layout_painter.h"

#include <algorithm>
#include <string>

#include "picture/selected_object.h"

namespace heapdemo {

namespace {

// From a centre down to the top of the rectangle one level below.

}  // namespace

LayoutPainter::LayoutPainter(const TreeLayout& layout, Key lastResult, Canvas& surface,
                             const PaintMarks* marks, PaintStyle style)
    : layout(layout), lastResult(lastResult), surface(surface), marks(marks), style(style) {}

void LayoutPainter::run() {
  for (const PlacedElement& element : layout.elements) paintElement(element);
}

void LayoutPainter::run(std::span<const std::uint32_t> which) {
  for (const std::uint32_t i : which) paintElement(layout.elements[i]);
}

void LayoutPainter::paintElement(const PlacedElement& element) {
  SelectedObject pen(surface, surface.createPen(kBlue));
  paintLines(element);
  if (style.ellipses && (style.selected != 0 || style.facts != nullptr)) paintRings(element);
  const Colour fill = fillOf(element);
  SelectedObject brush(surface, surface.createBrush(fill));
  if (style.ellipses) paintEllipse(element);
  if (style.keys && style.ellipses) writeKey(element);
  if (style.positions && style.keys && style.ellipses) writePosition(element);
  // Without keys too: a legend's swatch is an element with no key.
  if (style.cues && style.ellipses) paintCue(element, fill);
  // The pen goes back before the brush.
  pen.restore();
  brush.restore();
}

// Last child's line first, so that the lines are drawn right to left.
void LayoutPainter::paintLines(const PlacedElement& element) {
  const auto children = layout.childrenOf(element);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    surface.moveTo(element.x, element.y + TreeLayout::kHalfHeight);
    // To the child's top: one level down for a layout at rest, wherever the child stands
    // while it glides.
    const PlacedElement& child = layout.elements[*it];
    surface.lineTo(child.x, child.y - TreeLayout::kHalfHeight);
  }
}

void LayoutPainter::paintRings(const PlacedElement& element) {
  const auto ring = [&](Colour colour, std::int32_t width) {
    SelectedObject brush(surface, surface.createBrush(colour));
    paintEllipse(element, width);
    brush.restore();
  };
  if (style.selected != 0 && element.node == style.selected)
    ring(kSelectionRing, kSelectionRingWidth);
  if (style.facts != nullptr && style.facts->isMinimum(element.node))
    ring(kMinimumRing, kMinimumRingWidth);
}

void LayoutPainter::writePosition(const PlacedElement& element) {
  const std::string text = std::to_string(
      style.ranks && style.facts != nullptr ? style.facts->rank(element.node) : element.node);
  const TextExtent extent = surface.measure(text);
  surface.write(element.x + TreeLayout::kHalfWidth + 2, element.y - extent.cy / 2, text);
}

void LayoutPainter::paintCue(const PlacedElement& element, Colour fill) {
  const std::string_view label = cueLabel(fill);
  if (label.empty()) return;
  const TextExtent extent = surface.measure(label);
  // A circle around the label, centred on the ellipse's upper-left corner, where the
  // ellipse leaves its box empty and the key (centred) never reaches.
  const std::int32_t radius = (std::max(extent.cx, extent.cy) + 3) / 2;
  const std::int32_t cx = element.x - TreeLayout::kHalfWidth + 2;
  const std::int32_t cy = element.y - TreeLayout::kHalfHeight + 2;
  SelectedObject badge(surface, surface.createBrush(kCueBadge));
  surface.ellipse(cx - radius, cy - radius, cx + radius + 1, cy + radius + 1);
  surface.write(cx - extent.cx / 2, cy - extent.cy / 2, label);
  badge.restore();
}

Colour LayoutPainter::fillOf(const PlacedElement& element) const {
  const bool marked = style.facts != nullptr && style.facts->marked(element.node);
  const Colour unlit = marked ? kMarkedFill : kSilver;
  if (marks == nullptr) return element.key == lastResult ? kWhite : unlit;
  for (const auto& [node, colour] : marks->fills)
    if (node == element.node) return colour;
  return marks->highlight && element.key == lastResult ? kWhite : unlit;
}

void LayoutPainter::paintEllipse(const PlacedElement& element, std::int32_t grow) {
  surface.ellipse(
      element.x - TreeLayout::kHalfWidth - grow, element.y - TreeLayout::kHalfHeight - grow,
      element.x + TreeLayout::kHalfWidth + grow, element.y + TreeLayout::kHalfHeight + grow);
}

void LayoutPainter::writeKey(const PlacedElement& element) {
  // Keys are unsigned, so they are written unsigned: 4294967295, never -1.
  const std::string text = std::to_string(element.key);
  const TextExtent extent = surface.measure(text);
  surface.write(element.x - extent.cx / 2, element.y - extent.cy / 2, text);
}

}  // namespace heapdemo
