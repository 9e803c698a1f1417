// The window's refresh path for each kind: clear the off-screen picture to silver and draw
// the heap into it through the QPainter canvas, at the default surface size; the layout an
// operation makes, and the repaint of the part of it the window's frame shows, at actual
// size and fitted. With --view-bytes, prints what the view keeps per key instead.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "key_sequence.h"
#include "picture/preview_surface.h"
#include "picture/tree_drawing.h"
#include "picture/tree_layout.h"
#include "render/frame_picture.h"
#include "render/heap_picture.h"
#include "render/heap_scene.h"
#include "render/painter_canvas.h"
#include "stage/frame_blend.h"
#include "stage/operation_stage.h"

namespace heapdemo::bench {
namespace {

// The surface of the window at its starting size: twice its width, three times its height.
constexpr int kSurfaceWidth = 912;
constexpr int kSurfaceHeight = 1164;
constexpr std::size_t kSizes[] = {100, 1'000, 10'000, 100'000};
// The part of the frame the window shows at its starting size.
constexpr int kViewWidth = 418;
constexpr int kViewHeight = 162;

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

// What an operation costs the picture: the window's scene, the layout of the whole tree and
// the extent of its painting.
void layoutPass(benchmark::State& state, HeapKind kind, std::size_t n) {
  const std::unique_ptr<PriorityHeap> heap = heapOf(kind, makeKeys(KeyOrder::Random, n));
  for (auto _ : state) {
    const HeapScene scene(heap.get(), kind, 0, {});
    benchmark::DoNotOptimize(scene.pictureSize());
  }
}

// One repaint of the frame's view: at actual size in the middle of the tree, or fitted
// whole into the frame as Ctrl+F shows it.
void viewRepaint(benchmark::State& state, HeapKind kind, std::size_t n, bool fitted) {
  const std::vector<Key> keys = makeKeys(KeyOrder::Random, n);
  const std::unique_ptr<PriorityHeap> heap = heapOf(kind, keys);
  const TreeLayout layout = layoutHeap(*heap, kind);
  const QSize extent = heapPictureSize(layout);
  PictureView view{-(extent.width() - kViewWidth) / 2, 0, 1.0};
  if (fitted) {
    PreviewSurface surface;
    surface.treeWidth = extent.width();
    surface.treeHeight = extent.height();
    surface.zoom = surface.fittingZoom({0, 0, kViewWidth + 8, kViewHeight + 20});
    view = {0, 0, surface.zoom};
  }
  QImage picture(kViewWidth, kViewHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&picture);
    paintVisiblePart(painter, picture.rect(), layout, keys.back(), view, false);
  }
  benchmark::DoNotOptimize(picture.constBits());
}

// The window's view fitted onto a layout: the zoom Ctrl+F picks, the whole tree centred.
PictureView fittedView(const QSize& extent) {
  PreviewSurface surface;
  surface.treeWidth = extent.width();
  surface.treeHeight = extent.height();
  surface.zoom = surface.fittingZoom({0, 0, kViewWidth + 8, kViewHeight + 20});
  return {0, 0, surface.zoom};
}

// What the window does for one operation on a heap of n keys: the operation itself (an add
// and a delete-min in turn), the scene with the highlighted element found by its layout,
// the screen reader's description (the text form's first 4,001 characters) and the repaint
// of the view, at actual size on the highlighted element or fitted.
void windowOperation(benchmark::State& state, HeapKind kind, std::size_t n, bool fitted) {
  const std::vector<Key> keys = makeKeys(KeyOrder::Random, n);
  const std::unique_ptr<PriorityHeap> heap = heapOf(kind, keys);
  QImage picture(kViewWidth, kViewHeight, QImage::Format_RGB32);
  std::size_t turn = 0;
  for (auto _ : state) {
    const Key result = turn % 2 == 0 ? heap->insert(keys[turn % n]) : heap->extractMin();
    ++turn;
    const HeapScene scene(heap.get(), kind, result, {});
    const PlacedElement& shown = scene.layout().elements[scene.highlighted().value_or(0)];
    const std::string description = heapText(*heap, kind, 4001);
    benchmark::DoNotOptimize(description.data());
    const PictureView view =
        fitted ? fittedView(scene.pictureSize())
               : PictureView{kViewWidth / 2 - shown.x, kViewHeight / 2 - shown.y, 1.0};
    QPainter painter(&picture);
    paintVisiblePart(painter, picture.rect(), scene.layout(), result, view, scene.style());
  }
  benchmark::DoNotOptimize(picture.constBits());
}

// Ctrl+F on a heap of n keys: the fitting zoom and the repaint of the whole tree.
void fitView(benchmark::State& state, HeapKind kind, std::size_t n) {
  const std::unique_ptr<PriorityHeap> heap = heapOf(kind, makeKeys(KeyOrder::Random, n));
  const HeapScene scene(heap.get(), kind, 0, {});
  QImage picture(kViewWidth, kViewHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&picture);
    paintVisiblePart(painter, picture.rect(), scene.layout(), 0, fittedView(scene.pictureSize()),
                     scene.style());
  }
  benchmark::DoNotOptimize(picture.constBits());
}

// The steps window's picture at its starting size, fitted and centred as the window does it.
constexpr int kStepsWidth = 696;
constexpr int kStepsHeight = 214;

// The steps window's picture of a trace: a layout of the frame shown, made only when the
// structure differs from the one laid out (as the window keeps it), and one paint of the
// whole picture fitted into the view.
class StepsPicture {
 public:
  explicit StepsPicture(const OperationTrace& trace) : trace(trace) {}

  void paint(QImage& image) {
    const std::size_t structure = trace.structureAt(trace.shown());
    if (!laidOut || structure != laidOutFor) {
      layout = layoutHeap(trace.structure(), trace.kind());
      natural = heapPictureSize(layout);
      laidOut = true;
      laidOutFor = structure;
    }
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::lightGray);
    paintFrameFitted(painter, image.size(), trace, layout, natural, false);
  }

 private:
  const OperationTrace& trace;
  TreeLayout layout;
  QSize natural;
  bool laidOut = false;
  std::size_t laidOutFor = 0;
};

// A tab of the demonstration holding n random keys, its latest operation a delete-min.
std::unique_ptr<HeapDemo> filledDemo(HeapKind kind, std::size_t n) {
  auto demo = std::make_unique<HeapDemo>();
  demo->selectKind(static_cast<std::int32_t>(kind));
  demo->fill(static_cast<std::uint32_t>(n), 4'000'000'000u, 7);
  demo->deleteMinKey();
  return demo;
}

enum class StepsWork { Open, Frame, Operation };

// Ctrl+T: the step-through of the latest delete-min built and its last frame painted. One
// frame: a step back from the middle of it, painted. An operation with the window open: a
// delete-min, its step-through and its last frame.
void stepsWindow(benchmark::State& state, HeapKind kind, std::size_t n, StepsWork work) {
  const std::unique_ptr<HeapDemo> demo = filledDemo(kind, n);
  const auto tab = static_cast<std::int32_t>(kind);
  QImage image(kStepsWidth, kStepsHeight, QImage::Format_RGB32);
  if (work == StepsWork::Frame) {
    OperationTrace trace(*demo->selectedHeap(), kind, *demo->lastOperation(tab));
    StepsPicture picture(trace);
    picture.paint(image);
    const std::size_t middle = trace.frameCount() / 2;
    std::size_t i = middle;
    for (auto _ : state) {
      // Back and forth through two frames, each shown as a new one.
      i = i == middle ? middle + 1 : middle;
      trace.show(i);
      picture.paint(image);
    }
  } else {
    for (auto _ : state) {
      if (work == StepsWork::Operation) {
        // Keeps the heap's size: each delete-min is paid back by an add, untimed.
        state.PauseTiming();
        demo->addKey(4'000'000'000u);
        state.ResumeTiming();
        demo->deleteMinKey();
      }
      OperationTrace trace(*demo->selectedHeap(), kind, *demo->lastOperation(tab));
      StepsPicture picture(trace);
      picture.paint(image);
    }
  }
  benchmark::DoNotOptimize(image.constBits());
}

// One frame of a glide in the steps window: the frame halfway between two frames of the middle
// of a delete-min on n keys, blended and painted as the window paints it.
void glideFrame(benchmark::State& state, HeapKind kind, std::size_t n) {
  const std::unique_ptr<HeapDemo> demo = filledDemo(kind, n);
  OperationTrace trace(*demo->selectedHeap(), kind,
                       *demo->lastOperation(static_cast<std::int32_t>(kind)));
  const std::unique_ptr<OperationStage> stage = stageOf(trace);
  if (stage == nullptr) {
    state.SkipWithError("no stage");
    return;
  }
  const QSize natural = stagePictureSize(*stage);
  const std::size_t middle = trace.frameCount() / 2;
  trace.show(middle);
  const StageFrame from = stage->frame(trace);
  trace.show(middle + 1);
  const StageFrame to = stage->frame(trace);
  QImage image(kStepsWidth, kStepsHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::lightGray);
    paintGlideFitted(painter, image.size(), trace, blendFrames(from, to, 0.5), natural, false);
  }
  benchmark::DoNotOptimize(image.constBits());
}

// The bytes the view keeps for a heap of n keys: the layout's arrays, as allocated. There
// is no bitmap of the tree; the view paints from the layout.
void printViewBytes() {
  for (const HeapKindInfo& info : heapKinds()) {
    for (const std::size_t n : kSizes) {
      const std::unique_ptr<PriorityHeap> heap = heapOf(info.kind, makeKeys(KeyOrder::Random, n));
      const TreeLayout layout = layoutHeap(*heap, info.kind);
      const std::size_t bytes = layout.elements.capacity() * sizeof(PlacedElement) +
                                (layout.children.capacity() + layout.tops.capacity() +
                                 layout.rowElements.capacity() + layout.rowStart.capacity()) *
                                    sizeof(std::uint32_t);
      // The budget: 256 MB for the whole view of 10^5 keys.
      std::printf("%s\tview bytes/key\t%zu\t%.2f\t%.2f\n", std::string(info.word).c_str(), n,
                  static_cast<double>(bytes) / static_cast<double>(n), 256.0 * 1024 * 1024 / 1e5);
    }
  }
}

}  // namespace
}  // namespace heapdemo::bench

int main(int argc, char** argv) {
  using namespace heapdemo;
  using namespace heapdemo::bench;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--view-bytes") == 0) {
    printViewBytes();
    return 0;
  }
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
      benchmark::RegisterBenchmark(
          (kindText + "/layout" + suffix).c_str(),
          [kind, n](benchmark::State& state) { layoutPass(state, kind, n); })
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.1);
      benchmark::RegisterBenchmark(
          (kindText + "/visible repaint" + suffix).c_str(),
          [kind, n](benchmark::State& state) { viewRepaint(state, kind, n, false); })
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.1);
      benchmark::RegisterBenchmark(
          (kindText + "/fitted repaint" + suffix).c_str(),
          [kind, n](benchmark::State& state) { viewRepaint(state, kind, n, true); })
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.1);
    }
  }
  // The main window at a million keys, on the binary tab and a further kind's.
  for (const HeapKind kind : {HeapKind::Binary, HeapKind::Pairing}) {
    constexpr std::size_t kMillion = 1'000'000;
    const std::string prefix = std::string(heapKindInfo(kind).word) + "/";
    const std::string suffix = "/random/ours/" + std::to_string(kMillion);
    benchmark::RegisterBenchmark(
        (prefix + "operation at actual size" + suffix).c_str(),
        [kind](benchmark::State& state) { windowOperation(state, kind, kMillion, false); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    benchmark::RegisterBenchmark(
        (prefix + "operation fitted" + suffix).c_str(),
        [kind](benchmark::State& state) { windowOperation(state, kind, kMillion, true); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    benchmark::RegisterBenchmark(
        (prefix + "fit" + suffix).c_str(),
        [kind](benchmark::State& state) { fitView(state, kind, kMillion); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  }
  // The binary tab, a course kind of forests, and a further kind whose delete-min on a fresh
  // fill melds a root of every other key.
  for (const HeapKind kind : {HeapKind::Binary, HeapKind::Binomial, HeapKind::Pairing}) {
    const std::string kindText(heapKindInfo(kind).word);
    for (const std::size_t n : {std::size_t{100'000}, std::size_t{1'000'000}}) {
      const std::string suffix = "/random/ours/" + std::to_string(n);
      const std::pair<const char*, StepsWork> works[] = {
          {"/steps window: open", StepsWork::Open},
          {"/steps window: frame", StepsWork::Frame},
          {"/steps window: delete-min", StepsWork::Operation}};
      for (const auto& [name, work] : works) {
        benchmark::RegisterBenchmark(
            (kindText + name + suffix).c_str(),
            [kind, n, work = work](benchmark::State& state) { stepsWindow(state, kind, n, work); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.1);
      }
    }
  }
  // A glide keeps up with 60 frames a second up to 1000 elements.
  for (const HeapKind kind : {HeapKind::Binary, HeapKind::Binomial, HeapKind::Fibonacci}) {
    const std::string kindText(heapKindInfo(kind).word);
    benchmark::RegisterBenchmark((kindText + "/glide frame/random/ours/1000").c_str(),
                                 [kind](benchmark::State& state) { glideFrame(state, kind, 1000); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
