#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "heaps/heap_kind.h"

namespace heapdemo {

// The tasks of an exercise, as heapdemo-cli's exercise command names them.
// Build (a list bottom-up) and sort on the array kinds; meld with a second heap made of a
// list on the mergeable kinds.
enum class ExerciseTask : std::uint8_t {
  Add,
  DeleteMin,
  Increase,
  Decrease,
  Delete,
  Build,
  Sort,
  Meld
};

// Which kinds offer which task, and the tasks' words.
class TaskRules {
 public:
  // "add", "deletemin", "increase", "decrease", "delete", "build", "sort", "meld". O(1).
  static std::string_view word(ExerciseTask task);
  // The task a word names, in any case; none otherwise. O(1).
  static std::optional<ExerciseTask> fromWord(std::string_view word);
  // Whether the kind offers the task, as the window's controls offer it (HeapDemo::offers). O(1).
  static bool offers(HeapKind kind, ExerciseTask task);
  // The kinds that offer the task, in tab order. O(kinds).
  static std::vector<HeapKind> kindsOffering(ExerciseTask task);
  // Whether the kind's decrease names an element by its key (K or K#N) rather than a
  // position. O(1).
  static bool byKey(HeapKind kind);
};

}  // namespace heapdemo
