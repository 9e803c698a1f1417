// The window's keys as a real X server delivers them: key presses go through the X server
// (xdotool), so that Qt's xcb platform turns them into key events and shortcut candidates
// exactly as on a desktop, where some keys differ from the events a test can make (Ctrl+Shift+Tab
// arrives as Backtab with Ctrl and Shift held). Runs under xvfb-run with QT_QPA_PLATFORM=xcb;
// skipped elsewhere.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <memory>

#include "gui_test_main.h"
#include "ui/exercise_window.h"
#include "ui/main_dialog.h"
#include "ui/steps_window.h"

using heapdemo::MainDialog;

class X11KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void tabKeysSwitchTabs_data();
  void tabKeysSwitchTabs();
  void menuKeysOpenTheMenu_data();
  void menuKeysOpenTheMenu();
  void predictAnswersTypedThroughTheServer();
  void ctrlJOpensTheExerciseWindowFromTheKeyField();
  void ctrlGOpensTheCostsViewFromTheKeyField();

 private:
  // Presses keys (xdotool's names, e.g. "ctrl+shift+Tab") through the X server into the
  // focused window; true when xdotool ran.
  bool press(const QStringList& keys);
  QTabBar* tabs() const { return dialog->findChild<QTabBar*>("tabBar"); }

  QString xdotool;
  std::unique_ptr<MainDialog> dialog;
};

void X11KeysTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    QSKIP("needs a real X server (xvfb-run with QT_QPA_PLATFORM=xcb)");
  xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xdotool.isEmpty()) QSKIP("needs xdotool to press keys through the X server");
}

void X11KeysTest::init() {
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  dialog->findChild<QLineEdit*>("1009")->setFocus();
}

void X11KeysTest::cleanup() {
  dialog.reset();
}

bool X11KeysTest::press(const QStringList& keys) {
  QProcess process;
  // Into the window the keys are meant for, whatever the X focus: no window manager runs.
  const QString window = QString::number(QApplication::activeWindow()->winId());
  process.start(xdotool, QStringList{"key", "--delay", "50", "--window", window} + keys);
  // The X server queues the events until the event loop reads them.
  if (!process.waitForFinished(10'000) || process.exitCode() != 0) return false;
  QTest::qWait(200);
  return true;
}

void X11KeysTest::tabKeysSwitchTabs_data() {
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<int>("tab");
  // From the first of the four tabs; back from the first is the last.
  QTest::newRow("Ctrl+Tab") << QStringList{"ctrl+Tab"} << 1;
  QTest::newRow("Ctrl+PgDn") << QStringList{"ctrl+Next"} << 1;
  QTest::newRow("Ctrl+Shift+Tab") << QStringList{"ctrl+shift+Tab"} << 3;
  QTest::newRow("Ctrl+Shift+Tab twice") << QStringList{"ctrl+shift+Tab", "ctrl+shift+Tab"} << 2;
  QTest::newRow("Ctrl+PgUp") << QStringList{"ctrl+Prior"} << 3;
  QTest::newRow("there and back") << QStringList{"ctrl+Tab", "ctrl+Tab", "ctrl+shift+Tab"} << 1;
}

void X11KeysTest::tabKeysSwitchTabs() {
  QFETCH(QStringList, keys);
  QFETCH(int, tab);
  QCOMPARE(tabs()->currentIndex(), 0);
  QVERIFY(press(keys));
  QTRY_COMPARE(tabs()->currentIndex(), tab);
}

void X11KeysTest::menuKeysOpenTheMenu_data() {
  QTest::addColumn<QString>("keys");
  QTest::newRow("F10") << "F10";
}

void X11KeysTest::menuKeysOpenTheMenu() {
  QFETCH(QString, keys);
  // The menu runs its own loop: it is seen and closed from there.
  bool opened = false;
  QTimer poll;
  poll.setInterval(10);
  connect(&poll, &QTimer::timeout, [&opened] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      opened = true;
      menu->close();
    }
  });
  poll.start();
  QVERIFY(press({keys}));
  QTRY_VERIFY(opened);
}

// The answer keys of predict mode: digits, # (Shift+3), Enter and Y as xcb makes them.
void X11KeysTest::predictAnswersTypedThroughTheServer() {
  auto* field = dialog->findChild<QLineEdit*>("1009");
  for (const char* key : {"1", "4", "4", "6", "6"}) {
    field->setText(QString::fromLatin1(key));
    QTest::mouseClick(dialog->findChild<QPushButton*>("1006"), Qt::LeftButton);
  }
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  QVERIFY(press({"ctrl+t"}));
  heapdemo::StepsWindow* window = dialog->stepsWindow();
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowActive(window));
  auto* box = window->findChild<QCheckBox*>("stepsPredict");
  if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
  QVERIFY(press({"Home"}));
  QTRY_COMPARE(window->frame(), 0u);
  for (int i = 0; i < 20 && window->openQuestion() == nullptr; ++i) QVERIFY(press({"Right"}));
  const heapdemo::PredictQuestion* q = window->openQuestion();
  QVERIFY(q != nullptr);
  QCOMPARE(q->alsoRight.size(), 1u);
  // Whichever of the two equal children is the second with key 4.
  const heapdemo::ActionName second =
      q->answer.name.nth == 2 ? q->answer.name : q->alsoRight.front().name;
  QCOMPARE(second.nth, 2u);
  QStringList keys;
  for (const char c : QString::number(second.key).toLatin1()) keys << QString(QChar(c));
  keys << "numbersign"
       << "2";
  QVERIFY(press(keys));
  QTRY_COMPARE(window->findChild<QLabel*>("stepsPredictTyped")->text(),
               QString::fromUtf8("Ответ: %1#2").arg(second.key));
  QVERIFY(press({"Return"}));
  QTRY_VERIFY(window->openQuestion() == nullptr);
  QVERIFY(
      window->findChild<QLabel*>("stepsSentence")->text().startsWith(QString::fromUtf8("Верно")));
  box->setChecked(false);
}

// Ctrl+J reaches the window through a focused key field, which takes other Ctrl keys itself.
void X11KeysTest::ctrlJOpensTheExerciseWindowFromTheKeyField() {
  QVERIFY(dialog->findChild<QLineEdit*>("1009")->hasFocus());
  QVERIFY(dialog->exerciseWindow() == nullptr || !dialog->exerciseWindow()->isVisible());
  QVERIFY(press({"ctrl+j"}));
  QTRY_VERIFY(dialog->exerciseWindow() != nullptr && dialog->exerciseWindow()->isVisible());
  dialog->exerciseWindow()->close();
}

void X11KeysTest::ctrlGOpensTheCostsViewFromTheKeyField() {
  QVERIFY(dialog->findChild<QLineEdit*>("1009")->hasFocus());
  QVERIFY(dialog->costsWindow() == nullptr || !dialog->costsWindow()->isVisible());
  QVERIFY(press({"ctrl+g"}));
  QTRY_VERIFY(dialog->costsWindow() != nullptr && dialog->costsWindow()->isVisible());
  dialog->costsWindow()->close();
}

HEAPDEMO_GUI_TEST_MAIN(X11KeysTest)
#include "x11_keys_test.moc"
