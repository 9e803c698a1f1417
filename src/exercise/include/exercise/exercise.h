#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "exercise/action_name.h"
#include "exercise/exercise_action.h"
#include "exercise/exercise_task.h"

namespace heapdemo {

// What an exercise is drawn from; the task's arguments left out are drawn from the seed.
struct ExerciseSetup {
  HeapKind kind = HeapKind::Binary;
  ExerciseTask task = ExerciseTask::DeleteMin;
  // The number of elements of the starting heap, 1 to Exercise::kMaxSize.
  std::uint32_t size = 10;
  std::uint32_t seed = 1;
  // add: the key (its nth is not used); decrease on the kinds that change an element by its
  // key, and delete: the element.
  std::optional<ActionName> element;
  // increase, and decrease on the array kinds: the position (from 1).
  std::optional<std::uint32_t> position;
  // increase, decrease: by how much.
  std::optional<std::uint32_t> delta;
  // build: the list placed in the array (size keys drawn when empty; its length is then the
  // size); meld: the keys of the second heap (drawn when empty, 2 to kMaxMeldKeys of them).
  std::vector<Key> keys;
};

// Why an exercise could not be made.
enum class ExerciseProblem : std::uint8_t {
  None,
  TaskNotOffered,     // the kind does not offer the task
  BadSize,            // size outside 1 to kMaxSize
  KeyNotInHeap,       // the element named is not in the starting heap
  PositionNotInHeap,  // the position is beyond the starting heap's last
  KeyNotAboveDelta,   // a decrease by at least the key
  KeyTooLarge,        // an increase beyond the largest key
};

// One exercise: a starting heap drawn by a seeded history of the kind's own operations, the
// task done on it by the engine, and the actions the task takes. The same setup gives the same
// exercise on every run and platform: every draw comes from RandomKeys, whose engine the
// standard fixes, never from a library's distributions.
class Exercise {
 public:
  static constexpr std::uint32_t kMaxSize = 200;
  // The keys of the starting heap and of an add: 1 to kLargestKey, two digits to read.
  static constexpr Key kLargestKey = 99;
  // The most keys a drawn meld's second heap holds.
  static constexpr std::uint32_t kMaxMeldKeys = 7;

  // Draws the exercise, or gives none and says why in problem. The history inserts, deletes
  // the minimum and, where the kind offers it, decreases keys, until the heap holds size
  // elements, so that the heap has the shape the kind takes in use (a lazy Fibonacci heap of
  // inserts alone would be a flat list).
  // A task that takes no action (an add that links nothing, a decrease of a root) is an empty
  // exercise, and so is one whose drawn arguments do not fit the heap (a heap whose keys are
  // all 1 has none to decrease): the history and the arguments left out are then drawn again,
  // on from the same draws, up to kDrawsPerSize times; where no heap of that size gives the
  // task an action (an add on a binomial heap of an even size), the sizes next to it are tried
  // in turn, size + 1, size - 1, size + 2, ... within 1 to kMaxSize. Arguments given are kept,
  // and when they do not fit the first heap, that is the problem reported. Should no drawing
  // give an action, the first stands (an add on a lazy Fibonacci heap takes none on any heap:
  // the key joins the root list). So the same setup still gives the same exercise on every run.
  // O(draws * (size * the kind's operations + the trace)).
  static std::unique_ptr<Exercise> make(const ExerciseSetup& setup, ExerciseProblem& problem);
  // Drawings of one size before the next size is tried, and the sizes tried in all.
  static constexpr std::uint32_t kDrawsPerSize = 16;
  static constexpr std::uint32_t kSizesTried = 9;
  ~Exercise();
  Exercise(const Exercise&) = delete;
  Exercise& operator=(const Exercise&) = delete;

  // The setup with every argument of the task filled in.
  const ExerciseSetup& setup() const { return setup_; }
  // The starting heap's text form (heapText); for a build, the list in the order given.
  const std::string& startText() const { return startText_; }
  // The task as the engine ran it on the starting heap: frame 0 is the starting heap.
  OperationTrace& trace() { return *trace_; }
  const OperationTrace& trace() const { return *trace_; }
  // The frame that shows the starting heap: 0, or for a build the one that shows the list
  // placed in the array, before the first sift-down. O(1).
  std::size_t startFrame() const { return startFrame_; }
  // The heap as the task left it, which trace()'s record belongs to: what the steps window
  // needs to go through the task again. O(1).
  const PriorityHeap& heapAfter() const { return *demo_->selectedHeap(); }
  // The actions the task takes, and the right ones typed: "K K#N ...". O(1), O(actions).
  const std::vector<ExerciseAction>& actions() const { return actions_; }
  std::string solution() const;

 private:
  Exercise() = default;
  class Draw;
  // One drawing of a starting heap of setup.size elements and of the arguments left out.
  static std::unique_ptr<Exercise> drawOnce(const ExerciseSetup& setup, Draw& draw,
                                            ExerciseProblem& problem);

  // Traces the demo's latest operation and reads its actions. O(the trace).
  static std::unique_ptr<Exercise> traced(std::unique_ptr<Exercise> exercise);

  ExerciseSetup setup_;
  std::string startText_;
  std::unique_ptr<HeapDemo> demo_;
  std::unique_ptr<OperationTrace> trace_;
  std::vector<ExerciseAction> actions_;
  std::size_t startFrame_ = 0;
};

}  // namespace heapdemo
