#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "heaps/heap_kind.h"

namespace heapdemo {

// The tasks of an exercise, as heapdemo-cli's exercise command names them.
enum class ExerciseTask : std::uint8_t { Add, DeleteMin, Increase, Decrease, Delete };

// Which kinds offer which task, and the tasks' words.
class TaskRules {
 public:
  // "add", "deletemin", "increase", "decrease", "delete". O(1).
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
