#include "stage/frame_strip.h"

#include "demo/array_model.h"
#include "demo/degree_table_row.h"
#include "demo/operation_legend.h"

namespace heapdemo {

std::optional<Colour> wordZeroFill(const TraceFrame& f) {
  if (f.moment != TraceFrame::Moment::Step) return std::nullopt;
  if (f.step.kind == StepKind::Sentinel) return markFill(Mark::Moved);
  if (f.step.kind == StepKind::CompareParent && f.step.second == 0) return markFill(Mark::Compared);
  return std::nullopt;
}

FrameStrip frameStrip(const OperationTrace& trace, const TreeLayout& shown) {
  FrameStrip strip;
  const TraceFrame& f = trace.frame(trace.shown());
  const auto markOf = [&f](NodeRef x) -> std::optional<Colour> {
    for (const auto& [node, mark] : f.marks)
      if (node == x) return markFill(mark);
    return std::nullopt;
  };
  if (const ArrayModel* array = trace.array()) {
    strip.name = FrameStrip::Name::Array;
    strip.wordZero = wordZeroNoteOf(trace);
    if (strip.wordZero)
      strip.cells.push_back({"0", std::to_string(strip.wordZero->key), wordZeroFill(f), true, 0});
    for (std::uint32_t p = 1; p <= array->count(); ++p)
      strip.cells.push_back(
          {std::to_string(p), std::to_string(array->keyAt(p)), markOf(p), false, p});
    // A heap sort's sorted part, past the heap part and set apart from it: no element of the
    // tree, so no click selects it.
    for (std::uint32_t p = array->count() + 1; p <= array->count() + array->sorted(); ++p)
      strip.cells.push_back(
          {std::to_string(p), std::to_string(array->keyAt(p)), kSortedFill, true, 0, true});
    // The key that moves, from its cell to the hole it fills.
    const std::size_t base = strip.wordZero ? 0 : 1;
    if (f.moment == TraceFrame::Moment::Step && f.step.kind == StepKind::Move)
      strip.arrow.emplace(f.step.first - base, f.step.second - base);
    return strip;
  }
  const auto table = trace.degreeTable();
  if (table.empty()) return strip;
  strip.name = FrameStrip::Name::DegreeTable;
  // Each entry as the root it names, by its key, in the order of the picture shown (the
  // stage's, whose trees keep their slots); empty ones blank.
  for (const DegreeTableEntry& entry : degreeTableRow(trace, shown)) {
    const bool looked = f.moment == TraceFrame::Moment::Step &&
                        f.step.kind == StepKind::TableLookup && f.step.a == entry.degree;
    strip.cells.push_back({std::to_string(entry.degree),
                           entry.root != 0 ? std::to_string(entry.key) : std::string(),
                           looked ? std::optional<Colour>(markFill(Mark::Compared)) : std::nullopt,
                           false, entry.root});
  }
  return strip;
}

}  // namespace heapdemo
