/*
 * Draws the costs of a range of operations as two stacked panels, the cost of each operation above
 * and the running sums below. The constructor fixes the range and both areas, then gathers the
 * rows into columns, at most one a pixel, and sets the axis limits; painting and hit testing only
 * read these results. Several rows may share a column, which keeps their extremes, so a costly
 * operation stays visible however long the range is. Painting goes from back to front: background,
 * legend, grid, shade, bars, then lines.
 */
#include "costs_plot/costs_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace heapdemo {

namespace {

constexpr Colour kBlack = 0x00000000;
constexpr std::int32_t kTick = 4;
// The operations' axis gets a tick about every this many pixels.
constexpr std::int32_t kOperationTickSpacing = 80;
// The number of steps aimed at, not a fixed count: niceStep rounds the step up, and gather rounds
// the limits outwards.
constexpr int kValueTicks = 4;

// 1, 2 or 5 times a power of ten, at least span / ticks: the step of an axis's ticks.
double niceStep(double span, int ticks) {
  // Zero, negative and NaN spans end here, as their logarithm would give no usable step.
  if (!(span > 0)) return 1;
  const double rough = span / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // A span of 13 in 4 ticks gives a rough step of 3.25 and a power of 1; 1 and 2 are too small, so
  // the step is 5. The factor 10 serves rough steps above 5 times the power.
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

// Whole numbers as such, others with at most two decimals; the same in every language, as
// the table writes them.
std::string numberText(double value) {
  // The tolerance takes in tick values that repeated adding left slightly off a whole number. The
  // limit of 1e15 keeps the cast within long long.
  if (std::abs(value - std::round(value)) < 1e-9 && std::abs(value) < 1e15) {
    return std::to_string(static_cast<long long>(std::round(value)));
  }
  char text[48];
  // Two decimals are written first, so the stripping below stops at the point at the latest: 10.00
  // becomes 10, not 1, and 0.50 becomes 0.5.
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string out = text;
  while (!out.empty() && out.back() == '0') out.pop_back();
  if (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

// Pens made for one painting, handed back and deleted when it ends, the stock pen current
// again.
class PenSet {
 public:
  explicit PenSet(Canvas& canvas) : canvas(canvas) {}
  PenSet(const PenSet&) = delete;
  PenSet& operator=(const PenSet&) = delete;
  ~PenSet() {
    // The earlier pen goes back before the deletions, so that none of the set's pens is current
    // when it is deleted. Sets may nest: an inner one restores the pen the outer one had selected.
    if (first != 0) canvas.select(first);
    for (const Canvas::Object pen : pens) canvas.deleteObject(pen);
  }
  void use(Colour colour) {
    // A colour already used gets its pen again, so a loop that alternates two colours makes two
    // pens, not two a turn. The vectors pens and colours share their indices.
    for (std::size_t i = 0; i < colours.size(); ++i) {
      if (colours[i] == colour) {
        remember(canvas.select(pens[i]));
        return;
      }
    }
    const Canvas::Object pen = canvas.createPen(colour);
    pens.push_back(pen);
    colours.push_back(colour);
    remember(canvas.select(pen));
  }

 private:
  // Only the first pen handed back is from before this set; the later ones are the set's own.
  void remember(Canvas::Object previous) {
    if (first == 0) first = previous;
  }
  Canvas& canvas;
  std::vector<Canvas::Object> pens;
  std::vector<Colour> colours;
  Canvas::Object first = 0;
};

// Maps low to the area's last pixel row and high to its top one, clamping what lies outside. With
// top 20, bottom 120 and an axis from 0 to 10, the value 5 gives 0.5 × 99 = 49.5, rounded to 50,
// and so y = 69.
std::int32_t scaled(double value, double low, double high, const PixelRect& area) {
  const double span = high > low ? high - low : 1;
  const double fraction = std::clamp((value - low) / span, 0.0, 1.0);
  return area.bottom - 1 - static_cast<std::int32_t>(std::lround(fraction * (area.height() - 1)));
}

}  // namespace

CostsPlot::CostsPlot(std::span<const CostRow> rows, CostsPlotLabels labels, CostsRange range,
                     std::int32_t width, std::int32_t height)
    : rows(rows), labels(std::move(labels)), range(range), width(width), height(height) {
  // A first beyond the rows becomes their number, so that the unsigned subtraction for the count
  // cannot wrap. The member is named through this because the parameter, still unclamped, hides
  // it.
  this->range.first = std::min(range.first, rows.size());
  this->range.count = std::min(range.count, rows.size() - this->range.first);
  const std::int32_t left = kLeftMargin;
  // However small the window, the panels stay at least one pixel wide, which the divisions by the
  // width rely on.
  const std::int32_t right = std::max(left + 1, width - kRightMargin);
  const std::int32_t panels = std::max(3, height - kTopMargin - kPanelGap - kBottomMargin);
  // The cost panel takes two thirds: 300 pixels split into 200 and 100, and the least, 3, into 2
  // and 1.
  const std::int32_t costHeight = std::max(2, panels * 2 / 3);
  costArea = {left, kTopMargin, right, kTopMargin + costHeight};
  sumArea = {left, costArea.bottom + kPanelGap, right,
             costArea.bottom + kPanelGap + std::max(1, panels - costHeight)};
  // Must come after the areas are set, as the number of columns depends on the width of costArea.
  gather();
}

void CostsPlot::gather() {
  const std::size_t count = range.count;
  // An empty range leaves cols empty, the state that paint, rowAt and columnOf test for.
  if (count == 0) return;
  const auto pixels = static_cast<std::size_t>(costArea.width());
  // Never more columns than rows or pixels, so each column has at least one of both.
  const std::size_t columns = std::min(count, pixels);
  cols.reserve(columns);
  // Starting from 0 and 1 keeps zero on both axes, where the bars stand, and keeps the spans above
  // zero even if every cost is 0.
  double high = 1;
  double low = 0;
  double sumTop = 1;
  double sumBottom = 0;
  for (std::size_t c = 0; c < columns; ++c) {
    Column column;
    // Each column ends where the next begins, with no row lost or counted twice: 10 rows in 4
    // columns split at 0, 2, 5, 7 and 10. The pixel edges below are split the same way.
    column.first = range.first + c * count / columns;
    column.last = range.first + (c + 1) * count / columns;
    column.left = costArea.left + static_cast<std::int32_t>(c * pixels / columns);
    column.right = costArea.left + static_cast<std::int32_t>((c + 1) * pixels / columns);
    column.peak = column.first;
    // The infinities give way to the column's first row. Starting the potential at 0 instead would
    // hide a column whose potentials are all negative.
    column.amortizedLow = std::numeric_limits<double>::infinity();
    column.amortizedHigh = -std::numeric_limits<double>::infinity();
    column.potential = -std::numeric_limits<double>::infinity();
    for (std::size_t r = column.first; r < column.last; ++r) {
      const CostRow& row = rows[r];
      // One differing row anywhere in the range is enough to show the amortized line and its
      // legend entry.
      if (row.amortized != static_cast<double>(row.actual)) amortizedDiffers = true;
      if (row.potentialAfter != 0 || row.potentialBefore != 0) potentialShown = true;
      // The strict comparison leaves the earlier of equally costly rows as the peak, the row that
      // rowAt reports.
      if (row.actual > column.actual) {
        column.actual = row.actual;
        column.peak = r;
      }
      column.amortizedLow = std::min(column.amortizedLow, row.amortized);
      column.amortizedHigh = std::max(column.amortizedHigh, row.amortized);
      column.potential = std::max(column.potential, row.potentialAfter);
      low = std::min(low, row.potentialAfter);
      // The largest bound among the column's rows; rows without one are passed over, and a column
      // where none states a bound keeps none.
      if (row.bound) column.bound = std::max(column.bound.value_or(*row.bound), *row.bound);
    }
    // The sums are running totals, so the last row's stand for the whole column.
    const CostRow& last = rows[column.last - 1];
    column.actualSum = last.actualSum;
    column.amortizedSum = last.amortizedSum;
    high = std::max({high, static_cast<double>(column.actual), column.amortizedHigh,
                     column.potential, column.bound.value_or(0)});
    low = std::min(low, column.amortizedLow);
    sumTop = std::max({sumTop, static_cast<double>(column.actualSum), column.amortizedSum});
    sumBottom = std::min(sumBottom, column.amortizedSum);
    cols.push_back(column);
  }
  // The limits are moved out to multiples of the step: for 0 to 37 the step is 10 and the axis
  // ends at 40. The 1e-9 keeps a limit that is already a multiple, but for rounding, from gaining
  // another step.
  const double step = niceStep(high - low, kValueTicks);
  costHigh = std::ceil(high / step - 1e-9) * step;
  costLow = std::floor(low / step + 1e-9) * step;
  const double sumStep = niceStep(sumTop - sumBottom, kValueTicks);
  sumHigh = std::ceil(sumTop / sumStep - 1e-9) * sumStep;
  sumLow = std::floor(sumBottom / sumStep + 1e-9) * sumStep;
}

std::int32_t CostsPlot::costY(double value) const {
  return scaled(value, costLow, costHigh, costArea);
}

std::int32_t CostsPlot::sumY(double value) const {
  return scaled(value, sumLow, sumHigh, sumArea);
}

const CostsPlot::Column* CostsPlot::columnOf(std::size_t row) const {
  if (row < range.first || row >= range.first + range.count || cols.empty()) return nullptr;
  // Finds the first column that starts after the row; the one before it holds the row. There is
  // always one before, since the first column starts at range.first.
  const auto it = std::upper_bound(cols.begin(), cols.end(), row,
                                   [](std::size_t r, const Column& c) { return r < c.first; });
  return &*std::prev(it);
}

// The row to report for a pixel: the costliest of its column, in either panel, as both share their
// left and right edges. The margins and the gap between the panels give nothing.
std::optional<std::size_t> CostsPlot::rowAt(std::int32_t x, std::int32_t y) const {
  if (cols.empty() || x < costArea.left || x >= costArea.right) return std::nullopt;
  const bool inCost = y >= costArea.top && y < costArea.bottom;
  const bool inSum = y >= sumArea.top && y < sumArea.bottom;
  if (!inCost && !inSum) return std::nullopt;
  const auto it = std::upper_bound(cols.begin(), cols.end(), x,
                                   [](std::int32_t px, const Column& c) { return px < c.left; });
  return std::prev(it)->peak;
}

void CostsPlot::paint(Canvas& canvas) const {
  canvas.fillRect(0, 0, width, height, kBackground);
  if (!labels.title.empty()) canvas.write(kLeftMargin, 4, labels.title);
  // The panels below call cols.front() and cols.back(), so they must not run without columns.
  if (cols.empty()) {
    const TextExtent extent = canvas.measure(labels.noRows);
    canvas.write(costArea.left + (costArea.width() - extent.cx) / 2,
                 costArea.top + (costArea.height() - extent.cy) / 2, labels.noRows);
    return;
  }
  paintLegend(canvas);
  paintCostPanel(canvas);
  paintSumPanel(canvas);
}

void CostsPlot::paintLegend(Canvas& canvas) const {
  std::int32_t x = kLeftMargin;
  const std::int32_t y = 22;
  // Draws one entry and moves x past it; an empty label draws nothing and takes no room. Bars get
  // a square of 10 pixels, lines a stroke 2 pixels high.
  const auto entry = [&](const std::string& text, Colour colour, bool bar) {
    if (text.empty()) return;
    if (bar) {
      canvas.fillRect(x, y + 2, x + 10, y + 12, colour);
    } else {
      canvas.fillRect(x, y + 6, x + 10, y + 8, colour);
    }
    x += 14;
    canvas.write(x, y, text);
    x += canvas.measure(text).cx + 14;
  };
  entry(labels.actual, kActualColour, true);
  if (amortizedDiffers) entry(labels.amortized, kAmortizedColour, false);
  if (potentialShown) entry(labels.potential, kPotentialShade, true);
  const bool anyBound =
      std::any_of(cols.begin(), cols.end(), [](const Column& c) { return c.bound.has_value(); });
  if (anyBound) entry(labels.bound, kBoundColour, false);
}

void CostsPlot::paintValueAxis(Canvas& canvas, const PixelRect& area, double low, double high,
                               bool cost) const {
  PenSet pens(canvas);
  const double step = niceStep(high - low, kValueTicks);
  // The value grows by repeated adding and may end slightly above high; the small allowance keeps
  // the top tick from being lost to that.
  for (double value = low; value <= high + step * 1e-6; value += step) {
    const std::int32_t y = cost ? costY(value) : sumY(value);
    pens.use(kGridColour);
    canvas.moveTo(area.left, y);
    canvas.lineTo(area.right, y);
    pens.use(kBlack);
    canvas.moveTo(area.left - 1 - kTick, y);
    canvas.lineTo(area.left - 1, y);
    const std::string text = numberText(value);
    const TextExtent extent = canvas.measure(text);
    // Right-aligned, so that numbers of different lengths end at the same distance from the ticks.
    canvas.write(area.left - 3 - kTick - extent.cx, y - extent.cy / 2, text);
  }
  pens.use(kBlack);
  canvas.moveTo(area.left - 1, area.top);
  canvas.lineTo(area.left - 1, area.bottom + 1);
  canvas.moveTo(area.left - 1, area.bottom);
  canvas.lineTo(area.right, area.bottom);
}

void CostsPlot::paintOperationAxis(Canvas& canvas, const PixelRect& area) const {
  // Operations are numbered from 1, as the table numbers them.
  const double perPixel = static_cast<double>(range.count) / area.width();
  // With 1000 operations over 500 pixels, 80 pixels hold 160 operations and the step becomes 200.
  // It is at least 1, as there is no tick between two operations.
  const auto step =
      static_cast<std::size_t>(std::max(1.0, niceStep(perPixel * kOperationTickSpacing, 1)));
  const std::size_t firstNumber = range.first + 1;
  // Rounds up to a multiple of the step: a range that starts at operation 151 with step 200 gets
  // its first tick at 200.
  std::size_t number = (firstNumber + step - 1) / step * step;
  if (step == 1) number = firstNumber;
  PenSet pens(canvas);
  pens.use(kBlack);
  // Compares addresses, not contents: callers must pass the member sumArea itself, not a copy, to
  // get numbers and a title. The cost panel gets ticks only.
  const bool labelled = &area == &sumArea;
  for (; number <= range.first + range.count; number += step) {
    const Column* column = columnOf(number - 1);
    if (column == nullptr) break;
    const std::int32_t x = centreOf(*column);
    canvas.moveTo(x, area.bottom + 1);
    canvas.lineTo(x, area.bottom + 1 + kTick);
    if (!labelled) continue;
    const std::string text = std::to_string(number);
    const TextExtent extent = canvas.measure(text);
    canvas.write(x - extent.cx / 2, area.bottom + 2 + kTick, text);
  }
  if (labelled && !labels.operations.empty()) {
    const TextExtent extent = canvas.measure(labels.operations);
    canvas.write(area.left + (area.width() - extent.cx) / 2, area.bottom + 4 + kTick + extent.cy,
                 labels.operations);
  }
}

void CostsPlot::paintCostPanel(Canvas& canvas) const {
  paintValueAxis(canvas, costArea, costLow, costHigh, true);
  // The pixel row of zero, which gather keeps within the axis; bars and shade grow from here.
  const std::int32_t base = costY(0);
  // The potential's shade and edge first, the bars over them, the other lines over all.
  for (const Column& column : cols) {
    const std::int32_t top = costY(column.potential);
    // Below the axis for a potential under zero.
    if (column.potential > 0) {
      canvas.fillRect(column.left, top, column.right, base + 1, kPotentialShade);
    } else if (column.potential < 0) {
      canvas.fillRect(column.left, base, column.right, top + 1, kPotentialShade);
    }
  }
  PenSet pens(canvas);
  // The potential's edge, a step for each column as its shade is; none for a kind without
  // one, where it would only cover the axis.
  if (potentialShown) {
    pens.use(kPotentialEdge);
    canvas.moveTo(cols.front().left, costY(cols.front().potential));
    for (const Column& column : cols) {
      canvas.lineTo(column.left, costY(column.potential));
      canvas.lineTo(column.right, costY(column.potential));
    }
  }
  // The bars over the edge: where the potential falls in one column, as a consolidation makes
  // it, the edge's drop runs down that column, and a bar one pixel wide would vanish under it.
  for (const Column& column : cols) {
    // Without this an operation that cost nothing would still get a bar one pixel high, as the
    // fill includes the base row.
    if (column.actual == 0) continue;
    const std::int32_t w = column.right - column.left;
    // A column 10 pixels wide leaves 2 free on each side for a bar of 6; below 4 pixels the bar
    // fills the column, so that it does not vanish.
    const std::int32_t gap = w >= 4 ? std::max(1, w / 5) : 0;
    canvas.fillRect(column.left + gap, costY(static_cast<double>(column.actual)),
                    column.right - gap, base + 1, kActualColour);
  }
  // The amortized cost through the columns' centres, with the spread of a column's rows;
  // left out where it is the actual cost throughout (no potential), as it would hide the bars.
  if (amortizedDiffers) {
    paintAmortizedLine(canvas);
  }
  paintBound(canvas);
  paintOperationAxis(canvas, costArea);
}

void CostsPlot::paintAmortizedLine(Canvas& canvas) const {
  PenSet pens(canvas);
  pens.use(kAmortizedColour);
  canvas.moveTo(centreOf(cols.front()), costY(cols.front().amortizedHigh));
  for (const Column& column : cols) {
    const std::int32_t x = centreOf(column);
    canvas.lineTo(x, costY(column.amortizedHigh));
    // The stroke down to the lowest cost shows the spread; moving back up lets the line to the
    // next column start from the high value again.
    if (column.amortizedLow < column.amortizedHigh) {
      canvas.lineTo(x, costY(column.amortizedLow));
      canvas.moveTo(x, costY(column.amortizedHigh));
    }
    // Marks 3 pixels square, left out in narrower columns, where they would run together.
    if (column.right - column.left >= 6) {
      const std::int32_t y = costY(column.amortizedHigh);
      canvas.fillRect(x - 1, y - 1, x + 2, y + 2, kAmortizedColour);
    }
  }
  // One pixel past the last centre, so that a single column without spread still gives a line with
  // some length.
  canvas.lineTo(centreOf(cols.back()) + 1, costY(cols.back().amortizedHigh));
}

void CostsPlot::paintBound(Canvas& canvas) const {
  // Broken where rows state none, labelled at its last column.
  PenSet pens(canvas);
  pens.use(kBoundColour);
  const Column* lastBound = nullptr;
  bool drawing = false;
  for (const Column& column : cols) {
    if (!column.bound) {
      drawing = false;
      continue;
    }
    const std::int32_t y = costY(*column.bound);
    // A new run starts with a move, so nothing is drawn across the gap; within a run the first
    // lineTo draws the step up or down from the column before.
    if (!drawing) canvas.moveTo(column.left, y);
    canvas.lineTo(column.left, y);
    canvas.lineTo(column.right, y);
    drawing = true;
    lastBound = &column;
  }
  if (lastBound != nullptr && !labels.bound.empty()) {
    const TextExtent extent = canvas.measure(labels.bound);
    // Set at the right end just above the bound, but held inside the panel: a long label starts at
    // the left edge, and one for a bound near the top moves down.
    const std::int32_t x = std::max(costArea.left, costArea.right - extent.cx - 2);
    const std::int32_t y = std::max(costArea.top, costY(*lastBound->bound) - extent.cy - 1);
    canvas.write(x, y, labels.bound);
  }
}

void CostsPlot::paintSumPanel(Canvas& canvas) const {
  paintValueAxis(canvas, sumArea, sumLow, sumHigh, false);
  std::int32_t x = sumArea.left;
  // This panel's own legend stands in the gap above it.
  const std::int32_t y = sumArea.top - 18;
  if (!labels.sums.empty()) {
    canvas.write(x, y, labels.sums + ":");
    x += canvas.measure(labels.sums + ":").cx + 10;
  }
  for (const auto& [text, colour] : {std::pair{&labels.actualSum, kActualColour},
                                     std::pair{&labels.amortizedSum, kAmortizedColour}}) {
    if (text->empty()) continue;
    canvas.fillRect(x, y + 6, x + 10, y + 8, colour);
    x += 14;
    canvas.write(x, y, *text);
    x += canvas.measure(*text).cx + 14;
  }
  PenSet pens(canvas);
  pens.use(kActualColour);
  // Both sums start at the panel's left edge and end at its right edge, level with the first and
  // last columns' totals, so that even a single column gives a line across the panel. The
  // amortized sum is drawn second and covers the actual one where they coincide.
  canvas.moveTo(cols.front().left, sumY(static_cast<double>(cols.front().actualSum)));
  for (const Column& column : cols)
    canvas.lineTo(centreOf(column), sumY(static_cast<double>(column.actualSum)));
  canvas.lineTo(cols.back().right, sumY(static_cast<double>(cols.back().actualSum)));
  pens.use(kAmortizedColour);
  canvas.moveTo(cols.front().left, sumY(cols.front().amortizedSum));
  for (const Column& column : cols) canvas.lineTo(centreOf(column), sumY(column.amortizedSum));
  canvas.lineTo(cols.back().right, sumY(cols.back().amortizedSum));
  paintOperationAxis(canvas, sumArea);
}

}  // namespace heapdemo
