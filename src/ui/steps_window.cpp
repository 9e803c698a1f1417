#include "ui/steps_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "demo/array_model.h"
#include "demo/degree_table_row.h"
#include "demo/heap_demo.h"
#include "demo/operation_legend.h"
#include "demo/operation_trace.h"
#include "demo/word_zero_note.h"
#include "exercise/exercise_words.h"
#include "exercise/predict_questions.h"
#include "render/frame_picture.h"
#include "render/painter_canvas.h"
#include "render/steps_handout.h"
#include "render/word_zero_text.h"
#include "stage/frame_strip.h"
#include "stage/operation_stage.h"
#include "texts/step_words.h"
#include "texts/translations.h"
#include "texts/vocabulary.h"
#include "ui/cell_strip.h"
#include "ui/frame_view.h"
#include "ui/legend_view.h"

namespace heapdemo {

namespace {

const char kGeometryKey[] = "stepsWindow/geometry";
const char kReduceMotionKey[] = "stepsWindow/reduceMotion";
const char kPredictKey[] = "stepsWindow/predict";
// How long the sentence stands out when a step forward meets an open question.
constexpr int kFlashMilliseconds = 400;
// Naming each answer counts through the heap, once for every question: past this many frames
// times elements the questions would take seconds to make, so such an operation (a
// consolidation of thousands of roots) is stepped through without them.
constexpr std::size_t kMostQuestionWork = 20'000'000;
// A glide's length at speed 1; the slider's 1 to 10 give 1.5 s to 0.15 s.
constexpr int kSlowestGlide = 1500;

bool isFrameKey(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End ||
         key == Qt::Key_Space;
}

QPushButton* makeButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip,
                        const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setToolTip(tip);
  button->setAccessibleName(tip);
  return button;
}

}  // namespace

StepsWindow::StepsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("stepsWindow");
  setWindowTitle(tr("Step through"));
  buildWidgets();
  timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this] {
    if (trace_ == nullptr || frame() + 1 >= trace_->frameCount()) return stopPlaying();
    forward();
  });
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(tr("Ctrl+W"))}) {
    auto* close = new QShortcut(keys, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
  }
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &StepsWindow::helpRequested);
  createOptionActions();
  watchKeys();
  showOperation(nullptr, HeapKind::Binary, nullptr);
  resize(720, 640);
  // The window keeps its least height itself (event()) from the start, here the plain words'
  // as the layout has it now: else the layout sets its own at the show, the rows stacked at
  // their single-line least sizes, which with Large text remembered is taller than the window
  // and would open it taller than it must be.
  setMinimumHeight(layout()->totalMinimumSize().height());
}

StepsWindow::~StepsWindow() = default;

void StepsWindow::buildWidgets() {
  title = new QLabel(this);
  title->setObjectName("stepsTitle");
  picture = new FrameView(this);
  picture->setObjectName("stepsPicture");
  pictureHeight = picture->minimumHeight();
  sentence = new QLabel(this);
  sentence->setObjectName("stepsSentence");
  sentence->setWordWrap(true);
  sentence->setMinimumHeight(sentence->fontMetrics().height() * 2);
  code = new QListWidget(this);
  code->setObjectName("stepsCode");
  code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  code->setSelectionMode(QAbstractItemView::SingleSelection);
  code->setAccessibleName(tr("Pseudocode"));
  strip = new CellStrip(this);
  strip->setObjectName("stepsStrip");
  legend = new LegendView(this);
  legend->setObjectName("stepsLegend");
  counters = new QLabel(this);
  counters->setObjectName("stepsCounters");
  position = new QLabel(this);
  position->setObjectName("stepsPosition");

  firstButton = makeButton(this, QStyle::SP_MediaSkipBackward, tr("First step (Home)"), "first");
  backButton = makeButton(this, QStyle::SP_MediaSeekBackward, tr("Step back (←)"), "back");
  playButton = makeButton(this, QStyle::SP_MediaPlay, tr("Play or pause (Space)"), "play");
  forwardButton = makeButton(this, QStyle::SP_MediaSeekForward, tr("Step forward (→)"), "forward");
  lastButton = makeButton(this, QStyle::SP_MediaSkipForward, tr("Last step (End)"), "last");
  speed = new QSlider(Qt::Horizontal, this);
  speed->setObjectName("speed");
  speed->setRange(1, 10);
  speed->setValue(2);
  speed->setToolTip(tr("Steps a second while playing"));
  speed->setAccessibleName(speed->toolTip());
  connect(firstButton, &QPushButton::clicked, this, &StepsWindow::first);
  connect(backButton, &QPushButton::clicked, this, &StepsWindow::back);
  connect(playButton, &QPushButton::clicked, this, &StepsWindow::togglePlay);
  connect(forwardButton, &QPushButton::clicked, this, &StepsWindow::forward);
  connect(lastButton, &QPushButton::clicked, this, &StepsWindow::last);
  connect(speed, &QSlider::valueChanged, this, [this] {
    if (timer != nullptr) timer->setInterval(playInterval());
  });
  reduceMotion = new QCheckBox(tr("Reduce &motion"), this);
  reduceMotion->setObjectName("reduceMotion");
  reduceMotion->setToolTip(tr("Show each step at once, without gliding"));
  // Qt 6.4 tells nothing of a desktop's wish for less motion, so gliding is on until the box
  // is checked; the choice is remembered.
  reduceMotion->setChecked(QSettings().value(kReduceMotionKey, false).toBool());
  connect(reduceMotion, &QCheckBox::toggled, this, [this](bool on) {
    QSettings().setValue(kReduceMotionKey, on);
    if (on) picture->finishGlide();
    if (timer != nullptr) timer->setInterval(playInterval());
  });

  // Two rows under the counters, so that each keeps the room its controls ask for in both
  // languages, at the smallest size and in large text: the playing controls with the
  // frame's place (the scrubber, added with the navigation, beside "step 5 of 17"), and the
  // window's options, a row of check boxes that has room for more, and the handout.
  auto* controls = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{firstButton, backButton, playButton,
                                                    forwardButton, lastButton})
    controls->addWidget(w);
  controls->addSpacing(12);
  auto* speedLabel = new QLabel(tr("Speed"), this);
  controls->addWidget(speedLabel);
  // Ten places a drag can tell apart, however narrow the window.
  speed->setMinimumWidth(speed->fontMetrics().averageCharWidth() * 12);
  controls->addWidget(speed, 1);
  controls->addSpacing(12);
  controls->addWidget(position);
  saveButton = new QPushButton(tr("Save &handout…"), this);
  saveButton->setObjectName("saveHandout");
  saveButton->setToolTip(tr("Write the frames as a PDF handout or as SVG pictures"));
  connect(saveButton, &QPushButton::clicked, this, &StepsWindow::askSaveHandout);
  options = new QHBoxLayout;
  options->addWidget(reduceMotion);
  options->addStretch(1);
  options->addWidget(saveButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(picture, 3);
  layout->addWidget(sentence);
  layout->addWidget(strip);
  layout->addWidget(legend);
  layout->addWidget(code, 2);
  layout->addWidget(counters);
  layout->addLayout(controls);
  layout->addLayout(options);
  addNavigation(*layout, *controls);
  addPredict(*layout, *controls);
}

void StepsWindow::createOptionActions() {
  // The main window's entries and keys: the option is one, whichever window turns it.
  const auto make = [this](const QString& text, const QString& keys, const char* name) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(QKeySequence(keys));
    action->setCheckable(true);
    addAction(action);
    picture->addAction(action);
    return action;
  };
  positionsAction = make(tr("Show positions"), tr("Ctrl+I"), "stepsPositionsAction");
  textbookAction = make(tr("Textbook layout"), tr("Ctrl+L"), "stepsTextbookAction");
  picture->setContextMenuPolicy(Qt::ActionsContextMenu);
  // The main window answers with setViewOptions, which checks the entries again.
  connect(positionsAction, &QAction::triggered, this, &StepsWindow::positionsToggleRequested);
  connect(textbookAction, &QAction::triggered, this, &StepsWindow::textbookToggleRequested);
}

void StepsWindow::setViewOptions(bool textbook, bool positions) {
  textbookAction->setChecked(textbook);
  positionsAction->setChecked(positions);
  picture->setOptions(textbook, positions);
}

void StepsWindow::watchKeys() {
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

QSize StepsWindow::minimumSizeHint() const {
  if (layout() == nullptr) return QWidget::minimumSizeHint();
  const int width = layout()->totalMinimumSize().width();
  return {width, layout()->totalMinimumHeightForWidth(width)};
}

bool StepsWindow::event(QEvent* event) {
  const bool done = QWidget::event(event);
  // The layout gives a window the least height of its rows' single lines; the rows that wrap
  // need more at the window's least width, which only the window itself can ask for.
  if (event->type() == QEvent::LayoutRequest) {
    const int least = minimumSizeHint().height();
    // None (-1) while the layout has no rows' heights yet.
    if (least > 0 && least != minimumHeight()) setMinimumHeight(least);
  }
  return done;
}

bool StepsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any key press ends a glide at once, before the key does what it does.
    if (event->type() == QEvent::KeyPress && picture->gliding()) picture->finishGlide();
    if (isAnswerKey(*key)) {
      if (event->type() == QEvent::KeyPress) handleAnswerKey(*key);
      event->accept();
      return true;
    }
    if (key->modifiers() == Qt::NoModifier && isFrameKey(key->key())) {
      // Overriding first keeps the focused widget (a button, the list) from taking the key.
      if (event->type() == QEvent::KeyPress) handleKey(key->key());
      event->accept();
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonRelease && openQuestion() != nullptr) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      if (watched == picture) answerAtPicture(mouse->position().toPoint());
      if (watched == strip->viewport()) answerAtCell(mouse->position().toPoint());
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool StepsWindow::handleKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      back();
      return true;
    case Qt::Key_Right:
      forward();
      return true;
    case Qt::Key_Home:
      first();
      return true;
    case Qt::Key_End:
      last();
      return true;
    case Qt::Key_Space:
      togglePlay();
      return true;
    default:
      return false;
  }
}

void StepsWindow::showOperation(const PriorityHeap* heap, HeapKind kind,
                                const OperationRecord* record) {
  ++shownOperation;
  stopPlaying();
  picture->setTrace(nullptr);
  trace_.reset();
  shownElements = 0;
  if (heap != nullptr && record != nullptr) {
    trace_ = std::make_unique<OperationTrace>(*heap, kind, *record);
    shownElements = heap->knownSize().value_or(0);
  }
  picture->setTrace(trace_.get());
  verdictText.clear();
  makeQuestions();
  code->clear();
  if (trace_ != nullptr) {
    title->setText(stepsTitle(kind, *record));
    // Numbered as the help pages and the handouts number them.
    const QStringList lines = pseudocode(trace_->pseudocode());
    for (int i = 0; i < lines.size(); ++i)
      code->addItem(QString::number(i + 1).rightJustified(2) + QStringLiteral("  ") + lines[i]);
    // Every colour and ring the operation's frames use, explained once for all its frames.
    OperationLegend colours(*trace_);
    // And the working structures the stage draws with the frames.
    if (const OperationStage* stage = picture->operationStage())
      colours.add(stage->figureEntries());
    legend->setEntries({colours.entries().begin(), colours.entries().end()});
    legend->show();
  } else {
    title->setText(tr("No operation on this tab yet."));
    legend->setEntries({});
    legend->hide();
  }
  updateFrame();
}

std::size_t StepsWindow::frame() const {
  return trace_ != nullptr ? trace_->shown() : 0;
}

bool StepsWindow::playing() const {
  return timer->isActive();
}

void StepsWindow::showFrame(std::size_t i) {
  moveTo(i, false);
}

void StepsWindow::moveTo(std::size_t i, bool smooth) {
  if (trace_ == nullptr) return;
  // Any move closes the question open; only an answer's move brings a verdict along.
  predict.close();
  typed.clear();
  typedProblem.clear();
  verdictText = std::exchange(nextVerdict, {});
  if (smooth && glides() && i == frame() + 1) {
    picture->holdForGlide();
    trace_->show(i);
    updateFrame();
    picture->glide(glideMilliseconds());
    return;
  }
  trace_->show(i);
  updateFrame();
}

bool StepsWindow::glides() const {
  return !reduceMotion->isChecked() && picture->canGlide();
}

int StepsWindow::glideMilliseconds() const {
  return kSlowestGlide / speed->value();
}

int StepsWindow::playInterval() const {
  // While gliding each step of Play takes the glide's time, so that every glide is seen whole.
  return glides() ? glideMilliseconds() : 1000 / speed->value();
}

void StepsWindow::first() {
  showFrame(0);
}

void StepsWindow::back() {
  if (frame() > 0) showFrame(frame() - 1);
}

void StepsWindow::forward() {
  if (trace_ == nullptr || frame() + 1 >= trace_->frameCount() || holdForQuestion()) return;
  moveTo(frame() + 1, true);
  askIfDue();
}

void StepsWindow::last() {
  if (trace_ != nullptr) showFrame(trace_->frameCount() - 1);
}

void StepsWindow::togglePlay() {
  if (playing()) return stopPlaying();
  if (trace_ == nullptr) return;
  // Playing from the last frame starts again from the first.
  if (frame() + 1 >= trace_->frameCount()) first();
  // Play stops before a question as a step forward does.
  if (holdForQuestion()) return;
  timer->start(playInterval());
  playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
}

void StepsWindow::stopPlaying() {
  if (timer != nullptr) timer->stop();
  playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
}

void StepsWindow::updateFrame() {
  picture->frameChanged();
  updateScrubber();
  const bool any = trace_ != nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{firstButton, backButton, playButton,
                                                    forwardButton, lastButton, speed, saveButton})
    w->setEnabled(any);
  if (!any) {
    sentence->clear();
    counters->clear();
    position->clear();
    strip->hide();
    return;
  }
  const std::size_t i = trace_->shown();
  const TraceFrame& f = trace_->frame(i);
  sentence->setText(shownSentence());
  counters->setText(countersText(f.counters));
  position->setText(stepOfText(i, trace_->frameCount() - 1));
  if (f.line > 0) {
    code->setCurrentRow(f.line - 1);
  } else {
    code->setCurrentRow(-1);
    code->clearSelection();
  }
  updateStrip();
  // The frame's words (a legend, a strip's note) ask for room of their own in large text too.
  if (largeTextBox != nullptr && largeTextBox->isChecked()) setLargeText(true);
  updatePredict();
  announceSentence();
}

void StepsWindow::updateStrip() {
  std::vector<CellStrip::Cell> cells;
  cellElements.clear();
  const FrameStrip shown = frameStrip(*trace_, picture->shownLayout());
  if (shown.name == FrameStrip::Name::None) {
    strip->hide();
    return;
  }
  for (const FrameStrip::Cell& cell : shown.cells) {
    const QColor fill = cell.fill ? PainterCanvas::toQColor(*cell.fill) : QColor();
    if (cell.sorted)
      cells.push_back(
          {QString::fromStdString(cell.label), QString::fromStdString(cell.value), fill, true});
    else if (cell.apart)
      cells.push_back({QString::fromStdString(cell.label), QString::fromStdString(cell.value), fill,
                       true,
                       tr("a[0] is not one of the heap's cells: an insertion writes its key there "
                          "as a sentinel, so that the climb stops at the root without a separate "
                          "test.")});
    else
      cells.push_back(
          {QString::fromStdString(cell.label), QString::fromStdString(cell.value), fill});
    cellElements.push_back(cell.element);
  }
  const QString name = shown.name == FrameStrip::Name::Array ? tr("Array") : tr("Degree table");
  strip->setCells(name, std::move(cells),
                  shown.wordZero ? wordZeroText(*shown.wordZero) : QString(), shown.arrow);
  strip->setAccessibleName(name);
  strip->show();
}

QString StepsWindow::saveHandout(const QString& path, int framesPerPage) {
  if (trace_ == nullptr) return tr("No operation on this tab yet.");
  stopPlaying();
  // The writer goes through every frame; the window stays on the one it showed.
  const std::size_t shown = frame();
  const std::string problem = StepsHandout::write(path.toStdString(), *trace_, framesPerPage);
  showFrame(shown);
  return QString::fromStdString(problem);
}

void StepsWindow::askSaveHandout() {
  if (trace_ == nullptr) return;
  stopPlaying();
  const QString pdf = tr("PDF handout (*.pdf)");
  const QString svg = tr("SVG pictures, one a frame (*.svg)");
  QString filter = pdf;
  QString path = QFileDialog::getSaveFileName(this, tr("Save handout"), QString(),
                                              pdf + QStringLiteral(";;") + svg, &filter);
  if (path.isEmpty()) return;
  const bool pictures = filter == svg || path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
  if (QFileInfo(path).suffix().isEmpty())
    path += pictures ? QStringLiteral(".svg") : QStringLiteral(".pdf");
  int perPage = 1;
  if (!pictures) {
    QStringList choices;
    for (int n = 1; n <= StepsHandout::kMostFramesPerPage; ++n) choices << QString::number(n);
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, tr("Save handout"), tr("&Frames a page:"),
                                                 choices, 0, false, &ok);
    if (!ok) return;
    perPage = chosen.toInt();
  }
  const std::size_t pages =
      pictures ? trace_->frameCount() : StepsHandout::pageCount(trace_->frameCount(), perPage);
  // As on the command line, a very long handout is written only when asked for.
  if (pages > kMostHandoutPages &&
      QMessageBox::question(
          this, tr("Save handout"),
          tr("The handout would have %1 pages (or files). Write it anyway?").arg(pages)) !=
          QMessageBox::Yes)
    return;
  const QString problem = saveHandout(path, perPage);
  if (!problem.isEmpty()) QMessageBox::warning(this, tr("Save handout"), problem);
}

void StepsWindow::present() {
  if (!placed) {
    placed = true;
    const QByteArray geometry = QSettings().value(kGeometryKey).toByteArray();
    if (!geometry.isEmpty()) restoreGeometry(geometry);
  }
  show();
  raise();
  activateWindow();
}

void StepsWindow::hideEvent(QHideEvent* event) {
  stopPlaying();
  picture->finishGlide();
  QSettings().setValue(kGeometryKey, saveGeometry());
  // Opened again, the window starts from the latest operation's last frame, as the first time.
  demo = nullptr;
  QWidget::hideEvent(event);
}

// ---- the scrubber, the tab's operations, large text and the sentence announced ----

void StepsWindow::addNavigation(QBoxLayout& rows, QBoxLayout& controls) {
  scrubber = new QSlider(Qt::Horizontal, this);
  scrubber->setObjectName("stepsScrubber");
  scrubber->setPageStep(5);
  scrubber->setToolTip(tr("Go to a step: drag, or the arrow keys"));
  scrubber->setAccessibleName(tr("Step"));
  // Dragging shows each frame it passes; a drag while playing takes over from the timer.
  connect(scrubber, &QSlider::valueChanged, this, [this](int value) {
    if (trace_ != nullptr && static_cast<std::size_t>(value) != frame())
      showFrame(static_cast<std::size_t>(value));
  });
  connect(scrubber, &QSlider::sliderPressed, this, &StepsWindow::stopPlaying);
  // A place for each of a few dozen frames, whatever room the row leaves it.
  scrubber->setMinimumWidth(scrubber->fontMetrics().averageCharWidth() * 20);
  controls.insertWidget(controls.indexOf(position), scrubber, 2);

  operations = new QComboBox(this);
  operations->setObjectName("stepsOperations");
  // A width of its own rather than its longest entry's: a tab's history grows, and the row
  // must still fit the window's least width beside the title and "Predict".
  operations->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  operations->setMinimumContentsLength(18);
  operations->setToolTip(tr("The operations of this tab, oldest first"));
  auto* operationsLabel = new QLabel(tr("&Operation:"), this);
  operationsLabel->setBuddy(operations);
  operations->setAccessibleName(tr("Operation"));
  connect(operations, &QComboBox::activated, this, [this](int entry) {
    chosenEntry = entry;
    showListed(entry);
  });
  auto* top = new QHBoxLayout;
  top->setObjectName("stepsTopRow");
  const int titleAt = rows.indexOf(title);
  rows.removeWidget(title);
  top->addWidget(title, 1);
  top->addWidget(operationsLabel);
  top->addWidget(operations);
  rows.insertLayout(titleAt, top);

  largeTextBox = new QCheckBox(tr("&Large text"), this);
  largeTextBox->setObjectName("stepsLargeText");
  largeTextBox->setToolTip(tr("The words in a font to read from the back of a lecture hall"));
  connect(largeTextBox, &QCheckBox::toggled, this, &StepsWindow::largeTextToggled);
  options->insertWidget(options->indexOf(reduceMotion) + 1, largeTextBox);

  // Tab goes through the controls as the window is read: row by row, left to right.
  QWidget* previous = operations;
  for (QWidget* next : std::initializer_list<QWidget*>{
           strip, code, firstButton, backButton, playButton, forwardButton, lastButton, speed,
           scrubber, reduceMotion, largeTextBox, saveButton}) {
    setTabOrder(previous, next);
    previous = next;
  }

  for (QWidget* w : std::initializer_list<QWidget*>{sentence, code, strip, counters, position})
    w->setProperty(kLargeTextProperty, true);
  sentenceHeight = sentence->minimumHeight();
}

void StepsWindow::updateScrubber() {
  // Set from the frame shown, so that it follows the buttons, the keys and Play.
  const QSignalBlocker quiet(scrubber);
  const bool any = trace_ != nullptr;
  scrubber->setEnabled(any);
  scrubber->setRange(0, any ? static_cast<int>(trace_->frameCount() - 1) : 0);
  scrubber->setValue(any ? static_cast<int>(frame()) : 0);
}

void StepsWindow::setLargeText(bool on) {
  {
    const QSignalBlocker quiet(largeTextBox);
    largeTextBox->setChecked(on);
  }
  const auto apply = [this](bool large) {
    for (QWidget* w : findChildren<QWidget*>())
      if (w->property(kLargeTextProperty).toBool()) largeText.apply(w, large);
    // Room for two lines of the sentence, whichever its font.
    sentence->setMinimumHeight(large ? sentence->fontMetrics().height() * 2 : sentenceHeight);
    // The counters in one large line are wider than the window: wrapped, they keep the
    // window's width, where a label of one line would widen the window, which no option off
    // shrinks back.
    counters->setWordWrap(large);
  };
  picture->setMinimumHeight(pictureHeight);
  apply(false);
  if (!on) return;
  // The picture gives up the height the large words add, so that the window keeps its size
  // (and its least size) whether the option went on here or the window opened with it.
  const int plain = minimumSizeHint().height();
  apply(true);
  const int added = minimumSizeHint().height() - plain;
  picture->setMinimumHeight(std::max(0, pictureHeight - added));
}

void StepsWindow::showTab(const HeapDemo& source) {
  const std::int32_t kind = source.selectedKind();
  const std::optional<HeapKind> heapKind = heapKindFromIndex(kind);
  if (!heapKind) return;
  const OperationRecord* latest = source.lastOperation(kind);
  const DemoHistory& history = source.history(kind);
  // A refresh of the main window that changed nothing of the tab (a click on an element, a
  // new size) leaves an earlier operation that the user chose on the screen.
  // The frame shown stays as well: a new size of the main window, a new font of its status
  // line or a click on an element is no new operation to show from its last frame.
  const bool same = &source == demo && kind == listedKind && history.revision() == listedRevision &&
                    latest == listedLatest && source.recordedOperations() == listedRecorded;
  demo = &source;
  listedKind = kind;
  listedRevision = history.revision();
  listedLatest = latest;
  listedRecorded = source.recordedOperations();
  if (same) return;

  listed.clear();
  const QSignalBlocker quiet(operations);
  operations->clear();
  const std::span<const HeapChange> standing = history.standing();
  for (std::size_t i = 0; i < standing.size(); ++i) {
    if (!HeapDemo::isSingleOperation(standing[i])) continue;
    const OperationRecord named = HeapDemo::namedRecord(standing[i]);
    listed.emplace_back(i);
    // Numbered by its place among the tab's standing changes, lists and fills included.
    operations->addItem(tr("%1. %2").arg(i + 1).arg(operationTitle(named)));
  }
  const bool changed =
      latest != nullptr &&
      (latest->outcome == Outcome::KeyAdded || latest->outcome == Outcome::KeyDeleted ||
       latest->outcome == Outcome::KeyChanged || latest->outcome == Outcome::HeapsMelded);
  latestEntry = -1;
  if (latest != nullptr && !changed) {
    // A find-min or a refused change: the latest operation, though no change of the history.
    listed.emplace_back();
    operations->addItem(operationTitle(*latest));
    latestEntry = static_cast<int>(listed.size()) - 1;
  } else if (!listed.empty() && !standing.empty() && *listed.back() + 1 == standing.size()) {
    // The latest standing change: the heap as it left it is the heap of the tab.
    latestEntry = static_cast<int>(listed.size()) - 1;
  }
  operations->setEnabled(!listed.empty());
  chosenEntry = latestEntry;
  showListed(latestEntry);
}

bool StepsWindow::showChange(const HeapDemo& source, std::size_t change) {
  showTab(source);
  const auto it = std::find(listed.begin(), listed.end(), std::optional<std::size_t>(change));
  if (it == listed.end()) return false;
  chosenEntry = static_cast<int>(it - listed.begin());
  showListed(chosenEntry);
  return true;
}

void StepsWindow::showListed(int entry) {
  if (demo == nullptr || !heapKindFromIndex(listedKind)) return;
  const auto kind = static_cast<HeapKind>(listedKind);
  {
    const QSignalBlocker quiet(operations);
    operations->setCurrentIndex(entry);
  }
  const OperationRecord* latest = listedLatest;
  if (entry < 0 || static_cast<std::size_t>(entry) >= listed.size()) {
    showOperation(nullptr, kind, nullptr);
  } else if (entry == latestEntry && latest != nullptr) {
    showOperation(demo->selectedHeap(), kind, latest);
  } else if (const std::optional<std::size_t> change = listed[static_cast<std::size_t>(entry)]) {
    try {
      // The replayed heap lasts only while the frames are made: the trace keeps its own copy.
      const std::optional<HeapDemo::ReplayedOperation> replayed =
          demo->replayOperation(listedKind, *change);
      if (replayed) {
        showOperation(replayed->heap.get(), kind, &replayed->record);
      } else {
        showOperation(nullptr, kind, nullptr);
      }
    } catch (const std::bad_alloc&) {
      showOperation(nullptr, kind, nullptr);
      title->setText(tr("Not enough memory to make this operation again."));
    }
  }
}

void StepsWindow::announceSentence() {
  if (shownOperation == announcedOperation && frame() == announcedFrame) return;
  announcedOperation = shownOperation;
  announcedFrame = frame();
  // Qt 6.4 has no live regions or announcements: the sentence label's name is its text, and a
  // name change is what screen readers speak for a label that changes where the focus is not
  // (AT-SPI's accessible-name change, UI Automation's name property change).
  announceNow();
}

void StepsWindow::announceNow() {
  QAccessibleEvent event(sentence, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

// ---- predict mode ----

void StepsWindow::addPredict(QBoxLayout& rows, QBoxLayout& controls) {
  predictBox = new QCheckBox(tr("&Predict"), this);
  predictBox->setObjectName("stepsPredict");
  predictBox->setToolTip(tr("Before each decision, ask what the algorithm does next"));
  // Beside the operations list, where the title leaves room: the row of the buttons has none
  // to spare, and a wider window would no longer fit the screens it fits.
  if (auto* top = findChild<QHBoxLayout*>("stepsTopRow")) {
    top->addSpacing(12);
    top->addWidget(predictBox);
    // Tab reaches it as the row is read: right after the operations list.
    setTabOrder(operations, predictBox);
  } else {
    controls.addWidget(predictBox);
  }

  predictRow = new QWidget(this);
  predictRow->setObjectName("stepsPredictRow");
  auto* row = new QHBoxLayout(predictRow);
  row->setContentsMargins(0, 0, 0, 0);
  predictScore = new QLabel(predictRow);
  predictScore->setObjectName("stepsPredictScore");
  predictTyped = new QLabel(predictRow);
  predictTyped->setObjectName("stepsPredictTyped");
  predictTyped->setToolTip(
      tr("Click the element, or type its key and press Enter (K#N: the N-th element with key K)"));
  yesButton = new QPushButton(tr("Yes"), predictRow);
  yesButton->setObjectName("stepsPredictYes");
  yesButton->setToolTip(tr("Answer yes (Y)"));
  yesButton->setAccessibleName(tr("Answer yes"));
  noButton = new QPushButton(tr("No"), predictRow);
  noButton->setObjectName("stepsPredictNo");
  noButton->setToolTip(tr("Answer no (N)"));
  noButton->setAccessibleName(tr("Answer no"));
  connect(yesButton, &QPushButton::clicked, this, [this] { settle(predict.answerYes(true)); });
  connect(noButton, &QPushButton::clicked, this, [this] { settle(predict.answerYes(false)); });
  row->addWidget(predictScore);
  row->addSpacing(12);
  row->addWidget(predictTyped, 1);
  row->addWidget(yesButton);
  row->addWidget(noButton);
  for (QWidget* w : std::initializer_list<QWidget*>{predictScore, predictTyped})
    w->setProperty(kLargeTextProperty, true);
  rows.insertWidget(rows.indexOf(sentence) + 1, predictRow);

  flashTimer = new QTimer(this);
  flashTimer->setSingleShot(true);
  connect(flashTimer, &QTimer::timeout, this,
          [this, background = sentence->backgroundRole(), foreground = sentence->foregroundRole()] {
            sentence->setAutoFillBackground(false);
            sentence->setBackgroundRole(background);
            sentence->setForegroundRole(foreground);
          });

  predictBox->setChecked(QSettings().value(kPredictKey, false).toBool());
  connect(predictBox, &QCheckBox::toggled, this, [this](bool on) {
    QSettings().setValue(kPredictKey, on);
    // Each turn of predict mode counts its answers afresh.
    predict.resetCount();
    makeQuestions();
    if (on) askIfDue();
    updateFrame();
  });
}

bool StepsWindow::predicting() const {
  return predictBox != nullptr && predictBox->isChecked();
}

void StepsWindow::makeQuestions() {
  typed.clear();
  typedProblem.clear();
  tooLargeToAsk = false;
  predict.clear();
  if (!predicting() || trace_ == nullptr) return;
  const std::size_t elements = std::max<std::size_t>(
      1, shownElements > 0 ? shownElements : picture->shownLayout().elements.size());
  tooLargeToAsk = trace_->frameCount() > kMostQuestionWork / elements;
  if (!tooLargeToAsk) predict.setQuestions(PredictQuestions::of(*trace_));
}

bool StepsWindow::holdForQuestion() {
  if (!predicting() || trace_ == nullptr) return false;
  if (openQuestion() != nullptr) {
    stopPlaying();
    flashQuestion();
    return true;
  }
  if (const std::optional<std::size_t> q = predict.dueBefore(frame() + 1)) {
    stopPlaying();
    openQuestionBefore(*q);
    return true;
  }
  return false;
}

void StepsWindow::askIfDue() {
  if (!predicting() || trace_ == nullptr || openQuestion() != nullptr) return;
  if (const std::optional<std::size_t> q = predict.dueBefore(frame() + 1)) {
    stopPlaying();
    openQuestionBefore(*q);
  }
}

void StepsWindow::openQuestionBefore(std::size_t q) {
  picture->finishGlide();
  predict.open(q);
  typed.clear();
  typedProblem.clear();
  sentence->setText(shownSentence());
  updatePredict();
  announceNow();
}

QString StepsWindow::shownSentence() const {
  QString text = frameSentence(*trace_, trace_->shown());
  if (!verdictText.isEmpty()) text = verdictText + QLatin1Char('\n') + text;
  if (const PredictQuestion* q = openQuestion())
    text += QLatin1Char('\n') +
            QString::fromStdString(ExerciseWords(Translations::textLanguage()).question(q->kind));
  return text;
}

void StepsWindow::settle(std::optional<PredictRound::Verdict> verdict) {
  const PredictQuestion* q = predict.answered();
  if (!verdict || q == nullptr || trace_ == nullptr) return;
  const QString answer =
      q->yesNo ? (q->yes ? tr("yes") : tr("no")) : QString::fromStdString(q->answer.name.text());
  switch (*verdict) {
    case PredictRound::Verdict::Right:
      nextVerdict = tr("Right.");
      break;
    case PredictRound::Verdict::RightByTie:
      nextVerdict =
          tr("Right: the keys are equal, and the program takes %1 by its rule: %2")
              .arg(answer,
                   QString::fromStdString(
                       ExerciseWords(Translations::textLanguage()).tieRule(trace_->kind())));
      break;
    case PredictRound::Verdict::Wrong:
      nextVerdict = tr("Wrong: the answer is %1.").arg(answer);
      break;
  }
  moveTo(q->explanation, false);
}

bool StepsWindow::isAnswerKey(const QKeyEvent& key) const {
  const PredictQuestion* q = openQuestion();
  if (q == nullptr) return false;
  const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (mods != Qt::NoModifier) return false;
  if (q->yesNo) return key.key() == Qt::Key_Y || key.key() == Qt::Key_N;
  const QString text = key.text();
  // A Russian keyboard gives № where an English one gives #.
  return (text.size() == 1 &&
          (text[0].isDigit() || text[0] == QLatin1Char('#') || text[0] == QChar(0x2116))) ||
         key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Return ||
         key.key() == Qt::Key_Enter;
}

bool StepsWindow::handleAnswerKey(const QKeyEvent& key) {
  const PredictQuestion* q = openQuestion();
  if (q == nullptr) return false;
  if (q->yesNo) {
    settle(predict.answerYes(key.key() == Qt::Key_Y));
    return true;
  }
  typedProblem.clear();
  if (key.key() == Qt::Key_Backspace) {
    typed.chop(1);
  } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    if (typed.isEmpty()) return true;
    if (const std::optional<ActionName> name = ActionName::read(typed.toStdString())) {
      settle(predict.answerName(*name));
      return true;
    }
    typedProblem =
        tr("%1 names no element: type a key, or K#N for the N-th element with key K").arg(typed);
  } else {
    const QChar c = key.text()[0];
    typed += c.isDigit() ? c : QLatin1Char('#');
  }
  updatePredict();
  return true;
}

void StepsWindow::answerAtPicture(QPoint point) {
  const PredictQuestion* q = openQuestion();
  if (q == nullptr || q->yesNo) return;
  picture->finishGlide();
  const std::optional<std::uint32_t> hit = picture->elementAt(point);
  // A click beside every element is no answer.
  if (hit) settle(predict.answerElement(picture->shownLayout().elements[*hit].node));
}

void StepsWindow::answerAtCell(QPoint point) {
  const PredictQuestion* q = openQuestion();
  if (q == nullptr || q->yesNo) return;
  for (std::size_t i = 0; i < cellElements.size(); ++i)
    if (cellElements[i] != 0 && strip->cellRect(i).contains(point))
      return settle(predict.answerElement(cellElements[i]));
}

void StepsWindow::updatePredict() {
  const bool on = predicting() && trace_ != nullptr;
  predictRow->setVisible(on);
  if (!on) return;
  predictScore->setText(tr("%1 of %2 right").arg(predict.right()).arg(predict.asked()));
  const PredictQuestion* q = openQuestion();
  yesButton->setVisible(q != nullptr && q->yesNo);
  noButton->setVisible(q != nullptr && q->yesNo);
  if (tooLargeToAsk) {
    predictTyped->setText(
        tr("This operation is too large to ask about; its steps go on without "
           "questions."));
  } else if (q == nullptr || q->yesNo) {
    predictTyped->clear();
  } else if (!typedProblem.isEmpty()) {
    predictTyped->setText(typedProblem);
  } else {
    predictTyped->setText(tr("Answer: %1").arg(typed));
  }
}

void StepsWindow::flashQuestion() {
  // The sentence stands out for a moment and is told again, for eyes and ears alike.
  sentence->setBackgroundRole(QPalette::Highlight);
  sentence->setForegroundRole(QPalette::HighlightedText);
  sentence->setAutoFillBackground(true);
  flashTimer->start(kFlashMilliseconds);
  announceNow();
}

}  // namespace heapdemo
