// Before any Qt header, as frame_picture.h asks.
#include "texts/work_words.h"
// clang-format off
#include "render/legend_swatch.h"
// clang-format on

#include <algorithm>
#include <vector>

#include "picture/layout_painter.h"
#include "picture/tree_layout.h"
#include "render/frame_picture.h"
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

// The figure of a working structure that the entry explains, as the stage makes it, fitted
// into the swatch's box at topLeft.
StageFigure figureOf(LegendEntry entry, QPoint topLeft, PainterCanvas& canvas) {
  const QSize room = LegendSwatch::size();
  const QPoint c = topLeft + LegendSwatch::centre();
  const std::int32_t line = std::max<std::int32_t>(1, canvas.measure("0").cy);
  // A slot as OperationStage sizes them.
  const std::int32_t slotWidth = std::max<std::int32_t>(28, canvas.measure("000").cx + 8);
  const std::int32_t slotHeight = line + 6;
  StageFigure f;
  f.entry = entry;
  switch (entry) {
    case LegendEntry::FirstPath:
    case LegendEntry::SecondPath:
    case LegendEntry::MergedPath:
      // A short segment of the path, across the swatch.
      f.kind = StageFigure::Kind::Path;
      f.style = static_cast<std::uint8_t>(static_cast<int>(entry) -
                                          static_cast<int>(LegendEntry::FirstPath));
      f.box = {topLeft.x() + 4, c.y(), topLeft.x() + room.width() - 4, c.y()};
      break;
    case LegendEntry::DegreeSlot:
    case LegendEntry::HoleKey: {
      // A slot holding a key with its dashed line down to the root (or the hole) below;
      // the degree array's slot has its degree above it.
      const bool degree = entry == LegendEntry::DegreeSlot;
      f.kind = StageFigure::Kind::Slot;
      const std::int32_t left = c.x() - slotWidth / 2;
      const std::int32_t top = topLeft.y() + (degree ? line + 1 : 4);
      f.box = {left, top, left + slotWidth, top + slotHeight};
      f.text = "7";
      if (degree) f.label = "2";
      f.linked = true;
      f.x2 = degree ? c.x() : c.x() - slotWidth / 2;
      f.y2 = topLeft.y() + room.height() - 2;
      break;
    }
    case LegendEntry::PairBracket: {
      f.kind = StageFigure::Kind::Bracket;
      const std::int32_t y = c.y() + line / 2;
      f.box = {topLeft.x() + 8, y - line, topLeft.x() + room.width() - 8, y};
      f.x2 = y + 5;
      f.text = "1";
      break;
    }
    case LegendEntry::MeldOrder:
    case LegendEntry::UniteRows:
    default: {
      // A meld's number, or a row's label: a short text as the picture writes it.
      f.kind =
          entry == LegendEntry::MeldOrder ? StageFigure::Kind::Number : StageFigure::Kind::RowLabel;
      f.text = entry == LegendEntry::MeldOrder ? "(1)" : "abc:";
      const TextExtent e = canvas.measure(f.text);
      f.box = {c.x() - e.cx / 2, c.y() - e.cy / 2, c.x() - e.cx / 2 + e.cx,
               c.y() - e.cy / 2 + e.cy};
      break;
    }
  }
  return f;
}

}  // namespace

QSize LegendSwatch::size() {
  return {2 * (TreeLayout::kHalfWidth + kMargin), 2 * (TreeLayout::kHalfHeight + kMargin)};
}

QPoint LegendSwatch::centre() {
  return {TreeLayout::kHalfWidth + kMargin, TreeLayout::kHalfHeight + kMargin};
}

void LegendSwatch::paint(QPainter& painter, QPoint topLeft, LegendEntry entry,
                         PainterCanvas::Drawing drawing) {
  if (isFigure(entry)) {
    // The figure painted by the code that paints the frames' figures.
    PainterCanvas canvas(painter, PainterCanvas::Culling::ToDevice, drawing);
    const std::vector<StageFigure> figures{figureOf(entry, topLeft, canvas)};
    paintFigures(painter, canvas, figures, true);
    paintFigures(painter, canvas, figures, false);
    return;
  }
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
