// The About box driven by real keys and clicks.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "gui_test_main.h"
#include "ui/about_dialog.h"

using heapdemo::AboutDialog;

// Checks the About box as it appears on screen: its wording and pixel geometry, the picture's
// painted pixels, the result of each way to end it, and its modality. Qt Test calls the private
// slots as tests and runs endsBy once for each row that endsBy_data adds. Each test builds its own
// dialog on the stack, so no state passes between them. Child widgets are found by object name, so
// a renamed one breaks the lookups.
class AboutDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTextsAndLayout();
  void pictureIsShownUncovered();
  void endsBy_data();
  void endsBy();
  void isModalOverItsParent();
};

void AboutDialogTest::showsTextsAndLayout() {
  AboutDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.windowTitle(), QString::fromUtf8("О программе..."));
  // 184 x 125 dialog units.
  QCOMPARE(dialog.size(), QSize(276, 203));

  auto* text = dialog.findChild<QLabel*>("aboutText");
  QVERIFY(text);
  const QStringList lines = text->text().split('\n');
  QCOMPARE(lines.size(), 10);
  QCOMPARE(lines[0], QString::fromUtf8("Курсовая работа по \"Теории алгоритмов\""));
  QCOMPARE(lines[1], QString::fromUtf8("Тема: \"Кучи\", 2001г."));
  QVERIFY(lines[2].startsWith(QString::fromUtf8("Лектор: ")));
  // The prefix alone is 8 characters, so something must follow it.
  QVERIFY(lines[2].size() > 8);
  QVERIFY(lines[3].isEmpty());
  QCOMPARE(lines[4], QString::fromUtf8("Выполнили:"));
  for (int i = 5; i < 10; ++i) QVERIFY(!lines[i].trimmed().isEmpty());
  QCOMPARE(text->geometry(), QRect(12, 13, 222, 150));

  // Every line is shown whole, and the lines beside the picture end before it.
  const QRect picture = dialog.findChild<QLabel*>("aboutPicture")->geometry();
  const QFontMetrics metrics(text->font());
  QVERIFY(metrics.lineSpacing() * 10 <= text->height());
  for (int i = 0; i < 10; ++i) {
    const QRect line(text->x(), text->y() + i * metrics.lineSpacing(),
                     metrics.horizontalAdvance(lines[i]), metrics.height());
    QVERIFY2(line.right() <= text->geometry().right(), qPrintable(lines[i]));
    // The label reaches x = 233 and overlaps the picture, which starts at x = 186, so lines are
    // tested one by one: from x = 12, a line level with the picture may be at most 174 pixels
    // wide.
    QVERIFY2(!line.intersects(picture), qPrintable(lines[i]));
  }

  auto* close = dialog.findChild<QPushButton*>("1");
  QVERIFY(close);
  // The ampersand makes З the mnemonic that the Alt+З row of endsBy presses.
  QCOMPARE(close->text(), QString::fromUtf8("&Закрыть"));
  QVERIFY(close->isDefault());
  QCOMPARE(close->geometry(), QRect(102, 169, 84, 26));
}

// The penguin fills its 60 x 47 units exactly (90 x 76 pixels) and the text does not paint
// over it: its grey ground and the dark lenses of its sunglasses reach the screen.
void AboutDialogTest::pictureIsShownUncovered() {
  AboutDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* picture = dialog.findChild<QLabel*>("aboutPicture");
  QVERIFY(picture);
  QCOMPARE(picture->geometry(), QRect(186, 72, 90, 76));
  QCOMPARE(picture->pixmap().size(), QSize(90, 76));

  // The grab includes the child widgets, so text painted over the picture would change the pixels
  // read below.
  const QImage shown = dialog.grab().toImage();
  const QPoint origin = picture->geometry().topLeft();
  QCOMPARE(QColor(shown.pixel(origin + QPoint(1, 1))), QColor(192, 192, 192));
  QCOMPARE(QColor(shown.pixel(origin + QPoint(88, 2))), QColor(192, 192, 192));
  const QColor lens = shown.pixel(origin + QPoint(38, 19));
  QVERIFY2(lens.lightness() < 60, qPrintable(lens.name()));
  const QColor belly = shown.pixel(origin + QPoint(45, 50));
  QVERIFY2(belly.lightness() > 230, qPrintable(belly.name()));
}

void AboutDialogTest::endsBy_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("result");
  QTest::newRow("click on Закрыть") << "click" << int(QDialog::Accepted);
  QTest::newRow("Enter, the default button") << "enter" << int(QDialog::Accepted);
  QTest::newRow("Alt+З") << "mnemonic" << int(QDialog::Accepted);
  QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
  QTest::newRow("close box") << "close" << int(QDialog::Rejected);
}

void AboutDialogTest::endsBy() {
  QFETCH(QString, how);
  QFETCH(int, result);
  AboutDialog dialog;
  bool acted = false;
  // exec() blocks, so the input is queued beforehand and runs inside the dialog's own event loop.
  QTimer::singleShot(0, &dialog, [&] {
    acted = QTest::qWaitForWindowActive(&dialog);
    auto* close = dialog.findChild<QPushButton*>("1");
    if (how == "click") QTest::mouseClick(close, Qt::LeftButton);
    if (how == "enter") QTest::keyClick(&dialog, Qt::Key_Return);
    // Qt's code for a letter key is its capital's Unicode value, here U+0417 for З.
    if (how == "mnemonic")  // Alt+З; keyClick takes Latin letters only
      QTest::sendKeyEvent(QTest::Click, &dialog, Qt::Key(0x0417), QString::fromUtf8("з"),
                          Qt::AltModifier);
    if (how == "escape") QTest::keyClick(&dialog, Qt::Key_Escape);
    if (how == "close") dialog.close();
    // Ends a dialog that ignored the input, so that a failure cannot hang the run.
    QTimer::singleShot(2000, &dialog, [&] { dialog.done(-1); });
  });
  // The fallback's -1 equals neither Accepted (1) nor Rejected (0), so an ignored input fails
  // here.
  QCOMPARE(dialog.exec(), result);
  QVERIFY(acted);
}

void AboutDialogTest::isModalOverItsParent() {
  QWidget main;
  main.show();
  // Declared after its parent, the dialog is destroyed first; in the other order the parent would
  // delete an object on the stack.
  AboutDialog dialog(&main);
  QVERIFY(dialog.isModal());
  QCOMPARE(dialog.parentWidget(), &main);
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it.
HEAPDEMO_GUI_TEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
