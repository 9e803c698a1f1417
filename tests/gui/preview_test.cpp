// The whole heap in view: wheel, drags, keys and clicks on the picture, zoom and fit,
// positions and tooltips, the textbook layout, the tree reachable however large, the result
// brought into view, the keys of the window, names for screen readers. Driven by real
// events on the offscreen platform; pictures checked by their pixels.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>

#include "gui_test_main.h"
#include "heaps/array_heap.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "picture/preview_surface.h"
#include "ui/help_window.h"
#include "ui/lecture_tools.h"
#include "ui/main_dialog.h"
#include "ui/preview_pane.h"

using heapdemo::MainDialog;
using heapdemo::PreviewPane;

namespace {

QString u8(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

class PreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void wheelScrollsDownAndShiftWheelAcross();
  void dragPansThePicture();
  void clickOnTheGroundFocusesAndKeysScroll();
  void clickOnAnElementPicksItsPosition();
  void tooltipsNameKeyPositionDepthAndDegree();
  void zoomKeysStepWithinTheirBounds();
  void ctrlWheelZoomsAboutThePointer();
  void fitShowsEveryElementAndActualSizeIsTodaysPicture();
  void positionsAreWrittenBesideTheElements();
  void textbookLayoutPutsPositionsLeftToRight();
  void wholeTreeCanBeScrolledTo();
  void fitWorksAtAHundredThousandKeys();
  void fitLeavesHalfAnElementOnEverySide_data();
  void fitLeavesHalfAnElementOnEverySide();
  void highlightedResultComesIntoView();
  void viewShowingNothingReturnsToTheRoot();
  void windowKeysAddAndSwitchTabs();
  void sixtyKeysFittedZoomedPickedAndIncreased();
  void everyControlHasAName();
  void helpClosesWithItsKeysAndOpensBeside();

 private:
  void addKeys(const QStringList& keys);
  void addRange(int from, int to);
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void wheel(QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  QWidget* view() const { return dialog->findChild<QWidget*>("preview"); }
  const PreviewPane& pane() const { return dialog->preview(); }
  QLineEdit* keyField() const { return dialog->findChild<QLineEdit*>("1009"); }
  QString statusText() const { return dialog->findChild<QLabel*>("statusText")->text(); }
  QString zoomText() const { return dialog->findChild<QLabel*>("zoomText")->text(); }
  bool zoomShown() const { return dialog->findChild<QLabel*>("zoomText")->isVisible(); }
  // Whether every element's ellipse stands whole in the view.
  bool everyElementShows() const;

  std::unique_ptr<MainDialog> dialog;
};

void PreviewTest::init() {
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

void PreviewTest::cleanup() {
  dialog.reset();
  // The options a test turned on would be the next window's.
  QSettings().clear();
}

void PreviewTest::addKeys(const QStringList& keys) {
  for (const QString& key : keys) {
    keyField()->clear();
    QTest::keyClicks(keyField(), key);
    QTest::mouseClick(dialog->findChild<QPushButton*>("1006"), Qt::LeftButton);
  }
}

void PreviewTest::addRange(int from, int to) {
  QStringList keys;
  for (int k = from; k <= to; ++k) keys << QString::number(k);
  addKeys(keys);
}

void PreviewTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target =
      QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : dialog.get();
  QTest::keyClick(target, key, modifiers);
}

void PreviewTest::wheel(QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers) {
  QWheelEvent event(at, view()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(view(), &event);
}

bool PreviewTest::everyElementShows() const {
  const heapdemo::TreeLayout& layout = pane().layout();
  const double z = pane().zoom();
  for (std::uint32_t i = 0; i < layout.elements.size(); ++i) {
    const QPoint c = pane().viewPointOf(i);
    const int w = int(24 * z), h = int(16 * z);
    if (c.x() - w < 0 || c.x() + w > view()->width() || c.y() - h < 0 ||
        c.y() + h > view()->height())
      return false;
  }
  return !layout.empty();
}

void PreviewTest::wheelScrollsDownAndShiftWheelAcross() {
  addKeys({"4", "8"});
  wheel(QPoint(50, 50), QPoint(0, -120));
  QCOMPARE(pane().surface().vOffset, 60);
  QCOMPARE(dialog->findChild<QScrollBar*>("1004")->value(), 60);
  wheel(QPoint(50, 50), QPoint(0, -120), Qt::ShiftModifier);
  QCOMPARE(pane().surface().hOffset, 60);
  QCOMPARE(dialog->findChild<QScrollBar*>("1005")->value(), 60);
  wheel(QPoint(50, 50), QPoint(0, 240));
  QCOMPARE(pane().surface().vOffset, 0);
  // The view shows the surface's block at the offsets, as the bars have them.
  const QImage block = pane().surfaceImage().copy(60, 0, view()->width(), view()->height());
  QCOMPARE(view()->grab().toImage().convertToFormat(QImage::Format_RGB32), block);
}

void PreviewTest::dragPansThePicture() {
  addKeys({"4"});
  const QPoint start(200, 100);
  QTest::mousePress(view(), Qt::LeftButton, {}, start);
  for (int step = 1; step <= 5; ++step) {
    QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(10 * step, 6 * step)),
                     view()->mapToGlobal(QPointF(start - QPoint(10 * step, 6 * step))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view(), &move);
  }
  QTest::mouseRelease(view(), Qt::LeftButton, {}, start - QPoint(50, 30));
  QCOMPARE(pane().surface().hOffset, 50);
  QCOMPARE(pane().surface().vOffset, 30);
  // A drag is no click: the key field keeps its text.
  QCOMPARE(keyField()->text(), QString("4"));
}

void PreviewTest::clickOnTheGroundFocusesAndKeysScroll() {
  addKeys({"4"});
  QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(300, 120));
  QVERIFY(view()->hasFocus());
  // A focus frame shows that the picture takes the keys.
  const QImage focused = view()->grab().toImage();
  QTest::keyClick(view(), Qt::Key_Down);
  QCOMPARE(pane().surface().vOffset, 20);
  QTest::keyClick(view(), Qt::Key_Right);
  QCOMPARE(pane().surface().hOffset, 20);
  QTest::keyClick(view(), Qt::Key_PageDown);
  QCOMPARE(pane().surface().vOffset, 20 + view()->height());
  QTest::keyClick(view(), Qt::Key_End);
  QCOMPARE(pane().surface().vOffset, dialog->findChild<QScrollBar*>("1004")->maximum());
  QTest::keyClick(view(), Qt::Key_Home);
  QCOMPARE(pane().surface().vOffset, 0);
  QCOMPARE(pane().surface().hOffset, 0);
  keyField()->setFocus();
  QVERIFY(view()->grab().toImage() != focused);
}

void PreviewTest::clickOnAnElementPicksItsPosition() {
  // A binary heap of 4, 8, 6: position 1 at (60, 25), 3 at (60, 75), 2 at (120, 75).
  addKeys({"4", "8", "6"});
  QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(60, 75));
  QCOMPARE(keyField()->text(), QString("3"));
  QCOMPARE(keyField()->selectedText(), QString("3"));
  QVERIFY(keyField()->hasFocus());
  // The status says what went into the field; the fields' tooltips still name them.
  QCOMPARE(statusText(), u8("Позиция 3 выбрана"));
  QCOMPARE(keyField()->toolTip(), u8("Значение ключа"));
  QCOMPARE(dialog->findChild<QLineEdit*>("1012")->toolTip(), u8("На какое значение изменить"));
  dialog->findChild<QLineEdit*>("1012")->setText("5");
  QTest::mouseClick(dialog->findChild<QPushButton*>("1010"), Qt::LeftButton);
  QCOMPARE(heapdemo::heapText(*dialog->demo().selectedHeap(), heapdemo::HeapKind::Binary),
           std::string("4 (11, 8)"));
  // The operation's outcome takes the status back.
  QCOMPARE(statusText(), u8("Ключ изменён"));
  // On a node kind a click picks nothing.
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  addKeys({"9"});
  keyField()->setText("x");
  QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(60, 75));
  QCOMPARE(keyField()->text(), QString("x"));
}

void PreviewTest::tooltipsNameKeyPositionDepthAndDegree() {
  addKeys({"4", "8", "6"});
  const auto tipAt = [this](QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, view()->mapToGlobal(at));
    QApplication::sendEvent(view(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  QCOMPARE(tipAt(QPoint(120, 75)), u8("Ключ 8, позиция 2, глубина 1"));
  QCOMPARE(tipAt(QPoint(60, 25)), u8("Ключ 4, позиция 1, глубина 0"));
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  addKeys({"3", "5"});
  // The forest stands a level lower: 3 at (60, 75), 5 below it.
  QCOMPARE(tipAt(QPoint(60, 75)), u8("Ключ 3, глубина 0, степень 1"));
  QCOMPARE(tipAt(QPoint(60, 125)), u8("Ключ 5, глубина 1, степень 0"));
}

void PreviewTest::zoomKeysStepWithinTheirBounds() {
  addKeys({"4"});
  QVERIFY(!zoomShown());
  press(Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(pane().zoom(), 1.25);
  QVERIFY(zoomShown());
  QCOMPARE(zoomText(), u8("Масштаб 125%"));
  press(Qt::Key_Equal, Qt::ControlModifier);
  QCOMPARE(pane().zoom(), 1.5625);
  for (int i = 0; i < 20; ++i) press(Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(pane().zoom(), 4.0);
  for (int i = 0; i < 40; ++i) press(Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(pane().zoom(), 0.1);
  press(Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(pane().zoom(), 1.0);
  QVERIFY(!zoomShown());
}

void PreviewTest::ctrlWheelZoomsAboutThePointer() {
  // A tree larger than the frame both ways, seen from its top-left corner, so that the
  // ranges leave room to keep the point.
  addRange(1, 60);
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  press(Qt::Key_Home);
  const heapdemo::TreeLayout& layout = pane().layout();
  std::uint32_t chosen = 0;
  int nearest = 1 << 30;
  for (std::uint32_t i = 0; i < layout.elements.size(); ++i) {
    const QPoint distance = pane().viewPointOf(i) - view()->rect().center();
    if (distance.manhattanLength() < nearest) {
      nearest = distance.manhattanLength();
      chosen = i;
    }
  }
  const QPoint at = pane().viewPointOf(chosen) + QPoint(5, 3);
  const auto under = pane().elementAt(at);
  QCOMPARE(under, std::optional<std::uint32_t>(chosen));
  wheel(at, QPoint(0, 120), Qt::ControlModifier);
  QCOMPARE(pane().zoom(), 1.25);
  QCOMPARE(pane().elementAt(at), under);
  // Zoomed pictures are drawn at their scale: the ellipse is larger.
  const QPoint centre = pane().viewPointOf(*under);
  QCOMPARE(pane().elementAt(centre + QPoint(27, 0)), under);
  // And back down, about the same point.
  wheel(at, QPoint(0, -120), Qt::ControlModifier);
  QCOMPARE(pane().zoom(), 1.0);
  QCOMPARE(pane().elementAt(at), under);
}

void PreviewTest::fitShowsEveryElementAndActualSizeIsTodaysPicture() {
  addRange(1, 60);
  QVERIFY(!everyElementShows());
  press(Qt::Key_F, Qt::ControlModifier);
  QVERIFY(pane().zoom() < 1.0);
  QVERIFY(everyElementShows());
  QVERIFY(zoomShown());
  // Centred: as much room on the left as on the right.
  const heapdemo::TreeLayout& layout = pane().layout();
  int left = view()->width(), right = 0;
  for (std::uint32_t i = 0; i < layout.elements.size(); ++i) {
    left = std::min(left, pane().viewPointOf(i).x());
    right = std::max(right, pane().viewPointOf(i).x());
  }
  QVERIFY(std::abs(left - (view()->width() - right)) <= 3);
  press(Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(pane().zoom(), 1.0);
  QVERIFY(!zoomShown());
  const QImage block = pane().surfaceImage().copy(
      pane().surface().hOffset, pane().surface().vOffset, view()->width(), view()->height());
  QCOMPARE(view()->grab().toImage().convertToFormat(QImage::Format_RGB32), block);
}

void PreviewTest::positionsAreWrittenBesideTheElements() {
  addKeys({"4", "8", "6"});
  const QImage plain = view()->grab().toImage();
  press(Qt::Key_I, Qt::ControlModifier);
  QVERIFY(dialog->findChild<QAction*>("positionsAction")->isChecked());
  // Wider columns leave room beside every ellipse; no two texts or ellipses meet.
  const heapdemo::TreeLayout& layout = pane().layout();
  QVERIFY(layout.elements[1].x - layout.elements[0].x > 60);
  QImage shown = view()->grab().toImage();
  QVERIFY(shown != plain);
  // Black text right of the root's ellipse: its position, 1.
  bool black = false;
  const QPoint root = pane().viewPointOf(2);
  for (int x = root.x() + 25; x < root.x() + 40; ++x)
    for (int y = root.y() - 8; y < root.y() + 8; ++y)
      black = black || shown.pixel(x, y) == qRgb(0, 0, 0);
  QVERIFY(black);
  press(Qt::Key_I, Qt::ControlModifier);
  QCOMPARE(view()->grab().toImage(), plain);
}

void PreviewTest::textbookLayoutPutsPositionsLeftToRight() {
  addRange(1, 7);
  press(Qt::Key_L, Qt::ControlModifier);
  QVERIFY(dialog->findChild<QAction*>("textbookAction")->isChecked());
  // Position p stands left of position p + 1 on every level.
  const heapdemo::TreeLayout& layout = pane().layout();
  const auto xOf = [&](std::uint32_t position) {
    for (const auto& e : layout.elements)
      if (e.node == position) return e.x;
    return -1;
  };
  QVERIFY(xOf(2) < xOf(3));
  QVERIFY(xOf(4) < xOf(5) && xOf(5) < xOf(6) && xOf(6) < xOf(7));
  QCOMPARE(xOf(1), (xOf(2) + xOf(3)) / 2);
  press(Qt::Key_L, Qt::ControlModifier);
  QVERIFY(xOf(2) > xOf(3));
}

void PreviewTest::wholeTreeCanBeScrolledTo() {
  addRange(1, 41);
  const int tree = pane().surface().treeWidth;
  QVERIFY(tree > pane().surface().surfaceWidth());
  auto* across = dialog->findChild<QScrollBar*>("1005");
  QCOMPARE(across->maximum(), tree - view()->width());
  across->setSliderPosition(across->maximum());
  // The rightmost element is in view.
  const heapdemo::TreeLayout& layout = pane().layout();
  std::uint32_t rightmost = 0;
  for (std::uint32_t i = 0; i < layout.elements.size(); ++i)
    if (layout.elements[i].x > layout.elements[rightmost].x) rightmost = i;
  const QPoint c = pane().viewPointOf(rightmost);
  QVERIFY(c.x() + 24 <= view()->width() && c.x() - 24 >= 0);
}

// A pane of its own, at the window's starting size, with a heap too large to add by hand:
// fitted, the whole width shows the tree's shape, lines from end to end.
void PreviewTest::fitWorksAtAHundredThousandKeys() {
  QWidget window;
  window.resize(456, 388);
  PreviewPane own(&window);
  own.place({6, 156, 432, 338}, {432, 156, 448, 338}, {6, 338, 432, 354});
  own.rebuild(QSize(456, 388));
  auto heap = heapdemo::makeHeap(heapdemo::HeapKind::Binary);
  for (heapdemo::Key k = 0; k < 100000; ++k) heap->insert(k * 2654435761u);
  own.refresh(heap.get(), heapdemo::HeapKind::Binary, heap->findMin(),
              PreviewPane::Refresh::Operation);
  QVERIFY(own.surface().treeWidth > 2'000'000);
  window.show();
  own.fitWhole();
  QVERIFY(own.zoom() < 0.001);
  QWidget* ownView = own.findChild<QWidget*>("preview");
  const QImage shown = ownView->grab().toImage();
  // Blue in every tenth of the width: the bottom row reaches across the whole frame.
  for (int tenth = 0; tenth < 10; ++tenth) {
    bool blue = false;
    for (int x = shown.width() * tenth / 10; x < shown.width() * (tenth + 1) / 10 && !blue; ++x)
      for (int y = 0; y < shown.height() && !blue; ++y)
        blue = qBlue(shown.pixel(x, y)) > 0xE0 && qRed(shown.pixel(x, y)) < 0x80;
    QVERIFY2(blue, qPrintable(QString::number(tenth)));
  }
  // Zooming in about the middle again gives a picture, and actual size the exact one.
  own.actualSize();
  QCOMPARE(own.zoom(), 1.0);
}

namespace {

// "add from from+step ... to" as one script line.
QString addLine(int from, int to, int step = 1) {
  QStringList keys;
  for (int k = from; step > 0 ? k <= to : k >= to; k += step) keys << QString::number(k);
  return "add " + keys.join(' ') + "\n";
}

}  // namespace

void PreviewTest::fitLeavesHalfAnElementOnEverySide_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<bool>("positions");
  QTest::newRow("45 ascending") << addLine(1, 45) << false;
  QTest::newRow("45 ascending, positions") << addLine(1, 45) << true;
  QTest::newRow("1000 wide keys, positions") << QString("fill 1000 4294967295 7\n") << true;
  QTest::newRow("wide binomial") << "tab binomial\n" + addLine(1, 63) << false;
  QTest::newRow("tall pairing path") << "tab pairing\n" + addLine(40, 1, -1) << false;
  QTest::newRow("one key, ringed") << QString("tab lazy-fibonacci\nadd 7\nselect 7\n") << false;
}

// Fitted, the picture's painted pixels stand at least half an element from every edge of the
// view: half an element at actual size when the zoom is below it, as drawn above it.
void PreviewTest::fitLeavesHalfAnElementOnEverySide() {
  QFETCH(QString, script);
  QFETCH(bool, positions);
  QTemporaryDir folder;
  const QString path = folder.filePath("shape.heap");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(script.toUtf8());
  file.close();
  QVERIFY(dialog->lecture().replayScript(path));
  if (positions) press(Qt::Key_I, Qt::ControlModifier);
  press(Qt::Key_F, Qt::ControlModifier);
  QVERIFY(!view()->hasFocus());
  const QImage shown = view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
  int left = shown.width(), top = shown.height(), right = -1, bottom = -1;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == silver) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  QVERIFY(right >= 0);
  const double scale = std::max(1.0, pane().zoom());
  const QString where = QString("zoom %1, painted %2..%3 x %4..%5 in %6 x %7")
                            .arg(pane().zoom())
                            .arg(left)
                            .arg(right)
                            .arg(top)
                            .arg(bottom)
                            .arg(shown.width())
                            .arg(shown.height());
  QVERIFY2(left >= 24 * scale, qPrintable(where));
  QVERIFY2(shown.width() - 1 - right >= 24 * scale, qPrintable(where));
  QVERIFY2(top >= 16 * scale, qPrintable(where));
  QVERIFY2(shown.height() - 1 - bottom >= 16 * scale, qPrintable(where));
}

void PreviewTest::highlightedResultComesIntoView() {
  addRange(1, 41);
  // Looking at the left end, the minimum at the root is out of view; find-min brings it in.
  dialog->findChild<QScrollBar*>("1005")->setSliderPosition(0);
  dialog->findChild<QScrollBar*>("1004")->setSliderPosition(300);
  QTest::mouseClick(dialog->findChild<QPushButton*>("1008"), Qt::LeftButton);
  const heapdemo::TreeLayout& layout = pane().layout();
  const QPoint root = pane().viewPointOf(static_cast<std::uint32_t>(layout.elements.size() - 1));
  QVERIFY(root.x() - 24 >= 0 && root.x() + 24 <= view()->width());
  QVERIFY(root.y() - 16 >= 0 && root.y() + 16 <= view()->height());
}

void PreviewTest::viewShowingNothingReturnsToTheRoot() {
  addKeys({"4", "8"});
  dialog->findChild<QScrollBar*>("1004")->setSliderPosition(900);
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  QCOMPARE(pane().surface().vOffset, 0);
  QCOMPARE(pane().surface().hOffset, 0);
  // A view that shows part of the tree keeps its offsets.
  dialog->findChild<QScrollBar*>("1004")->setSliderPosition(40);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  QCOMPARE(pane().surface().vOffset, 40);
}

void PreviewTest::windowKeysAddAndSwitchTabs() {
  keyField()->setFocus();
  QTest::keyClicks(keyField(), "7");
  QTest::keyClick(keyField(), Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(dialog->findChild<QLabel*>("statusText")->text(), u8("Ключ добавлен"));
  QCOMPARE(dialog->demo().lastResult(), 7u);
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::keyClick(keyField(), Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(tabs->currentIndex(), 1);
  QTest::keyClick(keyField(), Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(tabs->currentIndex(), 2);
  QTest::keyClick(keyField(), Qt::Key_PageUp, Qt::ControlModifier);
  QCOMPARE(tabs->currentIndex(), 1);
  QTest::keyClick(keyField(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(tabs->currentIndex(), 0);
  QTest::keyClick(keyField(), Qt::Key_PageUp, Qt::ControlModifier);
  QCOMPARE(tabs->currentIndex(), 3);
}

// The whole of a student's way: 60 keys typed with Ctrl+Enter, Ctrl+F shows them all,
// Ctrl+wheel zooms in on one until its key is legible, a click picks its position and an
// increase changes that very element.
void PreviewTest::sixtyKeysFittedZoomedPickedAndIncreased() {
  for (int i = 0; i < 60; ++i) {
    keyField()->clear();
    QTest::keyClicks(keyField(), QString::number((i * 37) % 97 + 1));
    QTest::keyClick(keyField(), Qt::Key_Return, Qt::ControlModifier);
  }
  QCOMPARE(dynamic_cast<const heapdemo::ArrayHeap&>(*dialog->demo().selectedHeap()).size(), 60u);
  press(Qt::Key_F, Qt::ControlModifier);
  QVERIFY(everyElementShows());
  // The leaf at the right end of the bottom row.
  const heapdemo::TreeLayout& layout = pane().layout();
  const auto bottom = layout.row(layout.depthCount() - 1);
  const std::uint32_t leaf = bottom.back();
  while (pane().zoom() < 1.5) wheel(pane().viewPointOf(leaf), QPoint(0, 120), Qt::ControlModifier);
  // Zooming about it keeps it in view, though the tree's edge may move it a little.
  const QPoint at = pane().viewPointOf(leaf);
  QVERIFY(view()->rect().contains(at));
  QCOMPARE(pane().elementAt(at), std::optional<std::uint32_t>(leaf));
  const std::uint32_t position = static_cast<std::uint32_t>(layout.elements[leaf].node);
  const heapdemo::Key before = layout.elements[leaf].key;
  QTest::mouseClick(view(), Qt::LeftButton, {}, at);
  QCOMPARE(keyField()->text(), QString::number(position));
  QVERIFY(keyField()->hasFocus());
  dialog->findChild<QLineEdit*>("1012")->setText("1000");
  QTest::mouseClick(dialog->findChild<QPushButton*>("1010"), Qt::LeftButton);
  // A leaf increased stays where it is.
  const auto& heap = dynamic_cast<const heapdemo::ArrayHeap&>(*dialog->demo().selectedHeap());
  QCOMPARE(heap.keyAt(position), before + 1000);
}

void PreviewTest::everyControlHasAName() {
  addKeys({"4", "8"});
  for (const char* id :
       {"1", "9", "1013", "1006", "1007", "1008", "1009", "1010", "1011", "1012"}) {
    const QWidget* control = dialog->findChild<QWidget*>(id);
    QVERIFY2(!control->accessibleName().isEmpty(), id);
  }
  QCOMPARE(dialog->findChild<QWidget*>("1006")->accessibleName(), u8("Добавить ключ"));
  QCOMPARE(dialog->findChild<QWidget*>("1009")->accessibleName(), u8("Значение ключа"));
  QCOMPARE(view()->accessibleDescription(), QString("4 (8)"));
}

void PreviewTest::helpClosesWithItsKeysAndOpensBeside() {
  QTest::mouseClick(dialog->findChild<QPushButton*>("9"), Qt::LeftButton);
  auto* help = dialog->findChild<heapdemo::HelpWindow*>("helpWindow");
  QVERIFY(help != nullptr);
  QTRY_VERIFY(help->isVisible());
  // A window manager activates the window that opens; the offscreen platform needs asking.
  help->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), help);
  const QRect main = dialog->frameGeometry();
  const QRect opened = help->frameGeometry();
  QVERIFY(opened.left() >= main.right() || opened.right() <= main.left() ||
          !dialog->screen()->availableGeometry().contains(main.adjusted(0, 0, opened.width(), 0)));
  QWidget* inHelp = help->focusWidget() != nullptr ? help->focusWidget() : help;
  QTest::keyClick(inHelp, Qt::Key_Escape);
  QVERIFY2(!help->isVisible(), qPrintable(inHelp->metaObject()->className()));
  QTest::mouseClick(dialog->findChild<QPushButton*>("9"), Qt::LeftButton);
  QTRY_VERIFY(help->isVisible());
  // A window manager activates the window that opens; the offscreen platform needs asking.
  help->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), help);
  QTest::keyClick(help->focusWidget() != nullptr ? help->focusWidget() : help, Qt::Key_W,
                  Qt::ControlModifier);
  QVERIFY(!help->isVisible());
  // A search opens its best hit.
  QSignalSpy finished(help, &heapdemo::HelpWindow::searchFinished);
  QVERIFY(help->showSearch(u8("Фибоначчи")));
  QVERIFY(finished.wait(20000));
  QVERIFY(!help->searchHits().isEmpty());
  QCOMPARE(help->currentUrl(), help->searchHits().constFirst());
}

HEAPDEMO_GUI_TEST_MAIN(PreviewTest)
#include "preview_test.moc"
