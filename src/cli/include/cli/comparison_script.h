#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "costs/cost_watch.h"
#include "demo/kind_comparison.h"
#include "heaps/heap_kind.h"

namespace heapdemo {

// heapdemo-cli's "compare": the operations every kind offers, taken from one tab's lines of
// a script, run on every kind and printed as one table.
class ComparisonScript {
 public:
  // What a script gives a comparison: the operations of one tab's lines and the lines left
  // out.
  struct Reading {
    // Consecutive add lines are one list of their keys in order, which runs alike.
    std::vector<HeapChange> operations;
    // The lines the operations come from.
    std::size_t comparedLines = 0;
    // The tab whose lines were compared.
    HeapKind tab = HeapKind::Binary;
    // Whether the script holds a tab line at all.
    bool hasTabLines = false;
    // The command lines of the other tabs, and those of the tab that not every kind runs
    // (increase, select, show, render, steps, ...).
    std::size_t otherTabLines = 0;
    std::size_t notEveryKindLines = 0;
  };
  // The operations of the lines of tab in text, or of the tab of its last tab line when tab
  // is none (Binary when it has no tab line: the tab a script starts on). Lines before the
  // first tab line belong to Binary, as when the script runs. The tab's add, fill, findmin,
  // deletemin and clear lines are read as in any script, a fill without a seed drawn once
  // from seed; its other commands, and every line of the other tabs, are counted and left
  // out. An unknown command or kind anywhere, or a bad compared line, is an error naming
  // its line, in error. Blank lines and # comments are skipped. O(text).
  static std::optional<Reading> read(std::string_view text, std::uint32_t seed,
                                     std::optional<HeapKind> tab, std::string& error);
  // The line that says which tab was compared and how many lines were left out; "" for a
  // script without tab lines that left nothing out, whose output stays the table alone.
  static std::string skippedLine(const Reading& reading);
  // Runs comparison, timed or not, with a cost watch on each kind's run: the watches, in
  // the order of the kinds. One run per kind; timed, the costs follow a second, untimed run,
  // so that following the potential stays out of the kinds' times.
  static std::vector<CostWatch> run(KindComparison& comparison, bool timed);
  // The table: a row per kind, labelled by its script word, with its answers (the first
  // few and their count), its comparisons, moves, links and cuts, its actual cost in all
  // (every unit of work, as the costs command counts it) and the largest amortized cost of
  // one operation (for the kinds without a potential, the largest actual one), and its time
  // in ms when timed; then a line saying whether every kind gave the same answers. The costs
  // are the watches' of run(), taken in the comparison's own run.
  static std::string table(const KindComparison& comparison, bool timed,
                           std::span<const CostWatch> costs);
};

}  // namespace heapdemo
