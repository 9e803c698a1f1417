// The application object: its run shows the main dialog modally and returns when it ends;
// its options, read by the program itself before any display is opened.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <new>

#include "heaps/heap_text.h"
#include "texts/version.h"
#include "ui/demo_app.h"
#include "ui/main_dialog.h"

// Tests the application object from three sides: its run inside this process, its command line in
// a child process, and its answer to a handler that throws for lack of memory. main builds the one
// DemoApp before the tests start, and the in-process tests work through that instance, so it must
// exist first. Since a modal run blocks its caller, the dialog is inspected and ended from timers
// queued before the run. The option rows instead start the built program with a cleaned
// environment and compare its exit code and output.
class DemoAppTest : public QObject {
  Q_OBJECT

 private slots:
  void runEndsWhenTheDialogEnds_data();
  void runEndsWhenTheDialogEnds();
  void optionsAreReadBeforeAnyWindow_data();
  void optionsAreReadBeforeAnyWindow();
  void runningOutOfMemoryIsAMessage();
};

namespace {

// Stands for any handler whose operation asks for more memory than there is.
class Hungry : public QObject {
 public:
  bool event(QEvent* event) override {
    // Only the User event throws; other events take the normal path, so creating and destroying
    // the object stays harmless.
    if (event->type() == QEvent::User) throw std::bad_alloc();
    return QObject::event(event);
  }
};

}  // namespace

void DemoAppTest::runEndsWhenTheDialogEnds_data() {
  QTest::addColumn<bool>("escape");
  QTest::newRow("exit button") << false;
  QTest::newRow("escape") << true;
}

void DemoAppTest::runEndsWhenTheDialogEnds() {
  QFETCH(bool, escape);
  // The cast is unchecked and relies on main having built a DemoApp as the application instance.
  auto* app = static_cast<heapdemo::DemoApp*>(QCoreApplication::instance());
  QString shown;
  bool modal = false;
  // run() does not return while the dialog is up, so this is queued first and fires once an event
  // loop turns. The captured locals outlive it because run() returns before this function does.
  QTimer::singleShot(0, this, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) return;
    // Noted before the dialog is ended, since afterwards there is no dialog left to ask.
    shown = dialog->objectName();
    modal = dialog->isModal() && dialog->isVisible();
    auto* exit = dialog->findChild<QPushButton*>("1");
    if (escape) {
      // The key goes to the button, not to the dialog, so Escape must work from a focused child as
      // it does for a user.
      QTest::keyClick(exit, Qt::Key_Escape);
    } else {
      QTest::mouseClick(exit, Qt::LeftButton);
    }
  });
  // Should the dialog not be found, end it anyway so that the test fails instead of waiting.
  QTimer fallback;
  fallback.setSingleShot(true);
  // An early return above leaves shown empty, so after this close the comparison with "102" fails.
  connect(&fallback, &QTimer::timeout, this, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  fallback.start(5000);
  // Both timers act inside this call. Leaving by the button and by Escape must give the same
  // status, 0.
  QCOMPARE(app->run(), 0);
  QCOMPARE(shown, QString("102"));
  QVERIFY(modal);
  // The dialog is gone with the run.
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    // The cast gives null for widgets of other types, so only a left-over MainDialog fails here.
    QVERIFY(qobject_cast<const heapdemo::MainDialog*>(widget) == nullptr);
  }
}

void DemoAppTest::optionsAreReadBeforeAnyWindow_data() {
  // Each row gives the arguments, a value for HEAPDEMO_LANG (left unset when empty), the exit code
  // and the expected texts on the two output streams.
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("variable");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");
  QTest::newRow("help") << QStringList{"--help"} << "" << 0 << "--lang <language>"
                        << "";
  QTest::newRow("unknown language") << QStringList{"--lang", "de"} << "" << 2 << ""
                                    << "unknown language 'de' for --lang (ru or en)";
  QTest::newRow("missing language") << QStringList{"--lang"} << "" << 2 << ""
                                    << "Missing value after '--lang'";
  QTest::newRow("unknown option") << QStringList{"--frob"} << "" << 2 << ""
                                  << "Unknown option 'frob'";
  // A bad variable is only reported: help is still printed and the status is 0, while a bad --lang
  // value ends with 2.
  QTest::newRow("bad variable with help") << QStringList{"--help"} << "xx" << 0 << "Usage:"
                                          << "HEAPDEMO_LANG names no language: 'xx'";
  QTest::newRow("help names the script") << QStringList{"--help"} << "" << 0 << "[SCRIPT]"
                                         << "";
  // The closing newline makes the test compare the whole output instead of looking for a part of
  // it.
  const QString version = QStringLiteral("heapdemo %1\n").arg(heapdemo::kVersion);
  QTest::newRow("version") << QStringList{"--version"} << "" << 0 << version << "";
  QTest::newRow("short version") << QStringList{"-v"} << "" << 0 << version << "";
  QTest::newRow("short help") << QStringList{"-h"} << "" << 0 << "--lang <language>"
                              << "";
  QTest::newRow("help with Qt's options")
      << QStringList{"--help-all"} << "" << 0 << "--platform <name>"
      << "";
  // Three forms of Qt option: value as the next argument, value after an equals sign, and no
  // value. None may hide the --version that follows.
  QTest::newRow("Qt's options before the version")
      << QStringList{"-platform", "offscreen", "-style=fusion", "-reverse", "--version"} << "" << 0
      << version << "";
  // Counting "offscreen" as a script would make the message say 3 instead of 2.
  QTest::newRow("Qt's option's value is no script")
      << QStringList{"-platform", "offscreen", "a.heap", "b.heap"} << "" << 2 << ""
      << "one script at most, not 2";
  QTest::newRow("two scripts") << QStringList{"a.heap", "b.heap"} << "" << 2 << ""
                               << "one script at most, not 2";
}

void DemoAppTest::optionsAreReadBeforeAnyWindow() {
  QFETCH(QStringList, args);
  QFETCH(QString, variable);
  QFETCH(int, status);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QProcess program;
  // No display of any kind: the answers come before the window system is touched.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM goes too: an inherited value such as offscreen would let a window system start
  // without a display.
  for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    env.remove(QString::fromLatin1(display));
  // Removed for every row, so that a language set in the tester's shell cannot change the expected
  // messages.
  env.remove("HEAPDEMO_LANG");
  // The program reads its settings; not the user's.
  const QTemporaryDir home;
  env.insert("XDG_CONFIG_HOME", home.filePath("config"));
  env.insert("XDG_DATA_HOME", home.filePath("data"));
  if (!variable.isEmpty()) env.insert("HEAPDEMO_LANG", variable);
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(HEAPDEMO_PATH), args);
  // False after 20 seconds, and also when the program could not be started.
  QVERIFY(program.waitForFinished(20000));
  // Checked before the exit code, which means nothing after a crash.
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), status);
  const QString shown = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString said = QString::fromLocal8Bit(program.readAllStandardError());
  // For example, the version row must match in full, while "Usage:" may stand anywhere in the
  // help.
  QVERIFY2(out.endsWith('\n') ? shown == out : shown.contains(out), qPrintable(shown));
  QVERIFY2(said.contains(err), qPrintable(said));
}

void DemoAppTest::runningOutOfMemoryIsAMessage() {
  heapdemo::MainDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* key = dialog.findChild<QLineEdit*>("1009");
  QVERIFY(key != nullptr);
  QTest::keyClicks(key, "5");
  // Puts 5 into the heap first, so that there is a content to find unchanged after the failure.
  QTest::mouseClick(dialog.findChild<QPushButton*>("1006"), Qt::LeftButton);
  Hungry hungry;
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the outcome can be checked on the next lines.
  QEvent event(QEvent::User);
  // The program goes on: the event is not handled, and the window says why.
  QVERIFY(!QCoreApplication::sendEvent(&hungry, &event));
  QCOMPARE(dialog.findChild<QLabel*>("statusText")->text(),
           QString::fromUtf8("Не хватает памяти для этой операции"));
  // Exactly the one key added before: the failed operation neither lost nor added anything.
  QCOMPARE(QString::fromStdString(
               heapdemo::heapText(*dialog.demo().selectedHeap(), heapdemo::HeapKind::Binary)),
           QString("5"));
  // And goes on working.
  QTest::keyClicks(key, "3");
  QTest::mouseClick(dialog.findChild<QPushButton*>("1006"), Qt::LeftButton);
  // The memory message must also give way to the next status text.
  QCOMPARE(dialog.findChild<QLabel*>("statusText")->text(), QString::fromUtf8("Ключ добавлен"));
}

int main(int argc, char** argv) {
  // Neither the user's settings nor their files.
  QStandardPaths::setTestModeEnabled(true);
  // Declared before the application, so the folder outlives it; the path is set before any
  // settings object is made here.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  // The test's own options are not the program's.
  int programArgc = 1;
  // QApplication keeps a reference to its argument count, hence a variable that outlives app. With
  // one test name given, app sees a count of 1 and qExec sees 2.
  heapdemo::DemoApp app(programArgc, argv);
  DemoAppTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "demo_app_test.moc"
