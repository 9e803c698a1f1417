// The window itself at a million keys: an add and a delete-min at actual size and fitted,
// and Ctrl+F, each timed from the click or key to the end of the view's repaint, on the
// binary tab and a further kind's. Prints ms per step, the median of a few runs.
//   window_bench [KEYS] [RUNS]
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "heaps/heap_kind.h"
#include "ui/lecture_tools.h"
#include "ui/main_dialog.h"

namespace {

using heapdemo::MainDialog;

// prepare runs before each timed step, untimed.
double medianMs(int runs, const std::function<void()>& step, QWidget* view,
                const std::function<void()>& prepare = {}) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    if (prepare) {
      prepare();
      view->repaint();
    }
    QElapsedTimer timer;
    timer.start();
    step();
    // The paint the step asked for, now rather than at the next turn of the event loop.
    view->repaint();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setOrganizationName("heapdemo-bench");
  const auto keys = static_cast<std::uint32_t>(argc > 1 ? std::atol(argv[1]) : 1'000'000);
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  MainDialog window;
  window.show();
  window.showMoreKinds(true, false);
  QWidget* view = window.findChild<QWidget*>("preview");
  auto* keyField = window.findChild<QLineEdit*>("1009");
  auto* add = window.findChild<QPushButton*>("1006");
  auto* deleteMin = window.findChild<QPushButton*>("1007");
  auto* fit = window.findChild<QAction*>("fitAction");
  auto* actual = window.findChild<QAction*>("actualSizeAction");
  std::uint32_t next = 1;
  const auto addOne = [&] {
    keyField->setText(QString::number((next++ * 2654435761u) % 1'000'000));
    add->click();
  };
  for (const heapdemo::HeapKind kind : {heapdemo::HeapKind::Binary, heapdemo::HeapKind::Pairing}) {
    window.selectTab(static_cast<std::int32_t>(kind));
    window.lecture().fill(keys, 1'000'000, 1);
    actual->trigger();
    view->repaint();
    const char* word = heapdemo::heapKindInfo(kind).word.data();
    std::printf("%s\tadd at actual size\t%u\t%.1f\n", word, keys, medianMs(runs, addOne, view));
    std::printf("%s\tdelete-min at actual size\t%u\t%.1f\n", word, keys,
                medianMs(
                    runs, [&] { deleteMin->click(); }, view));
    std::printf("%s\tfit (Ctrl+F)\t%u\t%.1f\n", word, keys,
                medianMs(
                    runs, [&] { fit->trigger(); }, view, [&] { actual->trigger(); }));
    fit->trigger();
    std::printf("%s\tadd fitted\t%u\t%.1f\n", word, keys, medianMs(runs, addOne, view));
    std::printf("%s\tdelete-min fitted\t%u\t%.1f\n", word, keys,
                medianMs(
                    runs, [&] { deleteMin->click(); }, view));
    std::fflush(stdout);
  }
  QSettings().clear();
  return 0;
}
