/*
 * Runs an exercise in which the user names, by click or by typing, the element each step of a heap
 * operation acts on. The boxes give the setup, makeExercise() starts session_ with it, and each
 * reply of the session goes through shown(), which moves the picture, starts the timer for a
 * ringed answer or finishes the try. The picture points into the trace of the session's exercise,
 * so it must let go of the trace before the session changes exercises. While building is true,
 * changes to the boxes start no exercise.
 */
#include "ui/exercise_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "exercise/exercise_words.h"
#include "heaps/heap_text.h"
#include "texts/translations.h"
#include "texts/vocabulary.h"
#include "ui/exercise_picture.h"

namespace heapdemo {

namespace {

// One option with the steps window: whoever asked for less motion asked it of both.
const char kReduceMotionKey[] = "stepsWindow/reduceMotion";

// The order here is the order in the task box; fillTasks() leaves out those that the chosen kind
// does not offer.
constexpr std::array<ExerciseTask, 8> kTasks{
    ExerciseTask::Add,    ExerciseTask::DeleteMin, ExerciseTask::Increase, ExerciseTask::Decrease,
    ExerciseTask::Delete, ExerciseTask::Build,     ExerciseTask::Sort,     ExerciseTask::Meld};

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

// The order matters: buildWidgets() reads the problem text of scores_, and makeExercise() reads
// the kind and task that fillKinds() has put into the boxes.
ExerciseWindow::ExerciseWindow(QWidget* parent, const QString& scoresPath)
    : QWidget(parent, Qt::Window),
      scores_(std::make_unique<ExerciseScores>(scoresPath.isEmpty() ? ExerciseScores::defaultPath()
                                                                    : scoresPath)) {
  setObjectName("exerciseWindow");
  setWindowTitle(tr("Exercise"));
  buildWidgets();
  fillKinds(false);
  makeExercise();
}

ExerciseWindow::~ExerciseWindow() {
  // The picture points into the exercise's trace: it lets go first.
  if (picture_ != nullptr) picture_->setTrace(nullptr);
}

// Starting values are set before the signals are connected, so none of them starts an exercise or
// writes a setting. The kind and task boxes stay empty here, and fillKinds() fills them.
void ExerciseWindow::buildWidgets() {
  auto* rows = new QVBoxLayout(this);

  auto* choices = new QHBoxLayout;
  const auto labelled = [&](const QString& text, QWidget* field) {
    auto* label = new QLabel(text, this);
    // The buddy is what lets the letter marked in the label move the focus to the field.
    label->setBuddy(field);
    choices->addWidget(label);
    choices->addWidget(field);
  };
  kindBox = new QComboBox(this);
  kindBox->setObjectName("exerciseKind");
  labelled(tr("&Kind:"), kindBox);
  taskBox = new QComboBox(this);
  taskBox->setObjectName("exerciseTask");
  labelled(tr("&Task:"), taskBox);
  sizeBox = new QSpinBox(this);
  sizeBox->setObjectName("exerciseSize");
  sizeBox->setRange(1, static_cast<int>(Exercise::kMaxSize));
  sizeBox->setValue(10);
  labelled(tr("&Size:"), sizeBox);
  seedBox = new QSpinBox(this);
  seedBox->setObjectName("exerciseSeed");
  seedBox->setRange(1, 2147483647);
  seedBox->setValue(1);
  seedBox->setToolTip(tr("The same kind, task, size and seed give the same exercise everywhere"));
  labelled(tr("S&eed:"), seedBox);
  choices->addStretch(1);
  rows->addLayout(choices);

  taskLine = new QLabel(this);
  taskLine->setObjectName("exerciseTaskLine");
  QFont bold = taskLine->font();
  bold.setBold(true);
  taskLine->setFont(bold);
  rows->addWidget(taskLine);

  picture_ = new ExercisePicture(this);
  picture_->setObjectName("exercisePicture");
  picture_->setMinimumSize(420, 260);
  picture_->setAccessibleName(tr("Exercise heap"));
  rows->addWidget(picture_, 1);

  message = new QLabel(this);
  message->setObjectName("exerciseMessage");
  message->setWordWrap(true);
  // Room for two lines, so that a message that wraps once does not shift the picture.
  message->setMinimumHeight(message->fontMetrics().height() * 2);
  rows->addWidget(message);

  auto* answerRow = new QHBoxLayout;
  auto* answerLabel = new QLabel(tr("&Answer:"), this);
  answer = new QLineEdit(this);
  answer->setObjectName("exerciseAnswer");
  answer->setPlaceholderText(tr("a key, or K#N for the N-th equal key"));
  answerLabel->setBuddy(answer);
  answerButton = new QPushButton(tr("&Check"), this);
  answerButton->setObjectName("exerciseCheck");
  progress = new QLabel(this);
  progress->setObjectName("exerciseProgress");
  motionBox = new QCheckBox(tr("Reduce &motion"), this);
  motionBox->setObjectName("reduceMotion");
  motionBox->setToolTip(tr("Show each step at once, without gliding"));
  motionBox->setChecked(QSettings().value(kReduceMotionKey, false).toBool());
  answerRow->addWidget(answerLabel);
  answerRow->addWidget(answer, 1);
  answerRow->addWidget(answerButton);
  answerRow->addWidget(progress);
  answerRow->addStretch(1);
  answerRow->addWidget(motionBox);
  rows->addLayout(answerRow);

  auto* endRow = new QHBoxLayout;
  result = new QLabel(this);
  result->setObjectName("exerciseResult");
  solutionButton = new QPushButton(tr("Show s&olution"), this);
  solutionButton->setObjectName("showSolution");
  solutionButton->setToolTip(tr("Go through the task in the steps window"));
  nextButton = new QPushButton(tr("&Next exercise"), this);
  nextButton->setObjectName("nextExercise");
  nextButton->setToolTip(tr("The same task on the next seed"));
  endRow->addWidget(result, 1);
  endRow->addWidget(solutionButton);
  endRow->addWidget(nextButton);
  rows->addLayout(endRow);

  auto* kept = new QGroupBox(tr("Last tries (kept on this computer only)"), this);
  auto* keptRows = new QVBoxLayout(kept);
  scoresProblem = new QLabel(kept);
  scoresProblem->setObjectName("scoresProblem");
  scoresProblem->setWordWrap(true);
  scoresProblem->setText(scores_->problem());
  scoresProblem->setVisible(!scores_->problem().isEmpty());
  scoreList = new QListWidget(kept);
  scoreList->setObjectName("exerciseScores");
  scoreList->setMaximumHeight(scoreList->fontMetrics().height() * 6);
  keptRows->addWidget(scoresProblem);
  keptRows->addWidget(scoreList);
  rows->addWidget(kept);

  answerTimer = new QTimer(this);
  answerTimer->setSingleShot(true);
  answerTimer->setInterval(kShowAnswerMilliseconds);
  // Carries out the ringed answer when the user has not gone on before the time is up. A timeout
  // that finds no answer on show does nothing.
  connect(answerTimer, &QTimer::timeout, this, [this] {
    if (!showingAnswer()) return;
    // Read before the session is called, since carryOutShown() can move the trace, and shown()
    // needs the frame that was on screen until then.
    const std::size_t before = frameShown();
    shown(session_.carryOutShown(), before);
  });

  // fillTasks() changes the task box with building set, so the box's own handler stays quiet and a
  // new kind starts one exercise, not two.
  connect(kindBox, &QComboBox::currentIndexChanged, this, [this] {
    if (building) return;
    fillTasks();
    makeExercise();
  });
  connect(taskBox, &QComboBox::currentIndexChanged, this, [this] {
    if (!building) makeExercise();
  });
  for (QSpinBox* box : {sizeBox, seedBox})
    connect(box, &QSpinBox::valueChanged, this, [this] {
      if (!building) makeExercise();
    });
  connect(picture_, &ExercisePicture::elementClicked, this, &ExerciseWindow::answerElement);
  // The field is emptied before the answer is checked, so it is ready for the next one whatever
  // the reply is.
  const auto typed = [this] {
    const QString text = answer->text();
    answer->clear();
    answerTyped(text);
  };
  connect(answer, &QLineEdit::returnPressed, this, typed);
  connect(answerButton, &QPushButton::clicked, this, typed);
  connect(solutionButton, &QPushButton::clicked, this, &ExerciseWindow::solutionRequested);
  connect(nextButton, &QPushButton::clicked, this, &ExerciseWindow::next);
  connect(motionBox, &QCheckBox::toggled, this,
          [](bool on) { QSettings().setValue(kReduceMotionKey, on); });

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &ExerciseWindow::helpRequested);
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(tr("Ctrl+W"))}) {
    auto* close = new QShortcut(keys, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
  }
  // A key typed while the picture or a button has the focus goes to the answer, so that a
  // student at the keyboard never has to find the field first.
  for (QWidget* widget : {static_cast<QWidget*>(picture_), static_cast<QWidget*>(answerButton),
                          static_cast<QWidget*>(solutionButton), static_cast<QWidget*>(nextButton)})
    widget->installEventFilter(this);
  picture_->setFocusPolicy(Qt::ClickFocus);
  resize(760, 640);
}

// Passes a single digit or # typed on the watched widgets to the answer field. Shift is allowed
// because many layouts need it for #, and the keypad flag because digits typed there carry it;
// with Ctrl or Alt the key stays a command. Returning true keeps the watched widget from handling
// the key as well.
bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char('#')) &&
        (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
      answer->setFocus();
      answer->insert(text);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Refills the kinds and selects the former one again if the new list has it, else the first. It
// starts no exercise, which is left to the caller. It also leaves building false whatever it was
// before, so a caller that still needs it must set it again, as choose() does.
void ExerciseWindow::fillKinds(bool more) {
  moreKinds = more;
  const QVariant chosen = kindBox->currentData();
  building = true;
  kindBox->clear();
  for (const HeapKindInfo& info : more ? heapKinds() : courseKinds())
    kindBox->addItem(kindDisplayName(info.kind), static_cast<int>(info.kind));
  const int again = chosen.isValid() ? kindBox->findData(chosen) : -1;
  kindBox->setCurrentIndex(again >= 0 ? again : 0);
  building = false;
  fillTasks();
}

// Keeps the chosen task when the kind offers it. The former value of building is put back at the
// end, so that a call from within a larger change does not let the signals through early.
void ExerciseWindow::fillTasks() {
  const QVariant chosen = taskBox->currentData();
  const auto kind = static_cast<HeapKind>(kindBox->currentData().toInt());
  const bool was = building;
  building = true;
  taskBox->clear();
  for (ExerciseTask task : kTasks) {
    if (!TaskRules::offers(kind, task)) continue;
    QString name;
    switch (task) {
      case ExerciseTask::Add:
        name = tr("Add a key");
        break;
      case ExerciseTask::DeleteMin:
        name = tr("Delete the minimum");
        break;
      case ExerciseTask::Increase:
        name = tr("Increase a key");
        break;
      case ExerciseTask::Decrease:
        name = tr("Decrease a key");
        break;
      case ExerciseTask::Delete:
        name = tr("Delete an element");
        break;
      case ExerciseTask::Build:
        name = tr("Build a list bottom-up");
        break;
      case ExerciseTask::Sort:
        name = tr("Sort the heap");
        break;
      case ExerciseTask::Meld:
        name = tr("Meld with a heap of keys");
        break;
    }
    taskBox->addItem(name, static_cast<int>(task));
  }
  // Delete-min first when the task chosen is not offered: every kind offers it.
  int again = chosen.isValid() ? taskBox->findData(chosen) : -1;
  if (again < 0) again = taskBox->findData(static_cast<int>(ExerciseTask::DeleteMin));
  taskBox->setCurrentIndex(std::max(again, 0));
  building = was;
}

// The running exercise goes on if its kind is in the new list too; it is replaced only when the
// selection had to change.
void ExerciseWindow::setMoreKinds(bool on) {
  if (on == moreKinds) return;
  const QVariant kind = kindBox->currentData();
  fillKinds(on);
  if (kindBox->currentData() != kind) makeExercise();
}

void ExerciseWindow::setViewOptions(bool textbook, bool positions) {
  picture_->setOptions(textbook, positions);
}

void ExerciseWindow::present() {
  // Placed next to the parent the first time only, so that a window the user has moved stays where
  // it was left.
  if (!placed) {
    placed = true;
    if (parentWidget() != nullptr)
      move(parentWidget()->window()->frameGeometry().topLeft() + QPoint(40, 40));
  }
  show();
  raise();
  activateWindow();
  answer->setFocus();
}

// Sets all four boxes with building held true, so that one exercise is started at the end and not
// one for every box. A task the kind does not offer leaves the choice of fillTasks() standing, and
// the spin boxes hold values to their ranges, so a size of 0 becomes 1.
void ExerciseWindow::choose(HeapKind kind, ExerciseTask task, std::uint32_t size,
                            std::uint32_t seed) {
  building = true;
  int index = kindBox->findData(static_cast<int>(kind));
  if (index < 0 && !moreKinds) {
    // A kind beyond the course's asked for directly: offer them all.
    fillKinds(true);
    // fillKinds() has just cleared the flag, and without this the next change of index would start
    // an exercise at once.
    building = true;
    index = kindBox->findData(static_cast<int>(kind));
  }
  kindBox->setCurrentIndex(std::max(index, 0));
  // Called by hand, since the kind box's handler returns early while building is set.
  fillTasks();
  building = true;
  const int taskIndex = taskBox->findData(static_cast<int>(task));
  if (taskIndex >= 0) taskBox->setCurrentIndex(taskIndex);
  sizeBox->setValue(static_cast<int>(size));
  seedBox->setValue(static_cast<int>(seed));
  building = false;
  makeExercise();
}

// Only the seed is changed here; the box's valueChanged signal then starts the exercise.
void ExerciseWindow::next() {
  // seedBox's maximum wraps to 1 rather than standing still.
  seedBox->setValue(seedBox->value() == seedBox->maximum() ? 1 : seedBox->value() + 1);
}

// First undoes the old exercise, then starts the new one. The timer is stopped so that it cannot
// act on the new session, and the picture drops its trace before session_.clear(), as it would
// otherwise point at an exercise that is gone.
void ExerciseWindow::makeExercise() {
  answerTimer->stop();
  picture_->setHighlight(std::nullopt);
  picture_->setTrace(nullptr);
  session_.clear();
  result->clear();
  solutionButton->setEnabled(false);

  ExerciseSetup setup;
  setup.kind = static_cast<HeapKind>(kindBox->currentData().toInt());
  setup.task = static_cast<ExerciseTask>(taskBox->currentData().toInt());
  setup.size = static_cast<std::uint32_t>(sizeBox->value());
  setup.seed = static_cast<std::uint32_t>(seedBox->value());
  // Set before start(), so that the task line and the message come in the language now in use.
  session_.setLanguage(Translations::textLanguage());
  session_.start(setup);
  updateScores();
  taskLine->setText(fromUtf8(session_.taskLine()));
  message->setText(fromUtf8(session_.message()));
  // When the session has made no exercise, the picture stays without a trace and the message line
  // is left to say what the session reports.
  if (session_.exercise() != nullptr) picture_->setTrace(&session_.exercise()->trace());
  // Here the solution is offered at once, while otherwise it waits for finish().
  if (session_.nothingToDo()) solutionButton->setEnabled(true);
  updateProgress();
}

// An answer given while another is still ringed counts for the step after it. The ringed one is
// therefore carried out first, and if that ends the exercise the click is dropped. An element of 0
// is ignored.
void ExerciseWindow::answerElement(NodeRef element) {
  if (finished() || element == 0) return;
  if (showingAnswer()) {
    // The ringed answer goes first, gliding, before this one is checked.
    answerTimer->stop();
    const std::size_t before = frameShown();
    shown(session_.carryOutShown(), before);
    if (finished()) return;
  }
  // Set again for each answer, because the language may have been changed since the exercise
  // began.
  session_.setLanguage(Translations::textLanguage());
  // Read anew, as carrying out the ringed answer may have moved the trace since the first reading.
  const std::size_t before = frameShown();
  shown(session_.answerElement(element), before);
}

void ExerciseWindow::answerTyped(const QString& text) {
  if (finished()) return;
  const QString word = text.trimmed();
  if (word.isEmpty()) return;
  // The ringed answer is carried out early only for a word that reads as an element's name. Other
  // text goes straight to the session and leaves the ring and its timer running.
  if (showingAnswer() && ActionName::read(word.toStdString())) {
    answerTimer->stop();
    const std::size_t before = frameShown();
    shown(session_.carryOutShown(), before);
    if (finished()) return;
  }
  session_.setLanguage(Translations::textLanguage());
  const std::size_t before = frameShown();
  shown(session_.answerTyped(word.toStdString()), before);
}

std::size_t ExerciseWindow::frameShown() const {
  return session_.exercise() != nullptr ? session_.exercise()->trace().shown() : 0;
}

// Brings the window in line with a reply. The caller must have read before from frameShown() ahead
// of the session call. An old ring is taken off before the picture moves, and a new one is set
// afterwards, with the timer that will carry it out. finish() updates the progress itself, hence
// the early return.
void ExerciseWindow::shown(const ExerciseSession::Reply& reply, std::size_t before) {
  message->setText(fromUtf8(session_.message()));
  if (reply.moved) {
    picture_->setHighlight(std::nullopt);
    showNextFrame(before, true);
  }
  if (reply.ringed) {
    picture_->setHighlight(session_.highlight());
    answerTimer->start();
  }
  if (reply.finishedNow) return finish();
  updateProgress();
}

bool ExerciseWindow::reduceMotion() const {
  return motionBox->isChecked();
}

// The trace already stands at the new frame, so it is put back for a moment to let the picture
// hold the old one. With before at 4 and the session now at 5, it shows 4, is held, goes to 5 and
// glides there. With reduced motion, or when the frame has not changed, the picture is just drawn
// at the target. An exercise must exist.
void ExerciseWindow::showNextFrame(std::size_t before, bool smooth) {
  // The session has moved the trace on; the picture glides from what it painted last.
  OperationTrace& trace = session_.exercise()->trace();
  const std::size_t target = trace.shown();
  trace.show(before);
  if (smooth && !reduceMotion() && picture_->canGlide() && target != trace.shown()) {
    // Has to come while the trace still shows the old frame, since the glide starts from what is
    // held here.
    picture_->holdForGlide();
    trace.show(target);
    picture_->glide(kGlideMilliseconds);
    return;
  }
  trace.show(target);
  picture_->frameChanged();
}

// Closes the exercise: it opens the solution and saves the try. The outcome of add() replaces
// whatever scoresProblem said before, so a successful write also hides a message left from
// loading. The list is refilled after add(), so the new try is in it.
void ExerciseWindow::finish() {
  result->setText(fromUtf8(session_.result()));
  solutionButton->setEnabled(true);
  ExerciseTry done;
  done.seed = session_.exercise()->setup().seed;
  done.right = session_.score();
  done.total = session_.total();
  done.milliseconds = session_.milliseconds();
  done.finished = QDateTime::currentDateTime();
  const QString failed =
      scores_->add(session_.exercise()->setup().kind, session_.exercise()->setup().task, done);
  scoresProblem->setText(failed);
  scoresProblem->setVisible(!failed.isEmpty());
  updateScores();
  updateProgress();
  // With the focus here, Space goes on to the next exercise, while a digit still reaches the
  // answer field through eventFilter().
  nextButton->setFocus();
}

void ExerciseWindow::updateProgress() {
  progress->setText(fromUtf8(session_.progress()));
}

// Lists the tries for the kind and task now in the boxes. That fits the running exercise too,
// since changing either box starts a new one.
void ExerciseWindow::updateScores() {
  scoreList->clear();
  const auto kind = static_cast<HeapKind>(kindBox->currentData().toInt());
  const auto task = static_cast<ExerciseTask>(taskBox->currentData().toInt());
  const QList<ExerciseTry> tries = scores_->tries(kind, task);
  if (tries.isEmpty()) {
    scoreList->addItem(tr("No tries of this task yet."));
    return;
  }
  // The latest first: that is the one a student looks for.
  for (auto it = tries.rbegin(); it != tries.rend(); ++it)
    scoreList->addItem(tr("seed %1: %2 of %3, %4, %5")
                           .arg(it->seed)
                           .arg(it->right)
                           .arg(it->total)
                           .arg(fromUtf8(ExerciseSession::clockText(it->milliseconds)),
                                QLocale().toString(it->finished, QLocale::ShortFormat)));
}

}  // namespace heapdemo
