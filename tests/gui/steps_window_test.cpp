// The steps window driven by its buttons and keys, opened and followed from the main window,
// checked through its texts and the pixels of its picture.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "demo/array_model.h"
#include "demo/operation_trace.h"
#include "gui_test_main.h"
#include "heaps/heap_text.h"
#include "render/frame_picture.h"
#include "render/painter_canvas.h"
#include "texts/step_words.h"
#include "texts/translations.h"
#include "ui/cell_strip.h"
#include "ui/frame_view.h"
#include "ui/help_window.h"
#include "ui/lecture_tools.h"
#include "ui/legend_view.h"
#include "ui/main_dialog.h"
#include "ui/preview_pane.h"
#include "ui/steps_window.h"

using heapdemo::MainDialog;
using heapdemo::StepsWindow;

namespace {

QString u8(const char* text) {
  return QString::fromUtf8(text);
}

// Whether the widget shows a pixel of that colour.
bool shows(QWidget* widget, heapdemo::Colour colour) {
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb wanted = heapdemo::PainterCanvas::toQColor(colour).rgb();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == wanted) return true;
  return false;
}

// The window's own controls: its direct children a user sees, each a control of the window.
QList<QWidget*> controlsOf(QWidget* window) {
  QList<QWidget*> shown;
  for (QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->isVisibleTo(window) && !w->isWindow()) shown << w;
  return shown;
}

// The letter after a single & of text, lowercased; none when text has no mnemonic.
std::optional<QChar> mnemonicOf(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return std::nullopt;
}

// Whether b comes after a when the window is read as a page: a row above goes first, and in
// one row (the two overlap vertically) the left one.
bool readsAfter(const QRect& a, const QRect& b) {
  if (b.top() >= a.bottom()) return true;
  if (a.top() >= b.bottom()) return false;
  return b.left() >= a.right();
}

}  // namespace

class StepsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void opensOnTheLastFrameOfTheLatestOperation();
  void sortShowsItsSortedPartApartInTheStrip();
  void keysActOnTheFramesWhateverHasTheFocus();
  void buttonsStepAndPlayToTheEnd();
  void frameShowsItsSentenceLineAndMarks();
  void followsTheLatestOperationAndTheTab();
  void helpAndClosingKeys();
  void sizeAndPlaceAreRemembered();
  void largeHeapsTellTheSentencesTheCommandLineTells_data();
  void largeHeapsTellTheSentencesTheCommandLineTells();
  void followsTheWindowsTextbookLayoutAndPositions();
  void legendIsWholeInRussianAtDefaultAndSmallestSizes();
  void savesTheHandoutFromItsButton();
  void untouchedElementsKeepTheirPixels_data();
  void untouchedElementsKeepTheirPixels();
  void forwardGlidesAndKeysFinishIt();
  void scrubberMovesTheFramesAndFollowsThem();
  void anEarlierOperationShowsTheFramesItShowedAsTheLatest_data();
  void anEarlierOperationShowsTheFramesItShowedAsTheLatest();
  void theListFollowsUndoRedoAndNewOperations();
  void aMeldIsOneOperationWithTheSecondHeapBeside();
  void largeTextSetsTheFontsAndGivesThemBack();
  void largeTextOffLeavesTheWindowAsItWas();
  void largeTextByItsMnemonic();
  void everyNewSentenceIsToldToScreenReaders();
  void controlsAreWholeAndApartInBothLanguages_data();
  void controlsAreWholeAndApartInBothLanguages();

 private:
  void addKeys(const QStringList& keys);
  StepsWindow* openWithCtrlT();
  QPushButton* button(const char* name) const {
    return dialog->stepsWindow()->findChild<QPushButton*>(name);
  }
  QString label(const char* name) const {
    return dialog->stepsWindow()->findChild<QLabel*>(name)->text();
  }

  // What the window shows at each frame of the operation on the screen, stepped by the keys.
  struct Shown {
    QString title;
    QStringList texts;
    std::vector<QImage> pictures;
  };
  Shown stepThrough(StepsWindow* window);
  QComboBox* operationList() const {
    return dialog->stepsWindow()->findChild<QComboBox*>("stepsOperations");
  }

  std::unique_ptr<MainDialog> dialog;
};

void StepsWindowTest::init() {
  QSettings().remove("view/largeText");
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

void StepsWindowTest::cleanup() {
  dialog.reset();
}

void StepsWindowTest::addKeys(const QStringList& keys) {
  auto* field = dialog->findChild<QLineEdit*>("1009");
  for (const QString& key : keys) {
    field->clear();
    QTest::keyClicks(field, key);
    QTest::mouseClick(dialog->findChild<QPushButton*>("1006"), Qt::LeftButton);
  }
}

StepsWindow* StepsWindowTest::openWithCtrlT() {
  QTest::keyClick(dialog->focusWidget(), Qt::Key_T, Qt::ControlModifier);
  StepsWindow* window = dialog->stepsWindow();
  if (window != nullptr) (void)QTest::qWaitForWindowExposed(window);
  return window;
}

void StepsWindowTest::opensOnTheLastFrameOfTheLatestOperation() {
  addKeys({"5", "3", "8", "1", "9"});
  StepsWindow* window = openWithCtrlT();
  QVERIFY(window != nullptr);
  QVERIFY(window->isVisible());
  QVERIFY(window->isWindow());
  const heapdemo::OperationTrace* trace = window->trace();
  QVERIFY(trace != nullptr);
  QCOMPARE(window->frame(), trace->frameCount() - 1);
  QCOMPARE(label("stepsTitle"), u8("Бинарная куча: добавить 9"));
  QCOMPARE(label("stepsSentence"), u8("Готово: Ключ добавлен"));
  QCOMPARE(label("stepsPosition"), u8("шаг %1 из %1").arg(trace->frameCount() - 1));
  // The same action from the picture's menu.
  auto* action = dialog->findChild<QAction*>("stepThroughAction");
  QVERIFY(action != nullptr);
  QVERIFY(dialog->preview().actions().contains(action));
  QCOMPARE(dialog->preview().contextMenuPolicy(), Qt::ActionsContextMenu);
}

// Midway through a sort the strip holds the heap part, then, past a gap, the sorted part in
// descending order, each of its cells apart; the tree holds the heap part only.
void StepsWindowTest::sortShowsItsSortedPartApartInTheStrip() {
  dialog->lecture().buildList("6 2 9 4 1 7");
  dialog->lecture().sortHeap();
  StepsWindow* window = openWithCtrlT();
  QVERIFY(window != nullptr);
  QCOMPARE(label("stepsTitle"), u8("Бинарная куча: отсортировать кучу"));
  const heapdemo::OperationTrace* trace = window->trace();
  // The frame of the third swap: three keys sorted, three in the heap part.
  std::size_t third = 0;
  int swaps = 0;
  for (std::size_t i = 0; i < trace->frameCount() && third == 0; ++i)
    if (trace->frame(i).moment == heapdemo::TraceFrame::Moment::Step &&
        trace->frame(i).step.kind == heapdemo::StepKind::SortSwap && ++swaps == 3)
      third = i;
  QVERIFY(third != 0);
  window->showFrame(third);
  const auto* strip = window->findChild<heapdemo::CellStrip*>("stepsStrip");
  const auto& cells = strip->cells();
  // The binary heap's a[0] first, apart too.
  QCOMPARE(cells.size(), std::size_t{7});
  QCOMPARE(cells[0].label, QString("0"));
  QStringList sorted;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    QCOMPARE(cells[i].apart, i >= 4);
    QCOMPARE(cells[i].label, QString::number(i));
    if (cells[i].apart) sorted << cells[i].value;
  }
  QCOMPARE(sorted, (QStringList{"4", "2", "1"}));
  // A gap wider than between the heap's own cells before the sorted part.
  const int step = strip->cellRect(2).left() - strip->cellRect(1).left();
  QVERIFY(strip->cellRect(4).left() - strip->cellRect(3).left() > step);
  QCOMPARE(window->trace()->array()->count(), 3u);
}

void StepsWindowTest::keysActOnTheFramesWhateverHasTheFocus() {
  addKeys({"5", "3", "8", "1"});
  StepsWindow* window = openWithCtrlT();
  const std::size_t last = window->trace()->frameCount() - 1;
  // A focused button, the pseudocode list and the slider all leave the keys to the frames.
  for (const char* focus : {"forward", "stepsCode", "speed"}) {
    QWidget* target = window->findChild<QWidget*>(focus);
    QVERIFY2(target != nullptr, focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Home);
    QCOMPARE(window->frame(), 0u);
    QTest::keyClick(target, Qt::Key_Right);
    QTest::keyClick(target, Qt::Key_Right);
    QCOMPARE(window->frame(), 2u);
    QTest::keyClick(target, Qt::Key_Left);
    QCOMPARE(window->frame(), 1u);
    QTest::keyClick(target, Qt::Key_End);
    QCOMPARE(window->frame(), last);
    QTest::keyClick(target, Qt::Key_Space);
    QVERIFY(window->playing());
    // Playing from the end starts again.
    QCOMPARE(window->frame(), 0u);
    QTest::keyClick(target, Qt::Key_Space);
    QVERIFY(!window->playing());
  }
}

void StepsWindowTest::buttonsStepAndPlayToTheEnd() {
  addKeys({"5", "3", "8"});
  StepsWindow* window = openWithCtrlT();
  QTest::mouseClick(button("first"), Qt::LeftButton);
  QCOMPARE(window->frame(), 0u);
  QTest::mouseClick(button("back"), Qt::LeftButton);
  // No frame before the first.
  QCOMPARE(window->frame(), 0u);
  QTest::mouseClick(button("forward"), Qt::LeftButton);
  QCOMPARE(window->frame(), 1u);
  QTest::mouseClick(button("last"), Qt::LeftButton);
  const std::size_t last = window->frame();
  QCOMPARE(last, window->trace()->frameCount() - 1);
  QTest::mouseClick(button("forward"), Qt::LeftButton);
  // No frame after the last.
  QCOMPARE(window->frame(), last);
  window->findChild<QSlider*>("speed")->setValue(10);
  QTest::mouseClick(button("play"), Qt::LeftButton);
  QVERIFY(window->playing());
  QTRY_COMPARE_WITH_TIMEOUT(window->frame(), last, 20000);
  QTRY_VERIFY(!window->playing());
}

void StepsWindowTest::frameShowsItsSentenceLineAndMarks() {
  addKeys({"5", "3", "8", "1"});
  StepsWindow* window = openWithCtrlT();
  const heapdemo::OperationTrace* trace = window->trace();
  auto* code = window->findChild<QListWidget*>("stepsCode");
  QCOMPARE(code->count(), heapdemo::pseudocode(trace->pseudocode()).size());
  QWidget* picture = window->findChild<heapdemo::FrameView*>("stepsPicture");
  bool sawComparison = false;
  for (std::size_t i = 0; i < trace->frameCount(); ++i) {
    window->showFrame(i);
    QCoreApplication::processEvents();
    const heapdemo::TraceFrame& frame = trace->frame(i);
    QCOMPARE(label("stepsSentence"), heapdemo::frameSentence(*trace, i));
    QCOMPARE(label("stepsCounters"), heapdemo::countersText(frame.counters));
    QCOMPARE(code->currentRow(), frame.line - 1);
    const bool compares = frame.moment == heapdemo::TraceFrame::Moment::Step &&
                          frame.step.kind == heapdemo::StepKind::CompareParent &&
                          frame.step.second != 0;
    if (compares) {
      sawComparison = true;
      QVERIFY2(shows(picture, heapdemo::markColour(heapdemo::Mark::Compared)), "a compared parent");
      QVERIFY2(shows(picture, heapdemo::markColour(heapdemo::Mark::Hole)), "the hole");
    }
  }
  QVERIFY(sawComparison);
  // The last frame is the main window's picture: the new key white, no mark.
  QVERIFY(shows(picture, heapdemo::kWhite));
  QVERIFY(!shows(picture, heapdemo::markColour(heapdemo::Mark::Compared)));
  window->showFrame(1);
  QCoreApplication::processEvents();
  QVERIFY(!shows(picture, heapdemo::kWhite));
}

void StepsWindowTest::followsTheLatestOperationAndTheTab() {
  addKeys({"5"});
  StepsWindow* window = openWithCtrlT();
  QCOMPARE(label("stepsTitle"), u8("Бинарная куча: добавить 5"));
  dialog->activateWindow();
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  QCOMPARE(label("stepsTitle"), u8("Бинарная куча: удалить мин. ключ"));
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
  QCOMPARE(label("stepsTitle"), u8("На этой вкладке ещё не было операций."));
  QVERIFY(window->trace() == nullptr);
  QVERIFY(!button("play")->isEnabled());
  addKeys({"7"});
  QCOMPARE(label("stepsTitle"), u8("Куча Фибоначчи: добавить 7"));
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  QCOMPARE(label("stepsTitle"), u8("Бинарная куча: удалить мин. ключ"));
}

void StepsWindowTest::helpAndClosingKeys() {
  addKeys({"5"});
  StepsWindow* window = openWithCtrlT();
  QTest::keyClick(button("play"), Qt::Key_F1);
  auto* help = dialog->findChild<heapdemo::HelpWindow*>("helpWindow");
  QVERIFY(help != nullptr);
  QTRY_VERIFY(help->isVisible());
  QVERIFY(help->currentUrl().path().endsWith("/steps.html"));
  window->activateWindow();
  QTest::keyClick(button("back"), Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  // The same window comes back.
  QVERIFY(openWithCtrlT() == window);
  QTest::keyClick(button("back"), Qt::Key_W, Qt::ControlModifier);
  QVERIFY(!window->isVisible());
}

void StepsWindowTest::sizeAndPlaceAreRemembered() {
  StepsWindow* window = openWithCtrlT();
  window->resize(640, 500);
  window->move(30, 40);
  QCoreApplication::processEvents();
  const QRect placed = window->geometry();
  window->close();
  dialog.reset();
  init();
  StepsWindow* again = openWithCtrlT();
  QCOMPARE(again->geometry().size(), placed.size());
}

void StepsWindowTest::largeHeapsTellTheSentencesTheCommandLineTells_data() {
  QTest::addColumn<QString>("script");
  // Just within and beyond the size up to which the further kinds' heaps are copied at every
  // step; beyond it the frames show the heap after the operation.
  for (const char* count : {"1000", "1001"}) {
    const QString n = QString::fromLatin1(count);
    QTest::newRow(qPrintable("lazy-fibonacci decrease " + n))
        << "tab lazy-fibonacci\nfill " + n + " 9 100\nselect 5\ndecrease 1\n";
    QTest::newRow(qPrintable("pairing delete " + n))
        << "tab pairing\nfill " + n + " 4294967295 1\nselect 1791095845\ndelete\n";
    QTest::newRow(qPrintable("leftist delete-min " + n))
        << "tab leftist\nfill " + n + " 4294967295 7\ndeletemin\n";
    QTest::newRow(qPrintable("skew delete-min " + n))
        << "tab skew\nfill " + n + " 4294967295 7\ndeletemin\n";
  }
  QTest::newRow("lazy-fibonacci delete-min 1001")
      << "tab lazy-fibonacci\nfill 1001 4294967295 7\ndeletemin\n";
}

// The steps window and heapdemo-cli's steps share the sentences: the window, stepped through
// by its keys after replaying a script, shows every frame's sentence as the command line
// prints it for the same script.
void StepsWindowTest::largeHeapsTellTheSentencesTheCommandLineTells() {
  QFETCH(QString, script);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath("large.heap");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
  }
  QVERIFY(dialog->lecture().replayScript(path));
  StepsWindow* window = openWithCtrlT();
  QVERIFY(window != nullptr);
  QStringList shown;
  QTest::keyClick(window, Qt::Key_Home);
  const std::size_t frames = window->trace()->frameCount();
  for (std::size_t i = 0; i < frames; ++i) {
    QCOMPARE(window->frame(), i);
    shown << label("stepsSentence");
    QTest::keyClick(window, Qt::Key_Right);
  }

  QProcess cli;
  cli.start(QStringLiteral(HEAPDEMO_CLI_PATH), {QStringLiteral("--lang"), QStringLiteral("ru")});
  QVERIFY(cli.waitForStarted());
  cli.write((script + "steps\n").toUtf8());
  cli.closeWriteChannel();
  QVERIFY(cli.waitForFinished(120000));
  QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
  QCOMPARE(cli.exitCode(), 0);
  QStringList printed;
  for (const QString& line : QString::fromUtf8(cli.readAllStandardOutput()).split('\n')) {
    const QStringList fields = line.split('\t');
    if (fields.size() == 3 && fields[0].contains('/')) printed << fields[2];
  }
  QCOMPARE(shown, printed);
}

// One textbook option and one positions option for both windows: Ctrl+L and Ctrl+I in either
// turn it, both pictures follow at once and both menus show it.
void StepsWindowTest::followsTheWindowsTextbookLayoutAndPositions() {
  addKeys({"1", "2", "3", "4", "5", "6", "7"});
  StepsWindow* steps = openWithCtrlT();
  QVERIFY(steps != nullptr);
  auto* view = steps->findChild<heapdemo::FrameView*>("stepsPicture");
  const auto rowNodes = [view](std::size_t depth) {
    std::vector<heapdemo::NodeRef> nodes;
    const heapdemo::TreeLayout& layout = view->shownLayout();
    for (const std::uint32_t i : layout.row(depth)) nodes.push_back(layout.elements[i].node);
    return nodes;
  };
  const auto checked = [this, steps](const char* main, const char* own) {
    return dialog->findChild<QAction*>(main)->isChecked() &&
           steps->findChild<QAction*>(own)->isChecked();
  };
  // The usual picture: positions run from right to left on every level.
  QCOMPARE(rowNodes(2), (std::vector<heapdemo::NodeRef>{7, 6, 5, 4}));
  const QImage plain = view->grab().toImage();
  // Ctrl+L in the main window: the steps picture follows.
  QTest::keyClick(dialog->findChild<QLineEdit*>("1009"), Qt::Key_L, Qt::ControlModifier);
  QVERIFY(checked("textbookAction", "stepsTextbookAction"));
  QCOMPARE(rowNodes(2), (std::vector<heapdemo::NodeRef>{4, 5, 6, 7}));
  QVERIFY(view->grab().toImage() != plain);
  // Ctrl+I and Ctrl+L in the steps window turn the one option for both windows.
  steps->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(steps));
  const int narrow = view->shownLayout().elements[0].x;
  QTest::keyClick(steps, Qt::Key_I, Qt::ControlModifier);
  QVERIFY(checked("positionsAction", "stepsPositionsAction"));
  QVERIFY(dialog->preview().options().positions);
  // Room beside every ellipse for the position's text.
  QVERIFY(view->shownLayout().elements[0].x > narrow);
  QTest::keyClick(steps->findChild<QWidget*>("forward"), Qt::Key_L, Qt::ControlModifier);
  QVERIFY(!dialog->findChild<QAction*>("textbookAction")->isChecked());
  QVERIFY(!steps->findChild<QAction*>("stepsTextbookAction")->isChecked());
  QVERIFY(!dialog->preview().options().textbook);
  QCOMPARE(rowNodes(2), (std::vector<heapdemo::NodeRef>{7, 6, 5, 4}));
  QTest::keyClick(steps, Qt::Key_I, Qt::ControlModifier);
  QVERIFY(!dialog->preview().options().positions);
  QCOMPARE(view->grab().toImage(), plain);
  // The picture's menu lists both entries with their keys.
  QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
  QCOMPARE(steps->findChild<QAction*>("stepsTextbookAction")->shortcut(),
           QKeySequence(Qt::CTRL | Qt::Key_L));
  QVERIFY(view->actions().contains(steps->findChild<QAction*>("stepsPositionsAction")));
}

// The Fibonacci heap's delete-min uses several entries, with long Russian names;
// at the window's default size and at its smallest, every name is whole inside the legend
// and the legend inside the window.
void StepsWindowTest::legendIsWholeInRussianAtDefaultAndSmallestSizes() {
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
  addKeys({"5", "3", "8", "1", "9", "2", "7"});
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  StepsWindow* window = openWithCtrlT();
  auto* legend = window->findChild<heapdemo::LegendView*>("stepsLegend");
  QVERIFY(legend != nullptr);
  QVERIFY(legend->isVisible());
  QVERIFY(legend->names().size() >= 3);
  for (const QSize size : {QSize(720, 640), window->minimumSizeHint()}) {
    window->resize(size);
    QTest::qWait(50);
    QCoreApplication::processEvents();
    const QRect inWindow(legend->mapTo(window, QPoint(0, 0)), legend->size());
    QVERIFY2(window->rect().contains(inWindow),
             qPrintable(QString("at %1x%2").arg(size.width()).arg(size.height())));
    QVERIFY(legend->height() >= legend->heightForWidth(legend->width()));
    const auto items = legend->items();
    QCOMPARE(items.size(), std::size_t(legend->names().size()));
    const QFontMetrics metrics = legend->fontMetrics();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const QString& name = legend->names()[int(i)];
      QVERIFY2(legend->rect().contains(items[i].swatch) && legend->rect().contains(items[i].name),
               qPrintable(name));
      // The text laid out in its box needs no more room than the box has.
      const QRect needed = metrics.boundingRect(items[i].name, Qt::TextWordWrap, name);
      QVERIFY2(items[i].name.contains(needed), qPrintable(name));
    }
  }
}

// "Save handout…" (Alt+H) asks for a file; the writer it calls leaves the window on its frame,
// writes the grid asked for, and answers a failure with one line naming the file.
void StepsWindowTest::savesTheHandoutFromItsButton() {
  addKeys({"5", "3", "8", "1", "9", "2"});
  StepsWindow* window = openWithCtrlT();
  QPushButton* save = button("saveHandout");
  QVERIFY(save != nullptr);
  QVERIFY(save->isEnabled());
  QCOMPARE(save->text(), u8("Сохранить &раздаточный материал…"));
  bool asked = false;
  QTimer::singleShot(0, window, [&asked] {
    if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      asked = true;
      files->reject();
    }
  });
  QTest::mouseClick(save, Qt::LeftButton);
  QVERIFY(asked);

  window->showFrame(2);
  const QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("handout.pdf"));
  QCOMPARE(window->saveHandout(pdf, 4), QString());
  QCOMPARE(window->frame(), 2u);
  QFile file(pdf);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const auto pages = bytes.count("/Type /Page") - bytes.count("/Type /Pages");
  QCOMPARE(static_cast<std::size_t>(pages), (window->trace()->frameCount() + 3) / 4);
  QCOMPARE(window->saveHandout(dir.filePath(QStringLiteral("frame.svg")), 1), QString());
  QVERIFY(QFile::exists(
      dir.filePath(QStringLiteral("frame-%1.svg").arg(window->trace()->frameCount()))));

  const QString problem = window->saveHandout(QStringLiteral("/nonexistent-folder/h.pdf"), 1);
  QVERIFY(problem.contains(QStringLiteral("/nonexistent-folder/h.pdf")));
  QVERIFY(!problem.contains(QLatin1Char('\n')));
  QCOMPARE(window->frame(), 2u);
}

void StepsWindowTest::untouchedElementsKeepTheirPixels_data() {
  QTest::addColumn<int>("tab");
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<bool>("deleteMin");
  QTest::newRow("binary delete-min")
      << 0 << QStringList{"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                          "9", "10", "11", "12", "13", "14", "15", "16"}
      << true;
  QTest::newRow("binomial union") << 2 << QStringList{"3", "9", "4", "12", "7", "8", "15", "1"}
                                  << false;
  // The course window's tabs; the lazy kind's consolidation is checked on the stage itself.
  QTest::newRow("Fibonacci consolidation")
      << 3 << QStringList{"9", "4", "12", "7", "3", "15", "8", "20", "6", "11"} << true;
}

// Each element that stands on the same place of the stage in two frames in a row, with its
// key and no mark in either, has the same pixels in both: one fit for the whole operation.
void StepsWindowTest::untouchedElementsKeepTheirPixels() {
  QFETCH(int, tab);
  QFETCH(QStringList, keys);
  QFETCH(bool, deleteMin);
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  tabs->setCurrentIndex(tab);
  addKeys(keys);
  if (deleteMin) QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  StepsWindow* window = openWithCtrlT();
  QVERIFY(window != nullptr && window->trace() != nullptr);
  QCOMPARE(static_cast<int>(window->trace()->kind()), tab);
  window->findChild<QCheckBox*>("reduceMotion")->setChecked(true);
  auto* view = window->framePicture();
  QVERIFY(view->canGlide());
  const auto unmarked = [window](heapdemo::NodeRef node, heapdemo::Key key) {
    const heapdemo::OperationTrace& trace = *window->trace();
    if (trace.highlights() && key == trace.lastResult()) return false;
    for (const auto& [marked, mark] : window->trace()->frame(window->frame()).marks)
      if (marked == node) return false;
    return true;
  };
  struct Seen {
    heapdemo::Key key;
    bool unmarked;
    QImage pixels;
  };
  std::map<std::tuple<heapdemo::NodeRef, std::int32_t, std::int32_t>, Seen> before;
  std::size_t kept = 0;
  window->first();
  for (std::size_t i = 0; i < window->trace()->frameCount(); ++i) {
    window->showFrame(i);
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int half = std::max(2, static_cast<int>(10 * view->scale()));
    std::map<std::tuple<heapdemo::NodeRef, std::int32_t, std::int32_t>, Seen> now;
    for (const heapdemo::PlacedElement& e : view->shownLayout().elements) {
      const QPoint centre = view->devicePoint(e.x, e.y).toPoint();
      Seen seen{e.key, unmarked(e.node, e.key),
                image.copy(centre.x() - half, centre.y() - half, 2 * half, 2 * half)};
      const auto was = before.find({e.node, e.x, e.y});
      if (was != before.end() && was->second.key == e.key && was->second.unmarked &&
          seen.unmarked) {
        QVERIFY2(seen.pixels == was->second.pixels,
                 qPrintable(QStringLiteral("frame %1 key %2").arg(i).arg(e.key)));
        ++kept;
      }
      now.emplace(std::make_tuple(e.node, e.x, e.y), std::move(seen));
    }
    before = std::move(now);
  }
  QVERIFY(kept > 0);
}

// → glides over the slider's time: caught midway, the moving key stands between its two
// places; a key press ends the glide, ← jumps, and with Reduce motion → jumps. The timer runs
// only during a glide.
void StepsWindowTest::forwardGlidesAndKeysFinishIt() {
  addKeys({"5", "9", "7", "12", "10", "8", "11", "1"});
  StepsWindow* window = openWithCtrlT();
  auto* motion = window->findChild<QCheckBox*>("reduceMotion");
  QVERIFY(motion != nullptr);
  motion->setChecked(false);
  window->findChild<QSlider*>("speed")->setValue(1);
  QCOMPARE(window->glideMilliseconds(), 1500);
  auto* view = window->framePicture();
  std::int64_t now = 0;
  view->setClock([&now] { return now; });
  // The frame where key 1 moves up from where it came in.
  const heapdemo::OperationTrace& trace = *window->trace();
  std::size_t from = 0;
  QPointF start, end;
  for (std::size_t i = 0; i + 1 < trace.frameCount() && from == 0; ++i) {
    window->showFrame(i);
    std::optional<QPointF> a;
    for (const auto& e : view->shownLayout().elements)
      if (e.key == 1) a = view->devicePoint(e.x, e.y);
    window->showFrame(i + 1);
    for (const auto& e : view->shownLayout().elements)
      if (e.key == 1 && a && *a != view->devicePoint(e.x, e.y)) {
        from = i;
        start = *a;
        end = view->devicePoint(e.x, e.y);
      }
  }
  QVERIFY(from > 0);
  window->showFrame(from + 1);
  const QImage rest = view->grab().toImage();
  window->showFrame(from);
  QVERIFY(!view->glideTimer()->isActive());
  QTest::keyClick(window, Qt::Key_Right);
  QCOMPARE(window->frame(), from + 1);
  QVERIFY(view->gliding());
  QVERIFY(view->glideTimer()->isActive());
  // Midway the key's text stands halfway between: the pixels there are those of an ellipse
  // holding "1", not those of the picture at rest.
  now = 750;
  const QImage midway = view->grab().toImage();
  const QPoint middle = ((start + end) / 2).toPoint();
  const int half = std::max(2, static_cast<int>(12 * view->scale()));
  const QRect box(middle.x() - half, middle.y() - half, 2 * half, 2 * half);
  QVERIFY(midway.copy(box) != rest.copy(box));
  QVERIFY(midway != rest);
  // The end of the time ends it, at the frame at rest.
  now = 1500;
  QTRY_VERIFY(!view->gliding());
  QVERIFY(!view->glideTimer()->isActive());
  QCOMPARE(view->grab().toImage(), rest);
  // A key press finishes a glide at once.
  window->showFrame(from);
  now = 0;
  QTest::keyClick(window, Qt::Key_Right);
  QVERIFY(view->gliding());
  QTest::keyClick(window, Qt::Key_A);
  QVERIFY(!view->gliding());
  QCOMPARE(view->grab().toImage(), rest);
  // Back jumps.
  QTest::keyClick(window, Qt::Key_Left);
  QVERIFY(!view->gliding());
  QCOMPARE(window->frame(), from);
  // Reduce motion: forward jumps, and the choice is remembered.
  QTest::mouseClick(motion, Qt::LeftButton, {}, QPoint(4, motion->height() / 2));
  QVERIFY(motion->isChecked());
  QVERIFY(QSettings().value("stepsWindow/reduceMotion").toBool());
  QTest::keyClick(window, Qt::Key_Right);
  QVERIFY(!view->gliding());
  QCOMPARE(view->grab().toImage(), rest);
  motion->setChecked(false);
}

// Each glide is caught halfway by the picture's own clock, then finished: a picture taken by
// the wall clock would show however far the glide got while the test ran.
StepsWindowTest::Shown StepsWindowTest::stepThrough(StepsWindow* window) {
  Shown shown;
  shown.title = label("stepsTitle");
  heapdemo::FrameView* picture = window->framePicture();
  std::int64_t now = 0;
  picture->setClock([&now] { return now; });
  QTest::keyClick(window, Qt::Key_Home);
  const std::size_t frames = window->trace()->frameCount();
  for (std::size_t i = 0; i < frames; ++i) {
    shown.texts << label("stepsSentence") + '|' + label("stepsCounters") + '|' +
                       label("stepsPosition") + '|' +
                       QString::number(window->findChild<QListWidget*>("stepsCode")->currentRow());
    if (picture->gliding()) {
      now += window->glideMilliseconds() / 2;
      shown.pictures.push_back(picture->grab().toImage());
      picture->finishGlide();
    }
    shown.pictures.push_back(picture->grab().toImage());
    QTest::keyClick(window, Qt::Key_Right);
  }
  picture->setClock([] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  });
  return shown;
}

// The scrubber is one more way to the frames: a drag, a click on its groove and its own keys
// show the frame it points at, and it follows the buttons and the frame keys.
void StepsWindowTest::scrubberMovesTheFramesAndFollowsThem() {
  addKeys({"5", "3", "8", "1", "9", "2"});
  StepsWindow* window = openWithCtrlT();
  auto* scrubber = window->findChild<QSlider*>("stepsScrubber");
  QVERIFY(scrubber != nullptr);
  QVERIFY(!scrubber->accessibleName().isEmpty());
  const int last = static_cast<int>(window->trace()->frameCount() - 1);
  QVERIFY(last >= 6);
  QCOMPARE(scrubber->maximum(), last);
  QCOMPARE(scrubber->value(), last);
  // Dragged by its handle to the left end: the first frame.
  QStyleOptionSlider option;
  option.initFrom(scrubber);
  option.orientation = Qt::Horizontal;
  option.minimum = scrubber->minimum();
  option.maximum = scrubber->maximum();
  option.sliderPosition = option.sliderValue = scrubber->value();
  const QRect handle = scrubber->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, scrubber);
  QTest::mousePress(scrubber, Qt::LeftButton, {}, handle.center());
  QTest::mouseMove(scrubber,
                   QPoint(handle.center().x() - scrubber->width() / 2, handle.center().y()));
  QVERIFY(window->frame() < std::size_t(last));
  QVERIFY(window->frame() > 0);
  QCOMPARE(label("stepsSentence"), heapdemo::frameSentence(*window->trace(), window->frame()));
  QTest::mouseMove(scrubber, QPoint(0, handle.center().y()));
  QTest::mouseRelease(scrubber, Qt::LeftButton, {}, QPoint(0, handle.center().y()));
  QCOMPARE(window->frame(), 0u);
  QCOMPARE(label("stepsPosition"), heapdemo::stepOfText(0, std::size_t(last)));
  // Its own keys, with the focus on it: up and page down go forward.
  scrubber->setFocus();
  QTest::keyClick(scrubber, Qt::Key_Up);
  QCOMPARE(window->frame(), 1u);
  QTest::keyClick(scrubber, Qt::Key_PageUp);
  QCOMPARE(window->frame(), 6u);
  QTest::keyClick(scrubber, Qt::Key_Down);
  QCOMPARE(window->frame(), 5u);
  // The frame keys, the buttons and Play move it.
  QTest::keyClick(scrubber, Qt::Key_Right);
  QCOMPARE(scrubber->value(), 6);
  QTest::keyClick(scrubber, Qt::Key_Home);
  QCOMPARE(scrubber->value(), 0);
  QTest::mouseClick(button("last"), Qt::LeftButton);
  QCOMPARE(scrubber->value(), last);
  QTest::mouseClick(button("back"), Qt::LeftButton);
  QCOMPARE(scrubber->value(), last - 1);
  window->findChild<QSlider*>("speed")->setValue(10);
  QTest::mouseClick(button("play"), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(scrubber->value(), last, 20000);
  QCOMPARE(window->frame(), std::size_t(last));
  // The click of the groove's left part steps back a page.
  QTest::mouseClick(scrubber, Qt::LeftButton, {}, QPoint(2, scrubber->height() / 2));
  QTRY_VERIFY(window->frame() < std::size_t(last));
  QCOMPARE(std::size_t(scrubber->value()), window->frame());
}

void StepsWindowTest::anEarlierOperationShowsTheFramesItShowedAsTheLatest_data() {
  QTest::addColumn<int>("tab");
  QTest::newRow("binary") << 0;
  QTest::newRow("binomial") << 2;
  QTest::newRow("fibonacci") << 3;
}

// A differential: each operation, stepped through while it was the latest, against the same
// operation chosen from the list later, made again by replay.
void StepsWindowTest::anEarlierOperationShowsTheFramesItShowedAsTheLatest() {
  QFETCH(int, tab);
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
  StepsWindow* window = openWithCtrlT();
  std::vector<Shown> asLatest;
  const auto operate = [&](const char* control, const QStringList& keys) {
    dialog->activateWindow();
    if (control == nullptr) {
      addKeys(keys);
    } else {
      QTest::mouseClick(dialog->findChild<QPushButton*>(control), Qt::LeftButton);
    }
    asLatest.push_back(stepThrough(window));
  };
  for (const char* key : {"5", "3", "8", "1", "9", "4", "7"}) operate(nullptr, {key});
  operate("1007", {});  // delete min: the consolidation of the Fibonacci heap
  operate(nullptr, {"2"});
  operate("1007", {});
  QComboBox* list = operationList();
  QCOMPARE(list->count(), int(asLatest.size()));
  QCOMPARE(list->currentIndex(), list->count() - 1);
  // Chosen by the keys on the focused list, from the latest back to the first.
  list->setFocus();
  for (int entry = list->count() - 2; entry >= 0; --entry) {
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentIndex(), entry);
    const Shown again = stepThrough(window);
    QCOMPARE(again.title, asLatest[std::size_t(entry)].title);
    QCOMPARE(again.texts, asLatest[std::size_t(entry)].texts);
    QVERIFY2(again.pictures == asLatest[std::size_t(entry)].pictures, qPrintable(again.title));
  }
  QVERIFY(list->itemText(0).startsWith("1. "));
}

// A meld is listed once, by its own title, and its first frame shows the second heap beside
// the first, before the union's first step.
void StepsWindowTest::aMeldIsOneOperationWithTheSecondHeapBeside() {
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  addKeys({"5", "3"});
  dialog->lecture().meldList("4 1");
  StepsWindow* window = openWithCtrlT();
  QComboBox* list = operationList();
  QCOMPARE(list->count(), 3);
  QCOMPARE(list->itemText(2), u8("3. слить с новой кучей ключей (2)"));
  QCOMPARE(label("stepsTitle"), u8("Биномиальная куча: слить с новой кучей ключей (2)"));
  QCOMPARE(label("stepsSentence"), u8("Готово: Слито с кучей ключей: 2"));
  window->showFrame(0);
  // The heap of 5 and 3 and the second one of 4 and 1, side by side: two trees of degree 1.
  const heapdemo::StepModel& start = window->trace()->structure();
  QCOMPARE(QString::fromStdString(heapdemo::heapText(start, heapdemo::HeapKind::Binomial)),
           QString("3 (5), 1 (4)"));
}

void StepsWindowTest::theListFollowsUndoRedoAndNewOperations() {
  addKeys({"5", "3", "8"});
  StepsWindow* window = openWithCtrlT();
  QComboBox* list = operationList();
  QCOMPARE(list->count(), 3);
  QCOMPARE(list->itemText(2), u8("3. добавить 8"));
  dialog->activateWindow();
  // The menu entries of the window's undo and redo.
  dialog->findChild<QAction*>("undoAction")->trigger();
  // The undone operation leaves the list; the latest standing one is shown, made again.
  QCOMPARE(list->count(), 2);
  QCOMPARE(list->currentIndex(), 1);
  QCOMPARE(label("stepsTitle"), u8("Бинарная куча: добавить 3"));
  QCOMPARE(window->frame(), window->trace()->frameCount() - 1);
  dialog->findChild<QAction*>("redoAction")->trigger();
  QCOMPARE(list->count(), 3);
  QCOMPARE(list->currentIndex(), 2);
  QCOMPARE(label("stepsTitle"), u8("Бинарная куча: добавить 8"));
  // An earlier choice stays while the tab does not change, a new size of the window included.
  window->activateWindow();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);  // the frame keys stay the window's
  QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Up);
  QCOMPARE(label("stepsTitle"), u8("Бинарная куча: добавить 5"));
  dialog->resize(dialog->width() + 20, dialog->height() + 20);
  QCoreApplication::processEvents();
  QCOMPARE(label("stepsTitle"), u8("Бинарная куча: добавить 5"));
  // A find-min is the latest, though no change: listed last, without a number.
  dialog->activateWindow();
  QTest::mouseClick(dialog->findChild<QPushButton*>("1008"), Qt::LeftButton);
  QCOMPARE(list->count(), 4);
  QCOMPARE(list->currentIndex(), 3);
  QVERIFY(!list->itemText(3).front().isDigit());
  QCOMPARE(label("stepsTitle").left(13), u8("Бинарная куча"));
  QVERIFY(label("stepsTitle") != u8("Бинарная куча: добавить 8"));
}

void StepsWindowTest::largeTextSetsTheFontsAndGivesThemBack() {
  addKeys({"5", "3", "8"});
  StepsWindow* window = openWithCtrlT();
  window->resize(900, 700);
  QCoreApplication::processEvents();
  const QRect barBefore = dialog->findChild<QWidget*>("59393")->geometry();
  const QRect paneBefore = dialog->preview().parentWidget()->geometry();
  const QStringList names{"stepsSentence", "stepsCode", "stepsCounters", "stepsPosition"};
  std::vector<QFont> fonts;
  for (const QString& name : names) fonts.push_back(window->findChild<QWidget*>(name)->font());
  auto* status = dialog->findChild<QLabel*>("statusText");
  const QFont statusFont = status->font();
  auto* box = window->findChild<QCheckBox*>("stepsLargeText");
  QVERIFY(box != nullptr && !box->isChecked());
  QTest::mouseClick(box, Qt::LeftButton);
  QVERIFY(box->isChecked());
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const QFont now = window->findChild<QWidget*>(names[int(i)])->font();
    QVERIFY2(now.pointSizeF() >= 20 && now.pointSizeF() >= 2 * fonts[i].pointSizeF(),
             qPrintable(names[int(i)]));
    QCOMPARE(now.family(), fonts[i].family());
  }
  QVERIFY(status->font().pointSizeF() >= 20);
  QCoreApplication::processEvents();
  // The status bar grew upwards within the window, its text whole.
  QVERIFY(status->height() >= QFontMetrics(status->font()).height());
  QVERIFY(dialog->findChild<QWidget*>("59393")->geometry().bottom() < dialog->height());
  QVERIFY(dialog->findChild<QAction*>("largeTextAction")->isChecked());
  QCOMPARE(QSettings().value("view/largeText").toBool(), true);
  // Remembered: a new window starts with it.
  window->close();
  dialog.reset();
  init();
  QSettings().setValue("view/largeText", true);
  dialog.reset();
  {
    dialog = std::make_unique<MainDialog>();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  }
  QVERIFY(dialog->findChild<QLabel*>("statusText")->font().pointSizeF() >= 20);
  addKeys({"5", "3", "8"});
  window = openWithCtrlT();
  window->resize(900, 700);
  box = window->findChild<QCheckBox*>("stepsLargeText");
  QVERIFY(box->isChecked());
  // Off by its check box in the steps window: every font and pixel as before.
  QTest::mouseClick(box, Qt::LeftButton);
  QVERIFY(!box->isChecked());
  QVERIFY(!dialog->findChild<QAction*>("largeTextAction")->isChecked());
  QCOMPARE(QSettings().value("view/largeText").toBool(), false);
  for (std::size_t i = 0; i < fonts.size(); ++i)
    QCOMPARE(window->findChild<QWidget*>(names[int(i)])->font(), fonts[i]);
  QCOMPARE(dialog->findChild<QLabel*>("statusText")->font(), statusFont);
  QCoreApplication::processEvents();
  QCOMPARE(dialog->findChild<QWidget*>("59393")->geometry(), barBefore);
  QCOMPARE(dialog->preview().parentWidget()->geometry(), paneBefore);
  // On and off again from the main window's menu entry: the same pixels.
  const QImage mainBefore = dialog->grab().toImage();
  dialog->findChild<QAction*>("largeTextAction")->trigger();
  QVERIFY(box->isChecked());
  dialog->findChild<QAction*>("largeTextAction")->trigger();
  QCoreApplication::processEvents();
  QCOMPARE(dialog->grab().toImage(), mainBefore);
}

// The whole window, every control's pixels, before Large text and after it went off again,
// whether it went on in this window or the window opened with it remembered.
void StepsWindowTest::largeTextOffLeavesTheWindowAsItWas() {
  QSettings().remove("stepsWindow/geometry");
  addKeys({"5", "3", "8", "1", "9"});
  StepsWindow* window = openWithCtrlT();
  QTest::keyClick(window, Qt::Key_Left);
  QCoreApplication::processEvents();
  const QSize size = window->size();
  const QSize minimum = window->minimumSizeHint();
  const QImage before = window->grab().toImage();
  // The click gives the box the focus, which the list paints: given back before each picture.
  QWidget* focused = window->focusWidget();
  const QString focusedName = focused != nullptr ? focused->objectName() : QString();
  auto* box = window->findChild<QCheckBox*>("stepsLargeText");
  QTest::mouseClick(box, Qt::LeftButton);
  QVERIFY(box->isChecked());
  QCoreApplication::processEvents();
  QVERIFY(window->grab().toImage() != before);
  QCOMPARE(window->size(), size);
  QTest::mouseClick(box, Qt::LeftButton);
  QVERIFY(!box->isChecked());
  QCoreApplication::processEvents();
  QCOMPARE(window->size(), size);
  QCOMPARE(window->minimumSizeHint(), minimum);
  if (focused != nullptr) focused->setFocus();
  QVERIFY(window->grab().toImage() == before);

  // Opened with the option remembered, closed, and off from the next run's window.
  window->close();
  dialog.reset();
  QSettings().remove("stepsWindow/geometry");
  QSettings().setValue("view/largeText", true);
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  addKeys({"5", "3", "8", "1", "9"});
  window = openWithCtrlT();
  QTest::keyClick(window, Qt::Key_Left);
  box = window->findChild<QCheckBox*>("stepsLargeText");
  QVERIFY(box->isChecked());
  QCoreApplication::processEvents();
  // The large words wrap or shrink to the room there is: the window keeps its size.
  QCOMPARE(window->size(), size);
  QTest::mouseClick(box, Qt::LeftButton);
  QVERIFY(!box->isChecked());
  QCoreApplication::processEvents();
  QCOMPARE(window->size(), size);
  QCOMPARE(window->minimumSizeHint(), minimum);
  if (QWidget* again = window->findChild<QWidget*>(focusedName); again && !focusedName.isEmpty())
    again->setFocus();
  QVERIFY(window->grab().toImage() == before);
}

// Alt and the underlined letter of the check box, pressed in the active steps window: in the
// Russian window the letter is a Cyrillic one, "К" of "Крупный текст", as a Russian keyboard
// layout sends it.
void StepsWindowTest::largeTextByItsMnemonic() {
  addKeys({"5", "3"});
  StepsWindow* window = openWithCtrlT();
  QVERIFY(QTest::qWaitForWindowActive(window));
  auto* box = window->findChild<QCheckBox*>("stepsLargeText");
  QCOMPARE(box->text(), u8("&Крупный текст"));
  // No other control of the window answers the same letter.
  for (const QAbstractButton* other : window->findChildren<QAbstractButton*>())
    if (other != box) QVERIFY(!other->text().contains(u8("&К"), Qt::CaseInsensitive));
  for (const QLabel* other : window->findChildren<QLabel*>())
    QVERIFY(!other->text().contains(u8("&К"), Qt::CaseInsensitive));
  const auto press = [window] {
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(0x041A), u8("к"), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key(0x041A), u8("к"), Qt::AltModifier);
  };
  // A mnemonic clicks the box as the eye can see, a moment after the key.
  press();
  QTRY_VERIFY(box->isChecked());
  QVERIFY(dialog->findChild<QAction*>("largeTextAction")->isChecked());
  press();
  QTRY_VERIFY(!box->isChecked());
  QCOMPARE(QSettings().value("view/largeText").toBool(), false);
}

namespace {

std::vector<std::pair<QObject*, QAccessible::Event>> told;

void keepEvent(QAccessibleEvent* event) {
  told.emplace_back(event->object(), event->type());
}

}  // namespace

void StepsWindowTest::everyNewSentenceIsToldToScreenReaders() {
  addKeys({"5", "3", "8", "1"});
  StepsWindow* window = openWithCtrlT();
  QWidget* sentence = window->findChild<QLabel*>("stepsSentence");
  // What a screen reader reads when told: the label's accessible name, the frame's sentence.
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(sentence);
  QVERIFY(read != nullptr);
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_End}) {
    QTest::keyClick(window, key);
    QCOMPARE(read->text(QAccessible::Name),
             heapdemo::frameSentence(*window->trace(), window->frame()));
  }
  told.clear();
  QAccessible::setActive(true);
  // The events themselves reach an update handler only while the platform's accessibility
  // is active, and updateAccessibility() drops them before any handler otherwise. The
  // offscreen and minimal platforms have no platform accessibility, so setActive(true) does
  // nothing there; xcb turns it on only when an AT-SPI bus asks for it, which a test machine
  // has not. Under a desktop with a screen reader running the rest of the test runs.
  if (!QAccessible::isActive()) QSKIP("no platform accessibility: the events are not handed on");
  const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&keepEvent);
  const auto toldOfSentence = [sentence] {
    return std::count(told.begin(), told.end(),
                      std::make_pair(static_cast<QObject*>(sentence), QAccessible::NameChanged));
  };
  QTest::keyClick(window, Qt::Key_Home);
  QCOMPARE(toldOfSentence(), 1);
  QTest::keyClick(window, Qt::Key_Right);
  QTest::keyClick(window, Qt::Key_Right);
  QTest::keyClick(window, Qt::Key_Left);
  QCOMPARE(toldOfSentence(), 4);
  // No frame before the first: no new sentence, nothing told.
  QTest::keyClick(window, Qt::Key_Home);
  QTest::keyClick(window, Qt::Key_Left);
  QCOMPARE(toldOfSentence(), 5);
  QAccessible::installUpdateHandler(before);
  QAccessible::setActive(false);
}

void StepsWindowTest::controlsAreWholeAndApartInBothLanguages_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<int>("tab");
  QTest::newRow("Russian, binary") << false << 0;
  QTest::newRow("Russian, lazy Fibonacci") << false << 3;
  QTest::newRow("English, binary") << true << 0;
  QTest::newRow("English, lazy Fibonacci") << true << 3;
}

// As a user sees the window, at its default size and at its smallest, in both languages:
// every control whole (at least the room it asks for, inside the window) and none over
// another; each mnemonic used once; Tab goes through the controls as a page is read; every
// control has a name for screen readers.
void StepsWindowTest::controlsAreWholeAndApartInBothLanguages() {
  QFETCH(bool, english);
  QFETCH(int, tab);
  std::unique_ptr<heapdemo::Translations> texts;
  if (english) {
    dialog.reset();
    texts = std::make_unique<heapdemo::Translations>(heapdemo::Language::English);
    texts->install(*qApp);
    dialog = std::make_unique<MainDialog>();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  }
  QSettings().remove("stepsWindow/geometry");
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
  addKeys({"15", "3", "8", "1", "9", "2", "7", "12", "4"});
  QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
  StepsWindow* window = openWithCtrlT();
  QVERIFY(window != nullptr);
  QCOMPARE(window->frame(), window->trace()->frameCount() - 1);
  QTest::keyClick(window, Qt::Key_Home);
  // The default width holds every control: the window is not widened past it.
  QCOMPARE(window->width(), 720);
  const QList<QWidget*> controls = controlsOf(window);
  for (const QSize size : {QSize(720, 640), window->minimumSizeHint()}) {
    window->resize(size);
    QCoreApplication::processEvents();
    // At its smallest width the wrapped words may ask for more height than the hint.
    QCOMPARE(window->width(), size.width());
    const QString at = QString("at %1x%2: ").arg(window->width()).arg(window->height());
    // Where each control stands in the window, whichever widget holds it.
    const auto inWindow = [window](QWidget* w) {
      return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
    for (QWidget* w : controls) {
      const QString name = at + w->objectName() + ' ' + w->metaObject()->className();
      QVERIFY2(window->rect().contains(inWindow(w)), qPrintable(name));
      const QSize asked = w->minimumSizeHint();
      if (!w->hasHeightForWidth())
        QVERIFY2(w->width() >= asked.width() && w->height() >= asked.height(), qPrintable(name));
      QVERIFY2(w->width() >= asked.width(), qPrintable(name));
      for (QWidget* other : controls)
        QVERIFY2(other == w || !inWindow(other).intersects(inWindow(w)),
                 qPrintable(name + " and " + other->objectName()));
    }
    // A drag tells every value of a slider (each frame of the scrubber) from the next.
    for (auto* slider : window->findChildren<QSlider*>())
      QVERIFY2(slider->width() - slider->height() >= 4 * (slider->maximum() - slider->minimum()),
               qPrintable(at + slider->objectName()));
  }

  // Each Alt+letter of the window reaches one control.
  std::map<QChar, QString> mnemonics;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    QString text;
    if (const auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (const auto* l = qobject_cast<QLabel*>(w)) {
      text = l->text();
      if (mnemonicOf(text)) QVERIFY2(l->buddy() != nullptr, qPrintable(text));
    }
    if (const auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
    if (const std::optional<QChar> letter = mnemonicOf(text)) {
      QVERIFY2(!mnemonics.count(*letter),
               qPrintable(text + " and " + mnemonics[*letter] + " share Alt+" + *letter));
      mnemonics[*letter] = text;
    }
  }
  QVERIFY(mnemonics.size() >= 4);

  // Tab from the first control: each control once, in reading order, and back to the first.
  window->resize(720, 640);
  QCoreApplication::processEvents();
  QList<QWidget*> focusable;
  for (QWidget* w : controls)
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) focusable << w;
  QVERIFY(focusable.size() >= 10);
  QWidget* start = window->findChild<QComboBox*>("stepsOperations");
  start->setFocus();
  QVERIFY(QTest::qWaitFor([start] { return start->hasFocus(); }));
  QList<QWidget*> visited{start};
  for (int i = 0; i < focusable.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget();
  }
  QCOMPARE(visited.last(), start);
  visited.removeLast();
  QCOMPARE(QSet<QWidget*>(visited.begin(), visited.end()),
           QSet<QWidget*>(focusable.begin(), focusable.end()));
  for (int i = 1; i < visited.size(); ++i)
    QVERIFY2(readsAfter(visited[i - 1]->geometry(), visited[i]->geometry()),
             qPrintable(visited[i - 1]->objectName() + " before " + visited[i]->objectName()));

  // Every control a user reaches has a name that a screen reader speaks.
  for (QWidget* w : focusable) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    QVERIFY2(face != nullptr && !face->text(QAccessible::Name).isEmpty(),
             qPrintable(w->objectName()));
    QVERIFY2(!face->text(QAccessible::Name).contains('&'), qPrintable(w->objectName()));
  }
  window->close();
  dialog.reset();
}

HEAPDEMO_GUI_TEST_MAIN(StepsWindowTest)
#include "steps_window_test.moc"
