// The costs view driven as a user drives it: Ctrl+G and the menu open it on the selected tab,
// it follows new operations and tab changes, the pointer over a bar shows its row, a click
// opens the steps window on that operation, and the plot saves and copies.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "demo/heap_demo.h"
#include "gui_test_main.h"
#include "ui/costs_view.h"
#include "ui/costs_window.h"
#include "ui/help_window.h"
#include "ui/lecture_tools.h"
#include "ui/main_dialog.h"
#include "ui/steps_window.h"

using heapdemo::CostRow;
using heapdemo::CostsView;
using heapdemo::CostsWindow;
using heapdemo::HeapDemo;
using heapdemo::MainDialog;

namespace {

// A row per standing change of the tab, its actual cost 2 + 3 × its place, so that every
// bar differs: the view is tested against rows of its own, whatever the table gives.
std::vector<CostRow> madeRows(const HeapDemo& demo, std::int32_t kind) {
  std::vector<CostRow> rows;
  const auto standing = demo.history(kind).standing();
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < standing.size(); ++i) {
    CostRow row;
    row.index = i;
    row.change = i;
    row.words = "add " + std::to_string(standing[i].value);
    row.sizeBefore = i;
    row.actual = 2 + 3 * i;
    row.work.comparisons = row.actual;
    row.amortized = static_cast<double>(row.actual);
    sum += row.actual;
    row.actualSum = sum;
    row.amortizedSum = static_cast<double>(sum);
    rows.push_back(row);
  }
  return rows;
}

// The pointer moved over widget with no button held, as the platform reports it: Qt Test's
// mouseMove moves the cursor, which the offscreen platform reports to no widget.
void hover(QWidget* widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

QRgb pixelOf(heapdemo::Colour colour) {
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

class CostsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void ctrlGAndTheMenuOpenIt();
  void withoutRowsItSaysThereIsNoHistory();
  void followsNewOperationsAndTabs();
  void barsStandWhereTheRowsPutThem();
  void hoverShowsTheRow();
  void clickOpensTheStepsWindowOnTheOperation();
  void zoomAndScrollByKeysWheelAndBar();
  void savesEachFormAndRefusesBadNames();
  void copiesTheTableAsCsv();

 private:
  void addKeys(const QStringList& keys);
  CostsWindow* openWithRows();
  QWidget* plotArea() const { return dialog->costsWindow()->view()->viewport(); }

  std::unique_ptr<MainDialog> dialog;
};

void CostsWindowTest::init() {
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void CostsWindowTest::cleanup() {
  dialog.reset();
}

void CostsWindowTest::addKeys(const QStringList& keys) {
  auto* field = dialog->findChild<QLineEdit*>("1009");
  for (const QString& key : keys) {
    field->clear();
    QTest::keyClicks(field, key);
    QTest::mouseClick(dialog->findChild<QPushButton*>("1006"), Qt::LeftButton);
  }
}

CostsWindow* CostsWindowTest::openWithRows() {
  dialog->setCostRowsSource(madeRows);
  addKeys({"5", "3", "8", "1"});
  dialog->openCosts();
  CostsWindow* window = dialog->costsWindow();
  if (window != nullptr) {
    window->resize(800, 560);
    if (!QTest::qWaitForWindowExposed(window)) return nullptr;
  }
  return window;
}

void CostsWindowTest::ctrlGAndTheMenuOpenIt() {
  QVERIFY(dialog->costsWindow() == nullptr);
  // From the key field, where the user types: the field does not take Ctrl+G.
  dialog->findChild<QLineEdit*>("1009")->setFocus();
  QTest::keyClick(dialog.get(), Qt::Key_G, Qt::ControlModifier);
  QTRY_VERIFY(dialog->costsWindow() != nullptr && dialog->costsWindow()->isVisible());
  dialog->costsWindow()->close();
  // The menu's entry, next to the comparison of the kinds.
  auto* action = dialog->findChild<QAction*>("costsAction");
  QVERIFY(action != nullptr);
  QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  const QList<QAction*> entries = dialog->findChild<QWidget*>("preview")->parentWidget()->actions();
  const qsizetype compare = entries.indexOf(dialog->findChild<QAction*>("compareAction"));
  QVERIFY(compare >= 0);
  QCOMPARE(entries.indexOf(action), compare + 1);
  action->trigger();
  QVERIFY(dialog->costsWindow()->isVisible());
  // Its Help opens the page on amortized analysis.
  QPushButton* help = nullptr;
  for (auto* b : dialog->costsWindow()->findChildren<QPushButton*>())
    if (b->text() == QString::fromUtf8("&Помощь")) help = b;
  QVERIFY(help != nullptr);
  QTest::mouseClick(help, Qt::LeftButton);
  auto* page = dialog->findChild<heapdemo::HelpWindow*>("helpWindow");
  QVERIFY(page != nullptr);
  QTRY_VERIFY(page->currentUrl().path().endsWith("/amortized.html"));
  page->close();
  // Escape closes it.
  QTest::keyClick(dialog->costsWindow()->view(), Qt::Key_Escape);
  QTRY_VERIFY(!dialog->costsWindow()->isVisible());
}

void CostsWindowTest::withoutRowsItSaysThereIsNoHistory() {
  // A fresh tab: no operation in its history, so no row.
  dialog->openCosts();
  CostsView* view = dialog->costsWindow()->view();
  QVERIFY(view->rows().empty());
  QVERIFY(!view->plot().rowAt(view->plot().costPanel().left + 2, view->plot().costPanel().top + 2));
  // Nothing but the ground, the title and the message: no bar anywhere.
  const QImage image = plotArea()->grab().toImage();
  const QRgb bar = pixelOf(heapdemo::CostsPlot::kActualColour);
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) QVERIFY(image.pixel(x, y) != bar);
}

void CostsWindowTest::followsNewOperationsAndTabs() {
  CostsWindow* window = openWithRows();
  QVERIFY(window != nullptr);
  QCOMPARE(window->view()->rows().size(), std::size_t{4});
  addKeys({"9"});
  QCOMPARE(window->view()->rows().size(), std::size_t{5});
  QCOMPARE(window->view()->rows().back().words, std::string("add 9"));
  // Another tab, its own (empty) history; and back.
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  QCOMPARE(window->view()->rows().size(), std::size_t{0});
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  QCOMPARE(window->view()->rows().size(), std::size_t{5});
  // Hidden, it does not follow; shown again, it is up to date.
  window->close();
  addKeys({"4"});
  QCOMPARE(window->view()->rows().size(), std::size_t{5});
  dialog->openCosts();
  QCOMPARE(window->view()->rows().size(), std::size_t{6});
}

void CostsWindowTest::barsStandWhereTheRowsPutThem() {
  CostsWindow* window = openWithRows();
  QVERIFY(window != nullptr);
  const heapdemo::CostsPlot plot = window->view()->plot();
  const QImage image = plotArea()->grab().toImage();
  QCOMPARE(image.width(), plotArea()->width());
  const QRgb bar = pixelOf(heapdemo::CostsPlot::kActualColour);
  QCOMPARE(plot.columns().size(), std::size_t{4});
  for (const auto& column : plot.columns()) {
    const int x = column.left + (column.right - column.left) / 3;
    const int top = plot.costY(static_cast<double>(column.actual));
    QCOMPARE(image.pixel(x, top + 1), bar);
    QCOMPARE(image.pixel(x, plot.costY(0)), bar);
    QVERIFY(image.pixel(x, top - 2) != bar);
  }
}

void CostsWindowTest::hoverShowsTheRow() {
  CostsWindow* window = openWithRows();
  QVERIFY(window != nullptr);
  const heapdemo::CostsPlot plot = window->view()->plot();
  const auto& third = plot.columns()[2];
  hover(plotArea(), QPoint((third.left + third.right) / 2, plot.costPanel().bottom - 3));
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), window->view()->rowText(2));
  // Russian, as the window speaks, with the row's numbers.
  QVERIFY2(QToolTip::text().contains(QString::fromUtf8("Операция 3: add 8")),
           qPrintable(QToolTip::text()));
  QVERIFY(QToolTip::text().contains("8"));
  // Off the panels, no row.
  hover(plotArea(), QPoint(plot.costPanel().left - 20, plot.costPanel().top + 5));
  QTRY_VERIFY(!QToolTip::isVisible());
}

void CostsWindowTest::clickOpensTheStepsWindowOnTheOperation() {
  CostsWindow* window = openWithRows();
  QVERIFY(window != nullptr);
  const heapdemo::CostsPlot plot = window->view()->plot();
  const auto& second = plot.columns()[1];
  QTest::mouseClick(plotArea(), Qt::LeftButton, {},
                    QPoint((second.left + second.right) / 2, plot.sumPanel().top + 4));
  heapdemo::StepsWindow* steps = dialog->stepsWindow();
  QVERIFY(steps != nullptr);
  QTRY_VERIFY(steps->isVisible());
  auto* operations = steps->findChild<QComboBox*>("stepsOperations");
  QCOMPARE(operations->currentIndex(), 1);
  QVERIFY(operations->currentText().startsWith("2."));
  // The heap is left as it was: the click made the operation again, elsewhere.
  QCOMPARE(dialog->demo().history(0).standing().size(), std::size_t{4});

  // A fill is no single operation: the steps window shows the latest, and the view says why.
  dialog->lecture().fill(3, 9, 1);
  addKeys({"7"});
  const heapdemo::CostsPlot after = window->view()->plot();
  QCOMPARE(after.columns().size(), std::size_t{6});
  const auto& fill = after.columns()[4];
  QTest::mouseClick(plotArea(), Qt::LeftButton, {},
                    QPoint((fill.left + fill.right) / 2, after.costPanel().bottom - 2));
  QCOMPARE(operations->currentIndex(), operations->count() - 1);
  QVERIFY(
      window->findChild<QLabel*>("costsStatus")->text().contains(QString::fromUtf8("заполнения")));
}

void CostsWindowTest::zoomAndScrollByKeysWheelAndBar() {
  dialog->setCostRowsSource(madeRows);
  dialog->openCosts();
  CostsView* view = dialog->costsWindow()->view();
  // Sixty-four operations, as one fill would not be (one change): keys one by one.
  QStringList keys;
  for (int i = 0; i < 64; ++i) keys << QString::number(i);
  addKeys(keys);
  QCOMPARE(view->shown().count, std::size_t{64});
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Plus);
  QCOMPARE(view->shown().count, std::size_t{32});
  QTest::keyClick(view, Qt::Key_Home);
  QCOMPARE(view->shown().first, std::size_t{0});
  QTest::keyClick(view, Qt::Key_End);
  QCOMPARE(view->shown().first, std::size_t{32});
  QTest::keyClick(view, Qt::Key_PageUp);
  QCOMPARE(view->shown().first, std::size_t{0});
  QScrollBar* bar = view->horizontalScrollBar();
  QCOMPARE(bar->maximum(), 32);
  bar->setValue(10);
  QCOMPARE(view->shown().first, std::size_t{10});
  // A plain wheel turn scrolls, Ctrl with it zooms.
  const QPoint centre = view->viewport()->rect().center();
  QWheelEvent down(centre, view->viewport()->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->viewport(), &down);
  QVERIFY(view->shown().first > 10);
  QWheelEvent zoom(centre, view->viewport()->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->viewport(), &zoom);
  QCOMPARE(view->shown().count, std::size_t{16});
  // Following the end: a new operation while the last rows are shown keeps them shown.
  QTest::keyClick(view, Qt::Key_End);
  addKeys({"99"});
  QCOMPARE(view->shown().first + view->shown().count, std::size_t{65});
  QTest::keyClick(view, Qt::Key_0);
  QCOMPARE(view->shown().count, std::size_t{65});
  QCOMPARE(view->shown().first, std::size_t{0});
  QTest::keyClick(view, Qt::Key_Minus);
  QCOMPARE(view->shown().count, std::size_t{65});
}

void CostsWindowTest::savesEachFormAndRefusesBadNames() {
  CostsWindow* window = openWithRows();
  QVERIFY(window != nullptr);
  QTemporaryDir dir;
  const QString png = dir.filePath("costs.png");
  QCOMPARE(window->saveTo(png.toStdString()), std::string());
  const QImage saved(png);
  QCOMPARE(saved.size(), plotArea()->size());
  QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
           plotArea()->grab().toImage().convertToFormat(QImage::Format_RGB32));
  for (const char* name : {"costs.svg", "costs.pdf"}) {
    QCOMPARE(window->saveTo(dir.filePath(name).toStdString()), std::string());
    QVERIFY(QFileInfo(dir.filePath(name)).size() > 100);
  }
  const std::string problem = window->saveTo(dir.filePath("none/costs.svg").toStdString());
  QVERIFY2(problem.find("none/costs.svg") != std::string::npos, problem.c_str());
  QVERIFY(!QFileInfo::exists(dir.filePath("none")));
  // Through the button and its file dialog.
  const QString typed = dir.filePath("typed.svg");
  whenShown<QFileDialog>([typed](QFileDialog* files) { typeFileName(files, typed); });
  QTest::mouseClick(window->findChild<QPushButton*>("costsSave"), Qt::LeftButton);
  QTRY_VERIFY(QFileInfo::exists(typed));
}

void CostsWindowTest::copiesTheTableAsCsv() {
  CostsWindow* window = openWithRows();
  QVERIFY(window != nullptr);
  QTest::mouseClick(window->findChild<QPushButton*>("costsCopy"), Qt::LeftButton);
  const QStringList lines = QApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 5);
  QVERIFY(lines[0].startsWith("index,change,part,operation,size,"));
  QCOMPARE(lines[3], QString("3,3,,add 8,2,8,0,0,0,0,8,0,0,8,15,15,"));
  QVERIFY(window->findChild<QLabel*>("costsStatus")->text().contains("4"));
}

HEAPDEMO_GUI_TEST_MAIN(CostsWindowTest)
#include "costs_window_test.moc"
