// The exercise window driven as a student drives it: clicks on the elements of the shown
// picture and keys typed into the answer, right and wrong, ties, the scores kept and the
// window opened from the main window by Ctrl+J.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <optional>

#include "exercise/exercise_words.h"
#include "gui_test_main.h"
#include "heaps/heap_text.h"
#include "ui/exercise_picture.h"
#include "ui/exercise_scores.h"
#include "ui/exercise_window.h"
#include "ui/main_dialog.h"

using heapdemo::ActionName;
using heapdemo::ExerciseAction;
using heapdemo::ExerciseTask;
using heapdemo::ExerciseWindow;
using heapdemo::HeapKind;
using heapdemo::NodeRef;

namespace {

QString text(const QString& name, const QWidget& window) {
  return window.findChild<QLabel*>(name)->text();
}

// The required action the window waits for.
const ExerciseAction& awaited(const ExerciseWindow& window) {
  const auto& actions = window.exercise()->actions();
  std::size_t i = window.actionIndex();
  while (actions[i].optional) ++i;
  return actions[i];
}

// Clicks the element's ellipse where the shown layout places it.
void clickElement(ExerciseWindow& window, NodeRef element) {
  heapdemo::ExercisePicture* picture = window.picture();
  picture->finishGlide();
  const std::optional<QPointF> centre = picture->centreOf(element);
  QVERIFY(centre.has_value());
  QTest::mouseClick(picture, Qt::LeftButton, {}, centre->toPoint());
}

// Answers the awaited action by a click on its element. False when the click was not taken
// (the exercise did not move on), so that a miss fails the test instead of waiting for ever.
bool clickRight(ExerciseWindow& window) {
  const std::size_t before = window.actionIndex();
  clickElement(window, awaited(window).expected.element);
  return window.finished() || window.actionIndex() > before;
}

// An element of the frame shown that is neither the action's answer nor one the tie rule
// allows, none when there is no such element.
std::optional<NodeRef> wrongElement(const ExerciseWindow& window, const ExerciseAction& action) {
  const heapdemo::OperationTrace& trace = window.exercise()->trace();
  for (const heapdemo::PlacedElement& e : window.picture()->shownLayout().elements) {
    const ActionName name{e.key,
                          heapdemo::ordinalOfElement(trace.structure(), trace.kind(), e.node)};
    bool allowed = name == action.expected.name;
    for (const auto& other : action.alsoRight) allowed = allowed || other.name == name;
    if (!allowed) return e.node;
  }
  return std::nullopt;
}

QString reason(const ExerciseAction& action) {
  return QString::fromStdString(
      heapdemo::ExerciseWords(heapdemo::Translations::textLanguage()).reason(action.kind));
}

QString tieRule(HeapKind kind) {
  return QString::fromStdString(
      heapdemo::ExerciseWords(heapdemo::Translations::textLanguage()).tieRule(kind));
}

void typeAnswer(ExerciseWindow& window, const QString& typed) {
  auto* field = window.findChild<QLineEdit*>("exerciseAnswer");
  field->setFocus();
  QTest::keyClicks(field, typed);
  QTest::keyClick(field, Qt::Key_Return);
}

// Answers the awaited action by typing its name; false when the exercise did not move on.
bool typeRight(ExerciseWindow& window) {
  const std::size_t before = window.actionIndex();
  typeAnswer(window, QString::fromStdString(awaited(window).expected.name.text()));
  return window.finished() || window.actionIndex() > before;
}

}  // namespace

class ExerciseWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  QString scoresPath(const QString& name) const { return folder.filePath(name); }

 private slots:
  void init() { QSettings().setValue("stepsWindow/reduceMotion", false); }

  // A build and a meld chosen from the task list and done by clicks on the picture: the
  // children each sift-down moves up, and the roots each link of the union hangs below the
  // other; a wrong click first is refused with the reason and the picture stays.
  void buildAndMeldByClicks_data() {
    QTest::addColumn<HeapKind>("kind");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("taskName");
    QTest::newRow("binary build") << HeapKind::Binary << int(ExerciseTask::Build)
                                  << QStringLiteral("Build a list bottom-up");
    QTest::newRow("binomial meld") << HeapKind::Binomial << int(ExerciseTask::Meld)
                                   << QStringLiteral("Meld with a heap of keys");
    QTest::newRow("lazy fibonacci meld") << HeapKind::LazyFibonacci << int(ExerciseTask::Meld)
                                         << QStringLiteral("Meld with a heap of keys");
  }
  void buildAndMeldByClicks() {
    QFETCH(HeapKind, kind);
    QFETCH(int, task);
    QFETCH(QString, taskName);
    ExerciseWindow window(nullptr, scoresPath("ops.json"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setMoreKinds(true);
    auto* kindBox = window.findChild<QComboBox*>("exerciseKind");
    auto* taskBox = window.findChild<QComboBox*>("exerciseTask");
    kindBox->setCurrentIndex(kindBox->findData(int(kind)));
    // Listed under its name in the window's language.
    const int at = taskBox->findData(task);
    QVERIFY(at >= 0);
    QCOMPARE(taskBox->itemText(at),
             QCoreApplication::translate("heapdemo::ExerciseWindow", qPrintable(taskName)));
    taskBox->setCurrentIndex(at);
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      window.choose(kind, static_cast<ExerciseTask>(task), 10, seed);
      QCOMPARE(window.exercise()->setup().task, static_cast<ExerciseTask>(task));
      QVERIFY2(text("exerciseTaskLine", window)
                   .contains(QString::fromStdString(
                       heapdemo::ExerciseWords(heapdemo::Translations::textLanguage())
                           .task(window.exercise()->setup()))),
               qPrintable(text("exerciseTaskLine", window)));
      QVERIFY(!window.finished());
      std::uint32_t wrongs = 0;
      while (!window.finished()) {
        const ExerciseAction action = awaited(window);
        QCOMPARE(window.exercise()->trace().shown(), action.frame - 1);
        if (wrongs == 0 && seed % 2 == 0) {
          if (const auto wrong = wrongElement(window, action)) {
            const std::size_t before = window.actionIndex();
            clickElement(window, *wrong);
            QCOMPARE(window.actionIndex(), before);
            QCOMPARE(window.exercise()->trace().shown(), action.frame - 1);
            QVERIFY2(text("exerciseMessage", window).contains(reason(action)),
                     qPrintable(text("exerciseMessage", window)));
            ++wrongs;
          }
        }
        QVERIFY2(clickRight(window), qPrintable(QStringLiteral("seed %1").arg(seed)));
      }
      QCOMPARE(window.score() + wrongs, window.total());
      const heapdemo::OperationTrace& trace = window.exercise()->trace();
      QCOMPARE(trace.shown(), trace.frameCount() - 1);
    }
    // The kinds without the operation do not list it.
    kindBox->setCurrentIndex(
        kindBox->findData(int(kind == HeapKind::Binary ? HeapKind::Binomial : HeapKind::Binary)));
    QCOMPARE(taskBox->findData(task), -1);
  }

  // Ten delete-mins on the binomial kind, each done by clicking the roots to link where the
  // picture shows them; on every other exercise a wrong element is clicked first, refused
  // with the reason, and the picture stays where it was.
  void tenBinomialDeleteMinsByClicks() {
    ExerciseWindow window(nullptr, scoresPath("ten.json"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::uint32_t linked = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      window.choose(HeapKind::Binomial, ExerciseTask::DeleteMin, 10, seed);
      QCOMPARE(window.findChild<QSpinBox*>("exerciseSeed")->value(), int(seed));
      QVERIFY(!window.finished());
      std::uint32_t wrongs = 0;
      bool links = false;
      while (!window.finished()) {
        const ExerciseAction action = awaited(window);
        links = links || action.kind == heapdemo::ActionKind::LinkChild;
        QCOMPARE(window.exercise()->trace().shown(), action.frame - 1);
        if (seed % 2 == 0) {
          if (const auto wrong = wrongElement(window, action)) {
            const std::size_t before = window.actionIndex();
            clickElement(window, *wrong);
            QCOMPARE(window.actionIndex(), before);
            QCOMPARE(window.exercise()->trace().shown(), action.frame - 1);
            QVERIFY2(text("exerciseMessage", window).contains(reason(action)),
                     qPrintable(text("exerciseMessage", window)));
            ++wrongs;
          }
        }
        const std::size_t before = window.actionIndex();
        clickElement(window, action.expected.element);
        QVERIFY2(window.finished() || window.actionIndex() > before,
                 qPrintable(
                     QStringLiteral("seed %1: the right element's click was not taken").arg(seed)));
      }
      linked += links ? 1 : 0;
      const heapdemo::OperationTrace& trace = window.exercise()->trace();
      QCOMPARE(trace.shown(), trace.frameCount() - 1);
      QCOMPARE(window.score() + wrongs, window.total());
      QVERIFY(window.findChild<QPushButton*>("showSolution")->isEnabled());
      QVERIFY(text("exerciseResult", window).contains(QString::number(window.score())));
    }
    // Most of them link roots (a heap of trees of distinct orders may link none).
    QVERIFY2(linked >= 5, qPrintable(QString::number(linked)));
    // Every try kept, the latest listed first.
    const auto tries = window.scores().tries(HeapKind::Binomial, ExerciseTask::DeleteMin);
    QCOMPARE(tries.size(), 10);
    QCOMPARE(tries.back().seed, 10u);
    QVERIFY(window.findChild<QListWidget*>("exerciseScores")->item(0)->text().contains("10"));
  }

  // The second wrong click rings the right element; it is then carried out, and the action
  // no longer counts as right. The ring is painted around the element.
  void secondWrongShowsTheRightOne() {
    ExerciseWindow window(nullptr, scoresPath("twice.json"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const HeapKind kind : {HeapKind::Binary, HeapKind::Binomial, HeapKind::Fibonacci}) {
      window.choose(kind, ExerciseTask::DeleteMin, 12, 3);
      const ExerciseAction action = awaited(window);
      const auto wrong = wrongElement(window, action);
      QVERIFY(wrong.has_value());
      clickElement(window, *wrong);
      QVERIFY(!window.showingAnswer());
      clickElement(window, *wrong);
      QVERIFY(window.showingAnswer());
      QCOMPARE(window.picture()->highlight(), std::optional<NodeRef>(action.expected.element));
      QVERIFY(text("exerciseMessage", window)
                  .contains(QString::fromStdString(action.expected.name.text())));
      // The ring's colour around the element's ellipse.
      const QImage image = window.picture()->grab().toImage();
      const QPointF centre = *window.picture()->centreOf(action.expected.element);
      const double s = window.picture()->scale();
      const QPoint ring =
          (centre + QPointF(0, -(heapdemo::TreeLayout::kHalfHeight + 6) * s)).toPoint();
      QCOMPARE(image.pixelColor(ring).rgb(), window.picture()->palette().highlight().color().rgb());
      QTRY_VERIFY(!window.showingAnswer());
      QVERIFY(window.actionIndex() > 0);
      QVERIFY(!window.picture()->highlight().has_value());
      while (!window.finished()) QVERIFY(clickRight(window));
      QCOMPARE(window.score() + 1, window.total());
    }
  }

  // Where the tie rule chose between equal keys, the other one counts as right, with the
  // rule named, and the exercise goes on from the engine's choice.
  void tieRuleAcceptsTheOtherEqualKey() {
    ExerciseWindow window(nullptr, scoresPath("tie.json"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::size_t tested = 0;
    for (const HeapKind kind : {HeapKind::Binary, HeapKind::Binomial}) {
      for (std::uint32_t seed = 1; seed <= 60 && tested < 2 * (kind == HeapKind::Binary ? 1 : 2);
           ++seed) {
        window.choose(kind, ExerciseTask::DeleteMin, 120, seed);
        const auto& actions = window.exercise()->actions();
        const auto tie = std::find_if(actions.begin(), actions.end(), [](const ExerciseAction& a) {
          return !a.optional && !a.alsoRight.empty();
        });
        if (tie == actions.end()) continue;
        const std::size_t at = static_cast<std::size_t>(tie - actions.begin());
        while (window.actionIndex() < at) QVERIFY(typeRight(window));
        QCOMPARE(&awaited(window), &*tie);
        clickElement(window, tie->alsoRight.front().element);
        QVERIFY2(text("exerciseMessage", window).contains(tieRule(kind)),
                 qPrintable(text("exerciseMessage", window)));
        QCOMPARE(window.actionIndex(), at + 1);
        while (!window.finished()) QVERIFY(clickRight(window));
        QCOMPARE(window.score(), window.total());
        ++tested;
      }
    }
    QVERIFY(tested >= 2);
  }

  // Keys typed and Enter answer as clicks do; a key typed on the picture goes to the answer;
  // a word that is no element, and a key not in the heap, are explained and cost no try.
  void keyboardAnswers() {
    QSettings().setValue("stepsWindow/reduceMotion", true);
    ExerciseWindow window(nullptr, scoresPath("keys.json"));
    window.present();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.choose(HeapKind::Binary, ExerciseTask::DeleteMin, 15, 7);
    typeAnswer(window, "abc");
    QVERIFY(text("exerciseMessage", window).contains("abc"));
    typeAnswer(window, "5#0");
    QVERIFY(text("exerciseMessage", window).contains("5#0"));
    QCOMPARE(window.actionIndex(), 0u);
    // Keys are 1 to 99: 100 is in no heap.
    typeAnswer(window, "100");
    QVERIFY(text("exerciseMessage", window).contains("100"));
    QCOMPARE(window.actionIndex(), 0u);
    bool first = true;
    while (!window.finished()) {
      const QString name = QString::fromStdString(awaited(window).expected.name.text());
      const std::size_t before = window.actionIndex();
      if (first) {
        // Typed with the picture focused: the digits land in the answer field.
        window.picture()->setFocus();
        QTest::keyClicks(window.picture(), name);
        QCOMPARE(window.findChild<QLineEdit*>("exerciseAnswer")->text(), name);
        QTest::keyClick(window.findChild<QLineEdit*>("exerciseAnswer"), Qt::Key_Return);
        first = false;
      } else {
        typeAnswer(window, name);
      }
      QVERIFY2(window.finished() || window.actionIndex() > before, qPrintable(name));
      // Reduce motion: the picture stands at once, no glide runs.
      QVERIFY(!window.picture()->gliding());
    }
    QCOMPARE(window.score(), window.total());
    QVERIFY(window.total() > 0);
    // The next exercise takes the next seed.
    QTest::mouseClick(window.findChild<QPushButton*>("nextExercise"), Qt::LeftButton);
    QCOMPARE(window.exercise()->setup().seed, 8u);
    QVERIFY(!window.finished());
  }

  // Every element is taken where it is painted, at every step, also where the stage stacks
  // the working structures' rows of trees and shifts the whole picture to make room for their
  // labels: a click at an ellipse's painted centre names that element, and a click at the
  // painted centre of the awaited one carries the exercise on.
  void clicksHitWhereTheStagePaints_data() {
    QTest::addColumn<HeapKind>("kind");
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("binary") << HeapKind::Binary << 3u;
    QTest::newRow("binomial 2") << HeapKind::Binomial << 2u;
    QTest::newRow("binomial 5") << HeapKind::Binomial << 5u;
    QTest::newRow("fibonacci") << HeapKind::Fibonacci << 4u;
    QTest::newRow("pairing") << HeapKind::Pairing << 6u;
  }
  void clicksHitWhereTheStagePaints() {
    QFETCH(HeapKind, kind);
    QFETCH(std::uint32_t, seed);
    QSettings().setValue("stepsWindow/reduceMotion", true);
    ExerciseWindow window(nullptr, scoresPath("hits.json"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.choose(kind, ExerciseTask::DeleteMin, 12, seed);
    heapdemo::ExercisePicture* picture = window.picture();
    QSignalSpy clicked(picture, &heapdemo::ExercisePicture::elementClicked);
    bool offGrid = false;
    while (!window.finished()) {
      const heapdemo::TreeLayout& layout = picture->shownLayout();
      for (std::uint32_t k = 0; k < layout.elements.size(); ++k) {
        const heapdemo::PlacedElement& e = layout.elements[k];
        offGrid = offGrid || e.y != heapdemo::TreeLayout::kLevelHeight * std::int32_t(e.depth) +
                                        heapdemo::TreeLayout::kLevelHeight / 2;
        QCOMPARE(picture->elementAt(picture->devicePoint(e.x, e.y)), std::optional(k));
      }
      clicked.clear();
      const NodeRef element = awaited(window).expected.element;
      QVERIFY(clickRight(window));
      QCOMPARE(clicked.size(), 1);
      QCOMPARE(clicked.front().front().value<NodeRef>(), element);
    }
    QCOMPARE(window.score(), window.total());
    // The forests' fixtures stack rows or shift the picture: the fault this guards against.
    if (kind == HeapKind::Binomial) QVERIFY(offGrid);
  }

  // A right answer glides as the steps window does, unless reduce motion is on.
  void rightAnswerGlides() {
    ExerciseWindow window(nullptr, scoresPath("glide.json"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.choose(HeapKind::Binomial, ExerciseTask::DeleteMin, 10, 2);
    clickElement(window, awaited(window).expected.element);
    QVERIFY(window.picture()->gliding());
    QTRY_VERIFY(!window.picture()->gliding());
  }

  // An exercise with no action says so and waits for the next; clicks do nothing; no score.
  // Exercises draw again a task that would take no action, except the lazy Fibonacci add,
  // which only puts the key into the root list on any heap.
  void nothingToDo() {
    ExerciseWindow window(nullptr, scoresPath("nothing.json"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.choose(HeapKind::LazyFibonacci, ExerciseTask::Add, 10, 1);
    QCOMPARE(window.exercise()->setup().kind, HeapKind::LazyFibonacci);
    QCOMPARE(window.total(), 0u);
    QVERIFY(window.finished());
    QVERIFY(!text("exerciseMessage", window).isEmpty());
    QVERIFY(text("exerciseResult", window).isEmpty());
    const heapdemo::PlacedElement e = window.picture()->shownLayout().elements.front();
    QTest::mouseClick(window.picture(), Qt::LeftButton, {},
                      window.picture()->devicePoint(e.x, e.y).toPoint());
    typeAnswer(window, QString::number(e.key));
    QVERIFY(window.scores().tries(HeapKind::LazyFibonacci, ExerciseTask::Add).isEmpty());
    QVERIFY(!QFile::exists(scoresPath("nothing.json")));
  }

  // Scores are written to the file and read back by a new window; the oldest beyond twenty
  // go; each kind and task keeps its own.
  void scoresWrittenAndReadBack() {
    const QString path = scoresPath("kept.json");
    {
      heapdemo::ExerciseScores scores(path);
      QVERIFY(scores.problem().isEmpty());
      for (std::uint32_t i = 1; i <= 25; ++i) {
        heapdemo::ExerciseTry done{i, i % 4, 3 + i % 2, 1000 * i,
                                   QDateTime(QDate(2024, 3, 1), QTime(10, 0, int(i)))};
        done.right = std::min(done.right, done.total);
        QVERIFY(scores.add(HeapKind::Pairing, ExerciseTask::Delete, done).isEmpty());
      }
      QVERIFY(
          scores
              .add(HeapKind::Binary, ExerciseTask::Add, {99, 1, 1, 5, QDateTime::currentDateTime()})
              .isEmpty());
    }
    heapdemo::ExerciseScores again(path);
    QVERIFY(again.problem().isEmpty());
    const auto tries = again.tries(HeapKind::Pairing, ExerciseTask::Delete);
    QCOMPARE(tries.size(), heapdemo::ExerciseScores::kKept);
    QCOMPARE(tries.front().seed, 6u);
    QCOMPARE(tries.back().seed, 25u);
    QCOMPARE(tries.back().milliseconds, 25000);
    QCOMPARE(tries.back().finished, QDateTime(QDate(2024, 3, 1), QTime(10, 0, 25)));
    QCOMPARE(again.tries(HeapKind::Binary, ExerciseTask::Add).size(), 1);
    QVERIFY(again.tries(HeapKind::Binary, ExerciseTask::DeleteMin).isEmpty());

    // A window finishing an exercise adds to what a new window then shows.
    {
      ExerciseWindow window(nullptr, path);
      window.choose(HeapKind::Binomial, ExerciseTask::DeleteMin, 8, 4);
      while (!window.finished()) QVERIFY(typeRight(window));
    }
    ExerciseWindow reader(nullptr, path);
    reader.choose(HeapKind::Binomial, ExerciseTask::DeleteMin, 8, 5);
    const auto kept = reader.scores().tries(HeapKind::Binomial, ExerciseTask::DeleteMin);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.front().seed, 4u);
    QCOMPARE(kept.front().right, kept.front().total);
    QVERIFY(reader.findChild<QListWidget*>("exerciseScores")->item(0)->text().contains("4"));
  }

  // A damaged file is said to be so, kept aside and replaced by a sound one; nothing crashes.
  void damagedScoresFile_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1, \"scores\": {");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    QTest::newRow("another version") << QByteArray("{\"version\": 7, \"scores\": {}}");
    QTest::newRow("a seed that is text") << QByteArray(
        "{\"version\":1,\"scores\":{\"binary add\":[{\"seed\":\"x\",\"right\":1,"
        "\"total\":1,\"milliseconds\":1,\"finished\":\"2024-01-01T00:00:00\"}]}}");
    QTest::newRow("more right than asked") << QByteArray(
        "{\"version\":1,\"scores\":{\"binary add\":[{\"seed\":1,\"right\":5,"
        "\"total\":1,\"milliseconds\":1,\"finished\":\"2024-01-01T00:00:00\"}]}}");
    QTest::newRow("no date") << QByteArray(
        "{\"version\":1,\"scores\":{\"binary add\":[{\"seed\":1,\"right\":1,"
        "\"total\":1,\"milliseconds\":1}]}}");
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\xfe garbage", 12);
  }
  void damagedScoresFile() {
    QFETCH(QByteArray, contents);
    const QString path = scoresPath(QStringLiteral("damaged-%1.json").arg(QTest::currentDataTag()));
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(contents);
    }
    ExerciseWindow window(nullptr, path);
    auto* problem = window.findChild<QLabel*>("scoresProblem");
    QVERIFY(!problem->isHidden());
    QVERIFY(problem->text().contains(QFileInfo(path).fileName()));
    QFile aside(path + ".damaged");
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), contents);
    // Replaced at once by a sound file, which a second reader takes without a word.
    QVERIFY(heapdemo::ExerciseScores(path).problem().isEmpty());
    window.choose(HeapKind::Binary, ExerciseTask::DeleteMin, 6, 2);
    while (!window.finished()) QVERIFY(typeRight(window));
    QCOMPARE(heapdemo::ExerciseScores(path).tries(HeapKind::Binary, ExerciseTask::DeleteMin).size(),
             1);
  }

  // Ctrl+J in the main window opens the exercise window on the selected tab's kind; the menu
  // holds the entry with its shortcut; "Show solution" opens the steps window on the task.
  void ctrlJOpensTheWindow() {
    heapdemo::MainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.selectTab(static_cast<std::int32_t>(HeapKind::Binomial));
    QVERIFY(dialog.exerciseWindow() == nullptr);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_J, Qt::ControlModifier);
    ExerciseWindow* window = dialog.exerciseWindow();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->exercise()->setup().kind, HeapKind::Binomial);
    auto* action = dialog.findChild<QAction*>("exerciseAction");
    QVERIFY(action != nullptr);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    QVERIFY(dialog.preview().actions().contains(action));
    // Once more: the same window, raised.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(dialog.exerciseWindow(), window);

    while (!window->finished()) QVERIFY(typeRight(*window));
    QTest::mouseClick(window->findChild<QPushButton*>("showSolution"), Qt::LeftButton);
    heapdemo::StepsWindow* steps = dialog.stepsWindow();
    QVERIFY(steps != nullptr && steps->isVisible());
    QCOMPARE(steps->frame(), 0u);
    QCOMPARE(steps->trace()->frameCount(), window->exercise()->trace().frameCount());
    QCOMPARE(steps->trace()->operation(), window->exercise()->trace().operation());
  }
};

HEAPDEMO_GUI_TEST_MAIN(ExerciseWindowTest)
#include "exercise_window_test.moc"
