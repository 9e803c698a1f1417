#include "render/heap_scene.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

#include "heaps/heap_text.h"
#include "heaps/node_facts.h"
#include "heaps/position_changing_heap.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"

namespace heapdemo {

namespace {

constexpr int kMinimumWidth = 120;
constexpr int kMinimumHeight = 75;
// A rank stays below 33: two digits of room.
constexpr std::uint32_t kWidestRank = 99;

// The box grows to take in (left, top) to (right, bottom), right and bottom exclusive.
void include(PixelRect& box, std::int32_t left, std::int32_t top, std::int32_t right,
             std::int32_t bottom) {
  box.left = std::min(box.left, left);
  box.top = std::min(box.top, top);
  box.right = std::max(box.right, right);
  box.bottom = std::max(box.bottom, bottom);
}

// How far an element's rings reach beyond its ellipse; 0 without a ring.
std::int32_t ringReach(const PlacedElement& element, const PaintStyle& style) {
  if (style.selected != 0 && element.node == style.selected) return kSelectionRingWidth;
  if (style.facts != nullptr && style.facts->isMinimum(element.node)) return kMinimumRingWidth;
  return 0;
}

// The text of a key or number, without a string made for it.
std::string_view decimal(std::uint32_t number, std::array<char, 10>& digits) {
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

// The pixels painting reaches, in one pass: the ellipses and lines and the key texts as
// TreeLayout::paintedExtent counts them (so that the default picture keeps its size to the
// pixel), and the left and top ends, the positions or ranks and the rings as well. Every
// line lies within the boxes of the ellipses at its ends (it runs from the parent's bottom
// to the child's top, between their centres), so the ellipses stand for the lines.
PixelRect paintedBoxOf(const TreeLayout& layout, const PaintStyle& style, Canvas& measuring) {
  PixelRect box{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                0, 0};
  const bool rings = style.selected != 0 || style.facts != nullptr;
  std::array<char, 10> digits;
  for (const PlacedElement& e : layout.elements) {
    const std::int32_t grow = rings ? ringReach(e, style) : 0;
    include(box, e.x - TreeLayout::kHalfWidth - grow, e.y - TreeLayout::kHalfHeight - grow,
            e.x + TreeLayout::kHalfWidth + grow, e.y + TreeLayout::kHalfHeight + grow);
    const TextExtent key = measuring.measure(decimal(e.key, digits));
    if (key.cx > 0 && key.cy > 0) {
      const std::int32_t left = e.x - key.cx / 2;
      const std::int32_t top = e.y - key.cy / 2;
      include(box, left, top, left + key.cx, top + key.cy);
    }
    if (style.positions) {
      // As LayoutPainter writes them: right of the ellipse, at its height.
      const std::uint32_t number =
          style.ranks && style.facts != nullptr ? style.facts->rank(e.node) : e.node;
      const TextExtent text = measuring.measure(decimal(number, digits));
      const std::int32_t left = e.x + TreeLayout::kHalfWidth + 2;
      const std::int32_t top = e.y - text.cy / 2;
      if (text.cx > 0 && text.cy > 0) include(box, left, top, left + text.cx, top + text.cy);
    }
  }
  return box;
}

}  // namespace

HeapScene::HeapScene(const PriorityHeap* heap, std::optional<HeapKind> kind, Key lastResult,
                     const PictureOptions& options) {
  rebuild(heap, kind, lastResult, options);
}

void HeapScene::rebuild(const PriorityHeap* heap, std::optional<HeapKind> kind, Key lastResult,
                        const PictureOptions& options) {
  lastResult_ = lastResult;
  kind_ = heap != nullptr ? kind : std::nullopt;
  style_ = {};
  painted_ = {};
  highlighted_.reset();
  if (!kind_) {
    layout_ = {};
    return;
  }
  const HeapKindInfo& info = heapKindInfo(*kind_);
  LayoutOptions layoutOptions;
  layoutOptions.textbook = options.textbook;
  const bool positions = options.positions && info.changesByPosition;
  const bool ranks = options.ranks && info.keepsRanks;
  // Room right of every ellipse for the largest number's text.
  if (positions) {
    const PositionChangingHeap* array = heap->byPosition();
    if (array != nullptr)
      layoutOptions.columnWidth = TreeLayout::kColumnWidth + positionsWidth(array->size());
  }
  if (ranks) layoutOptions.columnWidth = TreeLayout::kColumnWidth + positionsWidth(kWidestRank);
  layoutHeapInto(layout_, *heap, *kind_, layoutOptions, lastResult);
  highlighted_ = layout_.found;
  if (options.textbook) {
    // Its walk takes the children in position order, not in the text form's.
    const NodeRef node = elementWithKey(*heap, *kind_, lastResult, 1);
    for (std::uint32_t i = 0; node != 0 && i < layout_.elements.size(); ++i) {
      if (layout_.elements[i].node != node) continue;
      highlighted_ = i;
      break;
    }
  }
  style_.positions = positions || ranks;
  style_.ranks = ranks;
  // The course's pictures stay as they were: the kind says whether it draws these.
  if (info.showsSelectionAndFacts) {
    style_.selected = options.selected;
    style_.facts = info.marksNodes || info.keepsRanks ? heap->facts() : nullptr;
  }
  if (layout_.empty()) return;
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  PainterCanvas measuring(painter);
  painted_ = paintedBoxOf(layout_, style_, measuring);
}

QSize HeapScene::pictureSize() const {
  if (layout_.empty()) return {kMinimumWidth, kMinimumHeight};
  return {std::max(kMinimumWidth, painted_.right), std::max(kMinimumHeight, painted_.bottom)};
}

void HeapScene::paint(QPainter& painter) const {
  const QSize size = pictureSize();
  painter.fillRect(0, 0, size.width(), size.height(), PainterCanvas::toQColor(kSilver));
  if (layout_.empty()) return;
  PainterCanvas canvas(painter);
  LayoutPainter(layout_, lastResult_, canvas, nullptr, style_).run();
}

void HeapScene::paint(Canvas& canvas) const {
  if (layout_.empty()) return;
  LayoutPainter(layout_, lastResult_, canvas, nullptr, style_).run();
}

void HeapScene::releaseHeap() {
  // Without the facts the ranks would read as the nodes' numbers.
  if (style_.ranks) style_.positions = false;
  style_.ranks = false;
  style_.facts = nullptr;
}

}  // namespace heapdemo
