#pragma once

#include <QSize>
#include <filesystem>
#include <span>
#include <string>

#include "costs/cost_row.h"
#include "costs_plot/costs_plot.h"
#include "heaps/heap_kind.h"

namespace heapdemo {

// The size of a costs plot written to a file.
inline constexpr QSize kCostsPictureSize{960, 600};

// The plot's texts for a tab of kind, in the program's language: its title names the heap
// and, for the kinds without a potential, says so; the bound is the amortized or the
// worst-case one as the kind's analysis has it. O(1).
CostsPlotLabels costsPlotLabels(HeapKind kind);

// Writes the plot of rows (all of them) to path as writeDrawing writes: SVG, PDF or PNG by
// the name. "" or one line naming the file and what went wrong. O(rows + pixels).
std::string writeCostsPicture(const std::filesystem::path& path, std::span<const CostRow> rows,
                              HeapKind kind, QSize size = kCostsPictureSize);

}  // namespace heapdemo
