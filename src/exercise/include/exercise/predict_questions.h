#pragma once

#include <vector>

#include "demo/operation_trace.h"
#include "exercise/predict_question.h"

namespace heapdemo {

// The questions of predict mode for one operation, read from its frames, so that every kind
// and operation gets them.
class PredictQuestions {
 public:
  // In frame order. Moves the trace through its frames and leaves it at the frame it showed.
  // O(frames + questions * n).
  static std::vector<PredictQuestion> of(OperationTrace& trace);
};

}  // namespace heapdemo
