// The steps window's strip: the binary heap's array wrapped into rows with a[0] apart and
// explained, its active cells kept in view, and the Fibonacci heap's degree table as the
// roots its entries name, checked against the window's own picture and pixels.
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "demo/array_model.h"
#include "demo/operation_trace.h"
#include "gui_test_main.h"
#include "picture/tree_layout.h"
#include "render/frame_picture.h"
#include "render/painter_canvas.h"
#include "ui/cell_strip.h"
#include "ui/frame_view.h"
#include "ui/lecture_tools.h"
#include "ui/main_dialog.h"
#include "ui/steps_window.h"

using heapdemo::CellStrip;
using heapdemo::MainDialog;
using heapdemo::StepsWindow;

class CellStripTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void largeArrayWrapsAndKeepsItsActiveCellsInView();
  void wordZeroStandsApartAndSaysWhatItHolds_data();
  void wordZeroStandsApartAndSaysWhatItHolds();
  void degreeTableShowsTheRootsItNamesInThePicturesOrder();

 private:
  StepsWindow* replay(const QString& script);
  CellStrip* strip() const { return dialog->stepsWindow()->findChild<CellStrip*>("stepsStrip"); }

  std::unique_ptr<MainDialog> dialog;
};

void CellStripTest::init() {
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void CellStripTest::cleanup() {
  dialog.reset();
}

StepsWindow* CellStripTest::replay(const QString& script) {
  QTemporaryDir folder;
  const QString path = folder.filePath("strip.heap");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return nullptr;
  file.write(script.toUtf8());
  file.close();
  if (!dialog->lecture().replayScript(path)) return nullptr;
  dialog->activateWindow();
  QTest::keyClick(dialog->focusWidget(), Qt::Key_T, Qt::ControlModifier);
  StepsWindow* window = dialog->stepsWindow();
  if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
  window->resize(720, 640);
  QTest::qWait(20);
  return window;
}

// 40 keys no longer fit one row: every cell is placed (none cut off behind an ellipsis),
// the rows wrap, and at every frame of the delete-min the hole, the compared and the moved
// cells lie inside the strip's viewport, the hole painted pink as in the picture.
void CellStripTest::largeArrayWrapsAndKeepsItsActiveCellsInView() {
  QStringList keys;
  for (int k = 40; k >= 1; --k) keys << QString::number(k * 7 % 41);
  StepsWindow* window = replay("tab binary\nadd " + keys.join(' ') + "\ndeletemin\n");
  QVERIFY(window != nullptr);
  CellStrip* cells = strip();
  QTest::keyClick(window, Qt::Key_Home);
  const std::size_t frames = window->trace()->frameCount();
  QVERIFY(frames > 10);
  bool sawHole = false;
  for (std::size_t i = 0; i < frames; ++i) {
    QCOMPARE(window->frame(), i);
    const heapdemo::ArrayModel* array = window->trace()->array();
    QCOMPARE(cells->cells().size(), std::size_t{array->count()} + 1);
    QVERIFY(cells->rowCount() >= 3);
    const QRect view = cells->viewport()->rect();
    for (std::size_t c = 0; c < cells->cells().size(); ++c) {
      QVERIFY(cells->cellRect(c).isValid());
      if (cells->cells()[c].fill.isValid()) {
        QVERIFY2(view.contains(cells->cellRect(c)),
                 qPrintable(QString("frame %1 cell %2").arg(i).arg(c)));
      }
    }
    if (array->hole() != 0 && array->hole() <= array->count()) {
      const QRect box = cells->cellRect(array->hole());
      QVERIFY(view.contains(box));
      const QImage image = cells->viewport()->grab().toImage();
      QCOMPARE(QColor(image.pixel(box.left() + 3, box.top() + 3)),
               heapdemo::PainterCanvas::toQColor(heapdemo::markColour(heapdemo::Mark::Hole)));
      sawHole = true;
    }
    QTest::keyClick(window, Qt::Key_Right);
  }
  QVERIFY(sawHole);
  // The last cell is reachable by scrolling.
  cells->verticalScrollBar()->setValue(cells->verticalScrollBar()->maximum());
  QVERIFY(cells->viewport()->rect().contains(cells->cellRect(cells->cells().size() - 1)));
  // The strip asks for the rows it shows, so the window's layout gives them to it.
  QVERIFY(cells->height() >= cells->heightForWidth(cells->width()));
  QVERIFY(cells->height() >= 3 * cells->fontMetrics().height() * 2);
}

void CellStripTest::wordZeroStandsApartAndSaysWhatItHolds_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<bool>("atStart");
  QTest::addColumn<QString>("note");
  QTest::newRow("insertion, before its sentinel")
      << "tab binary\nadd 5 3\nadd 8\n"
      << true
      << QString::fromUtf8(
             "В a[0] пока лежит 3 с прежних шагов: это добавление запишет туда "
             "свой ключ как ограничитель перед подъёмом.");
  QTest::newRow("insertion, its sentinel written")
      << "tab binary\nadd 5 3\nadd 8\n"
      << false
      << QString::fromUtf8(
             "В a[0] лежит 8 — ограничитель, записанный этим добавлением: подъём не "
             "пройдёт выше корня.");
  QTest::newRow("delete-min: a stale sentinel")
      << "tab binary\nadd 5 3\nadd 8\ndeletemin\n"
      << false
      << QString::fromUtf8(
             "В a[0] лежит 8 с прежних операций: a[0] пишет только добавление, "
             "как свой ограничитель, а эта операция его не читает и не пишет.");
}

// a[0] stands behind a gap in a dashed frame, with a tooltip, and the note under the strip
// says truly what it holds at this frame and why.
void CellStripTest::wordZeroStandsApartAndSaysWhatItHolds() {
  QFETCH(QString, script);
  QFETCH(bool, atStart);
  QFETCH(QString, note);
  StepsWindow* window = replay(script);
  QVERIFY(window != nullptr);
  if (atStart) QTest::keyClick(window, Qt::Key_Home);
  QTest::qWait(20);  // the window's layout gives the strip the height it asks for
  CellStrip* cells = strip();
  QVERIFY(cells->cells().size() >= 2);
  QVERIFY(cells->cells()[0].apart);
  QVERIFY(!cells->cells()[0].toolTip.isEmpty());
  QVERIFY(!cells->cells()[1].apart);
  QCOMPARE(cells->note(), note);
  QCOMPARE(cells->findChild<QLabel*>("stripNote")->isVisible(), true);
  // Pixels: between the box of a[0] and position 1's there is more than the usual gap, and
  // the dashed frame of a[0] is drawn there.
  const QRect zero = cells->cellRect(0);
  const QRect one = cells->cellRect(1);
  QCOMPARE(zero.top(), one.top());
  QVERIFY(one.left() - zero.right() >= 12);
  QVERIFY(cells->viewport()->rect().contains(zero));
  const QImage image = cells->viewport()->grab().toImage();
  const QColor background = cells->palette().color(QPalette::Window);
  const QColor text = cells->palette().color(QPalette::WindowText);
  int framed = 0;
  for (int y = zero.top(); y <= zero.bottom(); ++y) {
    QCOMPARE(QColor(image.pixel((zero.right() + one.left()) / 2 + 1, y)), background);
    if (QColor(image.pixel(zero.right() + 3, y)) == text) ++framed;
  }
  QVERIFY(framed > 0);
  // The d-heap has no word 0: no cell apart and no note.
  StepsWindow* dary = replay("tab dary\nadd 5 3\nadd 8\n");
  QVERIFY(dary != nullptr);
  QVERIFY(!strip()->cells()[0].apart);
  QCOMPARE(strip()->cells()[0].label, QString("1"));
  QVERIFY(strip()->note().isEmpty());
}

// The degree table's entries are the keys of the roots they name, in the order in which the
// picture draws those roots' trees; empty entries are blank, and no raw -1 or position shows.
void CellStripTest::degreeTableShowsTheRootsItNamesInThePicturesOrder() {
  StepsWindow* window = replay("tab fibonacci\nadd 9 4 7 1 8 2 6 3 5 10 11\ndeletemin\nadd 12\n");
  QVERIFY(window != nullptr);
  auto* view = window->findChild<heapdemo::FrameView*>("stepsPicture");
  CellStrip* cells = strip();
  for (int operation = 0; operation < 2; ++operation) {
    QTest::keyClick(window, Qt::Key_Home);
    const std::size_t frames = window->trace()->frameCount();
    std::size_t blanks = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      const auto table = window->trace()->degreeTable();
      const auto named = window->trace()->degreeTableRoots();
      QCOMPARE(cells->cells().size(), table.size());
      const heapdemo::TreeLayout& layout = view->shownLayout();
      const auto treeOf = [&](heapdemo::NodeRef node) -> std::optional<std::size_t> {
        for (std::uint32_t e = 0; e < layout.elements.size(); ++e) {
          if (layout.elements[e].node != node) continue;
          std::uint32_t top = e;
          while (layout.elements[top].parent != heapdemo::PlacedElement::kNone)
            top = layout.elements[top].parent;
          for (std::size_t t = 0; t < layout.tops.size(); ++t)
            if (layout.tops[t] == top) return t;
        }
        return std::nullopt;
      };
      std::size_t lastTree = 0;
      bool emptySeen = false;
      bool goneSeen = false;
      for (const CellStrip::Cell& cell : cells->cells()) {
        QVERIFY(!cell.value.contains("-1"));
        const std::size_t degree = cell.label.toULong();
        QVERIFY(degree < table.size());
        if (table[degree] < 0) {
          QVERIFY(cell.value.isEmpty());
          emptySeen = true;
          ++blanks;
          continue;
        }
        QVERIFY2(!emptySeen, "the empty entries follow those that name roots");
        const auto tree = treeOf(named[degree]);
        // A root that has left the heap (the minimum, until the table is rebuilt) is named
        // still, after the roots drawn.
        if (!tree) {
          goneSeen = true;
        } else {
          QVERIFY2(!goneSeen, "the roots drawn come first");
          QVERIFY(*tree >= lastTree);
          lastTree = *tree;
        }
        QCOMPARE(cell.value, QString::number(window->trace()->structure().keyAt(named[degree])));
      }
      QTest::keyClick(window, Qt::Key_Right);
    }
    QVERIFY(blanks > 0);
    // The delete-min before the last insertion: its frames the same way.
    if (operation == 0) {
      window = replay("tab fibonacci\nadd 9 4 7 1 8 2 6 3 5 10 11\ndeletemin\n");
      QVERIFY(window != nullptr);
      view = window->findChild<heapdemo::FrameView*>("stepsPicture");
      cells = strip();
    }
  }
}

HEAPDEMO_GUI_TEST_MAIN(CellStripTest)

#include "cell_strip_test.moc"
