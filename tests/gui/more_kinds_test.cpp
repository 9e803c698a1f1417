// The kinds beyond the course's in the window: the option that brings their tabs, the
// selection by a click with its ring, decrease and delete of the selected key, the marks and
// ranks in the picture, and the comparison dialog; with the option off the window stays
// the four tabs it always shows.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "demo/operation_trace.h"
#include "gui_test_main.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "picture/layout_painter.h"
#include "ui/lecture_tools.h"
#include "ui/main_dialog.h"
#include "ui/preview_pane.h"
#include "ui/script_file.h"
#include "ui/steps_window.h"

using heapdemo::HeapKind;
using heapdemo::MainDialog;

namespace {

// The Russian texts compared against are UTF-8 literals, so they go through fromUtf8 before they
// are compared with the widgets' QString texts.
QString u8(const char* text) {
  return QString::fromUtf8(text);
}

// Every key of the user's settings with its value.
QVariantMap allSettings() {
  // A default QSettings reads the same store the dialog saves to. The map is sorted by key, so two
  // snapshots compare equal whatever order allKeys gave.
  const QSettings settings;
  QVariantMap values;
  for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
  return values;
}

}  // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each test and each
// data row, so a test starts with a new dialog and empty settings. The tests act on the window
// through mouse and key events and find its widgets by object name, then check the picture, the
// heap's text form or the stored settings.
class MoreKindsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void optionOffShowsTheFourTabsAndNoNewControl();
  void optionAddsTheTabsAndIsRemembered();
  void clickSelectsAndTheControlsChangeIt();
  void selectionRingAndMarksArePainted();
  void ranksAreWrittenOnRequest();
  void comparisonDialogHasARowPerKind();
  void aStudentWatchesAConsolidationAndACascadingCut();
  void openedScriptNamingAFurtherTabBringsTheTabs();
  // Qt Test pairs this slot with the test of the same name by the _data suffix and runs that test
  // once per row.
  void openedScriptBringsTheTabsForThisRunOnly_data();
  void openedScriptBringsTheTabsForThisRunOnly();

 private:
  // The lookups go through the dialog member at the time of the call, so they stay right after a
  // test replaces the dialog. The names must match the object names set in the window, as
  // findChild returns null for an unknown one.
  QTabBar* tabs() const { return dialog->findChild<QTabBar*>("tabBar"); }
  QAction* action(const char* name) const { return dialog->findChild<QAction*>(name); }
  QPushButton* button(const char* id) const { return dialog->findChild<QPushButton*>(id); }
  QString status() const { return dialog->findChild<QLabel*>("statusText")->text(); }
  QWidget* view() const { return dialog->findChild<QWidget*>("preview"); }
  const heapdemo::PreviewPane& pane() const { return dialog->preview(); }
  void selectTab(int index);
  void addKeys(const QStringList& keys);
  // Clicks the first element of the picture that holds key.
  void clickKey(heapdemo::Key key);
  QString show() const;

  std::unique_ptr<MainDialog> dialog;
};

// Waiting for activation matters because the tests send shortcuts and clicks that depend on focus.
// A failure here makes Qt Test skip the test body.
void MoreKindsTest::init() {
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

// The dialog goes first, so that anything it saves while closing is wiped as well. Without the
// clearing, an option switched on in one test would bring eight tabs instead of four into the
// next.
void MoreKindsTest::cleanup() {
  dialog.reset();
  QSettings().clear();
}

// Clicks the middle of the tab as a user would. Callers pass a HeapKind cast to int, so the order
// of the tabs must follow the enumeration. A failed compare returns from this helper alone; the
// calling test runs on but is reported as failed.
void MoreKindsTest::selectTab(int index) {
  QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(index).center());
  QCOMPARE(tabs()->currentIndex(), index);
}

// One click on the add button per key, so each key becomes an operation of its own in the tab's
// history. setText replaces what the field held, so it needs no clearing between keys.
void MoreKindsTest::addKeys(const QStringList& keys) {
  auto* field = dialog->findChild<QLineEdit*>("1009");
  for (const QString& key : keys) {
    field->setText(key);
    QTest::mouseClick(button("1006"), Qt::LeftButton);
  }
}

// Looks the key up in the current layout and clicks where the pane says that element is drawn.
// With equal keys the first in layout order is taken, so tests that need a certain node use a key
// that occurs once.
void MoreKindsTest::clickKey(heapdemo::Key key) {
  const heapdemo::TreeLayout& layout = pane().layout();
  for (std::uint32_t i = 0; i < layout.elements.size(); ++i) {
    // Elements of depth 0 are passed over even when their key matches.
    if (layout.elements[i].key != key || layout.elements[i].depth == 0) continue;
    QTest::mouseClick(view(), Qt::LeftButton, {}, pane().viewPointOf(i));
    return;
  }
  QFAIL("no element holds the key");
}

// Gives the selected tab's heap as text, in which a node's children follow it in parentheses: "2
// (4)" is a root 2 with the child 4.
QString MoreKindsTest::show() const {
  const auto kind = static_cast<HeapKind>(dialog->demo().selectedKind());
  return QString::fromStdString(heapdemo::heapText(*dialog->demo().selectedHeap(), kind));
}

void MoreKindsTest::optionOffShowsTheFourTabsAndNoNewControl() {
  QCOMPARE(tabs()->count(), 4);
  QVERIFY(!action("moreKindsAction")->isChecked());
  for (int tab = 0; tab < 4; ++tab) {
    selectTab(tab);
    QVERIFY(!button("1014")->isVisible());
  }
  // The loop has left the last of the four tabs selected, which is the one checked here.
  QVERIFY(button("1010")->isVisible() == false);  // the Fibonacci tab changes no key
  selectTab(0);
  QVERIFY(button("1010")->isVisible());
}

void MoreKindsTest::optionAddsTheTabsAndIsRemembered() {
  action("moreKindsAction")->trigger();
  QCOMPARE(tabs()->count(), static_cast<int>(heapdemo::heapKinds().size()));
  QCOMPARE(tabs()->tabText(4), u8("Ленивые Фибоначчи"));
  QCOMPARE(tabs()->tabText(7), u8("Левосторонние"));
  QVERIFY(!tabs()->tabIcon(5).isNull());
  // A further tab has to be the selected one when the option goes off, so that the fallback to the
  // first tab is really exercised.
  selectTab(6);
  // Off again: the further tabs go, and the first tab is selected.
  action("moreKindsAction")->trigger();
  QCOMPARE(tabs()->count(), 4);
  QCOMPARE(tabs()->currentIndex(), 0);
  QCOMPARE(dialog->demo().selectedKind(), 0);
  // The third trigger leaves the option on. The old dialog is then destroyed before the new one is
  // built, so the new one can know of the option only from the settings.
  action("moreKindsAction")->trigger();
  dialog.reset();
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  QCOMPARE(tabs()->count(), static_cast<int>(heapdemo::heapKinds().size()));
  QVERIFY(action("moreKindsAction")->isChecked());
}

void MoreKindsTest::clickSelectsAndTheControlsChangeIt() {
  action("moreKindsAction")->trigger();
  selectTab(static_cast<int>(HeapKind::Pairing));
  QVERIFY(button("1014")->isVisible());
  QVERIFY(button("1011")->isVisible());
  QVERIFY(!button("1010")->isVisible());
  addKeys({"40", "10", "30", "20"});
  // 30 is not the minimum, which is 10. Decreased by 25 it becomes 5, the new minimum, so the text
  // must then start with 5. The change also ends the selection, which NodeRef 0 stands for.
  clickKey(30);
  QCOMPARE(status(), u8("Ключ выбран"));
  QVERIFY(dialog->demo().selection() != 0);
  auto* delta = dialog->findChild<QLineEdit*>("1012");
  delta->setText("25");
  QTest::mouseClick(button("1011"), Qt::LeftButton);
  QCOMPARE(status(), u8("Ключ изменён"));
  QCOMPARE(dialog->demo().selection(), heapdemo::NodeRef{0});
  QVERIFY(show().startsWith("5"));
  // Nothing selected now: decrease and delete say so.
  QTest::mouseClick(button("1014"), Qt::LeftButton);
  QCOMPARE(status(), u8("Ключ не выбран!"));
  clickKey(40);
  QTest::mouseClick(button("1014"), Qt::LeftButton);
  QCOMPARE(status(), u8("Ключ удалён"));
  // The keys left are 5, 10 and 20, so the text can hold "40" only if the deleted node is still
  // there.
  QVERIFY(!show().contains("40"));
  // Undo takes the delete back.
  QTest::keyClick(dialog.get(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(show().contains("40"));
  // The melding kinds select nothing.
  selectTab(static_cast<int>(HeapKind::Skew));
  QVERIFY(!button("1014")->isVisible());
  QVERIFY(!button("1011")->isVisible());
  addKeys({"7", "3"});
  // The click does land on an element here, so a selection of 0 shows that this kind ignores it,
  // not that the click missed.
  clickKey(7);
  QCOMPARE(dialog->demo().selection(), heapdemo::NodeRef{0});
}

void MoreKindsTest::selectionRingAndMarksArePainted() {
  action("moreKindsAction")->trigger();
  selectTab(static_cast<int>(HeapKind::LazyFibonacci));
  addKeys({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  QTest::mouseClick(button("1007"), Qt::LeftButton);  // consolidates
  // Counts the pixels of exactly this colour in a freshly taken picture. Red is in the lowest
  // byte, then green, then blue, so 0x0000FF means pure red. Blended edge pixels do not match,
  // which is why the checks ask for more than zero and not for a certain number.
  const auto countColour = [this](heapdemo::Colour colour) {
    const QImage image = pane().surfaceImage();
    const QColor want(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                      static_cast<int>((colour >> 16) & 0xFF));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == want) ++count;
    return count;
  };
  QCOMPARE(countColour(heapdemo::kSelectionRing), 0);
  QVERIFY(countColour(heapdemo::kMinimumRing) > 0);
  // A cut leaves its parent marked: decrease a grandchild below everything.
  const heapdemo::TreeLayout& layout = pane().layout();
  // Zero means none found, as the keys left are 2 to 9. They form a single tree of eight nodes,
  // and a node of depth 3 or more has a parent that is not a root; only such a parent is marked
  // when it loses a child.
  heapdemo::Key deep = 0;
  for (const auto& e : layout.elements)
    if (e.depth >= 3) deep = e.key;
  QVERIFY(deep != 0);
  clickKey(deep);
  QVERIFY(countColour(heapdemo::kSelectionRing) > 0);
  // Decreasing by deep - 1 always gives 1: for 9 the step is 8. That is below the remaining
  // minimum 2, so the node is smaller than its parent and must be cut.
  dialog->findChild<QLineEdit*>("1012")->setText(QString::number(deep - 1));
  QTest::mouseClick(button("1011"), Qt::LeftButton);
  QCOMPARE(status(), u8("Ключ изменён"));
  QCOMPARE(countColour(heapdemo::kSelectionRing), 0);
  QVERIFY(countColour(heapdemo::kMarkedFill) > 0);
}

void MoreKindsTest::ranksAreWrittenOnRequest() {
  action("moreKindsAction")->trigger();
  selectTab(static_cast<int>(HeapKind::Leftist));
  addKeys({"5", "9", "2", "7"});
  // Width and picture are taken before the option changes, to compare with afterwards; the written
  // ranks need more room, so the tree must grow wider.
  const int width = pane().surface().treeWidth;
  const QImage plain = pane().surfaceImage();
  action("ranksAction")->trigger();
  QVERIFY(pane().surface().treeWidth > width);
  QVERIFY(pane().surfaceImage() != plain);
  QVERIFY(QSettings().value("view/ranks").toBool());
  // Ranks are the leftist heap's alone: the binary tab's picture is the default one.
  selectTab(0);
  addKeys({"5"});
  // This picture is taken with the ranks still on, and the next trigger turns them off. Equal
  // pictures therefore show that the option does not touch this tab.
  const QImage binary = pane().surfaceImage();
  action("ranksAction")->trigger();
  QCOMPARE(pane().surfaceImage(), binary);
}

void MoreKindsTest::comparisonDialogHasARowPerKind() {
  // The further tabs are not switched on in this test, yet the table must have a row for every
  // kind.
  addKeys({"8", "3", "5"});
  QTest::mouseClick(button("1007"), Qt::LeftButton);
  bool seen = false;
  // The check is scheduled before the shortcut is sent, because the key click does not return
  // while the modal dialog is open; the timer fires inside that dialog's event loop and closes it.
  QTimer::singleShot(50, [&] {
    auto* compare = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(compare != nullptr);
    auto* table = compare->findChild<QTableWidget*>("comparisonTable");
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), static_cast<int>(heapdemo::heapKinds().size()));
    for (int row = 0; row < table->rowCount(); ++row) QCOMPARE(table->item(row, 1)->text(), "3");
    QCOMPARE(compare->findChild<QLabel*>("verdict")->text(),
             u8("Все виды куч дали одинаковые ответы."));
    // Three adds and a delete-min: the plural form of 2 to 4.
    QCOMPARE(compare->findChild<QLabel*>("compareIntro")->text(),
             u8("История вкладки: 4 операции, доступные всем видам куч; каждый вид выполняет "
                "их на новой куче."));
    // Reached only when the checks above have passed, as a failing one leaves the lambda early.
    // The test thus also fails if the dialog never appeared.
    seen = true;
    compare->reject();
  });
  QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
  QVERIFY(seen);
}

// Whether the trace the steps window shows has a step of this kind.
bool showsStep(const heapdemo::StepsWindow* window, heapdemo::StepKind kind) {
  // A missing window or a window without a trace counts as not showing the step, so callers need
  // no null checks of their own.
  const heapdemo::OperationTrace* trace = window != nullptr ? window->trace() : nullptr;
  if (trace == nullptr) return false;
  for (std::size_t i = 0; i < trace->frameCount(); ++i)
    if (trace->frame(i).moment == heapdemo::TraceFrame::Moment::Step &&
        trace->frame(i).step.kind == kind)
      return true;
  return false;
}

void MoreKindsTest::aStudentWatchesAConsolidationAndACascadingCut() {
  action("moreKindsAction")->trigger();
  selectTab(static_cast<int>(HeapKind::LazyFibonacci));
  addKeys({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  // Adding only appends a root, so before the first delete-min the ten keys stand side by side in
  // the order they were added.
  QCOMPARE(show(), QString("1, 2, 3, 4, 5, 6, 7, 8, 9, 10"));
  QTest::mouseClick(button("1007"), Qt::LeftButton);
  QTest::keyClick(dialog.get(), Qt::Key_T, Qt::ControlModifier);
  heapdemo::StepsWindow* steps = dialog->stepsWindow();
  QVERIFY(steps != nullptr && steps->isVisible());
  QVERIFY(showsStep(steps, heapdemo::StepKind::LinkUnder));
  // Nine keys are left after 1 is deleted. Consolidation links roots of equal degree until the
  // degrees differ, and 9 = 8 + 1 gives one tree of eight nodes and the single root 10.
  QCOMPARE(show(), QString("2 (3, 4 (5), 6 (7, 8 (9))), 10"));
  // The steps window may have taken the activation when it opened, so the main window has to get
  // it back before the next clicks.
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  // Cutting 7 marks its parent 6; cutting 8, the other child of 6, cuts 6 as well.
  auto* delta = dialog->findChild<QLineEdit*>("1012");
  // 7 - 6 = 1 is less than the parent 6, so the node is cut and becomes a root. The steps window
  // stays open and is read again through the same pointer, now showing this operation.
  clickKey(7);
  delta->setText("6");
  QTest::mouseClick(button("1011"), Qt::LeftButton);
  QCOMPARE(status(), u8("Ключ изменён"));
  QVERIFY(showsStep(steps, heapdemo::StepKind::MarkNode));
  clickKey(8);
  delta->setText("7");
  QTest::mouseClick(button("1011"), Qt::LeftButton);
  QVERIFY(showsStep(steps, heapdemo::StepKind::CascadeCut));
  // 8 - 7 = 1 moves to the roots with its child 9, and the marked 6, now childless, follows. The
  // cascade ends at 2, which is a root. Cut nodes stand at the end in the order they were cut, and
  // both keys 1 are kept.
  QCOMPARE(show(), QString("2 (3, 4 (5)), 10, 1, 1 (9), 6"));
}

void MoreKindsTest::openedScriptNamingAFurtherTabBringsTheTabs() {
  QTemporaryDir folder;
  const QString path = folder.filePath("pairing.heap");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The script ends on the binary tab, so the first tab must be the selected one afterwards, while
  // the pairing heap keeps 2 and 4 once the selected 6 is deleted.
  file.write("tab pairing\nadd 4 2 6\nselect 6\ndelete\ntab binary\nadd 1\n");
  // Closing writes out the buffered text before the script is read again by its path.
  file.close();
  QVERIFY(dialog->lecture().replayScript(path));
  QCOMPARE(tabs()->count(), static_cast<int>(heapdemo::heapKinds().size()));
  QCOMPARE(tabs()->currentIndex(), 0);
  selectTab(static_cast<int>(HeapKind::Pairing));
  QCOMPARE(show(), QString("2 (4)"));
}

void MoreKindsTest::openedScriptBringsTheTabsForThisRunOnly_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Ctrl+O") << "open";
  QTest::newRow("dropped") << "drop";
  QTest::newRow("named at start") << "start";
  QTest::newRow("the last demonstration") << "last";
}

// A script from outside brings the further tabs it needs, but the option stays as the user
// left it: the next start shows the four tabs again.
void MoreKindsTest::openedScriptBringsTheTabsForThisRunOnly() {
  QFETCH(QString, way);
  QTemporaryDir folder;
  // The last demonstration has a fixed place outside the temporary folder, so its folder may have
  // to be created first and the file is removed by hand at the end.
  const QString path =
      way == "last" ? heapdemo::ScriptFile::lastDemonstrationPath() : folder.filePath("lazy.heap");
  QDir().mkpath(QFileInfo(path).path());
  QVERIFY(heapdemo::ScriptFile::write(path, "tab lazy-fibonacci\nadd 5 3\n", nullptr));
  // A setting of the user's own, so that the settings are not empty.
  action("positionsAction")->trigger();
  const QVariantMap before = allSettings();
  if (way == "open") {
    // The answer to the file dialog is arranged before the shortcut opens it, since the key click
    // may not return until that dialog is closed.
    whenShown<QFileDialog>([path](QFileDialog* files) { typeFileName(files, path); });
    QTest::keyClick(dialog->findChild<QLineEdit*>("1009"), Qt::Key_O, Qt::ControlModifier);
  } else if (way == "drop") {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // A drop follows an enter event, as in a real drag. Both point to the same mime data, which
    // must outlive them.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &drop);
  } else if (way == "start") {
    dialog = std::make_unique<MainDialog>();
    // The script is handed over before the window is shown, as at a start with a file name.
    dialog->openAtStart(path);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  } else {
    action("openLastAction")->trigger();
  }
  // Retried for a while, because some of these ways may finish only after further events are
  // processed.
  QTRY_COMPARE(tabs()->count(), static_cast<int>(heapdemo::heapKinds().size()));
  QCOMPARE(tabs()->currentIndex(), static_cast<int>(HeapKind::LazyFibonacci));
  QCOMPARE(show(), QString("5, 3"));
  QVERIFY(action("moreKindsAction")->isChecked());
  // The whole settings are compared, not just the option, so any key added, changed or removed by
  // opening the script fails the test. The action above is nevertheless checked, for this run.
  QCOMPARE(allSettings(), before);
  dialog.reset();
  // Does nothing for the ways that wrote to the temporary folder; after the last one it keeps the
  // file from reaching later tests.
  QFile::remove(heapdemo::ScriptFile::lastDemonstrationPath());
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  QCOMPARE(tabs()->count(), 4);
  QVERIFY(!action("moreKindsAction")->isChecked());
}

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included here
// for the test to link.
HEAPDEMO_GUI_TEST_MAIN(MoreKindsTest)
#include "more_kinds_test.moc"
