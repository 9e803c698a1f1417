#include "ui/preview_pane.h"

#include <QGroupBox>
#include <QPainter>
#include <QScrollBar>

#include "render/heap_picture.h"
#include "render/painter_canvas.h"
#include "ui/pixel_rects.h"
#include "ui/preview_view.h"

namespace heapdemo {

namespace {

PixelRect shifted(const PixelRect& rect, std::int32_t dx, std::int32_t dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

QScrollBar* makeScrollBar(QWidget* parent, Qt::Orientation orientation, const char* id) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setObjectName(id);
  bar->setFocusPolicy(Qt::NoFocus);
  bar->setRange(0, 0);
  return bar;
}

// The scroll code of a scroll bar action, as a scroll bar control would report it.
std::optional<ScrollCode> scrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      return ScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
      return ScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub:
      return ScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
      return ScrollCode::PageDown;
    case QAbstractSlider::SliderMove:
      return ScrollCode::ThumbTrack;
    case QAbstractSlider::SliderToMinimum:
      return ScrollCode::Top;
    case QAbstractSlider::SliderToMaximum:
      return ScrollCode::Bottom;
    default:
      return std::nullopt;
  }
}

}  // namespace

PreviewPane::PreviewPane(QWidget* parent) : QWidget(parent) {
  setObjectName("previewPane");
  // The frame's caption is the same in every language.
  frame = new QGroupBox(QStringLiteral("Heap preview"), this);
  frame->setObjectName("1003");
  verticalBar = makeScrollBar(this, Qt::Vertical, "1004");
  horizontalBar = makeScrollBar(this, Qt::Horizontal, "1005");
  view = new PreviewView(picture_, surface_, this);
  view->setObjectName("preview");

  connect(horizontalBar, &QScrollBar::actionTriggered, this,
          [this](int action) { onScrollAction(Axis::Horizontal, action); });
  connect(verticalBar, &QScrollBar::actionTriggered, this,
          [this](int action) { onScrollAction(Axis::Vertical, action); });
  connect(horizontalBar, &QScrollBar::sliderReleased, this,
          [this] { onScrollReleased(Axis::Horizontal); });
  connect(verticalBar, &QScrollBar::sliderReleased, this,
          [this] { onScrollReleased(Axis::Vertical); });
}

void PreviewPane::place(const PixelRect& frameRect, const PixelRect& verticalRect,
                        const PixelRect& horizontalRect) {
  arrange(frameRect, verticalRect, horizontalRect);
}

void PreviewPane::follow(ResizeDelta delta) {
  const PixelRect h = ResizeRule::moved(ResizedControl::HorizontalBar, horizontalBarRect(), delta);
  const PixelRect v = ResizeRule::moved(
      ResizedControl::VerticalBar, toPixelRect(verticalBar->geometry().translated(pos())), delta);
  const PixelRect f = ResizeRule::moved(ResizedControl::PreviewFrame, frameRect(), delta);
  arrange(f, v, h);
}

void PreviewPane::arrange(const PixelRect& frameRect, const PixelRect& verticalRect,
                          const PixelRect& horizontalRect) {
  PixelRect all = frameRect;
  for (const PixelRect& r : {verticalRect, horizontalRect}) {
    all.left = std::min(all.left, r.left);
    all.top = std::min(all.top, r.top);
    all.right = std::max(all.right, r.right);
    all.bottom = std::max(all.bottom, r.bottom);
  }
  setGeometry(toQRect(all));
  const auto local = [&](const PixelRect& r) { return toQRect(shifted(r, -all.left, -all.top)); };
  horizontalBar->setGeometry(local(horizontalRect));
  verticalBar->setGeometry(local(verticalRect));
  frame->setGeometry(local(frameRect));
  view->setGeometry(local(PreviewSurface::frameInterior(frameRect)));
}

PixelRect PreviewPane::frameRect() const {
  return toPixelRect(frame->geometry().translated(pos()));
}

PixelRect PreviewPane::horizontalBarRect() const {
  return toPixelRect(horizontalBar->geometry().translated(pos()));
}

void PreviewPane::rebuild(QSize clientSize) {
  surface_.clientRect = {0, 0, clientSize.width(), clientSize.height()};
  // A picture that cannot be had stays null and is neither drawn into nor shown.
  picture_ = QImage(surface_.surfaceWidth(), surface_.surfaceHeight(), QImage::Format_RGB32);
  if (!picture_.isNull()) picture_.fill(PainterCanvas::toQColor(kWhite));
  const PixelRect frameBox = frameRect();
  const QSignalBlocker blockHorizontal(horizontalBar);
  const QSignalBlocker blockVertical(verticalBar);
  horizontalBar->setRange(0, surface_.horizontalRange(frameBox));
  horizontalBar->setPageStep(PreviewSurface::visibleWidth(frameBox));
  verticalBar->setRange(0, surface_.verticalRange(frameBox));
  verticalBar->setPageStep(PreviewSurface::visibleHeight(frameBox));
}

void PreviewPane::refresh(const PriorityHeap* heap, std::optional<HeapKind> kind, Key lastResult) {
  layout_ = heap != nullptr && kind ? layoutHeap(*heap, *kind) : TreeLayout{};
  if (!picture_.isNull()) {
    QPainter painter(&picture_);
    paintHeapPicture(painter, QSize(surface_.surfaceWidth(), surface_.surfaceHeight()), layout_,
                     lastResult);
  }
  view->update();
}

QScrollBar* PreviewPane::bar(Axis axis) const {
  return axis == Axis::Horizontal ? horizontalBar : verticalBar;
}

void PreviewPane::onScrollAction(Axis axis, int action) {
  if (scrolling) return;
  QScrollBar* scrolled = bar(axis);
  // The bar has already moved its thumb for the action; the scroll handler decides where
  // the thumb really goes, so put it back first.
  const int position = scrolled->sliderPosition();
  scrolled->setSliderPosition(scrolled->value());
  if (const std::optional<ScrollCode> code = scrollCodeOf(action)) {
    scroll(axis, static_cast<std::int32_t>(*code), position);
  }
}

void PreviewPane::onScrollReleased(Axis axis) {
  const int position = bar(axis)->value();
  scroll(axis, static_cast<std::int32_t>(ScrollCode::ThumbPosition), position);
  scroll(axis, static_cast<std::int32_t>(ScrollCode::EndScroll), position);
}

void PreviewPane::scroll(Axis axis, std::int32_t code, std::int32_t position) {
  const PixelRect frameBox = frameRect();
  const bool horizontal = axis == Axis::Horizontal;
  std::int32_t& offset = horizontal ? surface_.hOffset : surface_.vOffset;
  const std::int32_t visible =
      horizontal ? PreviewSurface::visibleWidth(frameBox) : PreviewSurface::visibleHeight(frameBox);
  const std::int32_t extent = horizontal ? surface_.surfaceWidth() : surface_.surfaceHeight();
  const std::optional<std::int32_t> moved =
      PreviewSurface::scrolledOffset(code, offset, position, visible, extent);
  if (!moved) return;
  offset = *moved;
  view->update();
  scrolling = true;
  bar(axis)->setSliderPosition(offset);
  scrolling = false;
}

}  // namespace heapdemo
