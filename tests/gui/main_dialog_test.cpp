// The main window driven by real clicks and keys, checked through its controls, its status
// bar and the pixels it shows.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "demo/heap_demo.h"
#include "gui_test_main.h"
#include "heaps/heap_text.h"
#include "picture/preview_surface.h"
#include "texts/translations.h"
#include "ui/help_window.h"
#include "ui/main_dialog.h"
#include "ui/preview_pane.h"

using heapdemo::MainDialog;
using heapdemo::PixelRect;
using heapdemo::PreviewSurface;

namespace {

// Both colours carry a full alpha byte because QImage::pixel() returns 0xFF there for opaque
// images, so a bare 0xC0C0C0 would never compare equal.
constexpr QRgb kSilver = 0xFFC0C0C0;
constexpr QRgb kWhite = 0xFFFFFFFF;
// No point to check.
const QPoint kNone(-1, -1);
// The controls whose visibility depends on the kind: key, delta, add, find-min, delete-min,
// increase, decrease.
constexpr std::int32_t kInputControlIds[] = {1009, 1012, 1006, 1008, 1007, 1010, 1011};

// Turns UTF-8 bytes into a QString, which the Cyrillic captions need. The parentheses matter:
// u8("x") calls this function, while u8"x" would be the literal prefix of the language.
QString u8(const char* text) {
  return QString::fromUtf8(text);
}

// A point inside the ellipse of the element centred at (x, y), clear of its key text.
QPoint insideElement(int x, int y) {
  // Steps 18 pixels left of the centre, so the element at (60, 75) is probed at (42, 75), where
  // the fill shows rather than the digits of the key.
  return {x - 18, y};
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  // Counting starts with construction, so paints still pending must be flushed with
  // processEvents() before a counter is made. Qt drops the filter when the counter is destroyed,
  // so it can live on the stack.
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    // Passing the event on lets the widget still paint itself; returning true would swallow the
    // paint and spoil the pixel checks.
    return false;
  }
};

}  // namespace

// Qt Test runs the private slots: initTestCase() once, then init() and cleanup() around every test
// function and every data row, so each row starts with a new window and empty heaps. A slot ending
// in _data fills the table that the slot of the same name reads with QFETCH. Controls are found by
// object name, mostly a number written as text, and the helpers drive them with mouse and key
// events before the tests compare status text, demo state and pixels.
class MainDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startsReadyOnTheBinaryTabWithAPlainPreview();
  void placesTheControlsAtTheTemplatesPixels_data();
  void placesTheControlsAtTheTemplatesPixels();
  void everyCaptionFitsItsButton();
  void menuButtonOpensThePicturesMenu_data();
  void menuButtonOpensThePicturesMenu();
  void showsTheToolTips_data();
  void showsTheToolTips();
  void operationsReportAndHighlight_data();
  void operationsReportAndHighlight();
  void keyFieldRefusesTypedNonDigitsButTakesPastedText();
  void textsWithoutANumberChangeNothing_data();
  void textsWithoutANumberChangeNothing();
  void typedNumbersUpToTheTopOfTheRangeAreKeys();
  void tabChangesShowTheKindsControlsAndKeepTheHeaps_data();
  void tabChangesShowTheKindsControlsAndKeepTheHeaps();
  void scrollCodesMoveThePreview_data();
  void scrollCodesMoveThePreview();
  void draggingTheThumbMovesThePreviewUntilReleased();
  void clicksOnTheBarScrollByTheTable();
  void acceptedResizeMovesTheEdgeControlsAndRebuilds();
  void refusedResizeMovesNothingAndIsMeasuredFromTheLastAccepted();
  void restoringFromTheIconRebuildsInPlace();
  void endsBy_data();
  void endsBy();
  void execEndsWithTheExitButton();
  void enterInAFieldAsksForTheHelpContents();
  void enterOnAFocusedButtonPressesIt();
  void helpKeyAsksForContentsOrSearch_data();
  void helpKeyAsksForContentsOrSearch();
  void aboutBoxRunsModallyAndLeavesTheWindowAsItWas();

 private:
  // Looks a child up by both name and type, so a control of another class counts as absent too. A
  // miss ends the whole run through qFatal, which is why callers use the result without a null
  // check.
  template <typename T>
  T* control(const char* id) const {
    T* found = dialog->findChild<T*>(QString::fromLatin1(id));
    if (found == nullptr) qFatal("no control %s", id);
    return found;
  }
  QPushButton* button(const char* id) const { return control<QPushButton>(id); }
  QLineEdit* field(const char* id) const { return control<QLineEdit>(id); }
  QTabBar* tabBar() const { return control<QTabBar>("tabBar"); }
  // A control's rectangle in the window, wherever its parent lies.
  QRect placeOf(const char* id) const {
    // geometry() would be relative to the parent widget, so the top left corner is mapped to the
    // dialog to give coordinates that can be compared across controls.
    const QWidget* widget = control<QWidget>(id);
    return QRect(widget->mapTo(dialog.get(), QPoint(0, 0)), widget->size());
  }
  QString statusText() const { return control<QLabel>("statusText")->text(); }

  void type(const char* id, const char* text);
  void addKeys(const QStringList& keys);
  void clickTab(int index);
  // The pixel the window shows for the surface point, through the current offsets.
  QRgb shownPixel(const QImage& shot, QPoint surfacePoint) const;
  // Renders the dialog with its children into an image. The pixel checks index it by window
  // coordinates, which match image pixels at a device pixel ratio of 1.
  QImage shot() const { return dialog->grab().toImage(); }
  // The block of the window over the frame interior.
  QImage shownBlock() const;

  // The directory is deleted along with the test object. It is declared before the dialog, so it
  // would also outlive a dialog that was still open at that point.
  QTemporaryDir helpCopy;
  std::unique_ptr<MainDialog> dialog;
};

// Runs once before the first init(), so the environment variable is in place before any window is
// created.
void MainDialogTest::initTestCase() {
#ifdef HEAPDEMO_HELP_DIR
  // A private copy of the help collection, so that parallel runs share no search index.
  QVERIFY(helpCopy.isValid());
  for (const char* name : {"Vornel.qhc", "Vornel.qch"}) {
    // The macro must expand to a string literal, because it is joined to "/" by literal
    // concatenation. Both files keep their names and end up side by side in the copy.
    QFile::copy(QStringLiteral(HEAPDEMO_HELP_DIR "/") + name, helpCopy.filePath(name));
  }
  qputenv("HEAPDEMO_HELP", helpCopy.filePath("Vornel.qhc").toLocal8Bit());
#endif
}

// Builds the window anew for every test and data row. If a check in here fails, Qt Test skips the
// test function, so no test runs on a window that never appeared.
void MainDialogTest::init() {
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  // Clicks and grabs that follow need a window that is really on screen, and showing one is
  // asynchronous on most platforms.
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  // Focus and default-button changes follow the window being active.
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

// Also runs after a test that returned early on a failed check, so a window left open or half
// changed never reaches the next row.
void MainDialogTest::cleanup() {
  dialog.reset();
}

// Sends real key events, so the field may refuse characters; tests that need arbitrary text call
// setText() or paste instead. An empty text just leaves the field cleared.
void MainDialogTest::type(const char* id, const char* text) {
  QLineEdit* edit = field(id);
  edit->clear();
  QTest::keyClicks(edit, u8(text));
}

// Adds through the key field and the add button, so the keys go to the heap of the current tab.
// Afterwards the status line, the last result and the focus are those of the last add. An empty
// list touches nothing.
void MainDialogTest::addKeys(const QStringList& keys) {
  for (const QString& key : keys) {
    field("1009")->clear();
    QTest::keyClicks(field("1009"), key);
    QTest::mouseClick(button("1006"), Qt::LeftButton);
  }
}

void MainDialogTest::clickTab(int index) {
  // Clicks the middle of the tab instead of setting the index, so the change takes the same path
  // as a user's.
  QTest::mouseClick(tabBar(), Qt::LeftButton, {}, tabBar()->tabRect(index).center());
}

QRgb MainDialogTest::shownPixel(const QImage& image, QPoint surfacePoint) const {
  // Window position is interior origin plus surface point minus scroll offset. With the interior
  // at (10, 172), surface point (42, 75) scrolled down by 40 is read at (52, 207). The point must
  // lie within the visible block, or the pixel belongs to some other control.
  const PixelRect interior = PreviewSurface::frameInterior(dialog->preview().frameRect());
  const PreviewSurface& surface = dialog->preview().surface();
  return image.pixel(interior.left + surfacePoint.x() - surface.hOffset,
                     interior.top + surfacePoint.y() - surface.vOffset);
}

QImage MainDialogTest::shownBlock() const {
  const PixelRect interior = PreviewSurface::frameInterior(dialog->preview().frameRect());
  // The format is fixed because QImage comparison treats images of different formats as unequal,
  // even when their colours agree.
  return shot()
      .copy(interior.left, interior.top, interior.width(), interior.height())
      .convertToFormat(QImage::Format_RGB32);
}

void MainDialogTest::startsReadyOnTheBinaryTabWithAPlainPreview() {
  QCOMPARE(dialog->windowTitle(), u8("Пример работы с кучами"));
  QVERIFY(!dialog->windowIcon().isNull());
  QCOMPARE(tabBar()->count(), 4);
  QCOMPARE(tabBar()->currentIndex(), 0);
  const QStringList texts{u8("Бинарные"), u8("d-кучи"), u8("Биномиальные"), u8("Фибоначчи")};
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(tabBar()->tabText(i), texts[i]);
    QVERIFY(!tabBar()->tabIcon(i).isNull());
  }
  QCOMPARE(dialog->demo().selectedKind(), 0);
  for (const std::int32_t id : kInputControlIds) {
    QVERIFY2(dialog->findChild<QWidget*>(QString::number(id))->isVisible(),
             qPrintable(QString::number(id)));
  }
  QCOMPARE(statusText(), u8("Готов к работе"));
  QVERIFY(!control<QLabel>("statusIcon")->pixmap().isNull());
  // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the window height of
  // 388 when the status bar touches the lower edge.
  const QRect statusBar = control<QWidget>("59393")->geometry();
  QCOMPARE(statusBar.left(), 0);
  QCOMPARE(statusBar.width(), 456);
  QCOMPARE(statusBar.bottom() + 1, 388);
  QVERIFY(statusBar.top() >= placeOf("1005").bottom());
  // A new window has its focus on the exit button, not in the key field; the first operation moves
  // it there.
  QCOMPARE(dialog->focusWidget(), button("1"));

  const QImage block = shownBlock();
  QCOMPARE(block.size(), QSize(418, 162));
  // Scans the full 418 by 162 block, since a stray mark could be anywhere, and stops at the first
  // wrong pixel to report its position.
  for (int y = 0; y < block.height(); ++y) {
    for (int x = 0; x < block.width(); ++x) {
      if (block.pixel(x, y) != kSilver)
        QFAIL(qPrintable(QString("not silver at %1,%2").arg(x).arg(y)));
    }
  }
  // The surface is twice the window's width and three times its height: 2 * 456 = 912 and 3 * 388
  // = 1164. The bar ranges are what does not fit in the view: 912 - 418 = 494 and 1164 - 162 =
  // 1002.
  QCOMPARE(dialog->preview().surfaceImage().size(), QSize(912, 1164));
  QCOMPARE(control<QScrollBar>("1005")->maximum(), 494);
  QCOMPARE(control<QScrollBar>("1004")->maximum(), 1002);
}

void MainDialogTest::placesTheControlsAtTheTemplatesPixels_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QRect>("geometry");
  // Dialog units times 6/4 across and 13/8 down, rounded.
  QTest::newRow("exit") << "1" << QRect(15, 8, 81, 31);
  QTest::newRow("tabs") << "1000" << QRect(6, 46, 444, 104);
  QTest::newRow("help") << "9" << QRect(105, 8, 81, 31);
  QTest::newRow("frame") << "1003" << QRect(6, 156, 426, 182);
  // The two bars meet at a corner: this one ends at 163 + 182 = 345, the top of the horizontal
  // bar, and starts at 438 = 6 + 432, its right end.
  QTest::newRow("vertical bar") << "1004" << QRect(438, 163, 15, 182);
  QTest::newRow("horizontal bar") << "1005" << QRect(6, 345, 432, 18);
  QTest::newRow("add") << "1006" << QRect(90, 78, 114, 26);
  QTest::newRow("delete min") << "1007" << QRect(144, 111, 114, 26);
  QTest::newRow("find min") << "1008" << QRect(18, 111, 114, 26);
  QTest::newRow("key") << "1009" << QRect(18, 78, 60, 23);
  QTest::newRow("increase") << "1010" << QRect(288, 78, 156, 26);
  QTest::newRow("decrease") << "1011" << QRect(288, 111, 156, 26);
  QTest::newRow("delta") << "1012" << QRect(222, 78, 60, 23);
  QTest::newRow("about") << "1013" << QRect(198, 7, 84, 33);
  // The preview sits inside the frame, 4 pixels in at the left, right and bottom and 16 at the
  // top: 426 - 8 = 418 wide and 182 - 20 = 162 high.
  QTest::newRow("preview") << "preview" << QRect(10, 172, 418, 162);
}

void MainDialogTest::placesTheControlsAtTheTemplatesPixels() {
  QFETCH(QString, id);
  QFETCH(QRect, geometry);
  // The positions in the table hold at this window size alone, as the edge controls move with the
  // window; checking it first makes a wrong size show up as itself.
  QCOMPARE(dialog->size(), QSize(456, 388));
  QCOMPARE(placeOf(qPrintable(id)), geometry);
  // The input controls lie on the tab pane, below the row of tabs.
  if (id.toInt() >= 1006 && id.toInt() <= 1012) {
    // Only the input controls get here; the id "preview" converts to 0 and falls outside the
    // range.
    const QRect pane = control<QWidget>("1000")->geometry();
    QVERIFY(pane.contains(geometry));
    // The highest input controls start at 78 and the pane at 46, so the row of tabs may be at most
    // 32 pixels high before it covers them.
    QVERIFY(geometry.top() >= pane.top() + tabBar()->height());
  }
}

void MainDialogTest::everyCaptionFitsItsButton() {
  // Takes in all push buttons under the dialog, including the menu button, whose width depends on
  // the font. The size hint is the room the caption needs with its margins.
  for (const QPushButton* each : dialog->findChildren<QPushButton*>()) {
    QVERIFY2(each->sizeHint().width() <= each->width(), qPrintable(each->text()));
    QVERIFY2(each->sizeHint().height() <= each->height(), qPrintable(each->text()));
  }
}

void MainDialogTest::menuButtonOpensThePicturesMenu_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("click");
  // The click row leaves key and modifiers at 0, since they are not read when click is true.
  QTest::newRow("click") << 0 << 0 << true;
  QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << false;
  // The mnemonic of "&Меню".
  QTest::newRow("Alt+M") << int(0x041C) << int(Qt::AltModifier) << false;
}

// The button at the right end of the top row: its caption's size at the window's font, the
// row's height, and the picture's own menu, by a click, F10 or its mnemonic.
void MainDialogTest::menuButtonOpensThePicturesMenu() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, click);
  // The local variable hides the helper button() of the class, so other buttons have to be fetched
  // with findChild within this function.
  auto* button = dialog->findChild<QPushButton*>("menuButton");
  QVERIFY(button != nullptr);
  QCOMPARE(button->text(), u8("&Меню"));
  QVERIFY(button->menu() != nullptr);
  QCOMPARE(button->font(), dialog->font());
  QCOMPARE(button->width(), button->sizeHint().width());
  const QRect exit = dialog->findChild<QPushButton*>("1")->geometry();
  QCOMPARE(button->geometry().top(), exit.top());
  QCOMPARE(button->height(), exit.height());
  // The menu button is aligned to the right edge of the tab pane, at 6 + 444 - 1 = 449, and grows
  // leftwards with its caption, so the next check makes sure it stays clear of the about button.
  QCOMPARE(button->geometry().right(), dialog->findChild<QWidget*>("1000")->geometry().right());
  QVERIFY(button->geometry().left() > dialog->findChild<QWidget*>("1013")->geometry().right());
  QStringList seen;
  bool opened = false;
  QTimer poll;
  poll.setInterval(10);
  // QPushButton does not return from showing its menu until the menu closes, so the click below
  // would block. The timer fires inside that inner loop, reads the entries and closes the menu,
  // which lets the click return. It must therefore be started before the input is sent.
  connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // No popup yet, or one that is not a menu: try again at the next tick. Once the menu is closed
    // the ticks end here too, so the entries are collected only once.
    if (menu == nullptr) return;
    opened = true;
    for (const QAction* action : menu->actions()) seen << action->objectName();
    menu->close();
  });
  poll.start();
  if (click) {
    QTest::mouseClick(button, Qt::LeftButton);
  } else {
    // With its text: the Cyrillic letter has no ASCII form to be made from.
    QTest::sendKeyEvent(QTest::Click, dialog->findChild<QLineEdit*>("1009"), Qt::Key(key),
                        key == Qt::Key_F10 ? QString() : QString(QChar(key)).toLower(),
                        Qt::KeyboardModifiers(modifiers));
  }
  // Covers both a menu that opened and closed during the input call and one that opens only when
  // events are processed later.
  QTRY_VERIFY(opened);
  QStringList expected;
  for (const QAction* action : dialog->preview().actions()) expected << action->objectName();
  // Compares the names as ordered lists, so a missing, extra or moved entry fails.
  QCOMPARE(seen, expected);
  QVERIFY(seen.contains("openScriptAction"));
  QVERIFY(seen.contains("positionsAction"));
}

void MainDialogTest::showsTheToolTips_data() {
  QTest::addColumn<QString>("id");
  // -1 marks a row about a control, found by its id; 0 or more marks a tab, whose tip is held by
  // the tab bar and whose id is left empty.
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("text");
  QTest::newRow("exit") << "1" << -1 << u8("Выход из программы");
  QTest::newRow("help") << "9" << -1 << u8("Помощь по кучам");
  QTest::newRow("about") << "1013" << -1 << u8("Узнать побольше");
  QTest::newRow("key") << "1009" << -1 << u8("Значение ключа");
  QTest::newRow("delta") << "1012" << -1 << u8("На какое значение изменить");
  QTest::newRow("status bar") << "59393" << -1 << u8("Результат выполнения последней операции");
  QTest::newRow("binary tab") << "" << 0 << u8("Бинарные кучи");
  QTest::newRow("d-heap tab") << "" << 1 << u8("d-кучи");
  QTest::newRow("binomial tab") << "" << 2 << u8("Биномиальные кучи");
  QTest::newRow("fibonacci tab") << "" << 3 << u8("Кучи Фибоначчи");
}

void MainDialogTest::showsTheToolTips() {
  QFETCH(QString, id);
  QFETCH(int, tab);
  QFETCH(QString, text);
  if (tab >= 0) {
    QCOMPARE(tabBar()->tabToolTip(tab), text);
  } else {
    QCOMPARE(control<QWidget>(qPrintable(id))->toolTip(), text);
  }
}

void MainDialogTest::operationsReportAndHighlight_data() {
  QTest::addColumn<int>("tab");
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QString>("operation");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("delta");
  QTest::addColumn<QString>("status");
  // A surface point that must be white, which is how the highlighted key is filled. The next
  // column is a point that must stay silver. kNone skips the check.
  QTest::addColumn<QPoint>("white");
  QTest::addColumn<QPoint>("silver");

  // A binary heap of 4, 8, 6: position 1 at (60, 25), 3 at (60, 75), 2 at (120, 75).
  const QStringList three{"4", "8", "6"};
  QTest::newRow("add highlights the new key")
      << 0 << QStringList{"4", "8"} << "1006"
      << "6"
      << "" << u8("Ключ добавлен") << insideElement(60, 75) << insideElement(60, 25);
  // An empty key field counts as 0 here and not as a wrong number, so the heap gets a real element
  // at the root.
  QTest::newRow("add with an empty field adds 0")
      << 0 << QStringList{} << "1006"
      << ""
      << "" << u8("Ключ добавлен") << insideElement(60, 25) << kNone;
  QTest::newRow("find min highlights the root")
      << 0 << three << "1008"
      << ""
      << "" << u8("Ключ найден") << insideElement(60, 25) << insideElement(60, 75);
  QTest::newRow("find min on an empty heap")
      << 0 << QStringList{} << "1008"
      << ""
      << "" << u8("Куча пуста!") << kNone << insideElement(60, 25);
  // One 4 is removed and the other takes the root. The root is still expected to be white, so the
  // highlight follows the key's value and not the element that was deleted.
  QTest::newRow("delete min highlights the equal key left")
      << 0 << QStringList{"4", "8", "4", "6"} << "1007"
      << ""
      << "" << u8("Ключ удалён") << insideElement(60, 25) << insideElement(60, 75);
  QTest::newRow("delete min on an empty heap")
      << 0 << QStringList{} << "1007"
      << ""
      << "" << u8("Куча пуста!") << kNone << insideElement(60, 25);
  // 4 + 10 sinks below the 6.
  QTest::newRow("increase the root")
      << 0 << three << "1010"
      << "1"
      << "10" << u8("Ключ изменён") << insideElement(60, 75) << insideElement(60, 25);
  // 8 - 5 rises to the root.
  QTest::newRow("decrease position 2")
      << 0 << three << "1011"
      << "2"
      << "5" << u8("Ключ изменён") << insideElement(60, 25) << insideElement(60, 75);
  // 8 - 8 would be 0. That is refused with the same text as a missing position, although 0 itself
  // can be added as a key, and the element must stay plain.
  QTest::newRow("decrease by the whole key is refused")
      << 0 << three << "1011"
      << "2"
      << "8" << u8("Ключ не найден!") << kNone << insideElement(120, 75);
  // The d-heap holds three keys, so position 4 is the first one past its end.
  QTest::newRow("increase beyond the last position")
      << 1 << three << "1010"
      << "4"
      << "1" << u8("Ключ не найден!") << kNone << insideElement(60, 25);
  // 3 then 5 link into one tree below the hidden header: 3 at (60, 75), 5 at (60, 125).
  QTest::newRow("binomial add draws no header")
      << 2 << QStringList{"3"} << "1006"
      << "5"
      << "" << u8("Ключ добавлен") << insideElement(60, 125) << insideElement(60, 75);
  // A single key is expected on the second level, at (60, 75), while the place of the root above
  // it stays silver: as with the binomial heap, the header is not drawn.
  QTest::newRow("fibonacci find min")
      << 3 << QStringList{"9"} << "1008"
      << ""
      << "" << u8("Ключ найден") << insideElement(60, 75) << insideElement(60, 25);
}

void MainDialogTest::operationsReportAndHighlight() {
  QFETCH(int, tab);
  QFETCH(QStringList, keys);
  QFETCH(QString, operation);
  QFETCH(QString, key);
  QFETCH(QString, delta);
  QFETCH(QString, status);
  QFETCH(QPoint, white);
  QFETCH(QPoint, silver);

  // The tab is chosen before the keys are added, because they go into the heap that is selected at
  // the time.
  if (tab != 0) clickTab(tab);
  addKeys(keys);
  type("1009", qPrintable(key));
  type("1012", qPrintable(delta));
  // Flushes the repaints caused by the setup, so that the counter sees just those of the operation
  // under test.
  QCoreApplication::processEvents();
  PaintCounter paints(control<QWidget>("preview"));
  QTest::mouseClick(button(qPrintable(operation)), Qt::LeftButton);
  QCoreApplication::processEvents();
  // Asked of every row, so the preview is repainted even when the operation is refused or the heap
  // is empty.
  QVERIFY(paints.count > 0);

  QCOMPARE(statusText(), status);
  QCOMPARE(dialog->focusWidget(), field("1009"));
  // After an operation the whole key text is selected, ready to be overtyped. For an empty field
  // both sides are empty.
  QCOMPARE(field("1009")->selectedText(), key);
  const QImage image = shot();
  if (white != kNone) QCOMPARE(shownPixel(image, white), kWhite);
  if (silver != kNone) QCOMPARE(shownPixel(image, silver), kSilver);
}

void MainDialogTest::keyFieldRefusesTypedNonDigitsButTakesPastedText() {
  QLineEdit* key = field("1009");
  // The letters, the minus, the space and the comma are dropped one by one as they are typed,
  // which leaves 1234.
  QTest::keyClicks(key, "1a2-3 x,4");
  QCOMPARE(key->text(), QString("1234"));

  key->clear();
  QApplication::clipboard()->setText("12ab");
  // Pasting bypasses the filter on typed characters, so the letters do reach the field and the
  // reading of the number has to cope with them.
  QTest::keyClick(key, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(key->text(), QString("12ab"));
  // The field reads as the digits up to the first other character.
  QTest::mouseClick(button("1006"), Qt::LeftButton);
  QCOMPARE(dialog->demo().lastResult(), 12u);

  // The whole of a longer text is selected after an operation, so the next key replaces it.
  key->clear();
  // Twelve digits are above 4294967295, so this add is refused, yet the text is selected all the
  // same.
  QTest::keyClicks(key, "123456789012");
  QTest::mouseClick(button("1006"), Qt::LeftButton);
  QCOMPARE(key->selectedText(), QString("123456789012"));
  QTest::keyClicks(key, "7");
  QCOMPARE(key->text(), QString("7"));

  // The selection stays when the focus moves on.
  key->selectAll();
  // A plain QLineEdit clears its selection when the focus leaves by Tab, so this checks behaviour
  // that the key field adds.
  button("1")->setFocus(Qt::TabFocusReason);
  QVERIFY(button("1")->hasFocus());
  QCOMPARE(key->selectedText(), QString("7"));
}

void MainDialogTest::textsWithoutANumberChangeNothing_data() {
  QTest::addColumn<QString>("operation");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("delta");
  // All digits, so the keyboard filter lets it through; it is the size that makes it fail.
  QTest::newRow("a typed number above 4294967295") << "1006"
                                                   << "99999999999"
                                                   << "";
  QTest::newRow("pasted letters") << "1006"
                                  << "abc"
                                  << "";
  QTest::newRow("a plus sign") << "1006"
                               << "+5"
                               << "";
  // One below the lowest signed 32-bit value, so the text is out of range even though it is a
  // well-formed number.
  QTest::newRow("below -2147483648") << "1006"
                                     << "-2147483649"
                                     << "";
  // The position is valid and the amount is not; the row after it has them the other way round.
  // Either bad field must stop the operation.
  QTest::newRow("increase by letters") << "1010"
                                       << "1"
                                       << "x";
  QTest::newRow("decrease at letters") << "1011"
                                       << "y"
                                       << "1";
}

// "Неверное число", and neither the heap nor the highlight change.
void MainDialogTest::textsWithoutANumberChangeNothing() {
  QFETCH(QString, operation);
  QFETCH(QString, key);
  QFETCH(QString, delta);
  addKeys({"4", "8"});
  const std::string before =
      heapdemo::heapText(*dialog->demo().selectedHeap(), heapdemo::HeapKind::Binary);
  // setText() puts in characters that typing would not, such as "+" and letters.
  field("1009")->setText(key);
  field("1012")->setText(delta);
  QTest::mouseClick(button(qPrintable(operation)), Qt::LeftButton);
  QCOMPARE(statusText(), u8("Неверное число"));
  // 8 is the result of the last successful add. If it is unchanged, so is the key that the preview
  // highlights.
  QCOMPARE(dialog->demo().lastResult(), 8u);
  QCOMPARE(heapdemo::heapText(*dialog->demo().selectedHeap(), heapdemo::HeapKind::Binary), before);
  QCOMPARE(field("1009")->selectedText(), key);
}

void MainDialogTest::typedNumbersUpToTheTopOfTheRangeAreKeys() {
  // Both keys are above 2147483647. Read as signed 32-bit numbers they would come out as
  // -1294967296 and -1, so the text below shows that they are kept unsigned.
  addKeys({"3000000000", "4294967295"});
  QCOMPARE(statusText(), u8("Ключ добавлен"));
  QCOMPARE(heapdemo::heapText(*dialog->demo().selectedHeap(), heapdemo::HeapKind::Binary),
           std::string("3000000000 (4294967295)"));
}

void MainDialogTest::tabChangesShowTheKindsControlsAndKeepTheHeaps_data() {
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<QString>("shown");
  // Columns: 1009 1012 1006 1008 1007 1010 1011.
  QTest::newRow("d-heap") << QList<int>{1} << "1111111";
  // Read against the columns, 1011100 hides 1012, 1010 and 1011: these kinds offer neither the
  // amount nor the two operations that change a key.
  QTest::newRow("binomial") << QList<int>{2} << "1011100";
  QTest::newRow("fibonacci") << QList<int>{3} << "1011100";
  QTest::newRow("binomial then d-heap") << QList<int>{2, 1} << "1111111";
  QTest::newRow("fibonacci then binary") << QList<int>{3, 0} << "1111111";
}

void MainDialogTest::tabChangesShowTheKindsControlsAndKeepTheHeaps() {
  QFETCH(QList<int>, clicks);
  QFETCH(QString, shown);
  addKeys({"4", "8", "6"});
  // Makes 4 the last result, so the root is the highlighted key that must survive the tab changes.
  QTest::mouseClick(button("1008"), Qt::LeftButton);
  // The address is kept to show later that the same heap object comes back, not a copy rebuilt
  // with equal keys.
  const heapdemo::PriorityHeap* binary = dialog->demo().selectedHeap();

  for (const int tab : clicks) clickTab(tab);
  QCOMPARE(tabBar()->currentIndex(), clicks.back());
  QCOMPARE(dialog->demo().selectedKind(), clicks.back());
  QCOMPARE(statusText(), u8("Готов к работе"));
  // Changing tabs resets the status text but not the last result, which is what lets the highlight
  // return with the heap.
  QCOMPARE(dialog->demo().lastResult(), 4u);
  for (int i = 0; i < 7; ++i) {
    const std::int32_t id = kInputControlIds[static_cast<std::size_t>(i)];
    QCOMPARE(dialog->findChild<QWidget*>(QString::number(id))->isVisible(), shown[i] == '1');
  }

  // Back on the binary heap: the same tree, its least key still highlighted.
  clickTab(0);
  QCOMPARE(dialog->demo().selectedHeap(), binary);
  const QImage image = shot();
  QCOMPARE(shownPixel(image, insideElement(60, 25)), kWhite);
  QCOMPARE(shownPixel(image, insideElement(120, 75)), kSilver);
}

void MainDialogTest::scrollCodesMoveThePreview_data() {
  QTest::addColumn<bool>("horizontal");
  QTest::addColumn<int>("action");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("expected");
  // Whether the action repaints the preview, which is not the same as the offset changing: a page
  // step at the end of the range repaints, a line step there does not.
  QTest::addColumn<bool>("moves");
  using A = QAbstractSlider;
  // Vertical: 162 of 1164 shown, range 0 to 1002. Horizontal: 418 of 912, range 0 to 494.
  QTest::newRow("line down") << false << int(A::SliderSingleStepAdd) << 100 << 101 << true;
  QTest::newRow("line down at the end")
      << false << int(A::SliderSingleStepAdd) << 1002 << 1002 << false;
  QTest::newRow("line up") << false << int(A::SliderSingleStepSub) << 100 << 99 << true;
  QTest::newRow("line up at zero") << false << int(A::SliderSingleStepSub) << 0 << 0 << false;
  // A page is the visible height: 900 + 162 = 1062 is cut to the maximum of 1002, while in the
  // next row 100 + 162 = 262 fits.
  QTest::newRow("page down from 900") << false << int(A::SliderPageStepAdd) << 900 << 1002 << true;
  QTest::newRow("page down from 100") << false << int(A::SliderPageStepAdd) << 100 << 262 << true;
  QTest::newRow("page up from 100") << false << int(A::SliderPageStepSub) << 100 << 0 << true;
  // The jumps to either end act as single line steps here, so 500 becomes 499 and not 0.
  QTest::newRow("top moves one pixel") << false << int(A::SliderToMinimum) << 500 << 499 << true;
  QTest::newRow("bottom moves one pixel") << false << int(A::SliderToMaximum) << 500 << 501 << true;
  // The offset is already 0 and stays there, but a repaint is still expected.
  QTest::newRow("page left at zero") << true << int(A::SliderPageStepSub) << 0 << 0 << true;
  QTest::newRow("page right from 100") << true << int(A::SliderPageStepAdd) << 100 << 494 << true;
  QTest::newRow("line right") << true << int(A::SliderSingleStepAdd) << 0 << 1 << true;
  QTest::newRow("line right at the end")
      << true << int(A::SliderSingleStepAdd) << 494 << 494 << false;
  QTest::newRow("left moves one pixel") << true << int(A::SliderToMinimum) << 10 << 9 << true;
}

void MainDialogTest::scrollCodesMoveThePreview() {
  QFETCH(bool, horizontal);
  QFETCH(int, action);
  QFETCH(int, start);
  QFETCH(int, expected);
  QFETCH(bool, moves);
  // Seven keys give the surface a drawing, so comparing blocks tells one offset from another; a
  // plain silver surface would match anywhere.
  addKeys({"4", "8", "6", "1", "9", "3", "7"});
  QScrollBar* bar = control<QScrollBar>(horizontal ? "1005" : "1004");
  const auto offset = [&] {
    return horizontal ? dialog->preview().surface().hOffset : dialog->preview().surface().vOffset;
  };
  // Setting the thumb is a thumb track to the position.
  bar->setSliderPosition(start);
  QCOMPARE(offset(), start);
  QCOMPARE(bar->value(), start);
  // Lets the repaint from the move to the start position finish before counting begins.
  QCoreApplication::processEvents();

  PaintCounter paints(control<QWidget>("preview"));
  bar->triggerAction(static_cast<QAbstractSlider::SliderAction>(action));
  QCoreApplication::processEvents();
  QCOMPARE(offset(), expected);
  // The bar must follow the offset, since QScrollBar would by itself go to the end on the last two
  // actions, or by a step of its own.
  QCOMPARE(bar->value(), expected);
  QCOMPARE(paints.count > 0, moves);

  // The frame shows the block of the surface at the offsets.
  const PreviewSurface& surface = dialog->preview().surface();
  // Cuts the expected view straight from the surface, which checks that all pixels in the frame
  // moved and not just the stored offset.
  const QImage expectedBlock =
      dialog->preview().surfaceImage().copy(surface.hOffset, surface.vOffset, 418, 162);
  QCOMPARE(shownBlock(), expectedBlock);
}

void MainDialogTest::draggingTheThumbMovesThePreviewUntilReleased() {
  QScrollBar* bar = control<QScrollBar>("1004");
  // Marks the thumb as held, so the position changes below count as a drag in progress.
  bar->setSliderDown(true);
  // The last step goes back from 300 to 250, so the preview has to follow in both directions and
  // at each step, not just on release.
  for (const int position : {30, 300, 250}) {
    bar->setSliderPosition(position);
    QCOMPARE(dialog->preview().surface().vOffset, position);
  }
  bar->setSliderDown(false);
  QCOMPARE(dialog->preview().surface().vOffset, 250);
  QCOMPARE(bar->value(), 250);
  QCOMPARE(dialog->preview().surface().hOffset, 0);
}

void MainDialogTest::clicksOnTheBarScrollByTheTable() {
  QScrollBar* bar = control<QScrollBar>("1004");
  // The style works out the parts of the bar from this option, so it has to describe the real bar;
  // a wrong range or page step would put the clicks on other parts.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  const auto centreOf = [&](QStyle::SubControl part) {
    // The thumb moves with each click and the page areas on either side change with it, so the
    // position is read again for every lookup.
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
  };
  // Each click, and the release that follows it, leave the thumb on the new offset.
  const struct {
    QStyle::SubControl part;
    int expected;
  } clicks[] = {{QStyle::SC_ScrollBarAddLine, 1},
                {QStyle::SC_ScrollBarAddPage, 163},
                {QStyle::SC_ScrollBarSubLine, 162},
                {QStyle::SC_ScrollBarSubPage, 0}};
  // The order counts: from 0 the offsets run 0 + 1 = 1, 1 + 162 = 163, 163 - 1 = 162 and 162 - 162
  // = 0. Paging up comes last because at offset 0 there is no area above the thumb to click.
  for (const auto& click : clicks) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(click.part));
    QCOMPARE(dialog->preview().surface().vOffset, click.expected);
    QCOMPARE(bar->value(), click.expected);
  }
}

void MainDialogTest::acceptedResizeMovesTheEdgeControlsAndRebuilds() {
  addKeys({"4", "8"});
  // An offset other than 0, so the test can tell a kept scroll position from one that was reset.
  control<QScrollBar>("1004")->setSliderPosition(40);
  const QRect statusBar = control<QWidget>("59393")->geometry();

  dialog->resize(556, 438);
  // The window system may apply a resize later, so the size is polled before the layout is
  // checked.
  QTRY_COMPARE(dialog->size(), QSize(556, 438));

  QCOMPARE(placeOf("1005"), QRect(6, 395, 532, 18));
  QCOMPARE(placeOf("1004"), QRect(538, 163, 15, 232));
  // The window grew by 100 across and 50 down. The status bar moves down by 50 and its right edge
  // goes out by 100, while its height stays the same.
  QCOMPARE(control<QWidget>("59393")->geometry(), statusBar.adjusted(0, 50, 100, 50));
  QCOMPARE(placeOf("1003"), QRect(6, 156, 526, 232));
  QCOMPARE(placeOf("1000"), QRect(6, 46, 544, 104));
  QCOMPARE(placeOf("preview"), QRect(10, 172, 518, 212));
  // Buttons and fields keep their places.
  QCOMPARE(placeOf("1006"), QRect(90, 78, 114, 26));

  QCOMPARE(dialog->preview().surface().clientRect, (PixelRect{0, 0, 556, 438}));
  // The surface is rebuilt in the same proportions, 2 * 556 = 1112 and 3 * 438 = 1314, and the bar
  // ranges follow from the new view of 518 by 212.
  QCOMPARE(dialog->preview().surfaceImage().size(), QSize(1112, 1314));
  QCOMPARE(control<QScrollBar>("1005")->maximum(), 1112 - 518);
  QCOMPARE(control<QScrollBar>("1004")->maximum(), 1314 - 212);
  QCOMPARE(dialog->preview().surface().vOffset, 40);
  QCOMPARE(statusText(), u8("Готов к работе"));
  // The tree is drawn again from the unchanged heap, the last key still highlighted.
  const QImage image = shot();
  // With two keys the 8 is the only child and stands at (60, 75). The view is still scrolled by
  // 40, which shownPixel() takes into account.
  QCOMPARE(shownPixel(image, insideElement(60, 75)), kWhite);
}

void MainDialogTest::refusedResizeMovesNothingAndIsMeasuredFromTheLastAccepted() {
  addKeys({"4"});
  const QRect bar = control<QWidget>("1005")->geometry();

  // Too narrow, too low, and both. The window itself does take the size, but the controls, the
  // surface and the status text stay as they were.
  for (const QSize refused : {QSize(453, 388), QSize(456, 322), QSize(300, 300)}) {
    dialog->resize(refused);
    QTRY_COMPARE(dialog->size(), refused);
    QCOMPARE(control<QWidget>("1005")->geometry(), bar);
    QCOMPARE(dialog->preview().surface().clientRect, (PixelRect{0, 0, 456, 388}));
    QCOMPARE(dialog->preview().surfaceImage().size(), QSize(912, 1164));
    QCOMPARE(statusText(), u8("Ключ добавлен"));
  }

  dialog->resize(500, 400);
  QTRY_COMPARE(dialog->size(), QSize(500, 400));
  // The move is counted from 456 by 388, the last accepted size: 44 across and 12 down. Counted
  // from the refused 300 by 300 it would be 200 and 100.
  QCOMPARE(control<QWidget>("1005")->geometry(), bar.adjusted(0, 12, 44, 12));
  QCOMPARE(statusText(), u8("Готов к работе"));
}

void MainDialogTest::restoringFromTheIconRebuildsInPlace() {
  addKeys({"4"});
  const QRect bar = control<QWidget>("1005")->geometry();
  // Minimizing must not rebuild anything, so the status text of the last add is still there.
  dialog->setWindowState(Qt::WindowMinimized);
  QCOMPARE(statusText(), u8("Ключ добавлен"));

  dialog->setWindowState(Qt::WindowNoState);
  // The text going back to ready shows that restoring ran the rebuild, although the size and the
  // layout come out the same.
  QCOMPARE(statusText(), u8("Готов к работе"));
  QCOMPARE(control<QWidget>("1005")->geometry(), bar);
  QCOMPARE(dialog->preview().surface().clientRect, (PixelRect{0, 0, 456, 388}));
  QCOMPARE(shownPixel(shot(), insideElement(60, 25)), kWhite);
}

void MainDialogTest::endsBy_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("result");
  // Whether ending also frees the heaps and the tab icons. Escape is the one way here that leaves
  // them in place.
  QTest::addColumn<bool>("released");
  QTest::newRow("exit button") << "exit" << int(QDialog::Accepted) << true;
  // QDialog by itself rejects when its window is closed; this dialog is expected to accept
  // instead, just as with the exit button.
  QTest::newRow("close box") << "close" << int(QDialog::Accepted) << true;
  QTest::newRow("enter on the focused exit button") << "enter" << int(QDialog::Accepted) << true;
  QTest::newRow("escape") << "escape" << int(QDialog::Rejected) << false;
}

void MainDialogTest::endsBy() {
  QFETCH(QString, how);
  QFETCH(int, result);
  QFETCH(bool, released);
  addKeys({"5"});
  // Adding the key left the focus in the key field, where Enter would ask for help instead of
  // ending the dialog.
  button("1")->setFocus();
  QSignalSpy finished(dialog.get(), &QDialog::finished);

  if (how == "exit") QTest::mouseClick(button("1"), Qt::LeftButton);
  if (how == "close") QVERIFY(dialog->close());
  if (how == "enter") QTest::keyClick(button("1"), Qt::Key_Return);
  if (how == "escape") QTest::keyClick(button("1"), Qt::Key_Escape);

  // Exactly one signal: an ending that ran twice would count 2.
  QCOMPARE(finished.count(), 1);
  QCOMPARE(dialog->result(), result);
  QVERIFY(!dialog->isVisible());
  // The dialog object outlives its window, so its state can still be read: a null heap and a null
  // icon mean released, and both must agree with the row.
  QCOMPARE(dialog->demo().selectedHeap() == nullptr, released);
  QCOMPARE(tabBar()->tabIcon(0).isNull(), released);
}

void MainDialogTest::execEndsWithTheExitButton() {
  // init() has already shown the window, so it is hidden first to let exec() show it again and run
  // its own loop.
  dialog->hide();
  // Queued beforehand because exec() blocks; the click is delivered from inside its loop and ends
  // it.
  QTimer::singleShot(0, this, [this] { QTest::mouseClick(button("1"), Qt::LeftButton); });
  QCOMPARE(dialog->exec(), int(QDialog::Accepted));
}

void MainDialogTest::enterInAFieldAsksForTheHelpContents() {
  QSignalSpy contents(dialog.get(), &MainDialog::helpContentsRequested);
  addKeys({"5"});
  QCOMPARE(dialog->focusWidget(), field("1009"));
  // While a field has the focus, Enter goes to the dialog's default button, which is then the help
  // button. The window stays open and the heap still has 5 as its least key.
  QTest::keyClick(field("1009"), Qt::Key_Return);
  QCOMPARE(contents.count(), 1);
  QVERIFY(dialog->isVisible());
  QVERIFY(button("9")->isDefault());
  QCOMPARE(dialog->demo().selectedHeap()->findMin(), 5u);

  // Key_Enter is the one on the number pad, Key_Return the main one; both must work, and from the
  // second field too.
  QTest::keyClick(field("1012"), Qt::Key_Enter);
  QCOMPARE(contents.count(), 2);
  auto* help = dialog->findChild<heapdemo::HelpWindow*>("helpWindow");
  QVERIFY(help);
  QTRY_VERIFY(help->isVisible());
  // The help window is a child of the dialog, which is how findChild reaches it, yet it is a
  // top-level window of its own.
  QVERIFY(help->isWindow());
  QVERIFY(!help->isSearchPageShown());
  QVERIFY(help->currentUrl().path().endsWith("/index.html"));
}

void MainDialogTest::enterOnAFocusedButtonPressesIt() {
  type("1009", "17");
  button("1006")->setFocus();
  // Pressing the focused button wins over the default help button, so the 17 is added.
  QTest::keyClick(button("1006"), Qt::Key_Return);
  QCOMPARE(statusText(), u8("Ключ добавлен"));
  QCOMPARE(dialog->demo().lastResult(), 17u);
}

void MainDialogTest::helpKeyAsksForContentsOrSearch_data() {
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("focus");
  // The text expected in the help search, which is the caption of the current tab. Empty stands
  // for the contents page, asked for when the help button has the focus.
  QTest::addColumn<QString>("search");
  QTest::newRow("on the help button") << 0 << "9"
                                      << "";
  QTest::newRow("in the key field on fibonacci") << 3 << "1009" << u8("Фибоначчи");
  QTest::newRow("on the exit button on binary") << 0 << "1" << u8("Бинарные");
  QTest::newRow("on the add button on d-heaps") << 1 << "1006" << u8("d-кучи");
  QTest::newRow("in the key field on binomial") << 2 << "1009" << u8("Биномиальные");
}

void MainDialogTest::helpKeyAsksForContentsOrSearch() {
  QFETCH(int, tab);
  QFETCH(QString, focus);
  QFETCH(QString, search);
  QSignalSpy contents(dialog.get(), &MainDialog::helpContentsRequested);
  QSignalSpy searches(dialog.get(), &MainDialog::helpSearchRequested);
  if (tab != 0) clickTab(tab);
  QWidget* focused = control<QWidget>(qPrintable(focus));
  focused->setFocus();
  QTest::keyClick(focused, Qt::Key_F1);

  // Each press must send one of the two signals and not the other, so both counts are checked.
  if (search.isEmpty()) {
    QCOMPARE(contents.count(), 1);
    QCOMPARE(searches.count(), 0);
  } else {
    QCOMPARE(contents.count(), 0);
    QCOMPARE(searches.count(), 1);
    // First argument of the first signal, the text to search for.
    QCOMPARE(searches.at(0).at(0).toString(), search);
  }
  auto* help = dialog->findChild<heapdemo::HelpWindow*>("helpWindow");
  QVERIFY(help);
  QTRY_VERIFY(help->isVisible());
  QCOMPARE(help->isSearchPageShown(), !search.isEmpty());
  if (!search.isEmpty()) QCOMPARE(help->searchText(), search);
}

void MainDialogTest::aboutBoxRunsModallyAndLeavesTheWindowAsItWas() {
  addKeys({"4", "8"});
  // A click that reaches the window through the platform, as the user's would.
  const auto clickThroughWindow = [this](const char* id) {
    QWidget* target = button(id);
    // Sent to the native window and not to the widget, so that Qt applies the modal block; an
    // event sent straight to a button would get past it.
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(dialog.get(), target->rect().center()));
  };
  clickThroughWindow("1008");
  QCOMPARE(statusText(), u8("Ключ найден"));
  const QImage before = shownBlock();
  QString title;
  bool modal = false;
  // The click on the about button does not return while the box is open, so the checks on the box
  // are queued first and run inside its loop.
  QTimer::singleShot(0, this, [&] {
    QWidget* box = QApplication::activeModalWidget();
    // If the box is not there, title and modal keep their starting values and the comparisons
    // after the click fail.
    if (box == nullptr || box->objectName() != "aboutDialog") return;
    title = box->windowTitle();
    modal = box->isModal() && box->parentWidget() == dialog.get();
    // The main window takes no clicks meanwhile: this add goes nowhere.
    clickThroughWindow("1006");
    // Closes the box with its own button "1", searched under the box because the main window has a
    // button of the same name.
    QTest::mouseClick(box->findChild<QPushButton*>("1"), Qt::LeftButton);
  });
  QTest::mouseClick(button("1013"), Qt::LeftButton);

  QCOMPARE(title, u8("О программе..."));
  QVERIFY(modal);
  QVERIFY(dialog->isVisible());
  QCOMPARE(statusText(), u8("Ключ найден"));
  // The key field still holds 8, so an add that got through would have made the last result 8,
  // changed the status text and drawn a third element.
  QCOMPARE(dialog->demo().lastResult(), 4u);
  QCOMPARE(shownBlock(), before);
}

// The include after this line brings in the meta-object code for the test class. It is needed
// because a class with Q_OBJECT is declared in a source file here, and it has to come after the
// class.
HEAPDEMO_GUI_TEST_MAIN(MainDialogTest)
#include "main_dialog_test.moc"
