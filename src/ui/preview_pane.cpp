/*
 * Shows a drawn heap in a titled frame with two scroll bars. Zoom, scroll offsets and tree size
 * live in one shared state, surface_, which painting and hit testing both read, so the two agree.
 * refresh rebuilds the scene from the heap and then fits offsets and bars to it. Scroll bar
 * actions go through scroll; the wheel, keys and drags go through scrollBy. Any change of offset
 * or zoom has to be followed by moving the bars and repainting the view.
 */
#include "ui/preview_pane.h"

#include <QGroupBox>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <string>

#include "picture/layout_painter.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"
#include "ui/pixel_rects.h"
#include "ui/preview_view.h"

namespace heapdemo {

namespace {

// One line of the wheel and of the arrow keys, in view pixels.
constexpr int kLineStep = 20;
constexpr int kWheelLines = 3;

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
  view = new PreviewView(*this);
  view->setObjectName("preview");

  // actionTriggered comes before the bar takes on its new value, so the handler can still choose
  // another position; valueChanged would come too late.
  connect(horizontalBar, &QScrollBar::actionTriggered, this,
          [this](int action) { onScrollAction(Axis::Horizontal, action); });
  connect(verticalBar, &QScrollBar::actionTriggered, this,
          [this](int action) { onScrollAction(Axis::Vertical, action); });
  connect(horizontalBar, &QScrollBar::sliderReleased, this,
          [this] { onScrollReleased(Axis::Horizontal); });
  connect(verticalBar, &QScrollBar::sliderReleased, this,
          [this] { onScrollReleased(Axis::Vertical); });
}

// ---- geometry ----

void PreviewPane::place(const PixelRect& frameRect, const PixelRect& verticalRect,
                        const PixelRect& horizontalRect) {
  arrange(frameRect, verticalRect, horizontalRect);
}

// Works out all three rectangles before arrange runs, because they are read through pos() and
// arrange moves the pane.
void PreviewPane::follow(ResizeDelta delta) {
  const PixelRect h = ResizeRule::moved(ResizedControl::HorizontalBar, horizontalBarRect(), delta);
  const PixelRect v = ResizeRule::moved(
      ResizedControl::VerticalBar, toPixelRect(verticalBar->geometry().translated(pos())), delta);
  const PixelRect f = ResizeRule::moved(ResizedControl::PreviewFrame, frameRect(), delta);
  arrange(f, v, h);
}

// Takes rectangles in the parent's coordinates, makes the pane their bounding box and places the
// children relative to its corner. With the frame at {10, 10, 300, 200}, the vertical bar at {305,
// 10, 320, 200} and the horizontal bar at {10, 205, 300, 220}, the pane covers {10, 10, 320, 220}
// and the vertical bar lies at {295, 0, 310, 190} inside it.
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

// Undoes the shift made by arrange: the child's geometry plus pos() is in the parent's coordinates
// again.
PixelRect PreviewPane::frameRect() const {
  return toPixelRect(frame->geometry().translated(pos()));
}

PixelRect PreviewPane::horizontalBarRect() const {
  return toPixelRect(horizontalBar->geometry().translated(pos()));
}

// ---- the picture ----

void PreviewPane::rebuild(QSize clientSize) {
  surface_.clientRect = {0, 0, clientSize.width(), clientSize.height()};
  updateBars();
}

// The steps build on each other: the scene gives the tree's size, the size limits the offsets, and
// the offsets decide what is in view. The bars come last because the calls that move the view may
// change the offsets again.
void PreviewPane::refresh(const PriorityHeap* heap, std::optional<HeapKind> kind, Key lastResult,
                          Refresh why) {
  // Without a heap there is no kind either, and that makes click, toolTipAt and bringIntoView give
  // up early.
  kind_ = heap != nullptr ? kind : std::nullopt;
  heap_ = heap;
  drawn_.textbook = options_.textbook;
  drawn_.positions = options_.positions;
  drawn_.ranks = options_.ranks;
  drawn_.selected = selected_;
  scene_.rebuild(heap, kind_, lastResult, drawn_);
  const PixelRect& painted = scene_.paintedBox();
  const QSize extent = scene_.pictureSize();
  const bool empty = scene_.empty();
  surface_.treeWidth = empty ? 0 : extent.width();
  surface_.treeHeight = empty ? 0 : extent.height();
  // A pixel beyond the ellipses, as before; further where keys or rings reach.
  surface_.treeLeft = empty ? 0 : std::max(0, std::min(layout().bounds.left - 1, painted.left));
  surface_.treeTop = empty ? 0 : std::max(0, std::min(layout().bounds.top - 1, painted.top));
  surface_.centred = options_.textbook || surface_.zoom != 1.0;
  // The new tree may be smaller than the last one, which would leave the old offsets past its end.
  surface_.clampOffsets(frameRect());
  // Operation keeps the scroll position unless the highlighted element is out of view. DeleteMin
  // runs both steps, so the highlight has the last word.
  if (why != Refresh::Operation) showRootIfNothingShows();
  if ((why == Refresh::Operation || why == Refresh::DeleteMin) && heap != nullptr) bringIntoView();
  updateBars();
  view->update();
}

void PreviewPane::setOptions(Options options) {
  options_ = options;
}

void PreviewPane::forgetHeap() {
  heap_ = nullptr;
  scene_.releaseHeap();
}

// Draws the layout from its own origin, without zoom or scroll offsets, on an image at least as
// large as the tree.
QImage PreviewPane::surfaceImage() const {
  QImage image(std::max(surface_.surfaceWidth(), surface_.treeWidth),
               std::max(surface_.surfaceHeight(), surface_.treeHeight), QImage::Format_RGB32);
  // A QImage is null for an empty size or when memory runs out, and no painter can work on it, so
  // the caller must expect a null image.
  if (image.isNull()) return image;
  QPainter painter(&image);
  painter.fillRect(image.rect(), PainterCanvas::toQColor(kSilver));
  PainterCanvas canvas(painter);
  LayoutPainter(layout(), scene_.lastResult(), canvas, nullptr, scene_.style()).run();
  return image;
}

// Maps layout to view as x * zoom + origin - offset, the inverse of layoutX and layoutY. With zoom
// 2, origin 10 and offset 30, layout x 50 lands at 100 + 10 - 30 = 80, and layoutX turns 80 back
// into (80 - 10 + 30) / 2 = 50.
void PreviewPane::paintView(QPainter& painter, const QRect& area) const {
  const PixelRect box = frameRect();
  const PictureView placed{surface_.originX(box) - surface_.hOffset,
                           surface_.originY(box) - surface_.vOffset, surface_.zoom};
  paintVisiblePart(painter, area, layout(), scene_.lastResult(), placed, scene_.style());
}

// ---- zoom ----

void PreviewPane::setZoom(double zoom, QPoint about) {
  // An unchanged zoom emits nothing. Zero and negative values are refused because layoutX and
  // layoutY divide by the zoom.
  if (zoom == surface_.zoom || zoom <= 0) return;
  const PixelRect box = frameRect();
  surface_.zoomAbout(zoom, options_.textbook || zoom != 1.0, about.x(), about.y(), box);
  updateBars();
  view->update();
  emit zoomChanged(surface_.zoom);
}

void PreviewPane::zoomIn() {
  setZoom(PreviewSurface::steppedZoom(surface_.zoom, true), view->rect().center());
}

void PreviewPane::zoomOut() {
  setZoom(PreviewSurface::steppedZoom(surface_.zoom, false), view->rect().center());
}

void PreviewPane::actualSize() {
  setZoom(1.0, view->rect().center());
}

// Centres the picture even at zoom 1, until refresh works out that flag anew. Unlike setZoom, it
// emits zoomChanged even when the zoom stays the same.
void PreviewPane::fitWhole() {
  const PixelRect box = frameRect();
  const double fitting = surface_.fittingZoom(box);
  surface_.zoom = fitting == 1.0 ? 1.0 : fitting;
  surface_.centred = true;
  surface_.hOffset = 0;
  surface_.vOffset = 0;
  surface_.clampOffsets(box);
  updateBars();
  view->update();
  emit zoomChanged(surface_.zoom);
}

// ---- scrolling ----

QScrollBar* PreviewPane::bar(Axis axis) const {
  return axis == Axis::Horizontal ? horizontalBar : verticalBar;
}

// Copies surface_ into the bars. The range is set before the position because a slider clamps its
// position to the range it has at that moment.
void PreviewPane::updateBars() {
  const PixelRect box = frameRect();
  const QSignalBlocker blockHorizontal(horizontalBar);
  const QSignalBlocker blockVertical(verticalBar);
  horizontalBar->setRange(0, surface_.horizontalRange(box));
  horizontalBar->setPageStep(PreviewSurface::visibleWidth(box));
  verticalBar->setRange(0, surface_.verticalRange(box));
  verticalBar->setPageStep(PreviewSurface::visibleHeight(box));
  scrolling = true;
  horizontalBar->setSliderPosition(surface_.hOffset);
  verticalBar->setSliderPosition(surface_.vOffset);
  scrolling = false;
}

void PreviewPane::onScrollAction(Axis axis, int action) {
  if (scrolling) return;
  QScrollBar* scrolled = bar(axis);
  // The bar has already moved its thumb for the action; the scroll handler decides where
  // the thumb really goes, so put it back first.
  const int position = scrolled->sliderPosition();
  // value() still holds the position from before the action; the requested one had to be saved
  // first because this call overwrites it.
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
  // A reference into surface_, so the assignment below changes the state that painting and hit
  // testing read.
  std::int32_t& offset = horizontal ? surface_.hOffset : surface_.vOffset;
  const std::int32_t visible =
      horizontal ? PreviewSurface::visibleWidth(frameBox) : PreviewSurface::visibleHeight(frameBox);
  const std::int32_t extent = horizontal ? surface_.contentWidth() : surface_.contentHeight();
  const std::optional<std::int32_t> moved =
      PreviewSurface::scrolledOffset(code, offset, position, visible, extent);
  if (!moved) return;
  offset = *moved;
  view->update();
  // Setting the position can trigger another SliderMove action, which would lead back here through
  // onScrollAction; the flag stops that.
  scrolling = true;
  bar(axis)->setSliderPosition(offset);
  scrolling = false;
}

// Adds view pixels to both offsets, clamps them and compares with the old values, so that a step
// against an edge costs no repaint.
void PreviewPane::scrollBy(int dx, int dy) {
  const std::int32_t h = surface_.hOffset;
  const std::int32_t v = surface_.vOffset;
  surface_.hOffset += dx;
  surface_.vOffset += dy;
  surface_.clampOffsets(frameRect());
  if (h == surface_.hOffset && v == surface_.vOffset) return;
  updateBars();
  view->update();
}

bool PreviewPane::wheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers, QPoint point) {
  if (modifiers & Qt::ControlModifier) {
    // A notch is 120 units, so 240 gives two zoom steps. They are worked out first and applied by
    // one setZoom call, with one repaint and at most one zoomChanged.
    const int notches = angleDelta.y() / 120;
    if (notches == 0) return false;
    double zoom = surface_.zoom;
    for (int i = 0; i < std::abs(notches); ++i)
      zoom = PreviewSurface::steppedZoom(zoom, notches > 0);
    setZoom(zoom, point);
    return true;
  }
  int across = angleDelta.x();
  int down = angleDelta.y();
  if (modifiers & Qt::ShiftModifier) std::swap(across, down);
  // Multiplying before dividing keeps small deltas: 40 units make 40 * 3 * 20 / 120 = 20 pixels,
  // where 40 / 120 first would give 0. The sign is turned because a positive delta scrolls back,
  // towards a smaller offset.
  const int dx = -across * kWheelLines * kLineStep / 120;
  const int dy = -down * kWheelLines * kLineStep / 120;
  if (dx == 0 && dy == 0) return false;
  scrollBy(dx, dy);
  return true;
}

bool PreviewPane::scrollKey(int key, Qt::KeyboardModifiers) {
  const PixelRect box = frameRect();
  switch (key) {
    case Qt::Key_Left:
      scrollBy(-kLineStep, 0);
      return true;
    case Qt::Key_Right:
      scrollBy(kLineStep, 0);
      return true;
    case Qt::Key_Up:
      scrollBy(0, -kLineStep);
      return true;
    case Qt::Key_Down:
      scrollBy(0, kLineStep);
      return true;
    case Qt::Key_PageUp:
      scrollBy(0, -PreviewSurface::visibleHeight(box));
      return true;
    case Qt::Key_PageDown:
      scrollBy(0, PreviewSurface::visibleHeight(box));
      return true;
    case Qt::Key_Home:
      scrollBy(-surface_.hOffset, -surface_.vOffset);
      return true;
    // End goes to the bottom and keeps the horizontal offset. With a range of 500 and an offset of
    // 120 it scrolls by 380.
    case Qt::Key_End:
      scrollBy(0, surface_.verticalRange(box) - surface_.vOffset);
      return true;
    default:
      return false;
  }
}

// ---- elements ----

double PreviewPane::layoutX(double viewX) const {
  return (viewX - surface_.originX(frameRect()) + surface_.hOffset) / surface_.zoom;
}

double PreviewPane::layoutY(double viewY) const {
  return (viewY - surface_.originY(frameRect()) + surface_.vOffset) / surface_.zoom;
}

std::optional<std::uint32_t> PreviewPane::elementAt(QPoint point) const {
  // The pixel's centre, in layout coordinates.
  const double x = layoutX(point.x() + 0.5);
  const double y = layoutY(point.y() + 0.5);
  // floor rather than a plain cast, which would turn -0.5 into 0 and so shift hits left of or
  // above the origin.
  return layout().hitTest(static_cast<std::int32_t>(std::floor(x)),
                          static_cast<std::int32_t>(std::floor(y)));
}

// The index is not checked, so it must come from the current layout.
QPoint PreviewPane::viewPointOf(std::uint32_t element) const {
  const PlacedElement& e = layout().elements[element];
  const PixelRect box = frameRect();
  return {
      static_cast<int>(std::lround(e.x * surface_.zoom)) + surface_.originX(box) - surface_.hOffset,
      static_cast<int>(std::lround(e.y * surface_.zoom)) + surface_.originY(box) -
          surface_.vOffset};
}

// Returns true only when a signal went out. If a kind changes both by position and by selection,
// selection wins.
bool PreviewPane::click(QPoint point) {
  if (!kind_) return false;
  const HeapKindInfo& info = heapKindInfo(*kind_);
  if (!info.changesByPosition && !info.changesBySelection) return false;
  const auto element = elementAt(point);
  if (!element) return false;
  const NodeRef node = layout().elements[*element].node;
  if (info.changesBySelection) {
    emit nodeClicked(node);
  } else {
    emit positionClicked(static_cast<std::uint32_t>(node));
  }
  return true;
}

QString PreviewPane::toolTipAt(QPoint point) const {
  const auto element = elementAt(point);
  if (!element || !kind_) return {};
  const PlacedElement& e = layout().elements[*element];
  const HeapKindInfo& info = heapKindInfo(*kind_);
  // A header root is no element: the roots of a forest stand at depth 0.
  const std::uint32_t depth = info.rootIsHeader ? e.depth - 1 : e.depth;
  if (info.changesByPosition)
    return tr("Key %1, position %2, depth %3").arg(e.key).arg(e.node).arg(depth);
  QString tip = tr("Key %1, depth %2, degree %3").arg(e.key).arg(depth).arg(e.childCount);
  // What the kinds beyond the course's keep of a node, in words as well as in colour.
  const PaintStyle& style = scene_.style();
  if (style.facts != nullptr) {
    if (info.keepsRanks) tip += tr(", rank %1").arg(style.facts->rank(e.node));
    if (style.facts->marked(e.node)) tip += tr(", marked");
    if (style.facts->isMinimum(e.node)) tip += tr(", the minimum");
  }
  return tip;
}

// Tests the element's whole box, with the half sizes rounded up. An element larger than the view
// never counts as in view.
bool PreviewPane::inView(std::uint32_t element) const {
  const QPoint centre = viewPointOf(element);
  const int halfWidth = static_cast<int>(std::ceil(TreeLayout::kHalfWidth * surface_.zoom));
  const int halfHeight = static_cast<int>(std::ceil(TreeLayout::kHalfHeight * surface_.zoom));
  return centre.x() - halfWidth >= 0 && centre.x() + halfWidth <= view->width() &&
         centre.y() - halfHeight >= 0 && centre.y() + halfHeight <= view->height();
}

// Scrolls by the distance from the view's middle: a centre at 500 in a view 300 wide gives 500 -
// 150 = 350.
void PreviewPane::centreOn(std::uint32_t element) {
  const QPoint centre = viewPointOf(element);
  scrollBy(centre.x() - view->width() / 2, centre.y() - view->height() / 2);
}

void PreviewPane::showRootIfNothingShows() {
  if (layout().empty() || layout().tops.empty()) return;
  const PixelRect shown{static_cast<std::int32_t>(std::floor(layoutX(0))),
                        static_cast<std::int32_t>(std::floor(layoutY(0))),
                        static_cast<std::int32_t>(std::ceil(layoutX(view->width()))),
                        static_cast<std::int32_t>(std::ceil(layoutY(view->height())))};
  if (!layout().elementsMeeting(shown, 0).empty()) return;
  // The offsets go to zero first because inView depends on them. The bars are not updated if the
  // root is then in view, so the caller has to do it, as refresh does.
  surface_.hOffset = 0;
  surface_.vOffset = 0;
  // The first root, in the order the text form lists them.
  const std::uint32_t root = layout().tops.front();
  if (!inView(root)) centreOn(root);
}

// The highlighted element nearest the root, as the scene's layout noted it.
void PreviewPane::bringIntoView() {
  if (layout().empty() || !kind_) return;
  const std::optional<std::uint32_t> found = scene_.highlighted();
  if (found && !inView(*found)) centreOn(*found);
}

}  // namespace heapdemo
