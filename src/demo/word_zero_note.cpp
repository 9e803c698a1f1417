#include "demo/word_zero_note.h"

#include "demo/array_model.h"
#include "demo/operation_trace.h"

namespace heapdemo {

std::optional<WordZeroNote> wordZeroNoteOf(const OperationTrace& trace) {
  const ArrayModel* array = trace.array();
  if (array == nullptr || trace.kind() != HeapKind::Binary) return std::nullopt;
  WordZeroNote note;
  note.key = array->wordZero();
  // An insertion that wrote no sentinel (a refused one) did not use word 0 either.
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    const TraceFrame& f = trace.frame(i);
    if (f.moment != TraceFrame::Moment::Step || f.step.kind != StepKind::Sentinel) continue;
    note.why = i <= trace.shown() ? WordZeroNote::Why::Written : WordZeroNote::Why::NotYet;
    break;
  }
  return note;
}

}  // namespace heapdemo
