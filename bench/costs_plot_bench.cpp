// The costs plot of a long history: gathering the rows into pixel columns, and painting the
// plot onto an image through the QPainter canvas at the size of the saved pictures, for
// 10^3 to 10^6 rows. Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench/costs_plot_bench.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "costs_plot/costs_plot.h"
#include "render/painter_canvas.h"

namespace heapdemo::bench {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 600;

// A lazy Fibonacci-like history: inserts of cost 1 that raise Φ by 1, and now and then a
// delete-min that links most of the roots.
std::vector<CostRow> historyOf(std::size_t count) {
  std::vector<CostRow> rows(count);
  double potential = 0;
  std::uint64_t sum = 0;
  double amortizedSum = 0;
  for (std::size_t i = 0; i < count; ++i) {
    CostRow& row = rows[i];
    row.index = i;
    row.potentialBefore = potential;
    if (i % 97 == 96) {
      row.actual = static_cast<std::uint64_t>(2 * potential);
      potential = std::log2(static_cast<double>(i + 2));
    } else {
      row.actual = 1;
      potential += 1;
    }
    row.potentialAfter = potential;
    row.amortized = static_cast<double>(row.actual) + row.potentialAfter - row.potentialBefore;
    sum += row.actual;
    amortizedSum += row.amortized;
    row.actualSum = sum;
    row.amortizedSum = amortizedSum;
    row.bound = 3 * std::log2(static_cast<double>(i + 2));
  }
  return rows;
}

void BM_CostsPlotGather(benchmark::State& state) {
  const auto rows = historyOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const CostsPlot plot(rows, {}, {}, kWidth, kHeight);
    benchmark::DoNotOptimize(plot.columns().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CostsPlotPaint(benchmark::State& state) {
  const auto rows = historyOf(static_cast<std::size_t>(state.range(0)));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    CostsPlot(rows, {}, {}, kWidth, kHeight).paint(canvas);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_CostsPlotGather)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CostsPlotPaint)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace heapdemo::bench

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
