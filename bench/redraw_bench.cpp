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

// Takes every call and draws nothing, so that the tree pass itself (walk, layout and the
// canvas calls it makes) can be timed apart from the painting.
class NullCanvas : public Canvas {
 public:
  Object createPen(Colour) override { return ++objects; }
  Object createBrush(Colour) override { return ++objects; }
  Object select(Object object) override { return object; }
  void deleteObject(Object) override {}
  void moveTo(std::int32_t, std::int32_t) override {}
  void lineTo(std::int32_t, std::int32_t) override {}
  void ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  TextExtent measure(std::string_view text) override {
    return {static_cast<std::int32_t>(text.size()) * 8, 16};
  }
  void write(std::int32_t, std::int32_t, std::string_view) override {}

 private:
  Object objects = 0;
};

std::unique_ptr<PriorityHeap> heapOf(HeapKind kind, const std::vector<Key>& keys) {
  std::unique_ptr<PriorityHeap> heap = makeHeap(kind);
  heap->insertAll(keys);
  return heap;
}

void treePass(benchmark::State& state, HeapKind kind, std::size_t n) {
  const std::vector<Key> keys = makeKeys(KeyOrder::Random, n);
  const std::unique_ptr<PriorityHeap> heap = heapOf(kind, keys);
  NullCanvas canvas;
  for (auto _ : state) drawHeap(*heap, kind, keys.back(), canvas);
}

void refresh(benchmark::State& state, HeapKind kind, std::size_t n) {
  const std::vector<Key> keys = makeKeys(KeyOrder::Random, n);
  const std::unique_ptr<PriorityHeap> heap = heapOf(kind, keys);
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
}

}  // namespace
}  // namespace heapdemo::bench

int main(int argc, char** argv) {
  using namespace heapdemo;
  using namespace heapdemo::bench;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (const HeapKindInfo& info : heapKinds()) {
    const HeapKind kind = info.kind;
    for (const std::size_t n : kSizes) {
      const std::string suffix = "/random/ours/" + std::to_string(n);
      const std::string kindText(info.word);
      benchmark::RegisterBenchmark((kindText + "/redraw" + suffix).c_str(),
                                   [kind, n](benchmark::State& state) { refresh(state, kind, n); })
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.2);
      benchmark::RegisterBenchmark((kindText + "/tree pass" + suffix).c_str(),
                                   [kind, n](benchmark::State& state) { treePass(state, kind, n); })
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.1);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
