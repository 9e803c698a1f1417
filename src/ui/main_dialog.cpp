#include "ui/main_dialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <new>

#include "costs/cost_table.h"
#include "heaps/heap_text.h"
#include "picture/dialog_units.h"
#include "picture/preview_surface.h"
#include "picture/resize_rule.h"
#include "texts/vocabulary.h"
#include "ui/about_dialog.h"
#include "ui/compare_dialog.h"
#include "ui/digit_field.h"
#include "ui/help_window.h"
#include "ui/lecture_tools.h"
#include "ui/pixel_rects.h"
#include "ui/preview_pane.h"
#include "ui/steps_window.h"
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

// The strip image of the status bar.
constexpr int kStatusImage = 2;
constexpr int kStatusIconPartWidth = 26;
// The dialog font shrinks no further than this to fit the captions into the buttons.
constexpr qreal kSmallestPointSize = 6;

const QString kStripPath = QStringLiteral(":/images/strip129.png");
// The view options, remembered per user.
const char kPositionsKey[] = "view/positions";
const char kTextbookKey[] = "view/textbook";
const char kRanksKey[] = "view/ranks";
const char kMoreKindsKey[] = "view/moreKinds";
const char kLargeTextKey[] = "view/largeText";

PixelRect pixelsOf(const ControlPlace& where) {
  const std::int32_t left = dialogUnitsToPixelsX(where.x);
  const std::int32_t top = dialogUnitsToPixelsY(where.y);
  return {left, top, left + dialogUnitsToPixelsX(where.width),
          top + dialogUnitsToPixelsY(where.height)};
}

// Which offers of a kind show a control.
bool anyOffer(const KindOffers& o) {
  return o.add || o.findMin || o.deleteMin || o.increase || o.decrease;
}
bool offersAdd(const KindOffers& o) {
  return o.add;
}
bool offersFindMin(const KindOffers& o) {
  return o.findMin;
}
bool offersDeleteMin(const KindOffers& o) {
  return o.deleteMin;
}
bool offersIncrease(const KindOffers& o) {
  return o.increase;
}
bool offersDecrease(const KindOffers& o) {
  return o.decrease;
}
bool offersChange(const KindOffers& o) {
  return o.increase || o.decrease;
}
bool offersDeleteSelected(const KindOffers& o) {
  return o.deleteSelected;
}

}  // namespace

// One control of dialog template 102: its identifier, what it is, its caption and tooltip
// (source texts, translated when shown), its place in dialog units, the button's handler
// and which offers of the selected kind show it (always shown when null).
struct MainDialog::Control {
  enum class Type { Button, Field, Tabs, Frame, VerticalBar, HorizontalBar };
  int id;
  Type type;
  const char* caption;
  const char* toolTip;
  ControlPlace place;
  void (MainDialog::*pressed)();
  bool (*shownFor)(const KindOffers&);
};

// In tab order, which is the template's order.
const std::vector<MainDialog::Control>& MainDialog::controls() {
  using T = Control::Type;
  static const std::vector<Control> table = {
      {1,
       T::Button,
       QT_TR_NOOP("&Exit"),
       QT_TR_NOOP("Quit the program"),
       {10, 5, 54, 19},
       &MainDialog::closeHandler,
       nullptr},
      {1000, T::Tabs, nullptr, nullptr, {4, 28, 296, 64}, nullptr, nullptr},
      {9,
       T::Button,
       QT_TR_NOOP("&Help"),
       QT_TR_NOOP("Help on heaps"),
       {70, 5, 54, 19},
       &MainDialog::helpContents,
       nullptr},
      {1003, T::Frame, nullptr, nullptr, {4, 96, 284, 112}, nullptr, nullptr},
      {1004, T::VerticalBar, nullptr, nullptr, {292, 100, 10, 112}, nullptr, nullptr},
      {1005, T::HorizontalBar, nullptr, nullptr, {4, 212, 288, 11}, nullptr, nullptr},
      {1006,
       T::Button,
       QT_TR_NOOP("Add key"),
       nullptr,
       {60, 48, 76, 16},
       &MainDialog::addKey,
       offersAdd},
      {1007,
       T::Button,
       QT_TR_NOOP("Delete min key"),
       nullptr,
       {96, 68, 76, 16},
       &MainDialog::deleteMinKey,
       offersDeleteMin},
      {1008,
       T::Button,
       QT_TR_NOOP("Find min key"),
       nullptr,
       {12, 68, 76, 16},
       &MainDialog::findMinKey,
       offersFindMin},
      {1009, T::Field, nullptr, QT_TR_NOOP("Key value"), {12, 48, 40, 14}, nullptr, anyOffer},
      {1010,
       T::Button,
       QT_TR_NOOP("Increase key value"),
       nullptr,
       {192, 48, 104, 16},
       &MainDialog::increaseKeyAt,
       offersIncrease},
      {1011,
       T::Button,
       QT_TR_NOOP("Decrease key value"),
       nullptr,
       {192, 68, 104, 16},
       &MainDialog::decreaseKeyAt,
       offersDecrease},
      {1012,
       T::Field,
       nullptr,
       QT_TR_NOOP("Amount to change by"),
       {148, 48, 40, 14},
       nullptr,
       offersChange},
      {1013,
       T::Button,
       QT_TR_NOOP("&About"),
       QT_TR_NOOP("Learn more"),
       {132, 4, 56, 20},
       &MainDialog::about,
       nullptr},
      // Where "Increase key value" stands: the kinds that delete a selected key increase none.
      {1014,
       T::Button,
       QT_TR_NOOP("Delete key"),
       nullptr,
       {192, 48, 104, 16},
       &MainDialog::deleteSelectedKey,
       offersDeleteSelected},
  };
  return table;
}

MainDialog::MainDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("102");
  setWindowTitle(tr("Heap demonstration"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  QIcon icon(QStringLiteral(":/icons/app32.png"));
  icon.addFile(QStringLiteral(":/icons/app16.png"));
  setWindowIcon(icon);
  createControls();
  fitFont();
  createMenuButton();
  resize(dialogUnitsToPixelsX(kClientWidth), dialogUnitsToPixelsY(kClientHeight));
  // The one place where the window gets the rows of a tab's costs: the table of its standing
  // history, replayed on a fresh heap.
  costRows = [](const HeapDemo& demo, std::int32_t kind) {
    const CostTable table = CostTable::of(demo, kind);
    return std::vector<CostRow>(table.rows().begin(), table.rows().end());
  };
}

MainDialog::~MainDialog() = default;

void MainDialog::createControls() {
  PixelRect frame;
  PixelRect verticalBar;
  for (const Control& control : controls()) {
    switch (control.type) {
      case Control::Type::Frame:
        frame = pixelsOf(control.place);
        break;
      case Control::Type::VerticalBar:
        verticalBar = pixelsOf(control.place);
        break;
      case Control::Type::HorizontalBar:
        previewPane = new PreviewPane(this);
        previewPane->place(frame, verticalBar, pixelsOf(control.place));
        break;
      default:
        createControl(control);
        break;
    }
  }
  auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(helpKey, &QShortcut::activated, this, &MainDialog::onHelpKey);
  createActions();
}

QAction* MainDialog::addAction(const QString& name, const QString& text,
                               const QList<QKeySequence>& keys, void (MainDialog::*handler)()) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setShortcuts(keys);
  if (handler != nullptr) connect(action, &QAction::triggered, this, handler);
  // In the window for the shortcut, in the picture's menu for the mouse.
  QWidget::addAction(action);
  previewPane->addAction(action);
  return action;
}

void MainDialog::createActions() {
  const auto separator = [this] {
    auto* line = new QAction(this);
    line->setSeparator(true);
    previewPane->addAction(line);
  };
  addAction("zoomInAction", tr("Zoom in"), {QKeySequence(tr("Ctrl++")), QKeySequence(tr("Ctrl+="))},
            nullptr);
  addAction("zoomOutAction", tr("Zoom out"), {QKeySequence(tr("Ctrl+-"))}, nullptr);
  addAction("actualSizeAction", tr("Actual size"), {QKeySequence(tr("Ctrl+0"))}, nullptr);
  addAction("fitAction", tr("Fit the whole heap"), {QKeySequence(tr("Ctrl+F"))}, nullptr);
  connect(findChild<QAction*>("zoomInAction"), &QAction::triggered, previewPane,
          &PreviewPane::zoomIn);
  connect(findChild<QAction*>("zoomOutAction"), &QAction::triggered, previewPane,
          &PreviewPane::zoomOut);
  connect(findChild<QAction*>("actualSizeAction"), &QAction::triggered, previewPane,
          &PreviewPane::actualSize);
  connect(findChild<QAction*>("fitAction"), &QAction::triggered, previewPane,
          &PreviewPane::fitWhole);
  separator();
  positionsAction =
      addAction("positionsAction", tr("Show positions"), {QKeySequence(tr("Ctrl+I"))}, nullptr);
  positionsAction->setCheckable(true);
  connect(positionsAction, &QAction::triggered, this,
          [this] { toggleOption(&PreviewPane::Options::positions); });
  textbookAction =
      addAction("textbookAction", tr("Textbook layout"), {QKeySequence(tr("Ctrl+L"))}, nullptr);
  textbookAction->setCheckable(true);
  connect(textbookAction, &QAction::triggered, this,
          [this] { toggleOption(&PreviewPane::Options::textbook); });
  ranksAction = addAction("ranksAction", tr("Show ranks"), {}, nullptr);
  ranksAction->setCheckable(true);
  connect(ranksAction, &QAction::triggered, this,
          [this] { toggleOption(&PreviewPane::Options::ranks); });
  {
    // As the user left them; off for a new user, so the first picture is the default one.
    const QSettings settings;
    PreviewPane::Options options;
    options.positions = settings.value(kPositionsKey, false).toBool();
    options.textbook = settings.value(kTextbookKey, false).toBool();
    options.ranks = settings.value(kRanksKey, false).toBool();
    previewPane->setOptions(options);
    positionsAction->setChecked(options.positions);
    textbookAction->setChecked(options.textbook);
    ranksAction->setChecked(options.ranks);
  }
  largeTextAction = addAction("largeTextAction", tr("Large text"), {}, nullptr);
  largeTextAction->setCheckable(true);
  largeTextAction->setChecked(QSettings().value(kLargeTextKey, false).toBool());
  connect(largeTextAction, &QAction::triggered, this, &MainDialog::setLargeText);
  moreKindsAction = addAction("moreKindsAction", tr("More heap kinds"), {}, nullptr);
  moreKindsAction->setCheckable(true);
  moreKindsAction->setChecked(QSettings().value(kMoreKindsKey, false).toBool());
  connect(moreKindsAction, &QAction::triggered, this, [this](bool on) { showMoreKinds(on, true); });
  separator();
  addAction("stepThroughAction", tr("Step through the last operation…"),
            {QKeySequence(tr("Ctrl+T"))}, &MainDialog::openSteps);
  addAction("compareAction", tr("Compare the kinds on this tab's history…"),
            {QKeySequence(tr("Ctrl+M"))}, &MainDialog::compareKinds);
  addAction("costsAction", tr("Costs: actual and amortized, over the tab's history…"),
            {QKeySequence(tr("Ctrl+G"))}, &MainDialog::openCosts);
  addAction("exerciseAction", tr("Exercise: do the operation yourself…"),
            {QKeySequence(tr("Ctrl+J"))}, &MainDialog::openExercise);
  previewPane->setContextMenuPolicy(Qt::ActionsContextMenu);

  // Keys without a menu entry: Enter keeps opening help, Ctrl+Enter adds.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    auto* add = new QShortcut(keys, this);
    connect(add, &QShortcut::activated, this, &MainDialog::addKey);
  }
  // One shortcut per direction with every spelling of its keys. X11 sends Ctrl+Shift+Tab as
  // Backtab with Ctrl and Shift held and offers it as both Ctrl+Shift+Tab and Ctrl+Backtab:
  // two matches, which Qt reports as ambiguous. They all mean the same here, so an ambiguous
  // activation switches too (Qt sends one per key press).
  const auto tabKeys = [this](const QList<QKeySequence>& keys, int step) {
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    connect(shortcut, &QShortcut::activated, this, [this, step] { switchTab(step); });
    connect(shortcut, &QShortcut::activatedAmbiguously, this, [this, step] { switchTab(step); });
  };
  tabKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
  tabKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
           QKeySequence(Qt::CTRL | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
          -1);
  connect(previewPane, &PreviewPane::zoomChanged, this, &MainDialog::showZoom);
  connect(previewPane, &PreviewPane::positionClicked, this, &MainDialog::pickPosition);
  connect(previewPane, &PreviewPane::nodeClicked, this, &MainDialog::pickNode);
  lectureTools = new LectureTools(*this, heapDemo, *previewPane, keyField, deltaField);
  lectureTools->showFor(HeapDemo::offers(heapDemo.selectedKind()));
  setAcceptDrops(true);
}

void MainDialog::selectTab(std::int32_t index) {
  QTabBar* tabs = tabControl->tabBar();
  // A script that names one of the further kinds brings their tabs, for this run only.
  if (index >= tabs->count() && heapKindFromIndex(index)) showMoreKinds(true, false);
  if (index < 0 || index >= tabs->count()) return;
  if (tabs->currentIndex() == index) {
    onTabChanged();
  } else {
    tabs->setCurrentIndex(index);
  }
}

void MainDialog::openAtStart(const QString& path) {
  QTimer::singleShot(0, this, [this, path] { lectureTools->replayScript(path); });
}

void MainDialog::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void MainDialog::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  lectureTools->replayScript(urls.front().toLocalFile());
}

void MainDialog::switchTab(int step) {
  QTabBar* tabs = tabControl->tabBar();
  if (tabs->count() == 0) return;
  tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
}

void MainDialog::toggleOption(bool PreviewPane::Options::*option) {
  PreviewPane::Options options = previewPane->options();
  options.*option = !(options.*option);
  previewPane->setOptions(options);
  QSettings settings;
  settings.setValue(kPositionsKey, options.positions);
  settings.setValue(kTextbookKey, options.textbook);
  settings.setValue(kRanksKey, options.ranks);
  positionsAction->setChecked(options.positions);
  textbookAction->setChecked(options.textbook);
  ranksAction->setChecked(options.ranks);
  if (!steps.isNull()) steps->setViewOptions(options.textbook, options.positions);
  if (!exercise.isNull()) exercise->setViewOptions(options.textbook, options.positions);
  previewPane->setSelection(heapDemo.selection());
  previewPane->refresh(heapDemo.selectedHeap(), heapKindFromIndex(heapDemo.selectedKind()),
                       heapDemo.lastResult(), PreviewPane::Refresh::TabChange);
}

void MainDialog::showZoom(double zoom) {
  if (statusBar == nullptr) return;
  zoomText->setText(tr("Zoom %1%").arg(QString::number(zoom * 100, 'g', zoom < 0.1 ? 2 : 3)));
  zoomText->setVisible(zoom != 1.0);
}

void MainDialog::pickNode(NodeRef node) {
  refreshView(heapDemo.selectNode(node));
}

void MainDialog::showMoreKinds(bool on, bool remember) {
  moreKindsAction->setChecked(on);
  if (remember) QSettings().setValue(kMoreKindsKey, on);
  if (!exercise.isNull()) exercise->setMoreKinds(on);
  if (!initialised) return;
  QTabBar* tabs = tabControl->tabBar();
  const auto wanted = static_cast<int>(on ? heapKinds().size() : courseKinds().size());
  if (tabs->count() == wanted) return;
  // Leaving a further kind's tab for the first one when they go.
  if (!on && tabs->currentIndex() >= wanted) tabs->setCurrentIndex(0);
  while (tabs->count() > wanted) tabs->removeTab(tabs->count() - 1);
  for (const HeapKindInfo& info :
       heapKinds().subspan(static_cast<std::size_t>(tabs->count()),
                           static_cast<std::size_t>(wanted - tabs->count())))
    addKindTab(info);
}

void MainDialog::addKindTab(const HeapKindInfo& info) {
  QTabBar* tabs = tabControl->tabBar();
  tabs->insertTab(info.index(), QIcon(imageStrip->image(info.tabImage)),
                  kindDisplayName(info.kind));
  tabs->setTabToolTip(info.index(), kindLongName(info.kind));
}

void MainDialog::compareKinds() {
  CompareDialog dialog(heapDemo, this);
  dialog.exec();
}

void MainDialog::pickPosition(std::uint32_t position) {
  keyField->setText(QString::number(position));
  keyField->selectAll();
  keyField->setFocus();
  // The field changed without a word: the status says what went into it.
  showStatus(tr("Position %1 selected").arg(position));
}

void MainDialog::showStatus(const QString& text) {
  if (statusText != nullptr) statusText->setText(text);
}

void MainDialog::showOutOfMemory() {
  try {
    refreshView(Outcome::Ready);
  } catch (const std::bad_alloc&) {
  }
  showStatus(tr("Not enough memory for this operation"));
}

void MainDialog::nameControls() {
  for (const Control& control : controls()) {
    QWidget* widget = findChild<QWidget*>(QString::number(control.id));
    if (widget == nullptr) continue;
    QString name = control.caption != nullptr ? tr(control.caption) : QString();
    name.remove('&');
    if (name.isEmpty() && control.toolTip != nullptr) name = tr(control.toolTip);
    if (!name.isEmpty()) widget->setAccessibleName(name);
  }
  tabControl->tabBar()->setAccessibleName(tr("Heap kinds"));
  previewPane->findChild<QWidget*>("preview")->setAccessibleName(tr("Heap picture"));
}

void MainDialog::openSteps() {
  makeSteps();
  steps->showTab(heapDemo);
  steps->present();
}

StepsWindow* MainDialog::makeSteps() {
  if (steps.isNull()) {
    // A window of its own, but a child of this one, so that it takes input while this
    // dialog runs modally.
    steps = new StepsWindow(this);
    connect(steps, &StepsWindow::helpRequested, this,
            [this] { helpWindow()->showPage(QStringLiteral("/steps.html")); });
    connect(steps, &StepsWindow::textbookToggleRequested, this,
            [this] { toggleOption(&PreviewPane::Options::textbook); });
    connect(steps, &StepsWindow::positionsToggleRequested, this,
            [this] { toggleOption(&PreviewPane::Options::positions); });
    steps->setViewOptions(previewPane->options().textbook, previewPane->options().positions);
    connect(steps, &StepsWindow::largeTextToggled, this, &MainDialog::setLargeText);
    steps->setLargeText(largeTextAction->isChecked());
  }
  return steps.data();
}

void MainDialog::openExercise() {
  if (exercise.isNull()) {
    // A child window, as the steps window is, so that it takes input while this dialog runs.
    exercise = new ExerciseWindow(this);
    connect(exercise, &ExerciseWindow::helpRequested, this,
            [this] { helpWindow()->showPage(QStringLiteral("/exercises.html")); });
    connect(exercise, &ExerciseWindow::solutionRequested, this, &MainDialog::showExerciseSolution);
    exercise->setMoreKinds(moreKindsAction->isChecked());
    exercise->setViewOptions(previewPane->options().textbook, previewPane->options().positions);
    // The first exercise is of the tab the student was looking at.
    if (const auto kind = heapKindFromIndex(heapDemo.selectedKind()))
      exercise->choose(*kind, ExerciseTask::DeleteMin, 10, 1);
  }
  exercise->present();
}

void MainDialog::showExerciseSolution() {
  const Exercise* shown = exercise.isNull() ? nullptr : exercise->exercise();
  if (shown == nullptr) return;
  StepsWindow* window = makeSteps();
  window->showOperation(&shown->heapAfter(), shown->setup().kind, &shown->trace().record());
  window->first();
  window->present();
}

void MainDialog::followOperation() {
  followCosts();
  if (steps.isNull() || !steps->isVisible()) return;
  steps->showTab(heapDemo);
}

void MainDialog::openCosts() {
  if (costs.isNull()) {
    // A child window, as the steps window is, so that it takes input while this dialog runs.
    costs = new CostsWindow(this);
    costs->setRowsSource(costRows);
    connect(costs, &CostsWindow::helpRequested, this,
            [this] { helpWindow()->showPage(QStringLiteral("/amortized.html")); });
    connect(costs, &CostsWindow::changeChosen, this, [this](std::size_t change) {
      StepsWindow* window = makeSteps();
      if (!window->showChange(heapDemo, change)) costs->noteNoSingleOperation();
      window->present();
    });
  }
  costs->showTab(heapDemo);
  costs->present();
}

void MainDialog::setCostRowsSource(CostRowsSource source) {
  costRows = std::move(source);
  if (!costs.isNull()) costs->setRowsSource(costRows);
  followCosts();
}

void MainDialog::followCosts() {
  if (costs.isNull() || !costs->isVisible()) return;
  costs->showTab(heapDemo);
}

void MainDialog::setLargeText(bool on) {
  QSettings().setValue(kLargeTextKey, on);
  largeTextAction->setChecked(on);
  largeStatusLine(on);
  if (!steps.isNull()) steps->setLargeText(on);
}

void MainDialog::largeStatusLine(bool on) {
  if (statusBar == nullptr || largeText.on(statusText) == on) return;
  const int before = statusBar->height();
  const int lineBefore = statusText->fontMetrics().height();
  for (QLabel* label : {statusText, zoomText}) largeText.apply(label, on);
  // Taller by as much as its line grew: the bar's own margins stay as they are.
  const int after = on ? before + statusText->fontMetrics().height() - lineBefore : statusBarHeight;
  if (on) statusBarHeight = before;
  // The bar grows upwards and the picture gives it the room, as a window that shrank by as
  // much would: every other control stays where it is.
  const ResizeDelta delta{0, before - after};
  previewPane->follow(delta);
  const QRect bar = statusBar->geometry();
  statusBar->setGeometry(bar.x(), bar.bottom() + 1 - after, bar.width(), after);
  rebuildSurface();
}

QWidget* MainDialog::createControl(const Control& control) {
  QWidget* widget = nullptr;
  if (control.type == Control::Type::Button) {
    auto* button = new QPushButton(tr(control.caption), this);
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, control.pressed);
    if (control.id == 1) exitButton = button;
    if (control.id == 9) helpButton = button;
    widget = button;
  } else if (control.type == Control::Type::Field) {
    auto* field = new DigitField(this);
    (control.id == 1009 ? keyField : deltaField) = field;
    widget = field;
  } else {
    tabControl = new TabControl(this);
    widget = tabControl;
  }
  widget->setObjectName(QString::number(control.id));
  widget->setGeometry(toQRect(pixelsOf(control.place)));
  if (control.shownFor != nullptr) kindControls.emplace_back(widget, &control);
  if (widget == helpButton) helpButton->setDefault(true);
  return widget;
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

void MainDialog::createMenuButton() {
  menuButton = new QPushButton(tr("&Menu"), this);
  menuButton->setObjectName("menuButton");
  menuButton->setAutoDefault(false);
  menuButton->setToolTip(tr("Tools and options of the window"));
  menuButton->setAccessibleName(tr("Menu"));
  menu = new QMenu(menuButton);
  menu->setObjectName("windowMenu");
  // Filled each time it opens, so that it is always the picture's menu.
  connect(menu, &QMenu::aboutToShow, this, &MainDialog::fillMenu);
  menuButton->setMenu(menu);
  // As tall as the buttons of the row, as wide as its caption and arrow need, its right edge
  // on the tab strip's.
  const PixelRect exitPlace = pixelsOf({10, 5, 54, 19});
  const std::int32_t right = dialogUnitsToPixelsX(4 + 296);
  const int width = menuButton->sizeHint().width();
  menuButton->setGeometry(right - width, exitPlace.top, width, exitPlace.bottom - exitPlace.top);
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, menuButton, &QPushButton::showMenu);
}

void MainDialog::fillMenu() {
  menu->clear();
  menu->addActions(previewPane->actions());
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
  showKindControls();
  createStatusBar();
  rebuildSurface();
  addToolTips();
  nameControls();
  // The first control in tab order starts with the focus, as a fresh dialog gives it.
  exitButton->setFocus();
}

void MainDialog::insertTabs() {
  QTabBar* tabs = tabControl->tabBar();
  tabs->setIconSize(QSize(ImageStrip::kImageWidth, ImageStrip::kImageWidth));
  const bool more = moreKindsAction->isChecked();
  for (const HeapKindInfo& info : more ? heapKinds() : courseKinds()) addKindTab(info);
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
  // File names come from outside: shown as they are, never read as markup.
  statusText->setTextFormat(Qt::PlainText);
  statusBar->addWidget(statusIcon);
  statusBar->addWidget(statusText, 1);
  // A third part, shown only while the picture is zoomed.
  zoomText = new QLabel(statusBar);
  zoomText->setObjectName("zoomText");
  statusBar->addPermanentWidget(zoomText);
  zoomText->hide();
  const int barHeight = statusBar->sizeHint().height();
  statusBar->setGeometry(0, height() - barHeight, width(), barHeight);
  statusBar->show();
  largeStatusLine(largeTextAction->isChecked());
}

void MainDialog::addToolTips() {
  for (const Control& control : controls()) {
    if (control.toolTip == nullptr) continue;
    findChild<QWidget*>(QString::number(control.id))->setToolTip(tr(control.toolTip));
  }
  statusBar->setToolTip(tr("Result of the last operation"));
}

void MainDialog::rebuildSurface() {
  previewPane->rebuild(size());
  refreshView(Outcome::Ready, PreviewPane::Refresh::Rebuild);
}

void MainDialog::refreshView(Outcome outcome, PreviewPane::Refresh why) {
  // The whole text, so that the next key typed replaces all of it.
  keyField->selectAll();
  keyField->setFocus();
  statusText->setText(outcomeText(outcome, heapDemo.lastDetail()));
  const PriorityHeap* heap = heapDemo.selectedHeap();
  const std::optional<HeapKind> kind = heapKindFromIndex(heapDemo.selectedKind());
  previewPane->setSelection(heapDemo.selection());
  previewPane->refresh(heap, kind, heapDemo.lastResult(), why);
  // A screen reader reads the picture as the text form; a very large heap's is cut short.
  constexpr std::size_t kDescribed = 4000;
  // One character more than is kept tells whether the text goes on; the walk stops there.
  std::string text =
      heap != nullptr && kind ? heapText(*heap, *kind, kDescribed + 1) : std::string();
  if (text.size() > kDescribed) text = text.substr(0, kDescribed) + "…";
  previewPane->findChild<QWidget*>("preview")->setAccessibleDescription(
      QString::fromStdString(text));
  followOperation();
  // Only an operation leaves text in the fields: a tab change or a new size leaves what was
  // typed there the typing's own, for the fields' undo keys.
  const bool operation =
      why == PreviewPane::Refresh::Operation || why == PreviewPane::Refresh::DeleteMin;
  if (lectureTools != nullptr && operation) lectureTools->noteFields();
}

void MainDialog::invalidatePreview(const PixelRect& rect) {
  update(toQRect(PreviewSurface::frameInterior(rect)));
}

void MainDialog::onTabChanged() {
  heapDemo.selectKind(tabControl->tabBar()->currentIndex());
  showKindControls();
  refreshView(Outcome::Ready, PreviewPane::Refresh::TabChange);
}

void MainDialog::showKindControls() {
  const KindOffers offers = HeapDemo::offers(heapDemo.selectedKind());
  for (const auto& [widget, control] : kindControls) widget->setVisible(control->shownFor(offers));
  if (lectureTools != nullptr) lectureTools->showFor(offers);
}

std::optional<std::uint32_t> MainDialog::fieldValue(const QLineEdit* field) const {
  return HeapDemo::fieldValue(field->text().toStdString());
}

void MainDialog::addKey() {
  const auto key = fieldValue(keyField);
  refreshView(key ? heapDemo.addKey(*key) : heapDemo.invalidNumber());
}

void MainDialog::findMinKey() {
  refreshView(heapDemo.findMinKey());
}

void MainDialog::deleteMinKey() {
  refreshView(heapDemo.deleteMinKey(), PreviewPane::Refresh::DeleteMin);
}

void MainDialog::increaseKeyAt() {
  const auto position = fieldValue(keyField);
  const auto delta = fieldValue(deltaField);
  refreshView(position && delta ? heapDemo.increaseKeyAt(*position, *delta)
                                : heapDemo.invalidNumber());
}

void MainDialog::decreaseKeyAt() {
  const auto delta = fieldValue(deltaField);
  // The kinds that change a selected key take the delta alone.
  if (HeapDemo::offers(heapDemo.selectedKind()).decreaseSelected) {
    refreshView(delta ? heapDemo.decreaseSelected(*delta) : heapDemo.invalidNumber());
    return;
  }
  const auto position = fieldValue(keyField);
  refreshView(position && delta ? heapDemo.decreaseKeyAt(*position, *delta)
                                : heapDemo.invalidNumber());
}

void MainDialog::deleteSelectedKey() {
  refreshView(heapDemo.deleteSelected(), PreviewPane::Refresh::DeleteMin);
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

void MainDialog::onSize(std::int32_t cx, std::int32_t cy) {
  const std::optional<ResizeDelta> delta = ResizeRule::accept(previewPane->surface().clientRect, cx,
                                                              cy, previewPane->horizontalBarRect());
  if (!delta) return;
  // The pane moves the bars and the frame, the window the status bar and the tab strip, and
  // the menu button along the right edge.
  previewPane->follow(*delta);
  menuButton->move(menuButton->x() + delta->dx, menuButton->y());
  for (QWidget* widget : {static_cast<QWidget*>(statusBar), static_cast<QWidget*>(tabControl)}) {
    const ResizedControl control =
        widget == statusBar ? ResizedControl::StatusBar : ResizedControl::TabControl;
    widget->setGeometry(
        toQRect(ResizeRule::moved(control, toPixelRect(widget->geometry()), *delta)));
  }
  rebuildSurface();
  invalidatePreview(toPixelRect(tabControl->geometry()));
}

void MainDialog::closeEvent(QCloseEvent* event) {
  closeHandler();
  event->accept();
}

void MainDialog::reject() {
  if (lectureTools != nullptr) lectureTools->keepDemonstration();
  QDialog::reject();
}

void MainDialog::closeHandler() {
  if (lectureTools != nullptr) lectureTools->keepDemonstration();
  previewPane->setSelection(0);
  previewPane->forgetHeap();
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
  const std::optional<HeapKind> kind = heapKindFromIndex(heapDemo.selectedKind());
  const QString text = kind ? kindDisplayName(*kind) : QString();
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
