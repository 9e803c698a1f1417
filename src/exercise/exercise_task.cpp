/*
 * Holds the rules that tie tasks to heap kinds, and the words by which tasks are typed. Whether a
 * kind offers a task is read from the demo's own table, so exercises and messages follow what the
 * demo can do.
 */
#include "exercise/exercise_task.h"

#include <array>
#include <cctype>
#include <string>

#include "demo/heap_demo.h"

namespace heapdemo {

namespace {

// The order must be that of the ExerciseTask values: word() indexes by the value, and fromWord()
// casts the index back.
constexpr std::array<std::string_view, 8> kWords{"add",    "deletemin", "increase", "decrease",
                                                 "delete", "build",     "sort",     "meld"};

}  // namespace

std::string_view TaskRules::word(ExerciseTask task) {
  return kWords[static_cast<std::size_t>(task)];
}

std::optional<ExerciseTask> TaskRules::fromWord(std::string_view word) {
  std::string lower(word);
  // tolower is undefined for negative values other than EOF, hence the cast through unsigned char
  // for bytes above 127.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::size_t i = 0; i < kWords.size(); ++i)
    if (lower == kWords[i]) return static_cast<ExerciseTask>(i);
  return std::nullopt;
}

bool TaskRules::offers(HeapKind kind, ExerciseTask task) {
  const KindOffers offers = HeapDemo::offers(static_cast<std::int32_t>(kind));
  switch (task) {
    case ExerciseTask::Add:
      return offers.add;
    case ExerciseTask::DeleteMin:
      return offers.deleteMin;
    case ExerciseTask::Increase:
      return offers.increase;
    case ExerciseTask::Decrease:
      return offers.decrease;
    case ExerciseTask::Delete:
      return offers.deleteSelected;
    case ExerciseTask::Build:
      return offers.build;
    case ExerciseTask::Sort:
      return offers.sort;
    case ExerciseTask::Meld:
      return offers.meld;
  }
  // Reached only by a value outside the enumeration.
  return false;
}

std::vector<HeapKind> TaskRules::kindsOffering(ExerciseTask task) {
  std::vector<HeapKind> kinds;
  for (const HeapKindInfo& info : heapKinds())
    if (offers(info.kind, task)) kinds.push_back(info.kind);
  return kinds;
}

// True where a decrease names its element by key and ordinal, false where it takes a position in
// the heap.
bool TaskRules::byKey(HeapKind kind) {
  return heapKindInfo(kind).changesBySelection;
}

}  // namespace heapdemo
