#include "ui/frame_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "demo/array_model.h"
#include "demo/operation_trace.h"
#include "render/frame_picture.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"

namespace heapdemo {

FrameView::FrameView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(200, 120);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameView::setTrace(const OperationTrace* shown) {
  trace = shown;
  kept[0].reset();
  kept[1].reset();
  update();
}

void FrameView::frameChanged() {
  update();
}

void FrameView::setOptions(bool textbookLayout, bool showPositions) {
  textbook = textbookLayout;
  positions = showPositions;
  setTrace(trace);
}

std::uint32_t FrameView::shownPositions() const {
  if (!positions || trace == nullptr || !heapKindInfo(trace->kind()).changesByPosition) return 0;
  const ArrayModel* array = trace->array();
  return array != nullptr ? array->count() : 0;
}

const FrameView::Kept& FrameView::current() const {
  const std::size_t structure = trace->structureAt(trace->shown());
  if (kept[1] && kept[1]->structure == structure) std::swap(kept[0], kept[1]);
  if (kept[0] && kept[0]->structure == structure) return *kept[0];
  // The older layout gives its arrays to the new one: a frame of a large heap would take
  // fresh pages for a million elements otherwise.
  std::swap(kept[0], kept[1]);
  if (!kept[0]) kept[0].emplace();
  Kept& made_ = *kept[0];
  made_.structure = structure;
  LayoutOptions options;
  options.textbook = textbook;
  // As the main window: room beside every ellipse for the largest position's text.
  const std::uint32_t count = shownPositions();
  if (count > 0) options.columnWidth = TreeLayout::kColumnWidth + positionsWidth(count);
  layoutHeapInto(made_.layout, trace->structure(), trace->kind(), options, std::nullopt);
  made_.natural = heapPictureSize(made_.layout);
  // The rightmost position's text stands right of the rightmost ellipse.
  if (count > 0 && !made_.layout.empty()) made_.natural.rwidth() += positionsWidth(count);
  ++made;
  return made_;
}

const TreeLayout& FrameView::shownLayout() const {
  static const TreeLayout none;
  return trace != nullptr ? current().layout : none;
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (trace == nullptr) return;
  const Kept& shown = current();
  paintFrameFitted(painter, size(), *trace, shown.layout, shown.natural, shownPositions() > 0);
}

}  // namespace heapdemo
