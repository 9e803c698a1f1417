// The costs plot as the window and the PNG files paint it: its bars, shade and lines land
// on the pixels the plot's columns give, and the canvases' filled rectangle is exact.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <vector>

#include "costs_plot/costs_plot.h"
#include "render/painter_canvas.h"
#include "render/picture_file.h"
#include "render/svg_canvas.h"

namespace heapdemo {
namespace {

QRgb pixelOf(Colour colour) {
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

// Rows of the given actual costs and potentials after each, sums and amortized as the
// table gives them.
std::vector<CostRow> rowsOf(const std::vector<std::uint64_t>& actuals,
                            const std::vector<double>& potentials) {
  std::vector<CostRow> rows;
  double before = 0;
  std::uint64_t sum = 0;
  double amortizedSum = 0;
  for (std::size_t i = 0; i < actuals.size(); ++i) {
    CostRow row;
    row.index = i;
    row.actual = actuals[i];
    row.potentialBefore = before;
    row.potentialAfter = potentials[i];
    row.amortized = static_cast<double>(row.actual) + row.potentialAfter - before;
    before = row.potentialAfter;
    sum += row.actual;
    amortizedSum += row.amortized;
    row.actualSum = sum;
    row.amortizedSum = amortizedSum;
    rows.push_back(row);
  }
  return rows;
}

QImage paintOf(const CostsPlot& plot, QSize size) {
  return renderDrawing(size, [&](Canvas& canvas) { plot.paint(canvas); });
}

TEST(CostsPlotPixels, BarsStandWhereTheColumnsAre) {
  // No potential: the amortized cost is the actual one and no line hides the bars.
  const auto rows = rowsOf({10, 2, 30, 6}, {0, 0, 0, 0});
  const CostsPlot plot(rows, {}, {}, 400, 300);
  const QImage image = paintOf(plot, {400, 300});
  const QRgb bar = pixelOf(CostsPlot::kActualColour);
  const std::int32_t base = plot.costY(0);
  for (const auto& column : plot.columns()) {
    const int x = (column.left + column.right) / 2 + 3;  // off the amortized line's marker
    const int top = plot.costY(static_cast<double>(column.actual));
    EXPECT_EQ(image.pixel(x, top), bar) << column.first;
    EXPECT_EQ(image.pixel(x, base), bar) << column.first;
    EXPECT_EQ(image.pixel(x, (top + base) / 2 + 1), bar) << column.first;
    // Just above the bar's top: the ground, a grid line or the potential's shade, not the bar.
    EXPECT_NE(image.pixel(x, top - 2), bar) << column.first;
  }
  // Nothing of a bar left of the first column or right of the last.
  for (int y = plot.costPanel().top; y < plot.costPanel().bottom; ++y) {
    EXPECT_NE(image.pixel(plot.costPanel().left - 2, y), bar);
    EXPECT_NE(image.pixel(plot.costPanel().right, y), bar);
  }
}

TEST(CostsPlotPixels, AmortizedLinePassesEachColumnsCentre) {
  const auto rows = rowsOf({10, 2, 30, 6}, {4, 8, 0, 2});
  const CostsPlot plot(rows, {}, {}, 400, 300);
  const QImage image = paintOf(plot, {400, 300});
  const QRgb line = pixelOf(CostsPlot::kAmortizedColour);
  for (const auto& column : plot.columns()) {
    const int x = (column.left + column.right) / 2;
    const int y = plot.costY(column.amortizedHigh);
    EXPECT_EQ(column.amortizedHigh, rows[column.first].amortized);
    EXPECT_EQ(image.pixel(x, y), line) << column.first;
    EXPECT_EQ(image.pixel(x + 1, y + 1), line) << column.first;  // the marker
  }
}

TEST(CostsPlotPixels, PotentialIsShadedBesideTheBars) {
  // Cheap operations under a large potential: the shade shows in each column's gap.
  const auto rows = rowsOf({1, 1, 1}, {12, 24, 36});
  const CostsPlot plot(rows, {}, {}, 400, 300);
  const QImage image = paintOf(plot, {400, 300});
  const QRgb shade = pixelOf(CostsPlot::kPotentialShade);
  const QRgb edge = pixelOf(CostsPlot::kPotentialEdge);
  for (const auto& column : plot.columns()) {
    const int x = column.left + 1;  // within the gap left of the bar
    const int top = plot.costY(column.potential);
    EXPECT_EQ(image.pixel(x, top), edge) << column.first;
    EXPECT_EQ(image.pixel(x, (top + plot.costY(0)) / 2), shade) << column.first;
    EXPECT_EQ(image.pixel(x, top - 3), qRgb(255, 255, 255)) << column.first;
  }
}

// 10^5 rows on 300 columns: the one expensive operation is still the tallest bar.
TEST(CostsPlotPixels, AGatheredColumnDrawsItsLargestCost) {
  std::vector<std::uint64_t> actuals(100'000, 3);
  actuals[77'777] = 400;
  const std::vector<double> potentials(actuals.size(), 0);
  const auto rows = rowsOf(actuals, potentials);
  const CostsPlot plot(rows, {}, {}, 380, 300);
  const QImage image = paintOf(plot, {380, 300});
  const QRgb bar = pixelOf(CostsPlot::kActualColour);
  const auto* spike = plot.columnOf(77'777);
  ASSERT_NE(spike, nullptr);
  const int top = plot.costY(400);
  EXPECT_EQ(image.pixel(spike->left, top + 1), bar);
  int tall = 0;
  for (int x = plot.costPanel().left; x < plot.costPanel().right; ++x) {
    if (image.pixel(x, top + 1) == bar) ++tall;
  }
  EXPECT_EQ(tall, 1);
}

TEST(CanvasFillRect, PaintsExactlyTheRectangleOnEveryCanvas) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.fillRect(3, 4, 7, 9, 0x000000FF);
    canvas.fillRect(9, 9, 9, 15, 0x000000FF);  // empty
    // The base class's way, one line a row, gives the same pixels.
    canvas.Canvas::fillRect(12, 4, 16, 9, 0x000000FF);
  }
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool inside = ((x >= 3 && x < 7) || (x >= 12 && x < 16)) && y >= 4 && y < 9;
      EXPECT_EQ(image.pixel(x, y), inside ? qRgb(255, 0, 0) : qRgb(255, 255, 255)) << x << "," << y;
    }
  }
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  SvgCanvas svg(bytes, {20, 20}, 96, "t", "d", kWhite);
  svg.fillRect(3, 4, 7, 9, 0x000000FF);
  ASSERT_TRUE(svg.finish());
  EXPECT_TRUE(bytes.data().contains(
      R"(<rect x="3" y="4" width="4" height="5" fill="#ff0000" stroke="none"/>)"));
}

TEST(DrawingFile, WritesEachFormAndRefusesBadPlaces) {
  QTemporaryDir dir;
  const auto rows = rowsOf({5, 1, 9}, {1, 2, 0});
  const CostsPlot plot(rows, {}, {}, 300, 200);
  const auto draw = [&](Canvas& canvas) { plot.paint(canvas); };
  const std::string base = dir.path().toStdString();
  EXPECT_EQ(writeDrawing(base + "/c.png", {300, 200}, "costs", draw), "");
  EXPECT_EQ(QImage(QString::fromStdString(base + "/c.png")), paintOf(plot, {300, 200}));
  EXPECT_EQ(writeDrawing(base + "/c.SVG", {300, 200}, "costs", draw), "");
  QFile svg(QString::fromStdString(base + "/c.SVG"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray text = svg.readAll();
  EXPECT_TRUE(text.contains("<title>costs</title>"));
  EXPECT_TRUE(text.contains("<rect"));
  EXPECT_EQ(writeDrawing(base + "/c.pdf", {300, 200}, "costs", draw), "");
  QFile pdf(QString::fromStdString(base + "/c.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");

  const std::string problem = writeDrawing(base + "/no/such/c.svg", {300, 200}, "costs", draw);
  EXPECT_NE(problem.find("no/such/c.svg"), std::string::npos) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos);
  EXPECT_NE(writeDrawing(base, {300, 200}, "costs", draw), "");  // a folder
}

}  // namespace
}  // namespace heapdemo
