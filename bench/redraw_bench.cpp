// The window's refresh path for each kind: clear the off-screen picture to silver and draw
// the heap into it through the QPainter canvas, at the default surface size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "heaps/heap_kind.h"
#include "key_sequence.h"
#include "picture/tree_drawing.h"
#include "render/painter_canvas.h"

namespace heapdemo::bench {
namespace {

// The surface of the window at its starting size: twice its width, three times its height.
constexpr int kSurfaceWidth = 912;
constexpr int kSurfaceHeight = 1164;
constexpr std::size_t kSizes[] = {100, 1'000, 10'000, 100'000};

std::string_view kindName(HeapKind kind) {
  constexpr std::string_view names[] = {"binary", "dary", "binomial", "fibonacci"};
  return names[static_cast<std::size_t>(kind)];
}

void refresh(benchmark::State& state, HeapKind kind, std::size_t n) {
  const std::vector<Key> keys = makeKeys(KeyOrder::Random, n);
  const std::unique_ptr<PriorityHeap> heap = makeHeap(kind);
  heap->insertAll(keys);
  // The key the last operation returned: the last one added, as after an add.
  const Key lastResult = keys.back();
  QImage picture(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&picture);
    painter.fillRect(0, 0, kSurfaceWidth, kSurfaceHeight, PainterCanvas::toQColor(kSilver));
    PainterCanvas canvas(painter);
    drawHeap(*heap, kind, lastResult, canvas);
  }
  benchmark::DoNotOptimize(picture.constBits());
  state.counters["ops"] = 1;
}

}  // namespace
}  // namespace heapdemo::bench

int main(int argc, char** argv) {
  using namespace heapdemo;
  using namespace heapdemo::bench;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (const HeapKind kind : kAllHeapKinds) {
    for (const std::size_t n : kSizes) {
      const std::string name =
          std::string(kindName(kind)) + "/redraw/random/ours/" + std::to_string(n);
      benchmark::RegisterBenchmark(name.c_str(),
                                   [kind, n](benchmark::State& state) { refresh(state, kind, n); })
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.2);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
