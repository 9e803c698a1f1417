/*
 * Shows the cost history of the session's selected tab as a plot, as text for one row and as CSV.
 * refresh() copies the rows out of a CostTable and words the labels; paint() then builds plot_
 * from them for the range and size asked for. Texts and CSV need only the rows, while rowAt()
 * needs a painted plot. Nothing here follows the session by itself, so refresh() has to run again
 * after the heap or the selected kind changes.
 */
#include "page_costs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "costs/cost_csv.h"
#include "costs/cost_table.h"
#include "heaps/heap_kind.h"
#include "texts/catalog.h"

namespace heapdemo {

namespace {

// As the window's costs view writes a potential or an amortized cost: ten significant digits.
std::string number(double value) {
  // Ten digits with sign, point and exponent take at most 17 characters, so 32 bytes hold any
  // value. 2.5 stays "2.5", and a third becomes "0.3333333333".
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// The plot's texts for a kind, as the window's costs picture words them.
CostsPlotLabels labelsFor(Language language, HeapKind kind) {
  const auto words = [language](const char* source) {
    return texts::translate(language, "CostsPlot", source);
  };
  std::string name(heapKindInfo(kind).heapName);
  // Capitalised before the lookup, as the catalog is asked for the capitalised name. The cast to
  // unsigned char is needed because toupper() is undefined for negative values.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  name = texts::translate(language, "PictureFile", name);
  CostsPlotLabels labels;
  // The kinds named here are plotted against a worst-case bound; any other, a newly added one
  // included, falls to the amortized wording.
  switch (kind) {
    case HeapKind::Binary:
    case HeapKind::Dary:
    case HeapKind::Leftist:
      labels.title = texts::arg(
          words("%1: no potential (Φ = 0), the actual cost against the worst-case bound"), {name});
      labels.bound = words("worst-case bound");
      break;
    case HeapKind::Fibonacci:
      labels.title = texts::arg(words("%1: Φ = 0, as its delete-min scans every root and never "
                                      "links them: no potential makes it logarithmic"),
                                {name});
      labels.bound = words("worst-case bound");
      break;
    default:
      labels.title = texts::arg(
          words("%1: actual and amortized cost per operation, in units of work"), {name});
      labels.bound = words("amortized bound");
      break;
  }
  labels.actual = words("actual cost");
  labels.amortized = words("amortized cost");
  labels.potential = words("potential Φ");
  labels.sums = words("running sums");
  labels.actualSum = words("Σ actual");
  labels.amortizedSum = words("Σ amortized");
  labels.operations = words("operation");
  labels.noRows = words("No history on this tab yet");
  return labels;
}

}  // namespace

PageCosts::PageCosts(const PageSession& session, RecordingCanvas::Measure measure)
    : session_(session), language_(session.language()), canvas_(measure) {}

void PageCosts::refresh() {
  const std::int32_t kind = session_.selectedKind();
  // Dropped before the rows change, so rowAt() can't answer from a plot of the old rows.
  plot_.reset();
  const CostTable table = CostTable::of(session_.demo(), kind);
  // Copied, as the table is a local and the rows have to outlast it.
  rows_.assign(table.rows().begin(), table.rows().end());
  const auto known = heapKindFromIndex(kind);
  labels_ = known ? labelsFor(language_, *known) : CostsPlotLabels{};
}

void PageCosts::paint(std::int32_t first, std::int32_t count, std::int32_t width,
                      std::int32_t height) {
  canvas_.clearCalls();
  // Raised to 0 before the cast, since a negative number would wrap to a huge index. First -3,
  // count 0 and width 0 become 0, 1 and 1.
  const auto shownFirst = static_cast<std::size_t>(std::max(first, 0));
  const auto shownCount = static_cast<std::size_t>(std::max(count, 1));
  plot_.emplace(rows_, labels_, CostsRange{shownFirst, shownCount}, std::max(width, 1),
                std::max(height, 1));
  plot_->paint(canvas_);
}

std::int32_t PageCosts::rowAt(std::int32_t x, std::int32_t y) const {
  if (!plot_) return -1;
  const auto row = plot_->rowAt(x, y);
  return row ? static_cast<std::int32_t>(*row) : -1;
}

std::int32_t PageCosts::rowChange(std::int32_t row) const {
  if (row < 0 || row >= rowCount()) return -1;
  return static_cast<std::int32_t>(rows_[static_cast<std::size_t>(row)].change);
}

std::string PageCosts::rowText(std::int32_t row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return {};
  const CostRow& r = rows_[static_cast<std::size_t>(row)];
  constexpr std::string_view kView = "heapdemo::CostsView";
  const auto line = [this, kView](const char* source,
                                  std::initializer_list<std::string_view> args) {
    // The arguments may view temporary strings, which live until the calling statement ends; the
    // text is built and returned before that.
    return texts::arg(texts::translate(language_, kView, source), args);
  };
  // The stored index starts at 0, so the first row reads "Operation 1".
  std::string text = line("Operation %1: %2", {std::to_string(r.index + 1), r.words});
  text += '\n' + line("Size before: %1", {std::to_string(r.sizeBefore)});
  text += '\n' + line("Actual cost: %1 (comparisons %2, moves %3, links %4, cuts %5)",
                      {std::to_string(r.actual), std::to_string(r.work.comparisons),
                       std::to_string(r.work.moves), std::to_string(r.work.links),
                       std::to_string(r.work.cuts)});
  text += '\n' + line("Potential: %1 before, %2 after",
                      {number(r.potentialBefore), number(r.potentialAfter)});
  text += '\n' + line("Amortized cost: %1", {number(r.amortized)});
  text += '\n' + line("Running sums: actual %1, amortized %2",
                      {std::to_string(r.actualSum), number(r.amortizedSum)});
  // The bound is optional, and a row without one simply has no such line.
  if (r.bound) text += '\n' + line("Bound: %1", {number(*r.bound)});
  return text;
}

std::string PageCosts::csv() const {
  return costCsv(rows_);
}

// Counts the same rows_ that csv() writes, so message and copied table agree until the next
// refresh().
std::string PageCosts::copiedText() const {
  return texts::translate(language_, "heapdemo::CostsWindow",
                          "The table of %n operation(s) copied as CSV",
                          static_cast<int>(rows_.size()));
}

}  // namespace heapdemo
