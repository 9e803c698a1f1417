#include "ui/frame_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "demo/array_model.h"
#include "demo/operation_trace.h"
#include "render/frame_picture.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"
#include "stage/frame_blend.h"
#include "stage/operation_stage.h"

namespace heapdemo {

namespace {

// A repaint about every frame of a 60 Hz display.
constexpr int kGlideTick = 16;

std::int64_t steadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

FrameView::FrameView(QWidget* parent) : QWidget(parent), clock(steadyMilliseconds) {
  setMinimumSize(200, 120);
  setAttribute(Qt::WA_OpaquePaintEvent);
  glideTimer_ = new QTimer(this);
  glideTimer_->setInterval(kGlideTick);
  connect(glideTimer_, &QTimer::timeout, this, [this] {
    if (glideShare() >= 1.0) return finishGlide();
    update();
  });
}

FrameView::~FrameView() = default;

void FrameView::setTrace(OperationTrace* shown) {
  finishGlide();
  trace = shown;
  kept[0].reset();
  kept[1].reset();
  stage.reset();
  stagedPositions = 0;
  if (trace != nullptr) {
    // Room for one position more than the frame shown has: an insert's frames hold one more.
    const std::uint32_t count = shownPositions();
    stagedPositions = count > 0 ? count + 1 : 0;
    stage = stageOf(*trace, layoutOptions());
  }
  update();
}

void FrameView::frameChanged() {
  finishGlide();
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

LayoutOptions FrameView::layoutOptions() const {
  LayoutOptions options;
  options.textbook = textbook;
  // As the main window: room beside every ellipse for the largest position's text.
  const std::uint32_t count =
      stage != nullptr || stagedPositions > 0 ? stagedPositions : shownPositions();
  if (count > 0) options.columnWidth = TreeLayout::kColumnWidth + positionsWidth(count);
  return options;
}

QSize FrameView::stageNatural() const {
  QSize natural = stagePictureSize(*stage);
  if (stagedPositions > 0 && stage->paintedExtent().cx > 0)
    natural.rwidth() += positionsWidth(stagedPositions);
  return natural;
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
  if (stage != nullptr) {
    stage->frameInto(*trace, made_.frame);
    made_.natural = stageNatural();
  } else {
    const std::uint32_t count = shownPositions();
    layoutHeapInto(made_.frame.layout, trace->structure(), trace->kind(), layoutOptions(),
                   std::nullopt);
    made_.natural = heapPictureSize(made_.frame.layout);
    // The rightmost position's text stands right of the rightmost ellipse.
    if (count > 0 && !made_.frame.layout.empty()) made_.natural.rwidth() += positionsWidth(count);
  }
  ++made;
  return made_;
}

const TreeLayout& FrameView::shownLayout() const {
  static const TreeLayout none;
  return trace != nullptr ? current().frame.layout : none;
}

double FrameView::scale() const {
  if (trace == nullptr) return 1.0;
  const QSize natural = current().natural;
  // As paintFrameFitted fits the picture.
  return std::min({2.0, double(width()) / natural.width(), double(height()) / natural.height()});
}

QPointF FrameView::devicePoint(std::int32_t x, std::int32_t y) const {
  if (trace == nullptr) return {double(x), double(y)};
  const QSize natural = current().natural;
  const double s = scale();
  return {(width() - natural.width() * s) / 2 + x * s,
          (height() - natural.height() * s) / 2 + y * s};
}

std::optional<std::uint32_t> FrameView::elementAt(QPointF point) {
  finishGlide();
  if (trace == nullptr) return std::nullopt;
  // Back through the same fit the painting uses (devicePoint).
  const double s = scale();
  if (s <= 0) return std::nullopt;
  const QPointF p = (point - devicePoint(0, 0)) / s;
  const auto x = static_cast<std::int32_t>(std::floor(p.x()));
  const auto y = static_cast<std::int32_t>(std::floor(p.y()));
  const TreeLayout& layout = shownLayout();
  // A stage places its rows of trees and shifts them by its own measures, so a depth no
  // longer tells where a row is painted; a layout of its own stays on the grid.
  return stage != nullptr ? layout.hitTestPlaced(x, y) : layout.hitTest(x, y);
}

void FrameView::holdForGlide() {
  finishGlide();
  if (stage != nullptr && trace != nullptr) glideStart = stage->frame(*trace);
}

void FrameView::glide(int milliseconds) {
  if (stage == nullptr || trace == nullptr || !glideStart || milliseconds <= 0) {
    glideStart.reset();
    return frameChanged();
  }
  glideEnd = stage->frame(*trace);
  glideBegan = clock();
  glideLength = milliseconds;
  glideRunning = true;
  glideTimer_->start();
  update();
}

void FrameView::finishGlide() {
  if (glideTimer_ != nullptr) glideTimer_->stop();
  if (!glideRunning) return;
  glideRunning = false;
  glideStart.reset();
  update();
}

void FrameView::setClock(Clock now) {
  clock = std::move(now);
}

double FrameView::glideShare() const {
  if (!glideRunning || glideLength <= 0) return 1.0;
  return std::clamp(double(clock() - glideBegan) / glideLength, 0.0, 1.0);
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (trace == nullptr) return;
  const Kept& shown = current();
  const bool written = stage != nullptr ? stagedPositions > 0 : shownPositions() > 0;
  const double share = glideShare();
  if (glideRunning && glideStart && share < 1.0) {
    paintGlideFitted(painter, size(), *trace, blendFrames(*glideStart, glideEnd, share),
                     shown.natural, written);
    return;
  }
  paintFrameFitted(painter, size(), *trace, shown.frame.layout, shown.natural, written,
                   &shown.frame.figures);
}

}  // namespace heapdemo
