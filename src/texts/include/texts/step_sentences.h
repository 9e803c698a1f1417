#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "demo/operation_legend.h"
#include "demo/operation_trace.h"
#include "demo/word_zero_note.h"
#include "texts/catalog.h"
#include "texts/language.h"

namespace heapdemo::texts {

using Lines = std::vector<std::string>;

// The words of the step-through in one language, in UTF-8. Holds only the language, so it
// is made where it is needed; each text costs a catalog lookup or two.
class StepSentences {
 public:
  explicit StepSentences(Language language) : language_(language) {}

  // A pseudocode in the language, one line each, indented by four blanks a level; the
  // frames' lines count from 1. O(lines).
  Lines pseudocode(const Pseudocode& code) const;
  // What happens at frame i of the trace, and why, in one sentence. The trace must show the
  // frame's structure or any other: the sentence reads only the frame.
  std::string frameSentence(const OperationTrace& trace, std::size_t i) const;
  // "comparisons 3 · moves 2 · links 0 · table rebuilds 0".
  std::string countersText(const WorkCounts& counters) const;
  // "step 3 of 12".
  std::string stepOfText(std::size_t i, std::size_t last) const;
  // What a[0] holds and why, as one sentence (the strip's note and the handout's). O(1).
  std::string wordZeroSentence(const WordZeroNote& note) const;
  // The name of a mark for the legend.
  std::string markName(Mark mark) const;
  // The name of a legend's entry: a mark's name, or what the picture adds. O(1).
  std::string legendName(LegendEntry entry) const;
  // The operation as a title: "Add 5", "Delete min key"; it follows a heap's name and a colon.
  std::string operationTitle(const OperationRecord& record) const;
  // One heap of a kind, named as its tab names the kind: "Lazy Fibonacci heap".
  std::string heapTitleName(HeapKind kind) const;
  // The title of an operation's frames: "Binary heap: Add 5".
  std::string stepsTitle(HeapKind kind, const OperationRecord& record) const;

 private:
  Phrase steps(const char* source) const;
  std::string arraySentence(const TraceFrame& f) const;
  std::string takeSentence(const TraceFrame& f, const std::string& k1, const std::string& d1) const;
  std::string moreKindsSentence(const TraceFrame& f, const std::string& k1,
                                const std::string& k2) const;
  std::string nodeSentence(const OperationTrace& trace, const TraceFrame& f) const;

  Language language_;
};

}  // namespace heapdemo::texts
