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

constexpr std::array<ExerciseTask, 8> kTasks{
    ExerciseTask::Add,    ExerciseTask::DeleteMin, ExerciseTask::Increase, ExerciseTask::Decrease,
    ExerciseTask::Delete, ExerciseTask::Build,     ExerciseTask::Sort,     ExerciseTask::Meld};

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

ExerciseWords words() {
  return ExerciseWords(Translations::textLanguage());
}

bool namesOne(const ExerciseAction& action, const ActionName& name) {
  return std::any_of(action.alsoRight.begin(), action.alsoRight.end(),
                     [&](const ActionElement& choice) { return choice.name == name; });
}

}  // namespace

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

void ExerciseWindow::buildWidgets() {
  auto* rows = new QVBoxLayout(this);

  auto* choices = new QHBoxLayout;
  const auto labelled = [&](const QString& text, QWidget* field) {
    auto* label = new QLabel(text, this);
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
  connect(answerTimer, &QTimer::timeout, this, [this] {
    if (!pendingShown) return;
    pendingShown = false;
    carryOut();
  });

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

void ExerciseWindow::choose(HeapKind kind, ExerciseTask task, std::uint32_t size,
                            std::uint32_t seed) {
  building = true;
  int index = kindBox->findData(static_cast<int>(kind));
  if (index < 0 && !moreKinds) {
    // A kind beyond the course's asked for directly: offer them all.
    fillKinds(true);
    building = true;
    index = kindBox->findData(static_cast<int>(kind));
  }
  kindBox->setCurrentIndex(std::max(index, 0));
  fillTasks();
  building = true;
  const int taskIndex = taskBox->findData(static_cast<int>(task));
  if (taskIndex >= 0) taskBox->setCurrentIndex(taskIndex);
  sizeBox->setValue(static_cast<int>(size));
  seedBox->setValue(static_cast<int>(seed));
  building = false;
  makeExercise();
}

void ExerciseWindow::next() {
  // seedBox's maximum wraps to 1 rather than standing still.
  seedBox->setValue(seedBox->value() == seedBox->maximum() ? 1 : seedBox->value() + 1);
}

void ExerciseWindow::makeExercise() {
  answerTimer->stop();
  pendingShown = false;
  picture_->setHighlight(std::nullopt);
  picture_->setTrace(nullptr);
  exercise_.reset();
  awaited = 0;
  wrongTries = 0;
  missed = false;
  right = 0;
  required = 0;
  took = 0;
  nothingToDo = false;
  result->clear();
  solutionButton->setEnabled(false);

  ExerciseSpec spec;
  spec.kind = static_cast<HeapKind>(kindBox->currentData().toInt());
  spec.task = static_cast<ExerciseTask>(taskBox->currentData().toInt());
  spec.size = static_cast<std::uint32_t>(sizeBox->value());
  spec.seed = static_cast<std::uint32_t>(seedBox->value());
  ExerciseProblem problem = ExerciseProblem::None;
  exercise_ = Exercise::make(spec, problem);
  updateScores();
  if (exercise_ == nullptr) {
    taskLine->setText(fromUtf8(words().task(spec)));
    message->setText(fromUtf8(words().problem(problem, spec)));
    updateProgress();
    return;
  }
  taskLine->setText(fromUtf8(words().taskLine(*exercise_)));
  for (const ExerciseAction& action : exercise_->actions())
    if (!action.optional) ++required;
  clock.start();
  if (required == 0) {
    // An add that links nothing, a decrease that stays: said plainly, the heap shown as the
    // task leaves it, and no score kept, since there was nothing to try.
    nothingToDo = true;
    exercise_->trace().show(exercise_->trace().frameCount() - 1);
    picture_->setTrace(&exercise_->trace());
    message->setText(tr("Nothing to do: %1 moves, links or cuts no element of this heap. The "
                        "picture shows the heap as the task leaves it; take the next exercise.")
                         .arg(fromUtf8(words().task(exercise_->spec()))));
    awaited = exercise_->actions().size();
    solutionButton->setEnabled(true);
    updateProgress();
    return;
  }
  OperationTrace& trace = exercise_->trace();
  trace.show(exercise_->actions()[nextRequired()].frame - 1);
  picture_->setTrace(&trace);
  message->setText(
      tr("Click, in order, the elements the algorithm moves, links or cuts, or type a key and "
         "press Enter."));
  updateProgress();
}

bool ExerciseWindow::finished() const {
  return exercise_ == nullptr || awaited >= exercise_->actions().size();
}

std::size_t ExerciseWindow::nextRequired() const {
  if (exercise_ == nullptr) return 0;
  const std::vector<ExerciseAction>& actions = exercise_->actions();
  std::size_t i = awaited;
  while (i < actions.size() && actions[i].optional) ++i;
  return i;
}

ActionName ExerciseWindow::nameOf(NodeRef element) const {
  const OperationTrace& trace = exercise_->trace();
  return {trace.structure().keyAt(element),
          ordinalOfElement(trace.structure(), trace.kind(), element)};
}

void ExerciseWindow::answerElement(NodeRef element) {
  if (finished() || element == 0) return;
  if (pendingShown) {
    answerTimer->stop();
    pendingShown = false;
    carryOut();
    if (finished()) return;
  }
  const ActionName name = nameOf(element);
  check(name, fromUtf8(name.text()));
}

void ExerciseWindow::answerTyped(const QString& text) {
  if (finished()) return;
  const QString word = text.trimmed();
  if (word.isEmpty()) return;
  const std::optional<ActionName> name = ActionName::read(word.toStdString());
  if (!name) {
    message->setText(
        tr("“%1” is not an element: type its key, or K#N for the N-th element with key K.")
            .arg(word));
    return;
  }
  if (pendingShown) {
    answerTimer->stop();
    pendingShown = false;
    carryOut();
    if (finished()) return;
  }
  const OperationTrace& trace = exercise_->trace();
  if (elementWithKey(trace.structure(), trace.kind(), name->key, name->nth) == 0) {
    // A slip of the fingers, not a wrong choice: it does not count as a try.
    message->setText(tr("There is no element %1 in the heap.").arg(fromUtf8(name->text())));
    return;
  }
  check(*name, fromUtf8(name->text()));
}

void ExerciseWindow::check(const ActionName& name, const QString& shown) {
  const std::vector<ExerciseAction>& actions = exercise_->actions();
  const QString rule = fromUtf8(words().tieRule(exercise_->spec().kind));
  // A move the tie rule left out is right where it could have been made, and passed over
  // when the student goes on to the next one.
  while (awaited < actions.size() && actions[awaited].optional) {
    const ExerciseAction& optional = actions[awaited];
    ++awaited;
    if (optional.expected.name == name || namesOne(optional, name)) {
      message->setText(tr("Right as well: %1 may move here, since its key equals the other's. "
                          "Tie rule: %2 The program leaves it where it is.")
                           .arg(shown, rule));
      updateProgress();
      return;
    }
  }
  if (awaited >= actions.size()) return finish();
  const ExerciseAction& action = actions[awaited];
  const QString expected = fromUtf8(action.expected.name.text());
  if (action.expected.name == name) {
    if (wrongTries == 0) ++right;
    message->setText(tr("Right: %1.").arg(shown));
    return carryOut();
  }
  if (namesOne(action, name)) {
    if (wrongTries == 0) ++right;
    message->setText(tr("Right: %1 has the same key as %2, the program's choice. Tie rule: %3 "
                        "The program carries out its own choice.")
                         .arg(shown, expected, rule));
    return carryOut();
  }
  const QString reason = fromUtf8(words().reason(action.kind));
  ++wrongTries;
  if (wrongTries == 1) {
    message->setText(tr("%1 is not the one: %2. Try again.").arg(shown, reason));
    updateProgress();
    return;
  }
  message->setText(
      tr("%1 is not the one either. The right one is %2: %3.").arg(shown, expected, reason));
  picture_->setHighlight(action.expected.element);
  pendingShown = true;
  answerTimer->start();
  updateProgress();
}

void ExerciseWindow::carryOut() {
  picture_->setHighlight(std::nullopt);
  ++awaited;
  wrongTries = 0;
  if (nextRequired() >= exercise_->actions().size()) awaited = exercise_->actions().size();
  showNextFrame(true);
  if (finished()) return finish();
  updateProgress();
}

bool ExerciseWindow::reduceMotion() const {
  return motionBox->isChecked();
}

void ExerciseWindow::showNextFrame(bool smooth) {
  OperationTrace& trace = exercise_->trace();
  const std::size_t next = nextRequired();
  const std::size_t target = next < exercise_->actions().size()
                                 ? exercise_->actions()[next].frame - 1
                                 : trace.frameCount() - 1;
  if (smooth && !reduceMotion() && picture_->canGlide() && target != trace.shown()) {
    picture_->holdForGlide();
    trace.show(target);
    picture_->glide(kGlideMilliseconds);
    return;
  }
  trace.show(target);
  picture_->frameChanged();
}

void ExerciseWindow::finish() {
  awaited = exercise_->actions().size();
  took = clock.elapsed();
  result->setText(tr("Score %1 of %2, time %3").arg(right).arg(required).arg(elapsedText(took)));
  solutionButton->setEnabled(true);
  ExerciseTry done;
  done.seed = exercise_->spec().seed;
  done.right = right;
  done.total = required;
  done.milliseconds = took;
  done.finished = QDateTime::currentDateTime();
  const QString failed = scores_->add(exercise_->spec().kind, exercise_->spec().task, done);
  scoresProblem->setText(failed);
  scoresProblem->setVisible(!failed.isEmpty());
  updateScores();
  updateProgress();
  nextButton->setFocus();
}

QString ExerciseWindow::elapsedText(std::int64_t milliseconds) const {
  const std::int64_t seconds = milliseconds / 1000;
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void ExerciseWindow::updateProgress() {
  if (exercise_ == nullptr || nothingToDo) {
    progress->clear();
    return;
  }
  if (finished()) {
    progress->setText(tr("Done"));
    return;
  }
  // The required actions done so far, counted up to the one awaited.
  std::uint32_t done = 0;
  for (std::size_t i = 0; i < awaited; ++i)
    if (!exercise_->actions()[i].optional) ++done;
  progress->setText(tr("Action %1 of %2").arg(done + 1).arg(required));
}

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
                           .arg(elapsedText(it->milliseconds),
                                QLocale().toString(it->finished, QLocale::ShortFormat)));
}

}  // namespace heapdemo
