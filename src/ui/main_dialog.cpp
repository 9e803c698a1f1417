#include "ui/main_dialog.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <algorithm>

#include "picture/dialog_units.h"
#include "picture/resize_rule.h"
#include "picture/tree_drawing.h"
#include "render/painter_canvas.h"
#include "ui/about_dialog.h"
#include "ui/digit_field.h"
#include "ui/help_window.h"
#include "ui/preview_view.h"
#include "ui/tab_control.h"

namespace heapdemo {

namespace {

// Dialog template 102, in dialog units.
constexpr std::int32_t kClientWidth = 304;
constexpr std::int32_t kClientHeight = 239;

struct ControlPlace {
  std::int32_t x;
  std::int32_t y;
  std::int32_t width;
  std::int32_t height;
};

constexpr ControlPlace kExitPlace{10, 5, 54, 19};
constexpr ControlPlace kTabPlace{4, 28, 296, 64};
constexpr ControlPlace kHelpPlace{70, 5, 54, 19};
constexpr ControlPlace kFramePlace{4, 96, 284, 112};
constexpr ControlPlace kVerticalBarPlace{292, 100, 10, 112};
constexpr ControlPlace kHorizontalBarPlace{4, 212, 288, 11};
constexpr ControlPlace kAddPlace{60, 48, 76, 16};
constexpr ControlPlace kDeleteMinPlace{96, 68, 76, 16};
constexpr ControlPlace kFindMinPlace{12, 68, 76, 16};
constexpr ControlPlace kKeyPlace{12, 48, 40, 14};
constexpr ControlPlace kIncreasePlace{192, 48, 104, 16};
constexpr ControlPlace kDecreasePlace{192, 68, 104, 16};
constexpr ControlPlace kDeltaPlace{148, 48, 40, 14};
constexpr ControlPlace kAboutPlace{132, 4, 56, 20};

// The strip images the window uses.
constexpr int kStatusImage = 2;
constexpr int kFirstTabImage = 5;
constexpr int kStatusIconPartWidth = 26;
// The dialog font shrinks no further than this to fit the captions into the buttons.
constexpr qreal kSmallestPointSize = 6;

const QString kCaption = QStringLiteral("Пример работы с кучами");
const QString kStripPath = QStringLiteral(":/images/strip129.png");
const std::array<QString, 4> kTabToolTips = {
    QStringLiteral("Бинарные кучи"), QStringLiteral("d-кучи"), QStringLiteral("Биномиальные кучи"),
    QStringLiteral("Кучи Фибоначчи")};

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect toQRect(const PixelRect& rect) {
  return {rect.left, rect.top, rect.width(), rect.height()};
}

PixelRect toPixelRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

template <typename Control>
Control* place(Control* control, int id, const ControlPlace& where) {
  control->setObjectName(QString::number(id));
  control->setGeometry(dialogUnitsToPixelsX(where.x), dialogUnitsToPixelsY(where.y),
                       dialogUnitsToPixelsX(where.width), dialogUnitsToPixelsY(where.height));
  return control;
}

QPushButton* makeButton(QWidget* parent, int id, const QString& text, const ControlPlace& where) {
  auto* button = place(new QPushButton(text, parent), id, where);
  button->setAutoDefault(true);
  return button;
}

QScrollBar* makeScrollBar(QWidget* parent, Qt::Orientation orientation, int id,
                          const ControlPlace& where) {
  auto* bar = place(new QScrollBar(orientation, parent), id, where);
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

MainDialog::MainDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("102");
  setWindowTitle(kCaption);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  QIcon icon(QStringLiteral(":/icons/app32.png"));
  icon.addFile(QStringLiteral(":/icons/app16.png"));
  setWindowIcon(icon);
  createControls();
  fitFont();
  resize(dialogUnitsToPixelsX(kClientWidth), dialogUnitsToPixelsY(kClientHeight));
}

MainDialog::~MainDialog() = default;

void MainDialog::createControls() {
  exitButton = makeButton(this, 1, QStringLiteral("&Выход"), kExitPlace);
  tabControl = place(new TabControl(this), 1000, kTabPlace);
  helpButton = makeButton(this, 9, QStringLiteral("&Помощь"), kHelpPlace);
  helpButton->setDefault(true);
  previewFrame = place(new QGroupBox(QStringLiteral("Heap preview"), this), 1003, kFramePlace);
  verticalBar = makeScrollBar(this, Qt::Vertical, 1004, kVerticalBarPlace);
  horizontalBar = makeScrollBar(this, Qt::Horizontal, 1005, kHorizontalBarPlace);
  addButton = makeButton(this, 1006, QStringLiteral("Добавить ключ"), kAddPlace);
  deleteMinButton = makeButton(this, 1007, QStringLiteral("Удалить мин. ключ"), kDeleteMinPlace);
  findMinButton = makeButton(this, 1008, QStringLiteral("Найти мин. ключ"), kFindMinPlace);
  keyField = place(new DigitField(this), 1009, kKeyPlace);
  increaseButton =
      makeButton(this, 1010, QStringLiteral("Увеличить значение ключа"), kIncreasePlace);
  decreaseButton =
      makeButton(this, 1011, QStringLiteral("Уменьшить значение ключа"), kDecreasePlace);
  deltaField = place(new DigitField(this), 1012, kDeltaPlace);
  aboutButton = makeButton(this, 1013, QStringLiteral("&О программе"), kAboutPlace);

  previewView = new PreviewView(picture, previewSurface, this);
  previewView->setObjectName("preview");
  previewView->setGeometry(toQRect(PreviewSurface::frameInterior(frameRect())));

  inputControls = {keyField,        deltaField,     addButton,     findMinButton,
                   deleteMinButton, increaseButton, decreaseButton};

  connect(exitButton, &QPushButton::clicked, this, &MainDialog::closeHandler);
  connect(helpButton, &QPushButton::clicked, this, &MainDialog::helpContents);
  connect(aboutButton, &QPushButton::clicked, this, &MainDialog::about);
  connect(addButton, &QPushButton::clicked, this, &MainDialog::addKey);
  connect(findMinButton, &QPushButton::clicked, this, &MainDialog::findMinKey);
  connect(deleteMinButton, &QPushButton::clicked, this, &MainDialog::deleteMinKey);
  connect(increaseButton, &QPushButton::clicked, this, &MainDialog::increaseKeyAt);
  connect(decreaseButton, &QPushButton::clicked, this, &MainDialog::decreaseKeyAt);
  connect(horizontalBar, &QScrollBar::actionTriggered, this,
          [this](int action) { onScrollAction(Axis::Horizontal, action); });
  connect(verticalBar, &QScrollBar::actionTriggered, this,
          [this](int action) { onScrollAction(Axis::Vertical, action); });
  connect(horizontalBar, &QScrollBar::sliderReleased, this,
          [this] { onScrollReleased(Axis::Horizontal); });
  connect(verticalBar, &QScrollBar::sliderReleased, this,
          [this] { onScrollReleased(Axis::Vertical); });
  auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(helpKey, &QShortcut::activated, this, &MainDialog::onHelpKey);
}

void MainDialog::fitFont() {
  const auto captionsFit = [this] {
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    return std::all_of(buttons.begin(), buttons.end(), [](const QPushButton* button) {
      return button->sizeHint().width() <= button->width();
    });
  };
  QFont dialogFont = font();
  // A font given in pixels is stepped in points like any other.
  if (dialogFont.pointSizeF() <= 0) dialogFont.setPointSizeF(QFontInfo(dialogFont).pointSizeF());
  while (!captionsFit() && dialogFont.pointSizeF() > kSmallestPointSize) {
    dialogFont.setPointSizeF(dialogFont.pointSizeF() - 0.5);
    setFont(dialogFont);
  }
}

void MainDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!initialised) initDialog();
}

void MainDialog::initDialog() {
  initialised = true;
  imageStrip.emplace(kStripPath);
  insertTabs();
  heapDemo.selectKind(tabControl->tabBar()->currentIndex());
  createStatusBar();
  rebuildSurface(true);
  addToolTips();
  // The first control in tab order starts with the focus, as a fresh dialog gives it.
  exitButton->setFocus();
}

void MainDialog::insertTabs() {
  QTabBar* tabs = tabControl->tabBar();
  tabs->setIconSize(QSize(ImageStrip::kImageWidth, ImageStrip::kImageWidth));
  for (int i = 0; i < static_cast<int>(kTabTexts.size()); ++i) {
    tabs->insertTab(i, QIcon(imageStrip->image(kFirstTabImage + i)), toQString(kTabTexts[i]));
    tabs->setTabToolTip(i, kTabToolTips[i]);
  }
  tabs->setCurrentIndex(0);
  connect(tabs, &QTabBar::currentChanged, this, &MainDialog::onTabChanged);
}

void MainDialog::createStatusBar() {
  statusBar = new QStatusBar(this);
  statusBar->setObjectName("59393");
  statusBar->setSizeGripEnabled(false);
  statusIcon = new QLabel(statusBar);
  statusIcon->setObjectName("statusIcon");
  statusIcon->setFixedWidth(kStatusIconPartWidth);
  statusIcon->setAlignment(Qt::AlignCenter);
  statusIcon->setPixmap(imageStrip->image(kStatusImage));
  statusText = new QLabel(statusBar);
  statusText->setObjectName("statusText");
  statusBar->addWidget(statusIcon);
  statusBar->addWidget(statusText, 1);
  const int barHeight = statusBar->sizeHint().height();
  statusBar->setGeometry(0, height() - barHeight, width(), barHeight);
  statusBar->show();
}

void MainDialog::addToolTips() {
  exitButton->setToolTip(QStringLiteral("Выход из программы"));
  helpButton->setToolTip(QStringLiteral("Помощь по кучам"));
  aboutButton->setToolTip(QStringLiteral("Узнать побольше"));
  keyField->setToolTip(QStringLiteral("Значение ключа"));
  deltaField->setToolTip(QStringLiteral("На какое значение изменить"));
  statusBar->setToolTip(QStringLiteral("Результат выполнения последней операции"));
}

PixelRect MainDialog::frameRect() const {
  return toPixelRect(previewFrame->geometry());
}

void MainDialog::rebuildSurface(bool /*first*/) {
  previewSurface.clientRect = {0, 0, width(), height()};
  // A picture that cannot be had stays null and is neither drawn into nor shown.
  picture =
      QImage(previewSurface.surfaceWidth(), previewSurface.surfaceHeight(), QImage::Format_RGB32);
  if (!picture.isNull()) picture.fill(PainterCanvas::toQColor(kWhite));
  const PixelRect frame = frameRect();
  const QSignalBlocker blockHorizontal(horizontalBar);
  const QSignalBlocker blockVertical(verticalBar);
  horizontalBar->setRange(0, previewSurface.horizontalRange(frame));
  horizontalBar->setPageStep(PreviewSurface::visibleWidth(frame));
  verticalBar->setRange(0, previewSurface.verticalRange(frame));
  verticalBar->setPageStep(PreviewSurface::visibleHeight(frame));
  refreshView(kReadyText);
}

void MainDialog::refreshView(std::string_view text) {
  keyField->setSelection(0, 10);
  keyField->setFocus();
  statusText->setText(toQString(text));
  if (!picture.isNull()) {
    QPainter painter(&picture);
    painter.fillRect(0, 0, previewSurface.surfaceWidth(), previewSurface.surfaceHeight(),
                     PainterCanvas::toQColor(kSilver));
    const PriorityHeap* heap = heapDemo.selectedHeap();
    const std::optional<HeapKind> kind = heapKindFromIndex(heapDemo.selectedKind());
    if (heap != nullptr && kind && heap->root() != 0) {
      PainterCanvas canvas(painter);
      drawHeap(*heap, *kind, heapDemo.lastResult(), canvas);
    }
  }
  invalidatePreview(frameRect());
}

void MainDialog::invalidatePreview(const PixelRect& rect) {
  update(toQRect(PreviewSurface::frameInterior(rect)));
}

void MainDialog::onTabChanged() {
  heapDemo.selectKind(tabControl->tabBar()->currentIndex());
  const ControlVisibility visible = HeapDemo::visibleControls(heapDemo.selectedKind());
  for (std::size_t i = 0; i < inputControls.size(); ++i) {
    inputControls[i]->setVisible(visible[i]);
  }
  refreshView(kReadyText);
}

std::uint32_t MainDialog::fieldValue(const QLineEdit* field) const {
  return HeapDemo::fieldValue(field->text().toStdString());
}

void MainDialog::addKey() {
  refreshView(heapDemo.addKey(fieldValue(keyField)));
}

void MainDialog::findMinKey() {
  refreshView(heapDemo.findMinKey());
}

void MainDialog::deleteMinKey() {
  refreshView(heapDemo.deleteMinKey());
}

void MainDialog::increaseKeyAt() {
  refreshView(heapDemo.increaseKeyAt(fieldValue(keyField), fieldValue(deltaField)));
}

void MainDialog::decreaseKeyAt() {
  refreshView(heapDemo.decreaseKeyAt(fieldValue(keyField), fieldValue(deltaField)));
}

void MainDialog::onScrollAction(Axis axis, int action) {
  if (scrolling) return;
  QScrollBar* bar = axis == Axis::Horizontal ? horizontalBar : verticalBar;
  // The bar has already moved its thumb for the action; the scroll handler decides where
  // the thumb really goes, so put it back first.
  const int position = bar->sliderPosition();
  bar->setSliderPosition(bar->value());
  if (const std::optional<ScrollCode> code = scrollCodeOf(action)) {
    scroll(axis, static_cast<std::int32_t>(*code), position);
  }
}

void MainDialog::onScrollReleased(Axis axis) {
  const int position = (axis == Axis::Horizontal ? horizontalBar : verticalBar)->value();
  scroll(axis, static_cast<std::int32_t>(ScrollCode::ThumbPosition), position);
  scroll(axis, static_cast<std::int32_t>(ScrollCode::EndScroll), position);
}

void MainDialog::scroll(Axis axis, std::int32_t code, std::int32_t position) {
  const PixelRect frame = frameRect();
  const bool horizontal = axis == Axis::Horizontal;
  std::int32_t& offset = horizontal ? previewSurface.hOffset : previewSurface.vOffset;
  const std::int32_t visible =
      horizontal ? PreviewSurface::visibleWidth(frame) : PreviewSurface::visibleHeight(frame);
  const std::int32_t extent =
      horizontal ? previewSurface.surfaceWidth() : previewSurface.surfaceHeight();
  const std::optional<std::int32_t> moved =
      PreviewSurface::scrolledOffset(code, offset, position, visible, extent);
  if (!moved) return;
  offset = *moved;
  invalidatePreview(frame);
  QScrollBar* bar = horizontal ? horizontalBar : verticalBar;
  scrolling = true;
  bar->setSliderPosition(offset);
  scrolling = false;
}

void MainDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!initialised) return;
  onSize(event->size().width(), event->size().height());
}

void MainDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // A window coming back from its icon counts as sized anew at its own size, which
  // rebuilds the picture without moving anything.
  if (initialised && event->type() == QEvent::WindowStateChange) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized()) {
      onSize(width(), height());
    }
  }
}

QWidget* MainDialog::resizedControl(ResizedControl control) const {
  switch (control) {
    case ResizedControl::HorizontalBar:
      return horizontalBar;
    case ResizedControl::VerticalBar:
      return verticalBar;
    case ResizedControl::StatusBar:
      return statusBar;
    case ResizedControl::PreviewFrame:
      return previewFrame;
    case ResizedControl::TabControl:
      return tabControl;
  }
  return nullptr;
}

void MainDialog::onSize(std::int32_t cx, std::int32_t cy) {
  const std::optional<ResizeDelta> delta =
      ResizeRule::accept(previewSurface.clientRect, cx, cy, toPixelRect(horizontalBar->geometry()));
  if (!delta) return;
  for (const ResizedControl control : kResizeOrder) {
    QWidget* widget = resizedControl(control);
    widget->setGeometry(
        toQRect(ResizeRule::moved(control, toPixelRect(widget->geometry()), *delta)));
  }
  previewView->setGeometry(toQRect(PreviewSurface::frameInterior(frameRect())));
  rebuildSurface(false);
  invalidatePreview(toPixelRect(tabControl->geometry()));
}

void MainDialog::closeEvent(QCloseEvent* event) {
  closeHandler();
  event->accept();
}

void MainDialog::closeHandler() {
  heapDemo.releaseHeaps();
  QTabBar* tabs = tabControl->tabBar();
  for (int i = 0; i < tabs->count(); ++i) tabs->setTabIcon(i, QIcon());
  if (imageStrip) imageStrip->clear();
  accept();
}

void MainDialog::onHelpKey() {
  if (focusWidget() == helpButton) {
    helpContents();
  } else {
    helpSearch();
  }
}

void MainDialog::helpContents() {
  emit helpContentsRequested();
  helpWindow()->showContents();
}

void MainDialog::helpSearch() {
  const QTabBar* tabs = tabControl->tabBar();
  const QString text = tabs->tabText(tabs->currentIndex());
  emit helpSearchRequested(text);
  helpWindow()->showSearch(text);
}

HelpWindow* MainDialog::helpWindow() {
  if (help.isNull()) {
    // A window of its own, but a child of this one, so that it takes input while this
    // dialog runs modally.
    help = new HelpWindow(HelpWindow::defaultCollectionFile(), this);
    help->setWindowFlag(Qt::Window, true);
  }
  return help.data();
}

void MainDialog::about() {
  AboutDialog box(this);
  box.exec();
}

}  // namespace heapdemo
