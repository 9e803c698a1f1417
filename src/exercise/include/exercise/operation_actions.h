#pragma once

#include <vector>

#include "demo/operation_trace.h"
#include "exercise/exercise_action.h"

namespace heapdemo {

// The actions of one recorded operation, defined once for every kind by the steps that are
// actions (see ActionKind), with the choices the tie rule makes between equal keys.
class OperationActions {
 public:
  // The actions in the order the steps come. Moves the trace through its frames and leaves it
  // at the frame it showed. O(frames + actions * n).
  static std::vector<ExerciseAction> of(OperationTrace& trace);
  // The solution as typed: the expected names of the required actions, separated by blanks.
  static std::string solution(const std::vector<ExerciseAction>& actions);
};

}  // namespace heapdemo
