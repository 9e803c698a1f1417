#include "render/legend_swatch.h"

#include "picture/layout_painter.h"
#include "picture/tree_layout.h"
#include "render/painter_canvas.h"

namespace heapdemo {

namespace {

// Room beyond the ellipse's box for the selection ring and the badge.
constexpr int kMargin = 8;
constexpr NodeRef kNode = 1;
constexpr Key kKey = 0;

// The facts of the one element of a swatch.
class SwatchFacts : public NodeFacts {
 public:
  explicit SwatchFacts(LegendEntry entry) : entry(entry) {}
  bool marked(NodeRef node) const override { return node == kNode && entry == LegendEntry::Marked; }
  bool isMinimum(NodeRef node) const override {
    return node == kNode && entry == LegendEntry::Minimum;
  }

 private:
  LegendEntry entry;
};

}  // namespace

QSize LegendSwatch::size() {
  return {2 * (TreeLayout::kHalfWidth + kMargin), 2 * (TreeLayout::kHalfHeight + kMargin)};
}

QPoint LegendSwatch::centre() {
  return {TreeLayout::kHalfWidth + kMargin, TreeLayout::kHalfHeight + kMargin};
}

void LegendSwatch::paint(QPainter& painter, QPoint topLeft, LegendEntry entry,
                         PainterCanvas::Drawing drawing) {
  const QPoint c = topLeft + centre();
  TreeLayout layout;
  layout.elements.push_back({kNode, kKey, 0, 0, c.x(), c.y(), PlacedElement::kNone, 0, 0});
  layout.tops = {0};
  layout.rowElements = {0};
  layout.rowStart = {0, 1};
  const Swatch swatch = swatchOf(entry);
  // The fill as a frame gives it: a mark's colour, the highlight of the result, or the
  // facts' salmon; the rings from the facts and the selection, as paintFramePicture has them.
  PaintMarks marks;
  marks.highlight = entry == LegendEntry::Result;
  if (swatch.fill != kSilver && swatch.fill != kWhite && entry != LegendEntry::Marked)
    marks.fills.emplace_back(kNode, swatch.fill);
  const SwatchFacts facts(entry);
  PaintStyle style;
  style.keys = false;
  style.cues = true;
  style.facts = &facts;
  style.selected = entry == LegendEntry::Selected ? kNode : 0;
  PainterCanvas canvas(painter, PainterCanvas::Culling::ToDevice, drawing);
  LayoutPainter(layout, kKey, canvas, &marks, style).run();
}

}  // namespace heapdemo
