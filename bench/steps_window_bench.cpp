// The steps window itself on a large heap: opening it on the latest delete-min (the
// step-through, its legend and the last frame painted) and showing the next frame, each timed
// to the end of the window's repaint, for the kinds whose delete-min builds its structures.
// Prints ms per step, the median of a few runs.
//   steps_window_bench [KEYS] [RUNS] [KIND]
// KIND, a kind's word (binary, binomial, lazy-fibonacci, pairing), measures that kind alone.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "demo/operation_trace.h"
#include "heaps/heap_kind.h"
#include "ui/lecture_tools.h"
#include "ui/main_dialog.h"
#include "ui/steps_window.h"

namespace {

using heapdemo::MainDialog;

double medianMs(int runs, const std::function<void()>& step, const std::function<void()>& prepare) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    prepare();
    QElapsedTimer timer;
    timer.start();
    step();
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
  const auto keys = static_cast<std::uint32_t>(argc > 1 ? std::atol(argv[1]) : 100'000);
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  const std::string only = argc > 3 ? argv[3] : "";
  MainDialog window;
  window.show();
  window.showMoreKinds(true, false);
  auto* deleteMin = window.findChild<QPushButton*>("1007");
  for (const heapdemo::HeapKind kind :
       {heapdemo::HeapKind::Binary, heapdemo::HeapKind::Binomial, heapdemo::HeapKind::LazyFibonacci,
        heapdemo::HeapKind::Pairing}) {
    const char* word = heapdemo::heapKindInfo(kind).word.data();
    if (!only.empty() && only != word) continue;
    window.selectTab(static_cast<std::int32_t>(kind));
    window.lecture().fill(keys, 1'000'000, 1);
    deleteMin->click();
    const auto close = [&] {
      if (window.stepsWindow() != nullptr) window.stepsWindow()->close();
      QApplication::processEvents();
    };
    const double open = medianMs(
        runs,
        [&] {
          window.openSteps();
          window.stepsWindow()->repaint();
        },
        close);
    heapdemo::StepsWindow* steps = window.stepsWindow();
    const std::size_t middle = steps->trace()->frameCount() / 2;
    const double next = medianMs(
        runs,
        [&] {
          steps->showFrame(middle + 1);
          steps->repaint();
        },
        [&] {
          steps->showFrame(middle);
          steps->repaint();
        });
    std::printf("%s\tsteps window open\t%u\t%.1f\n", word, keys, open);
    std::printf("%s\tsteps window next frame\t%u\t%.1f\n", word, keys, next);
    std::fflush(stdout);
    close();
  }
  QSettings().clear();
  return 0;
}
