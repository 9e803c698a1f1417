// The lecture tools of the window, driven through their keys, menus and dialogs on the
// offscreen platform: lists, fills, clearing, undo and redo (with the fields' own undo),
// the picture saved and copied, scripts saved, opened, dropped and kept on closing, and
// the remembered settings.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "gui_test_main.h"
#include "heaps/array_heap.h"
#include "heaps/heap_text.h"
#include "render/picture_file.h"
#include "ui/fill_dialog.h"
#include "ui/lecture_tools.h"
#include "ui/list_dialog.h"
#include "ui/main_dialog.h"
#include "ui/preview_pane.h"
#include "ui/script_file.h"

using heapdemo::HeapKind;
using heapdemo::MainDialog;

namespace {

// Status texts in this test are Russian, so the literals are decoded explicitly as UTF-8. The
// parentheses make u8("…") a call of this function, not a u8"…" literal.
QString u8(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

// Qt Test calls the private slots in the order they are declared, with init before and cleanup
// after each run. The helpers stand under plain private, which keeps them from being run as tests.
class LectureTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void listGoesInThroughItsDialog();
  void badListItemIsNamedAndNothingGoesIn();
  void buildAndSortThroughTheMenuAndTheListDialog();
  void meldGoesInThroughTheMenuOnTheMergeableKinds();
  void fillDialogNamesItsSeedAndRepeats();
  void fillDialogRefusesBadNumbers();
  void largeFillCanBeCancelled();
  void clearAsksOnlyForLargeHeaps();
  void undoAndRedoPerTabByTheirKeys();
  void fieldsKeepTheirOwnUndoOnceEdited();
  void pictureIsSavedAsTheCommandLineWritesIt();
  void pictureIsCopiedAsImageAndText();
  // The _data slot fills the table that Qt Test then walks, running the slot of the same name once
  // per row, with init and cleanup around each row.
  void savedPictureIsWhatTheWindowShows_data();
  void savedPictureIsWhatTheWindowShows();
  void savedScriptRebuildsEveryTab();
  void openedScriptWritesNoFile();
  void badLineIsReportedAndTheLinesBeforeStand();
  void droppedScriptIsOpened();
  void scriptNamedAtStartIsReplayed();
  void closingKeepsTheDemonstration();
  void settingsAreRemembered();
  void everyToolIsInTheMenuWithItsKeys();
  void aTeachersLectureIsReplayedByTheCommandLine();
  void statusNamesTheFileSavedOrOpened();

 private:
  void addKeys(const QStringList& keys);
  // Read afresh from the label at each call, so a check sees the text of the latest operation.
  QString status() const { return dialog->findChild<QLabel*>("statusText")->text(); }
  QString show(HeapKind kind) const;
  QLineEdit* keyField() const { return dialog->findChild<QLineEdit*>("1009"); }
  // Finds an action by its object name anywhere below the window, and returns null when there is
  // none.
  QAction* action(const char* name) const { return dialog->findChild<QAction*>(name); }
  heapdemo::LectureTools& lecture() const { return dialog->lecture(); }
  void selectTab(int index);
  // Opens the window's menu by a click on its button and clicks the entry named name.
  void clickMenuEntry(const char* name);
  QString array() const;
  // A window manager gives the window back its activation when a dialog over it closes;
  // the offscreen platform needs asking, or the window's shortcuts stay asleep.
  void reactivate();

  // Some tests put a second window here halfway through. The helpers go through this pointer and
  // so follow it to the new window, but a pointer fetched from the old one must not be kept.
  std::unique_ptr<MainDialog> dialog;
  std::unique_ptr<QTemporaryDir> folder;
};

// Each run starts with a new window and an empty folder. Key shortcuts need an active window,
// hence the wait. When activation fails, QVERIFY leaves init before the folder is made, and Qt
// Test does not run the test slot.
void LectureTest::init() {
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  folder = std::make_unique<QTemporaryDir>();
}

// The window goes first, so whatever it may still write on its way out is removed with the rest.
// Clearing the settings keeps a language or a display option set in one test from reaching the
// next window, whose checks count on the defaults.
void LectureTest::cleanup() {
  dialog.reset();
  QFile::remove(heapdemo::ScriptFile::lastDemonstrationPath());
  QSettings().clear();
}

// Every key is typed and added by its own click on the button, which makes it an undo step of its
// own: after 5, 2, 8, two undos leave 5. A list added through the lecture tools is a single step
// instead.
void LectureTest::addKeys(const QStringList& keys) {
  for (const QString& key : keys) {
    // The field still holds what the previous add left there, and typing would append to it.
    keyField()->clear();
    QTest::keyClicks(keyField(), key);
    QTest::mouseClick(dialog->findChild<QPushButton*>("1006"), Qt::LeftButton);
  }
}

// The heap of the selected tab as text: a parent, then its children in parentheses, with an empty
// string for an empty heap. A wrong tab or a null heap gives a marker that equals no expected
// text, so a comparison fails instead of passing by accident.
QString LectureTest::show(HeapKind kind) const {
  const heapdemo::PriorityHeap* heap = dialog->demo().selectedHeap();
  return dialog->demo().selectedKind() == static_cast<int>(kind) && heap != nullptr
             ? QString::fromStdString(heapdemo::heapText(*heap, kind))
             : QString("(another tab)");
}

// Indexes follow the values of HeapKind, which the tests cast in both directions: 0 binary, 1
// d-ary, 2 binomial, 3 Fibonacci. The click takes the path a user's would, through the tab bar
// itself.
void LectureTest::selectTab(int index) {
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// On failure QVERIFY returns from this helper alone: the test is marked failed, yet its caller
// runs on.
void LectureTest::reactivate() {
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

void LectureTest::listGoesInThroughItsDialog() {
  // The answer is arranged before the key is pressed, because the dialog runs inside the key click
  // and has to be closed before that call can return.
  whenShown<QInputDialog>([](QInputDialog* input) {
    // Commas and spaces both separate, and the empty item between two commas is skipped, so this
    // text holds four keys.
    input->setTextValue("5, 3 9,,1");
    input->accept();
  });
  QTest::keyClick(keyField(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(status(), u8("Ключей добавлено: 4"));
  // In the array, 5, 3, 9, 1 become 1 3 9 5: 1 enters at position 4, passes 5 and then 3. The text
  // lists the last child first, so 9 comes before 3 with its child 5.
  QCOMPARE(show(HeapKind::Binary), QString("1 (9, 3 (5))"));
  reactivate();
  // One step: one undo takes all four back.
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(show(HeapKind::Binary), QString(""));
}

// The menu may hold the control until it closes, so a timer started before the click looks for the
// popup and answers it. The entry's effect can come after this function returns, which is why
// callers wait for the status with QTRY_COMPARE.
void LectureTest::clickMenuEntry(const char* name) {
  // On the heap and captured by value, since the timer may fire after this function's locals are
  // gone.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, name] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    // Stopped before the entry is clicked: the entry can open a dialog with its own event loop, in
    // which a running timer would fire again.
    timer->stop();
    // Not a plain delete, because the lambda being run belongs to a connection of this timer and
    // would be destroyed under its own feet.
    timer->deleteLater();
    for (QAction* entry : menu->actions())
      if (entry->objectName() == QLatin1String(name)) {
        // A click at the entry's place, rather than a trigger of the action, makes the menu itself
        // show and deliver it.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        return;
      }
    menu->close();  // the entry is not in the menu: the caller's checks fail
  });
  timer->start();
  QTest::mouseClick(dialog->findChild<QPushButton*>("menuButton"), Qt::LeftButton);
}

// The keys in array order, for checks that depend on the exact positions. It suits the array kinds
// alone: on a tab of node-based heaps the cast of the reference throws std::bad_cast.
QString LectureTest::array() const {
  const auto& heap = dynamic_cast<const heapdemo::ArrayHeap&>(*dialog->demo().selectedHeap());
  QStringList keys;
  // Positions of the heap count from 1, so the last one is size itself.
  for (std::uint32_t p = 1; p <= heap.size(); ++p) keys << QString::number(heap.keyAt(p));
  return keys.join(' ');
}

void LectureTest::buildAndSortThroughTheMenuAndTheListDialog() {
  // A key that must be gone after the build and back after the last undo, which shows that the
  // build replaces the heap and is undone as a whole.
  addKeys({"40"});
  // Typed, and "Build bottom-up" clicked: the list replaces the heap, sifted bottom-up.
  whenShown<heapdemo::ListDialog>([](heapdemo::ListDialog* list) {
    QTest::keyClicks(list->findChild<QLineEdit*>("listField"), "5 3 8, 1 9 2 7");
    QTest::mouseClick(list->findChild<QRadioButton*>("buildChoice"), Qt::LeftButton);
    QTest::mouseClick(list->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
  });
  clickMenuEntry("buildListAction");
  // The menu click can return before the dialog has been answered, so the status is polled.
  QTRY_COMPARE(status(), u8("Куча построена снизу вверх из ключей: 7"));
  // From 5 3 8 1 9 2 7, position 3 sifts first: 8 trades with 2. Position 2 follows: 3 trades with
  // 1. Then 5 at the root trades with 1 and with 3, giving 1 3 2 5 9 8 7. Inserting the same keys
  // one by one ends in another order, so this array tells the two choices apart.
  QCOMPARE(array(), QString("1 3 2 5 9 8 7"));
  reactivate();
  // The default choice inserts one by one, as "Add a list of keys" does.
  whenShown<heapdemo::ListDialog>([](heapdemo::ListDialog* list) {
    QTest::keyClicks(list->findChild<QLineEdit*>("listField"), "6 0");
    // Return in the field accepts the dialog with the choice it opened with.
    QTest::keyClick(list->findChild<QLineEdit*>("listField"), Qt::Key_Return);
  });
  clickMenuEntry("buildListAction");
  QTRY_COMPARE(status(), u8("Ключей добавлено: 2"));
  // 6 settles at position 8 under 5. 0 enters at position 9 and climbs past 5, 3 and 1 to the
  // root, leaving 5 at position 9 and 3 at position 4.
  QCOMPARE(array(), QString("0 1 2 3 9 8 7 6 5"));
  reactivate();
  clickMenuEntry("sortAction");
  QTRY_COMPARE(status(), u8("Куча отсортирована: ключей по возрастанию: 9"));
  // An ascending array is still a valid min-heap, as every parent stands before its children, so
  // operations can go on after the sort.
  QCOMPARE(array(), QString("0 1 2 3 5 6 7 8 9"));
  reactivate();
  // One undo each: the sort, then the inserts, then the build.
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(array(), QString("0 1 2 3 9 8 7 6 5"));
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  // The first undo above restored the heap from before the sort. The second took back 6 and 0
  // together, and this one takes back the build, leaving the single 40.
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(array(), QString("40"));
  // The node kinds have neither entry.
  selectTab(2);
  QVERIFY(!action("buildListAction")->isVisible());
  QVERIFY(!action("sortAction")->isVisible());
  // The d-ary heap is kept in an array as well, so the entry comes back on its tab.
  selectTab(1);
  QVERIFY(action("sortAction")->isVisible());
}

// One bad item refuses the whole list: 4 and 2 stand before the item named and still do not go in.
// The heap stays empty.
void LectureTest::badListItemIsNamedAndNothingGoesIn() {
  lecture().addList("4 7x 2 abc 8");
  QCOMPARE(status(), u8("Неверное число в списке: «abc»; ключи не добавлены"));
  QCOMPARE(show(HeapKind::Binary), QString(""));
}

// The menu entry is there on the kinds with a union only; clicked, its list dialog melds a
// second heap in as one step that one undo takes back; a bad item melds nothing.
void LectureTest::meldGoesInThroughTheMenuOnTheMergeableKinds() {
  auto* button = dialog->findChild<QPushButton*>("menuButton");
  // Opens the menu by a click and answers whether the entry showed; clicks it when asked.
  const auto openMenu = [&](bool clickMeld) {
    bool shown = false;
    // Set once the popup has been seen. The poll timer keeps firing while the click below runs the
    // list dialog, and without this flag it would handle a popup twice.
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr || opened) return;
      opened = true;
      QAction* meld = action("meldAction");
      // Being in the menu's list is not enough, since a hidden action stays listed. It must also
      // be visible and have been given room in the menu.
      shown = menu->actions().contains(meld) && meld->isVisible() &&
              !menu->actionGeometry(meld).isEmpty();
      if (clickMeld && shown) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(meld).center());
      } else {
        // Closing the menu lets the click that opened it return.
        menu->close();
      }
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    // On failure QTRY_VERIFY expands to a return without a value, which a lambda returning bool
    // cannot contain. The inner lambda returns nothing and gives it a place. After a timeout the
    // outer one goes on and answers with shown still false.
    [&] { QTRY_VERIFY(opened); }();
    return shown;
  };
  // The window starts on the binary tab, which has no union, so the entry must not show.
  QVERIFY(!openMenu(false));
  reactivate();
  selectTab(static_cast<int>(HeapKind::Binomial));
  // Three is binary 11, so these keys make one tree of two and one of one: 3 (5) and 8. The heap
  // text puts the larger tree first.
  addKeys({"5", "3", "8"});
  // Must be waiting before the menu opens, because the click on the entry brings up the list
  // dialog at once.
  whenShown<QInputDialog>([](QInputDialog* input) {
    input->setTextValue("4, 1 7");
    input->accept();
  });
  QVERIFY(openMenu(true));
  QTRY_COMPARE(status(), u8("Слито с кучей ключей: 3"));
  // 8 and 7 link, then 3 takes the carry: the degrees of six keys, 2 and 1.
  QCOMPARE(show(HeapKind::Binomial), QString("3 (7 (8), 5), 1 (4)"));
  reactivate();
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  // The three melded keys leave together, and the trees 3 (5) and 8 stand as they did before the
  // meld.
  QCOMPARE(show(HeapKind::Binomial), QString("3 (5), 8"));
  lecture().meldList("2 zz");
  QCOMPARE(status(), u8("Неверное число в списке: «zz»; ключи не добавлены"));
  QCOMPARE(show(HeapKind::Binomial), QString("3 (5), 8"));
}

// The values are the count, the largest key and the seed. The status has to repeat the seed, since
// that number is what lets the same keys be drawn again.
void LectureTest::fillDialogNamesItsSeedAndRepeats() {
  whenShown<heapdemo::FillDialog>([](heapdemo::FillDialog* fill) {
    fill->setValues(30, 99, 1);
    fill->accept();
  });
  QTest::keyClick(keyField(), Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(status(), u8("Случайных ключей добавлено: 30, зерно 1"));
  const auto& heap = dynamic_cast<const heapdemo::ArrayHeap&>(*dialog->demo().selectedHeap());
  // Equal draws are kept as separate keys, so the size is the count asked for.
  QCOMPARE(heap.size(), 30u);
  // The same seed on another tab of the same kind order gives the same keys: the first
  // draws of seed 1 are 45, 39, 24.
  selectTab(1);
  // 45 goes in first, 39 rises above it, and 24 rises above 39, which leaves the array 24 45 39.
  // With the last child listed first, the text reads 24 (39, 45).
  lecture().fill(3, 99, 1);
  QCOMPARE(show(HeapKind::Dary), QString("24 (39, 45)"));
}

void LectureTest::fillDialogRefusesBadNumbers() {
  heapdemo::FillDialog fill(dialog.get());
  QPushButton* ok = fill.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  // The values the dialog opens with are valid, so it can be accepted untouched.
  QVERIFY(ok->isEnabled());
  // A fresh seed each time the dialog opens.
  heapdemo::FillDialog other(dialog.get());
  QVERIFY(fill.findChild<QLineEdit*>("fillSeed")->text() !=
              other.findChild<QLineEdit*>("fillSeed")->text() ||
          fill.seed() == other.seed());
  // Keys are unsigned 32-bit numbers: 4294967296 is 2^32, one past the largest. A sign is refused
  // even before a number in range, and so is an empty field. Each refusal disables OK and says
  // why.
  for (const char* bad : {"abc", "4294967296", "-1", "+5", ""}) {
    fill.findChild<QLineEdit*>("fillLargest")->setText(bad);
    QVERIFY2(!ok->isEnabled(), bad);
    QVERIFY(!fill.findChild<QLabel*>("fillProblem")->text().isEmpty());
  }
  // 2^32 - 1, the largest key, is accepted. OK comes back as soon as the field is right, so the
  // bad seed below is what disables it again.
  fill.findChild<QLineEdit*>("fillLargest")->setText("4294967295");
  QVERIFY(ok->isEnabled());
  fill.findChild<QLineEdit*>("fillSeed")->setText("x");
  QVERIFY(!ok->isEnabled());
  auto* count = fill.findChild<QSpinBox*>("fillCount");
  // The spin box keeps the count in range by itself, so the count needs no message of its own.
  QCOMPARE(count->minimum(), 1);
  QCOMPARE(count->maximum(), 10000000);
}

void LectureTest::largeFillCanBeCancelled() {
  // Two keys from before the fill, which the cancelled fill must leave exactly as they were.
  addKeys({"8", "3"});
  const QString before = show(HeapKind::Binary);
  bool cancelled = false;
  auto* timer = new QTimer(dialog.get());
  // An interval of 0 fires whenever the event loop turns. The fill blocks this test, so the
  // progress box can be reached only from the events handled while it runs.
  timer->setInterval(0);
  connect(timer, &QTimer::timeout, [&] {
    if (auto* progress = dialog->findChild<QProgressDialog*>("fillProgress")) {
      // Waits until the progress has moved, so that the cancel falls in the middle of the work and
      // there is a partial fill to discard.
      if (progress->value() > 0) {
        progress->cancel();
        cancelled = true;
        timer->stop();
      }
    }
  });
  timer->start();
  lecture().fill(2'000'000, 1000, 7);
  QVERIFY(cancelled);
  QCOMPARE(status(), u8("Заполнение отменено"));
  // No partial result stays: neither some of the new keys nor a changed order of the old ones.
  QCOMPARE(show(HeapKind::Binary), before);
}

void LectureTest::clearAsksOnlyForLargeHeaps() {
  addKeys({"4", "2"});
  // Two keys are cleared without a question, so no answer is arranged here.
  QTest::keyClick(keyField(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(status(), u8("Куча очищена"));
  QCOMPARE(show(HeapKind::Binary), QString(""));
  // 200 keys are enough for the window to ask first.
  lecture().fill(200, 99, 3);
  const QString filled = show(HeapKind::Binary);
  bool asked = false;
  whenShown<QMessageBox>([&asked](QMessageBox* box) {
    asked = true;
    box->button(QMessageBox::No)->click();
  });
  QTest::keyClick(keyField(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(asked);
  // Answering No leaves the heap alone.
  QCOMPARE(show(HeapKind::Binary), filled);
  reactivate();
  whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
  QTest::keyClick(keyField(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(show(HeapKind::Binary), QString(""));
  reactivate();
  // Undo brings them back.
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(show(HeapKind::Binary), filled);
}

void LectureTest::undoAndRedoPerTabByTheirKeys() {
  addKeys({"5", "2", "8"});
  selectTab(2);
  addKeys({"7", "1"});
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(status(), u8("Действие отменено"));
  // Takes back the 1 added last on this tab. The three adds on the binary tab have a history of
  // their own and are untouched, as the next steps show.
  QCOMPARE(show(HeapKind::Binomial), QString("7"));
  selectTab(0);
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  // 8 and then 2 are taken back.
  QCOMPARE(show(HeapKind::Binary), QString("5"));
  QTest::keyClick(keyField(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(status(), u8("Действие повторено"));
  QCOMPARE(show(HeapKind::Binary), QString("2 (5)"));
  // Ctrl+Shift+Z is a second key for redo. It brings back 8, the last step undone.
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  // The array is 2 5 8, and the text lists its last child first.
  QCOMPARE(show(HeapKind::Binary), QString("2 (8, 5)"));
  QTest::keyClick(keyField(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(status(), u8("Нечего повторять"));
  // An undone heap shows nothing highlighted.
  QCOMPARE(dialog->demo().lastResult(), 0u);
  // Also from the picture's menu.
  action("undoAction")->trigger();
  // The menu's action and the key share one history: it takes back the 8 that was just redone.
  QCOMPARE(show(HeapKind::Binary), QString("2 (5)"));
}

// Ctrl+Z has two possible owners while the key field has the focus. Until the user types it
// belongs to the heap, and after typing it belongs to the field. Each check looks at the heap to
// see which one took the key.
void LectureTest::fieldsKeepTheirOwnUndoOnceEdited() {
  addKeys({"5", "2"});
  // The field holds what the add left: Ctrl+Z undoes the add.
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(show(HeapKind::Binary), QString("5"));
  // Typed over: Ctrl+Z undoes the typing, and the heap stays.
  QTest::keyClicks(keyField(), "77");
  QCOMPARE(keyField()->text(), QString("77"));
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  // Only the loss of the typed text is checked, not what the field holds instead.
  QVERIFY(keyField()->text() != "77");
  QCOMPARE(show(HeapKind::Binary), QString("5"));
  // A tab change and a new size are no operations: what was typed stays the typing's.
  addKeys({"2"});
  QTest::keyClicks(keyField(), "77");
  selectTab(1);
  selectTab(0);
  dialog->resize(dialog->width() + 40, dialog->height() + 30);
  // Delivers the resize before the key is pressed, so its effect on the field, if any, has
  // happened.
  QCoreApplication::processEvents();
  // Returns the focus the tab clicks may have taken, without touching the text.
  keyField()->setFocus();
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  // Had the undo gone to the heap, the 2 added above would be missing and the text would be 5.
  QCOMPARE(show(HeapKind::Binary), QString("2 (5)"));
}

void LectureTest::pictureIsSavedAsTheCommandLineWritesIt() {
  addKeys({"4", "8", "6", "1"});
  const QString path = folder->filePath("heap.svg");
  // The path is captured by value, as the function runs later, when the file box is up.
  whenShown<QFileDialog>([path](QFileDialog* files) { typeFileName(files, path); });
  QTest::keyClick(keyField(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QByteArray svg = saved.readAll();
  QVERIFY(svg.contains("<svg"));
  const QString reference = folder->filePath("reference.svg");
  // An empty string is the answer on success. Handing over the same last result gives both files
  // the same highlighted key, without which the bytes would differ.
  QCOMPARE(heapdemo::writeHeapPicture(reference.toStdString(), dialog->demo().selectedHeap(),
                                      HeapKind::Binary, dialog->demo().lastResult()),
           std::string());
  QFile expected(reference);
  QVERIFY(expected.open(QIODevice::ReadOnly));
  QCOMPARE(svg, expected.readAll());
  // PNG through the same call the action makes; an unwritable place is named.
  const QString png = folder->filePath("heap.png");
  QCOMPARE(lecture().savePicture(png), QString());
  // QImage compares images of different formats as unequal, so both sides are brought to RGB32:
  // the one read from the PNG and the one drawn in memory.
  QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32),
           heapdemo::renderHeapImage(dialog->demo().selectedHeap(), HeapKind::Binary,
                                     dialog->demo().lastResult())
               .convertToFormat(QImage::Format_RGB32));
  // On failure the returned message names the file. An empty one means success.
  QVERIFY(lecture().savePicture(folder->filePath("no/such/folder/x.png")).contains("x.png"));
}

void LectureTest::pictureIsCopiedAsImageAndText() {
  addKeys({"4", "8", "6"});
  QWidget* view = dialog->findChild<QWidget*>("preview");
  // The click gives the picture the focus, which decides what Ctrl+C copies.
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(300, 150));
  QVERIFY(view->hasFocus());
  QApplication::clipboard()->clear();
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* data = QApplication::clipboard()->mimeData();
  QVERIFY(data != nullptr);
  // The clipboard holds one object with two forms of the heap: this text, for an editor, and the
  // image checked next.
  QCOMPARE(data->text(), QString("4 (6, 8)"));
  const QImage image = qvariant_cast<QImage>(data->imageData());
  // 6 was added last and is the highlighted key the copied picture must show.
  QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
           heapdemo::renderHeapImage(dialog->demo().selectedHeap(), HeapKind::Binary, 6)
               .convertToFormat(QImage::Format_RGB32));
  // In the key field Ctrl+C copies the field's text, as everywhere.
  keyField()->setFocus();
  keyField()->setText("123");
  keyField()->selectAll();
  QTest::keyClick(keyField(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QString("123"));
}

namespace {

// The text of the SVG's <title>.
QString svgTitle(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("title")) return xml.readElementText();
    // The root is entered and other elements are passed over whole. Without the skip the next read
    // would descend into them.
    if (xml.name() != QLatin1String("svg")) xml.skipCurrentElement();
  }
  return {};
}

// The raw bytes, for comparing two files exactly.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each row must give its values in the order of the columns added here, and the test fetches them
// by the same names and types.
void LectureTest::savedPictureIsWhatTheWindowShows_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<bool>("textbook");
  QTest::addColumn<bool>("positions");
  QTest::addColumn<bool>("ranks");
  // The command line's options for the same picture; none when it has no such option.
  QTest::addColumn<QStringList>("render");
  QTest::addColumn<QString>("title");
  QStringList ascending;
  for (int key = 1; key <= 45; ++key) ascending << QString::number(key);
  const QString fortyFive = "add " + ascending.join(' ') + "\n";
  // A cut marks 4; 5 selected; the minimum 1 in its ring.
  const QString marked =
      "tab lazy-fibonacci\nadd 5 3 8 1 9 2 7 4 6 10 11 12\ndeletemin\n"
      "select 9\ndecrease 1\nselect 6\ndecrease 5\nselect 5\n";
  QTest::newRow("binary, as it starts")
      << fortyFive << false << false << false << QStringList() << u8("Бинарная куча, 45 ключей");
  QTest::newRow("binary, textbook and positions")
      << fortyFive << true << true << false << QStringList{"--textbook", "--positions"}
      << u8("Бинарная куча, 45 ключей");
  QTest::newRow("d-ary, positions") << QString("tab dary\nfill 30 99 3\n") << false << true << false
                                    << QStringList{"--positions"} << u8("d-арная куча, 30 ключей");
  // Twelve keys are added and deletemin takes one, so the title counts 11. The decreases change
  // keys, not their number.
  QTest::newRow("lazy Fibonacci, marks and rings")
      << marked << false << false << false << QStringList()
      << u8("Ленивая куча Фибоначчи, 11 ключей");
  QTest::newRow("lazy Fibonacci, textbook")
      << marked << true << false << false << QStringList{"--textbook"}
      << u8("Ленивая куча Фибоначчи, 11 ключей");
  // "(none)" is a marker, not an option: this row ends before the command line is run. An empty
  // list in the rows above means that render is called without options.
  QTest::newRow("leftist, ranks") << QString("tab leftist\nadd 5 3 8 1 9 2 7\n") << false << false
                                  << true << QStringList{"(none)"}
                                  << u8("Левосторонняя куча, 7 ключей");
}

// "Save picture…", the copy and heapdemo-cli's render draw what the frame shows, through the
// same code: every pixel of the view at actual size is the saved picture's pixel there.
void LectureTest::savedPictureIsWhatTheWindowShows() {
  // Starts from a script, so the same commands can be given to the window and later to
  // heapdemo-cli. Three pictures are compared with the saved one in turn: the view, the clipboard
  // and the command line's.
  QFETCH(QString, script);
  QFETCH(bool, textbook);
  QFETCH(bool, positions);
  QFETCH(bool, ranks);
  QFETCH(QStringList, render);
  QFETCH(QString, title);
  const QString scriptPath = folder->filePath("shown.heap");
  QFile file(scriptPath);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(script.toUtf8());
  // Closing flushes the text to disk before the window reads it.
  file.close();
  QVERIFY(lecture().replayScript(scriptPath));
  const bool further = script.startsWith("tab lazy-fibonacci");
  if (further) {
    // Opening a script selects its last tab, which clears a selection: the script's last
    // line, select 5, is made again by a click on the element.
    const heapdemo::TreeLayout& placed = dialog->preview().layout();
    for (std::uint32_t i = 0; i < placed.elements.size(); ++i) {
      // 6 was decreased to 5, so two elements carry this key. The first in the layout is taken.
      if (placed.elements[i].key != 5) continue;
      QTest::mouseClick(dialog->findChild<QWidget*>("preview"), Qt::LeftButton, {},
                        dialog->preview().viewPointOf(i));
      break;
    }
    QCOMPARE(status(), u8("Ключ выбран"));
  }
  // Takes the focus off the picture, which must not have it when the view is grabbed below.
  keyField()->setFocus();
  // These entries are toggles. A window with cleared settings starts with them off, so one press
  // turns each on, and the options read below prove it.
  if (textbook) QTest::keyClick(keyField(), Qt::Key_L, Qt::ControlModifier);
  if (positions) QTest::keyClick(keyField(), Qt::Key_I, Qt::ControlModifier);
  if (ranks) action("ranksAction")->trigger();
  const heapdemo::PreviewPane::Options options = dialog->preview().options();
  QCOMPARE(options.textbook, textbook);
  QCOMPARE(options.positions, positions);
  QCOMPARE(options.ranks, ranks);

  const QString png = folder->filePath("window.png");
  QCOMPARE(lecture().savePicture(png), QString());
  const QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);
  QVERIFY(!saved.isNull());
  QWidget* view = dialog->findChild<QWidget*>("preview");
  QVERIFY(!view->hasFocus());
  const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Where the view puts the picture's origin, read off the first element.
  const heapdemo::TreeLayout& layout = dialog->preview().layout();
  QVERIFY(!layout.empty());
  // Where the picture's pixel (0, 0) falls in the view. If an element laid out at (40, 20) were
  // shown at (140, 60), the origin would be (100, 40), and view pixel (101, 40) would be compared
  // with picture pixel (1, 0).
  const QPoint origin =
      dialog->preview().viewPointOf(0) - QPoint(layout.elements[0].x, layout.elements[0].y);
  const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
  int painted = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QPoint at = QPoint(x, y) - origin;
      // Around the picture the view must be plain background, so pixels outside the saved image
      // are compared with silver.
      const QRgb expected = saved.rect().contains(at) ? saved.pixel(at) : silver;
      if (shown.pixel(x, y) != expected)
        QFAIL(qPrintable(QString("view pixel %1, %2 differs").arg(x).arg(y)));
      // Counts the pixels that are not background. Without this a blank view beside a blank
      // picture would pass, hence the minimum checked after the loops.
      painted += expected != silver;
    }
  }
  QVERIFY(painted > 1000);
  // The marks and rings of the further kinds are in the picture.
  if (further) {
    // Looks for exact colours over the whole saved picture. Each flag stays set after its first
    // matching pixel.
    bool salmon = false, red = false, green = false;
    for (int y = 0; y < saved.height(); ++y) {
      for (int x = 0; x < saved.width(); ++x) {
        salmon = salmon || saved.pixel(x, y) == qRgb(0xFF, 0xA0, 0xA0);
        red = red || saved.pixel(x, y) == qRgb(0xFF, 0, 0);
        green = green || saved.pixel(x, y) == qRgb(0, 0x90, 0);
      }
    }
    QVERIFY(salmon);
    QVERIFY(red);
    QVERIFY(green);
  }

  // The copy is the same picture.
  QApplication::clipboard()->clear();
  lecture().copyPicture();
  QCOMPARE(qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData())
               .convertToFormat(QImage::Format_RGB32),
           saved);

  // The SVG names the heap in the window's language.
  const QString svg = folder->filePath("window.svg");
  QCOMPARE(lecture().savePicture(svg), QString());
  QCOMPARE(svgTitle(svg), title);

  // heapdemo-cli's render with the same options writes the same files.
  if (render == QStringList{"(none)"}) return;
  // The trailing space separates the options from the path: "render --textbook --positions" and
  // the file, or just "render" and the file.
  const QString words = render.isEmpty() ? QString() : render.join(' ') + ' ';
  // Appended, so that the command line first replays the same commands and then draws the heap
  // they leave. Its selection comes from the script's own last line.
  QFile cliScript(scriptPath);
  QVERIFY(cliScript.open(QIODevice::Append));
  cliScript.write(("render " + words + folder->filePath("cli.svg") + "\nrender " + words +
                   folder->filePath("cli.png") + "\n")
                      .toUtf8());
  // Must be closed before the process starts, or the new lines might still be in the buffer.
  cliScript.close();
  QProcess cli;
  cli.start(QStringLiteral(HEAPDEMO_CLI_PATH), {scriptPath});
  // Also false when the program could not be started.
  QVERIFY(cli.waitForFinished(20000));
  QCOMPARE(cli.exitCode(), 0);
  QCOMPARE(QImage(folder->filePath("cli.png")).convertToFormat(QImage::Format_RGB32), saved);
  // PNGs are compared by their pixels above, while the SVGs must agree byte for byte.
  QCOMPARE(contents(folder->filePath("cli.svg")), contents(svg));
}

// Mixes single adds, lists, fills and button operations over several tabs, saves them, and replays
// the script in a second window. The text of the heaps, which shows their structure and not just
// their keys, has to match.
void LectureTest::savedScriptRebuildsEveryTab() {
  addKeys({"9", "4", "7"});
  lecture().addList("1 2 3");
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  selectTab(1);
  lecture().fill(30, 99, 12345);
  keyField()->setText("3");
  dialog->findChild<QLineEdit*>("1012")->setText("50");
  QTest::mouseClick(dialog->findChild<QPushButton*>("1010"), Qt::LeftButton);
  selectTab(3);
  lecture().fill(20, 50, 8);
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  // An add that is undone at once. It must leave no trace in the script.
  addKeys({"5"});
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  QStringList shows;
  // Tab 2 was never used, so its empty heap has to come back empty too.
  for (int tab = 0; tab < 4; ++tab) {
    selectTab(tab);
    shows << show(static_cast<HeapKind>(tab));
  }
  const QString path = folder->filePath("lecture.heap");
  QCOMPARE(lecture().saveScript(path), QString());
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray script = file.readAll();
  QVERIFY(script.startsWith("# heapdemo script 1\n# heapdemo demonstration, saved "));
  // The script holds the operations that still stand, not the history of how the user got there.
  QVERIFY(!script.contains("undo"));

  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(lecture().replayScript(path));
  for (int tab = 0; tab < 4; ++tab) {
    selectTab(tab);
    QCOMPARE(show(static_cast<HeapKind>(tab)), shows[tab]);
  }
}

// A script may come from someone else, so opening it in the window skips the commands that would
// write files and carries out the rest.
void LectureTest::openedScriptWritesNoFile() {
  const QString script = folder->filePath("sent.heap");
  const QString target = folder->filePath("written.png");
  QVERIFY(heapdemo::ScriptFile::write(script,
                                      QString("add 5\nrender %1\nsteps %2\nadd 3\n")
                                          .arg(target, folder->filePath("h.pdf"))
                                          .toUtf8(),
                                      nullptr));
  QVERIFY(lecture().replayScript(script));
  QVERIFY(!QFile::exists(target));
  QVERIFY(!QFile::exists(folder->filePath("h.pdf")));
  // The add after the two skipped lines still ran: 3 rose above 5.
  QCOMPARE(show(HeapKind::Binary), QString("3 (5)"));
  QVERIFY(lecture().lastMessage().contains("2, 3"));
  // The highlight is the last line's; the status names the file.
  QCOMPARE(status(), u8("Сценарий sent.heap открыт"));
  QCOMPARE(dialog->demo().lastResult(), 3u);
}

void LectureTest::badLineIsReportedAndTheLinesBeforeStand() {
  const QString script = folder->filePath("bad.heap");
  QVERIFY(heapdemo::ScriptFile::write(script, "tab binomial\nadd 4\nadd 2\nfrobnicate\nadd 9\n",
                                      nullptr));
  QVERIFY(!lecture().replayScript(script));
  QVERIFY(lecture().lastMessage().contains("4"));
  QVERIFY(lecture().lastMessage().contains("frobnicate"));
  QCOMPARE(dialog->findChild<QTabBar*>("tabBar")->currentIndex(), 2);
  QCOMPARE(show(HeapKind::Binomial), QString("2 (4)"));
  // A demonstration of a later version names the version its command needs, in the
  // window's language.
  const QString later = folder->filePath("later.heap");
  QVERIFY(heapdemo::ScriptFile::write(later, "# heapdemo script 2\ntab binomial\nadd 7\nfrob\n",
                                      nullptr));
  QVERIFY(!lecture().replayScript(later));
  QVERIFY2(lecture().lastMessage().contains(
               u8("строка 4: команде \"frob\" нужна версия сценария 2; эта программа читает "
                  "версию 1")),
           qPrintable(lecture().lastMessage()));
  // 7 stands alone: opening a script replaces the demonstration, so 2 and 4 of the previous one
  // are gone.
  QCOMPARE(show(HeapKind::Binomial), QString("7"));
  // A file that is not there is named too.
  QVERIFY(!lecture().replayScript(folder->filePath("missing.heap")));
  QVERIFY(lecture().lastMessage().contains("missing.heap"));
}

// The events are made by hand and sent straight to the window. sendEvent returns when they have
// been handled, so both can share the mime data on the stack.
void LectureTest::droppedScriptIsOpened() {
  const QString script = folder->filePath("dropped.heap");
  QVERIFY(heapdemo::ScriptFile::write(script, "tab fibonacci\nadd 6\n", nullptr));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(script)});
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(dialog.get(), &enter);
  // A drop follows only an accepted enter, so this is checked before it is sent.
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(dialog.get(), &drop);
  QCOMPARE(dialog->findChild<QTabBar*>("tabBar")->currentIndex(), 3);
  QCOMPARE(show(HeapKind::Fibonacci), QString("6"));
}

// heapdemo SCRIPT: the window shows, then replays it.
void LectureTest::scriptNamedAtStartIsReplayed() {
  const QString script = folder->filePath("start.heap");
  QVERIFY(heapdemo::ScriptFile::write(script, "tab dary\nadd 4 2\nfindmin\n", nullptr));
  dialog = std::make_unique<MainDialog>();
  // Named before the window is shown. The replay happens later from the event loop, which is why
  // the tab is polled.
  dialog->openAtStart(script);
  dialog->show();
  QTRY_COMPARE(dialog->findChild<QTabBar*>("tabBar")->currentIndex(), 1);
  QCOMPARE(show(HeapKind::Dary), QString("2 (4)"));
  QCOMPARE(status(), u8("Сценарий start.heap открыт"));
  // The highlight is the answer of findmin, the script's last line.
  QCOMPARE(dialog->demo().lastResult(), 2u);
}

void LectureTest::closingKeepsTheDemonstration() {
  addKeys({"3", "1"});
  // Escape closes the window, and closing writes the demonstration to the fixed path that the next
  // window reads.
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  QVERIFY(!dialog->isVisible());
  QVERIFY(QFile::exists(heapdemo::ScriptFile::lastDemonstrationPath()));
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  // The new window is asked for the last demonstration through its menu entry.
  action("openLastAction")->trigger();
  QCOMPARE(show(HeapKind::Binary), QString("1 (3)"));
}

void LectureTest::settingsAreRemembered() {
  action("positionsAction")->trigger();
  dialog->findChild<QAction*>("enLanguageAction")->trigger();
  QCOMPARE(QSettings().value("language").toString(), QString("en"));
  QVERIFY(!lecture().lastMessage().isEmpty());
  // The second window is built before the assignment destroys the first, so the settings must have
  // been stored when they were changed, not when the window went away.
  dialog = std::make_unique<MainDialog>();
  QVERIFY(action("positionsAction")->isChecked());
  QVERIFY(!action("textbookAction")->isChecked());
  // The restored option has to reach the drawing as well as the check mark in the menu.
  QVERIFY(dialog->preview().options().positions);
}

void LectureTest::everyToolIsInTheMenuWithItsKeys() {
  const QWidget* pane = dialog->findChild<QWidget*>("previewPane");
  // Actions by object name with their main key. Redo's second key, Ctrl+Shift+Z, is not part of
  // shortcut() and is tried in the undo test.
  const struct {
    const char* name;
    const char* keys;
  } tools[] = {
      {"undoAction", "Ctrl+Z"},
      {"redoAction", "Ctrl+Y"},
      {"addListAction", "Ctrl+Shift+A"},
      {"fillAction", "Ctrl+R"},
      {"clearAction", "Ctrl+Shift+Del"},
      {"copyPictureAction", "Ctrl+C"},
      {"savePictureAction", "Ctrl+Shift+S"},
      {"openScriptAction", "Ctrl+O"},
      {"saveScriptAction", "Ctrl+S"},
  };
  for (const auto& tool : tools) {
    QAction* entry = action(tool.name);
    QVERIFY2(entry != nullptr, tool.name);
    QVERIFY2(pane->actions().contains(entry), tool.name);
    QCOMPARE(entry->shortcut(), QKeySequence(tool.keys));
  }
  // The window starts in Russian when no language is stored. The literals also pin the single
  // ellipsis character.
  QCOMPARE(action("fillAction")->text(), u8("Заполнить случайными ключами…"));
  QCOMPARE(action("languageAction")->text(), u8("Язык"));
  QVERIFY(pane->actions().contains(action("languageAction")));
  QVERIFY(pane->actions().contains(action("openLastAction")));
}

// 30 random keys, a few operations, two of them undone, the picture saved as SVG and the
// demonstration as a script, which heapdemo-cli then replays to the same heaps.
void LectureTest::aTeachersLectureIsReplayedByTheCommandLine() {
  whenShown<heapdemo::FillDialog>([](heapdemo::FillDialog* fill) {
    fill->setValues(30, 99, 2026);
    fill->accept();
  });
  QTest::keyClick(keyField(), Qt::Key_R, Qt::ControlModifier);
  reactivate();
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  addKeys({"7"});
  keyField()->setText("5");
  dialog->findChild<QLineEdit*>("1012")->setText("40");
  QTest::mouseClick(dialog->findChild<QPushButton*>("1010"), Qt::LeftButton);
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  // Both fields were set by setText, which starts a new undo history for them, and operations
  // followed, so the two undos below go to the heap: the last click and the one on 1010.
  keyField()->setFocus();
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  selectTab(3);
  lecture().addList("9 4 6 1 8");
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  QCOMPARE(lecture().savePicture(folder->filePath("lecture.svg")), QString());
  QVERIFY(QFile(folder->filePath("lecture.svg")).size() > 0);
  const QString path = folder->filePath("lecture.heap");
  QCOMPARE(lecture().saveScript(path), QString());

  QString expected;
  for (int tab = 0; tab < 4; ++tab) {
    selectTab(tab);
    // One line per tab, empty for the tabs not used, in the form the command line's output is
    // collected below.
    expected += show(static_cast<HeapKind>(tab)) + "\n";
  }
  QFile script(path);
  QVERIFY(script.open(QIODevice::Append));
  // Shows the heaps at the end of the replay, in the same order of tabs as above.
  script.write("tab 0\nshow\ntab 1\nshow\ntab 2\nshow\ntab 3\nshow\n");
  script.close();
  QProcess cli;
  // English is asked for so that the answer to a tab line is a known word whatever the machine's
  // language.
  cli.start(QStringLiteral(HEAPDEMO_CLI_PATH), {"--lang", "en", path});
  QVERIFY(cli.waitForFinished(20000));
  QCOMPARE(cli.exitCode(), 0);
  // The output ends with the four pairs of "Ready" (a tab line) and the show after it.
  QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
  // The output ends with a newline, so the split leaves an empty last item. It has to go before
  // lines are counted from the end.
  QCOMPARE(lines.takeLast(), QString());
  // Keeps the indexes below from going under zero.
  QVERIFY(lines.size() >= 8);
  QString shown;
  for (int pair = 0; pair < 4; ++pair) {
    // Counted from the end, as the lines before depend on the lecture: pair 0 reads items size - 8
    // and size - 7, pair 3 the last two.
    QCOMPARE(lines[lines.size() - 8 + 2 * pair], QString("Ready"));
    shown += lines[lines.size() - 7 + 2 * pair] + "\n";
  }
  QCOMPARE(shown, expected);
}

// After a file is saved or opened through its box, the status bar names the file instead of
// the last operation's outcome; a failed save leaves the status as it was.
void LectureTest::statusNamesTheFileSavedOrOpened() {
  addKeys({"4", "8"});
  // Puts a known outcome in the status bar, so the file's name is seen to replace it.
  QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(status(), u8("Действие отменено"));
  // Arranges the answer for the next file box. It is called before the key that opens the box,
  // once for each box.
  const auto answer = [](const QString& path) {
    whenShown<QFileDialog>([path](QFileDialog* files) { typeFileName(files, path); });
  };
  answer(folder->filePath("board.png"));
  QTest::keyClick(keyField(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(QFile::exists(folder->filePath("board.png")));
  QCOMPARE(status(), u8("Рисунок сохранён в файл board.png"));
  reactivate();
  // Typed without a suffix: the script is saved with .heap added, and the status shows the full
  // name.
  answer(folder->filePath("talk"));
  QTest::keyClick(keyField(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(QFile::exists(folder->filePath("talk.heap")));
  QCOMPARE(status(), u8("Сценарий сохранён в файл talk.heap"));
  reactivate();
  // A name that came from outside is shown as text, never as markup.
  const QString odd = folder->filePath("<b>odd.heap");
  QVERIFY(heapdemo::ScriptFile::write(odd, "add 7\n", nullptr));
  answer(odd);
  QTest::keyClick(keyField(), Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(status(), u8("Сценарий <b>odd.heap открыт"));
  // Plain text shows the tag in the file's name letter by letter. Rich text would swallow it and
  // turn the rest bold.
  QCOMPARE(dialog->findChild<QLabel*>("statusText")->textFormat(), Qt::PlainText);
  reactivate();
  const QString bad = folder->filePath("bad.heap");
  QVERIFY(heapdemo::ScriptFile::write(bad, "add 7\nfrobnicate\n", nullptr));
  answer(bad);
  QTest::keyClick(keyField(), Qt::Key_O, Qt::ControlModifier);
  // The failed script still names its file, but says that it ran up to the faulty line.
  QCOMPARE(status(), u8("Сценарий bad.heap выполнен до ошибочной строки"));
  // The next operation's outcome takes the status back.
  QTest::mouseClick(dialog->findChild<QPushButton*>("1008"), Qt::LeftButton);
  QCOMPARE(status(), u8("Ключ найден"));
}

// The class with Q_OBJECT is defined in this .cpp file, so the code moc generates for it is
// included after the class, at the end.
HEAPDEMO_GUI_TEST_MAIN(LectureTest)
#include "lecture_test.moc"
