#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>

#include "demo/operation_legend.h"
#include "demo/operation_trace.h"

namespace heapdemo {

// The words of the step-through in the current language (see Translations).

// The pseudocode an algorithm runs, one line each, indented by four blanks a level; the
// frames' lines count from 1.
QStringList pseudocode(const Pseudocode& code);
// What happens at frame i of the trace, and why, in one sentence. The trace must show the
// frame's structure or any other: the sentence reads only the frame.
QString frameSentence(const OperationTrace& trace, std::size_t i);
// "comparisons 3 · moves 2 · links 0 · table rebuilds 0".
QString countersText(const WorkCounts& counters);
// "step 3 of 12".
QString stepOfText(std::size_t i, std::size_t last);
// The name of a mark for the legend.
QString markName(Mark mark);
// The name of a legend's entry (texts::StepSentences::legendName).
QString legendName(LegendEntry entry);
// The operation as a title: "Add 5", "Delete min key"; it follows a heap's name and a colon.
QString operationTitle(const OperationRecord& record);
// One heap of a kind, named as its tab names the kind: "Lazy Fibonacci heap".
QString heapTitleName(HeapKind kind);
// The title of an operation's frames: "Binary heap: Add 5".
QString stepsTitle(HeapKind kind, const OperationRecord& record);

}  // namespace heapdemo
