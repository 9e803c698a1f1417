// The application object: its run shows the main dialog modally and returns when it ends.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/demo_app.h"
#include "ui/main_dialog.h"

class DemoAppTest : public QObject {
  Q_OBJECT

 private slots:
  void runEndsWhenTheDialogEnds_data();
  void runEndsWhenTheDialogEnds();
};

void DemoAppTest::runEndsWhenTheDialogEnds_data() {
  QTest::addColumn<bool>("escape");
  QTest::newRow("exit button") << false;
  QTest::newRow("escape") << true;
}

void DemoAppTest::runEndsWhenTheDialogEnds() {
  QFETCH(bool, escape);
  auto* app = static_cast<heapdemo::DemoApp*>(QCoreApplication::instance());
  QString shown;
  bool modal = false;
  QTimer::singleShot(0, this, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) return;
    shown = dialog->objectName();
    modal = dialog->isModal() && dialog->isVisible();
    auto* exit = dialog->findChild<QPushButton*>("1");
    if (escape) {
      QTest::keyClick(exit, Qt::Key_Escape);
    } else {
      QTest::mouseClick(exit, Qt::LeftButton);
    }
  });
  // Should the dialog not be found, end it anyway so that the test fails instead of waiting.
  QTimer fallback;
  fallback.setSingleShot(true);
  connect(&fallback, &QTimer::timeout, this, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  fallback.start(5000);
  QCOMPARE(app->run(), 0);
  QCOMPARE(shown, QString("102"));
  QVERIFY(modal);
  // The dialog is gone with the run.
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    QVERIFY(qobject_cast<const heapdemo::MainDialog*>(widget) == nullptr);
  }
}

int main(int argc, char** argv) {
  heapdemo::DemoApp app(argc, argv);
  DemoAppTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "demo_app_test.moc"
