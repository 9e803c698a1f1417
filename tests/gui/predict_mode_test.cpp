// Predict mode of the steps window driven by clicks and keys: the questions asked before the
// decisions, answered in the picture, in the key array, by Yes / No and by typed keys.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "demo/operation_trace.h"
#include "exercise/exercise_words.h"
#include "gui_test_main.h"
#include "texts/step_words.h"
#include "ui/cell_strip.h"
#include "ui/frame_view.h"
#include "ui/lecture_tools.h"
#include "ui/main_dialog.h"
#include "ui/steps_window.h"

using heapdemo::MainDialog;
using heapdemo::PredictQuestion;
using heapdemo::QuestionKind;
using heapdemo::StepsWindow;

namespace {

QString u8(const char* text) {
  return QString::fromUtf8(text);
}

QString question(QuestionKind kind) {
  return QString::fromStdString(
      heapdemo::ExerciseWords(heapdemo::Language::Russian).question(kind));
}

}  // namespace

class PredictModeTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void deleteMinAnsweredInThePictureAndTheArray();
  void yesNoAnsweredByKeyAndByButton();
  void typedKeysTellEqualKeysApart();
  void anOpenQuestionHoldsTheStepsForwardAndGoesWithBack();
  void theBoxIsRememberedAndAnswersItsMnemonic();
  void offTheDecisionsPassUnasked();
  void everyKindsDecisionsAnsweredRightByClicks_data();
  void aVeryLargeHeapGoesOnWithoutQuestions();
  void everyKindsDecisionsAnsweredRightByClicks();
  void aSortsRoundsAnsweredByClicks();

 private:
  void addKeys(const QStringList& keys);
  StepsWindow* openWithPredict();
  // Steps forward by → until a question opens; null at the last frame.
  const PredictQuestion* stepToQuestion(StepsWindow* window);
  // Clicks the element in the picture; false when the picture does not show it.
  bool clickElement(StepsWindow* window, heapdemo::NodeRef element);
  QString label(const char* name) const {
    return dialog->stepsWindow()->findChild<QLabel*>(name)->text();
  }
  QCheckBox* predictBox() const {
    return dialog->stepsWindow()->findChild<QCheckBox*>("stepsPredict");
  }

  std::unique_ptr<MainDialog> dialog;
};

void PredictModeTest::init() {
  QSettings().remove("stepsWindow/predict");
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

void PredictModeTest::cleanup() {
  dialog.reset();
}

void PredictModeTest::addKeys(const QStringList& keys) {
  auto* field = dialog->findChild<QLineEdit*>("1009");
  for (const QString& key : keys) {
    field->clear();
    QTest::keyClicks(field, key);
    QTest::mouseClick(dialog->findChild<QPushButton*>("1006"), Qt::LeftButton);
  }
}

StepsWindow* PredictModeTest::openWithPredict() {
  QTest::keyClick(dialog->focusWidget(), Qt::Key_T, Qt::ControlModifier);
  StepsWindow* window = dialog->stepsWindow();
  if (window == nullptr) return nullptr;
  (void)QTest::qWaitForWindowExposed(window);
  if (!predictBox()->isChecked()) QTest::mouseClick(predictBox(), Qt::LeftButton);
  QTest::keyClick(window, Qt::Key_Home);
  return window;
}

const PredictQuestion* PredictModeTest::stepToQuestion(StepsWindow* window) {
  while (window->openQuestion() == nullptr && window->frame() + 1 < window->trace()->frameCount())
    QTest::keyClick(window, Qt::Key_Right);
  return window->openQuestion();
}

bool PredictModeTest::clickElement(StepsWindow* window, heapdemo::NodeRef element) {
  heapdemo::FrameView* picture = window->framePicture();
  for (const heapdemo::PlacedElement& e : picture->shownLayout().elements)
    if (e.node == element) {
      QTest::mouseClick(picture, Qt::LeftButton, {}, picture->devicePoint(e.x, e.y).toPoint());
      return true;
    }
  return false;
}

// 1 to 15 in order make a sorted array: the delete-min's sift-down asks three times which
// child of the hole is the least.
void PredictModeTest::deleteMinAnsweredInThePictureAndTheArray() {
  QStringList keys;
  for (int k = 1; k <= 15; ++k) keys << QString::number(k);
  addKeys(keys);
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  StepsWindow* window = openWithPredict();
  QVERIFY(window != nullptr);
  QCOMPARE(label("stepsPredictScore"), u8("0 из 0 верно"));

  // Right: the least child, clicked in the picture.
  const PredictQuestion* q = stepToQuestion(window);
  QVERIFY(q != nullptr);
  QCOMPARE(q->kind, QuestionKind::LeastChild);
  const std::size_t asked = window->frame();
  QCOMPARE(label("stepsSentence"),
           heapdemo::frameSentence(*window->trace(), asked) + '\n' + question(q->kind));
  QVERIFY(QAccessible::queryAccessibleInterface(window->findChild<QLabel*>("stepsSentence"))
              ->text(QAccessible::Name)
              .endsWith(question(q->kind)));
  QCOMPARE(q->answer.name.key, 2u);
  const std::size_t explanation = q->explanation;
  // A click beside every element answers nothing.
  QTest::mouseClick(window->framePicture(), Qt::LeftButton, {}, QPoint(2, 2));
  QVERIFY(window->openQuestion() != nullptr);
  QVERIFY(clickElement(window, q->answer.element));
  QVERIFY(window->openQuestion() == nullptr);
  QCOMPARE(window->frame(), explanation);
  QCOMPARE(label("stepsSentence"),
           u8("Верно.\n") + heapdemo::frameSentence(*window->trace(), explanation));
  QCOMPARE(label("stepsPredictScore"), u8("1 из 1 верно"));

  // Wrong: the other child of the hole.
  q = stepToQuestion(window);
  QVERIFY(q != nullptr);
  QCOMPARE(q->answer.name.key, 4u);
  const heapdemo::TreeLayout& layout = window->framePicture()->shownLayout();
  heapdemo::NodeRef other = 0;
  for (const heapdemo::PlacedElement& e : layout.elements)
    if (e.key == 5) other = e.node;
  QVERIFY(other != 0);
  QVERIFY(clickElement(window, other));
  QCOMPARE(window->frame(), q->explanation);
  QVERIFY(label("stepsSentence").startsWith(u8("Неверно: ответ — 4.\n")));
  QCOMPARE(label("stepsPredictScore"), u8("1 из 2 верно"));

  // Right again: the least child's cell in the key array.
  q = stepToQuestion(window);
  QVERIFY(q != nullptr);
  QCOMPARE(q->answer.name.key, 8u);
  auto* strip = window->findChild<heapdemo::CellStrip*>("stepsStrip");
  std::optional<std::size_t> cell;
  for (std::size_t i = 0; i < strip->cells().size(); ++i)
    if (strip->cells()[i].value == QStringLiteral("8")) cell = i;
  QVERIFY(cell.has_value());
  QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->cellRect(*cell).center());
  QVERIFY(label("stepsSentence").startsWith(u8("Верно.\n")));
  QCOMPARE(label("stepsPredictScore"), u8("2 из 3 верно"));
  // No question is left: the frames go on to the end.
  QVERIFY(stepToQuestion(window) == nullptr);
  QCOMPARE(window->frame(), window->trace()->frameCount() - 1);
  QCOMPARE(label("stepsPredictScore"), u8("2 из 3 верно"));
}

// An insertion of 1 under 5 and 3 asks twice whether the key rises past its parent.
void PredictModeTest::yesNoAnsweredByKeyAndByButton() {
  addKeys({"3", "5", "8", "1"});
  StepsWindow* window = openWithPredict();
  auto* yes = window->findChild<QPushButton*>("stepsPredictYes");
  auto* no = window->findChild<QPushButton*>("stepsPredictNo");
  QVERIFY(!yes->isVisible());
  QVERIFY(!yes->accessibleName().isEmpty());
  QVERIFY(!no->accessibleName().isEmpty());
  QVERIFY(yes->accessibleName() != no->accessibleName());

  const PredictQuestion* q = stepToQuestion(window);
  QVERIFY(q != nullptr);
  QCOMPARE(q->kind, QuestionKind::RisesPastParent);
  QVERIFY(q->yes);
  QVERIFY(yes->isVisible());
  QVERIFY(no->isVisible());
  // Digits are no answer to a yes/no question.
  QTest::keyClick(window, Qt::Key_1);
  QVERIFY(window->openQuestion() != nullptr);
  QTest::keyClick(window, Qt::Key_Y);
  QVERIFY(window->openQuestion() == nullptr);
  QVERIFY(label("stepsSentence").startsWith(u8("Верно.\n")));
  QVERIFY(!yes->isVisible());

  q = stepToQuestion(window);
  QVERIFY(q != nullptr);
  QCOMPARE(q->kind, QuestionKind::RisesPastParent);
  QVERIFY(q->yes);
  QTest::mouseClick(no, Qt::LeftButton);
  QVERIFY(window->openQuestion() == nullptr);
  QCOMPARE(window->frame(), q->explanation);
  QVERIFY(label("stepsSentence").startsWith(u8("Неверно: ответ — да.\n")));
  QCOMPARE(label("stepsPredictScore"), u8("1 из 2 верно"));
}

// Two children of key 4 under the hole: either is right, the tie rule's choice without a note
// and the other with it, each typed as K#N.
void PredictModeTest::typedKeysTellEqualKeysApart() {
  addKeys({"1", "4", "4", "6", "6"});
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  StepsWindow* window = openWithPredict();
  const PredictQuestion* q = stepToQuestion(window);
  QVERIFY(q != nullptr);
  QCOMPARE(q->kind, QuestionKind::LeastChild);
  QCOMPARE(q->alsoRight.size(), 1u);
  const heapdemo::ActionName chosen = q->answer.name;
  const heapdemo::ActionName other = q->alsoRight.front().name;
  QCOMPARE(chosen.key, 4u);
  QCOMPARE(other.key, 4u);
  QVERIFY(chosen.nth == 2 || other.nth == 2);

  // A name that is none, then one corrected by Backspace.
  QTest::keyClicks(window, "4#0");
  QTest::keyClick(window, Qt::Key_Return);
  QVERIFY(window->openQuestion() != nullptr);
  QVERIFY(label("stepsPredictTyped").contains(u8("4#0")));
  for (int i = 0; i < 3; ++i) QTest::keyClick(window, Qt::Key_Backspace);
  QTest::keyClicks(window, QString::fromStdString(other.text()));
  QCOMPARE(label("stepsPredictTyped"), u8("Ответ: ") + QString::fromStdString(other.text()));
  QTest::keyClick(window, Qt::Key_Enter);
  QVERIFY(window->openQuestion() == nullptr);
  const QString tie = label("stepsSentence");
  QVERIFY2(tie.startsWith(u8("Верно: ключи равны, и программа берёт %1 по своему правилу: ")
                              .arg(QString::fromStdString(chosen.text()))),
           qPrintable(tie));
  QVERIFY(tie.contains(QString::fromStdString(
      heapdemo::ExerciseWords(heapdemo::Language::Russian).tieRule(heapdemo::HeapKind::Binary))));
  QCOMPARE(label("stepsPredictScore"), u8("1 из 1 верно"));

  // Turned off and on, the mode counts afresh and asks again.
  QTest::mouseClick(predictBox(), Qt::LeftButton);
  QTest::mouseClick(predictBox(), Qt::LeftButton);
  QTest::keyClick(window, Qt::Key_Home);
  q = stepToQuestion(window);
  QVERIFY(q != nullptr);
  QCOMPARE(label("stepsPredictScore"), u8("0 из 0 верно"));
  QTest::keyClicks(window, QString::fromStdString(chosen.text()));
  QTest::keyClick(window, Qt::Key_Return);
  QVERIFY(label("stepsSentence").startsWith(u8("Верно.\n")));
  QCOMPARE(label("stepsPredictScore"), u8("1 из 1 верно"));
}

void PredictModeTest::anOpenQuestionHoldsTheStepsForwardAndGoesWithBack() {
  addKeys({"3", "5", "8", "1"});
  StepsWindow* window = openWithPredict();
  const PredictQuestion* q = stepToQuestion(window);
  QVERIFY(q != nullptr);
  const std::size_t asked = window->frame();
  const QString sentence = label("stepsSentence");
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right}) {
    QTest::keyClick(window, key);
    QCOMPARE(window->frame(), asked);
    QVERIFY(window->openQuestion() != nullptr);
    QVERIFY(!window->playing());
  }
  for (const char* name : {"forward", "play"}) {
    QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
    QCOMPARE(window->frame(), asked);
    QVERIFY(!window->playing());
  }
  QCOMPARE(label("stepsSentence"), sentence);
  // Back closes the question; the step forward asks it again.
  QTest::keyClick(window, Qt::Key_Left);
  QVERIFY(window->openQuestion() == nullptr);
  QCOMPARE(window->frame(), asked - 1);
  QCOMPARE(label("stepsSentence"), heapdemo::frameSentence(*window->trace(), asked - 1));
  QTest::keyClick(window, Qt::Key_Right);
  QCOMPARE(window->frame(), asked);
  QVERIFY(window->openQuestion() != nullptr);
  // So do Home and Play: Play stops where the question stands.
  QTest::keyClick(window, Qt::Key_Home);
  QVERIFY(window->openQuestion() == nullptr);
  QCOMPARE(window->frame(), 0u);
  window->findChild<QSlider*>("speed")->setValue(10);
  QTest::keyClick(window, Qt::Key_Space);
  QTRY_VERIFY(window->openQuestion() != nullptr);
  QCOMPARE(window->frame(), asked);
  QVERIFY(!window->playing());
  QCOMPARE(label("stepsPredictScore"), u8("0 из 0 верно"));
}

void PredictModeTest::theBoxIsRememberedAndAnswersItsMnemonic() {
  addKeys({"5", "3"});
  QTest::keyClick(dialog->focusWidget(), Qt::Key_T, Qt::ControlModifier);
  StepsWindow* window = dialog->stepsWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QVERIFY(QTest::qWaitForWindowActive(window));
  QCheckBox* box = predictBox();
  QCOMPARE(box->text(), u8("&Предсказывать"));
  QVERIFY(!box->isChecked());
  // No other control of the window answers the same letter.
  for (const QAbstractButton* other : window->findChildren<QAbstractButton*>())
    if (other != box) QVERIFY(!other->text().contains(u8("&П"), Qt::CaseInsensitive));
  for (const QLabel* other : window->findChildren<QLabel*>())
    QVERIFY(!other->text().contains(u8("&П"), Qt::CaseInsensitive));
  const auto press = [window] {
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(0x041F), u8("п"), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key(0x041F), u8("п"), Qt::AltModifier);
  };
  // As a user finds it: the focus on a control of the window.
  window->findChild<QWidget*>("forward")->setFocus();
  press();
  QTRY_VERIFY(box->isChecked());
  QCOMPARE(QSettings().value("stepsWindow/predict").toBool(), true);
  // A new window starts with it checked.
  dialog.reset();
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  addKeys({"5", "3"});
  QTest::keyClick(dialog->focusWidget(), Qt::Key_T, Qt::ControlModifier);
  QVERIFY(predictBox()->isChecked());
  QVERIFY(dialog->stepsWindow()->findChild<QWidget*>("stepsPredictRow")->isVisible());
  QTest::mouseClick(predictBox(), Qt::LeftButton);
  QCOMPARE(QSettings().value("stepsWindow/predict").toBool(), false);
  QVERIFY(!dialog->stepsWindow()->findChild<QWidget*>("stepsPredictRow")->isVisible());
}

void PredictModeTest::offTheDecisionsPassUnasked() {
  addKeys({"3", "5", "8", "1"});
  QTest::keyClick(dialog->focusWidget(), Qt::Key_T, Qt::ControlModifier);
  StepsWindow* window = dialog->stepsWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QVERIFY(!predictBox()->isChecked());
  QVERIFY(!window->findChild<QWidget*>("stepsPredictRow")->isVisible());
  QTest::keyClick(window, Qt::Key_Home);
  for (std::size_t i = 1; i < window->trace()->frameCount(); ++i) {
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(window->frame(), i);
    QVERIFY(window->openQuestion() == nullptr);
    QCOMPARE(label("stepsSentence"), heapdemo::frameSentence(*window->trace(), i));
  }
}

void PredictModeTest::everyKindsDecisionsAnsweredRightByClicks_data() {
  QTest::addColumn<int>("kind");
  for (int kind = 0; kind < 8; ++kind) QTest::addRow("kind %d", kind) << kind;
}

// The element the questions name is the one the picture shows, in every kind: each answered
// by a click on it (or Yes / No) is right, and the count says so.
void PredictModeTest::everyKindsDecisionsAnsweredRightByClicks() {
  QFETCH(int, kind);
  auto* more = dialog->findChild<QAction*>("moreKindsAction");
  if (!more->isChecked()) more->trigger();
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kind).center());
  addKeys({"7", "3", "9", "1", "12", "5", "8", "2", "11", "4", "10", "6"});
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  StepsWindow* window = openWithPredict();
  QVERIFY(window != nullptr);
  QCOMPARE(static_cast<int>(window->trace()->kind()), kind);
  std::size_t answered = 0;
  while (const PredictQuestion* q = stepToQuestion(window)) {
    if (q->yesNo) {
      QTest::mouseClick(
          window->findChild<QPushButton*>(q->yes ? "stepsPredictYes" : "stepsPredictNo"),
          Qt::LeftButton);
    } else {
      QVERIFY2(clickElement(window, q->answer.element), qPrintable(question(q->kind)));
    }
    QVERIFY(window->openQuestion() == nullptr);
    QVERIFY2(label("stepsSentence").startsWith(u8("Верно")), qPrintable(label("stepsSentence")));
    ++answered;
  }
  QVERIFY(answered > 0);
  QCOMPARE(label("stepsPredictScore"), u8("%1 из %1 верно").arg(answered));
  more->trigger();
}

// A heap sort asks, round by round, which key goes to the end of the heap part and whether the
// held key sinks; each answered by a click on the element or a Yes / No button is right.
void PredictModeTest::aSortsRoundsAnsweredByClicks() {
  addKeys({"7", "3", "9", "1", "12", "5", "8", "2"});
  dialog->findChild<QAction*>("sortAction")->trigger();
  StepsWindow* window = openWithPredict();
  QVERIFY(window != nullptr);
  QCOMPARE(window->trace()->operation(), heapdemo::Operation::Sort);
  std::size_t answered = 0;
  std::vector<heapdemo::Key> toTheEnd;
  bool sinks = false;
  while (const PredictQuestion* q = stepToQuestion(window)) {
    if (q->kind == heapdemo::QuestionKind::MinToEnd) toTheEnd.push_back(q->answer.name.key);
    sinks = sinks || q->kind == heapdemo::QuestionKind::HeldSinks;
    if (q->yesNo) {
      QTest::mouseClick(
          window->findChild<QPushButton*>(q->yes ? "stepsPredictYes" : "stepsPredictNo"),
          Qt::LeftButton);
    } else {
      QVERIFY2(clickElement(window, q->answer.element), qPrintable(question(q->kind)));
    }
    QVERIFY(window->openQuestion() == nullptr);
    QVERIFY2(label("stepsSentence").startsWith(u8("Верно")), qPrintable(label("stepsSentence")));
    ++answered;
  }
  // Every round but the last sends the least key left to the end: the keys in order.
  QCOMPARE(toTheEnd, (std::vector<heapdemo::Key>{1, 2, 3, 5, 7, 8, 9}));
  QVERIFY(sinks);
  QCOMPARE(label("stepsPredictScore"), u8("%1 из %1 верно").arg(answered));
}

// Half a million keys: the questions' names, each counted through the heap, would take long
// to make; the steps go on, and the window says why no question comes.
void PredictModeTest::aVeryLargeHeapGoesOnWithoutQuestions() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath("large.heap");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("fill 500000 4294967295 7\ndeletemin\n");
  }
  QVERIFY(dialog->lecture().replayScript(path));
  StepsWindow* window = openWithPredict();
  QVERIFY(window != nullptr);
  QVERIFY(window->trace()->frameCount() > 20);
  QCOMPARE(label("stepsPredictTyped"),
           u8("Эта операция слишком велика для вопросов: её шаги идут без них."));
  for (int i = 1; i <= 5; ++i) {
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(window->frame(), std::size_t(i));
    QVERIFY(window->openQuestion() == nullptr);
  }
}

HEAPDEMO_GUI_TEST_MAIN(PredictModeTest)
#include "predict_mode_test.moc"
