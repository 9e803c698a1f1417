#include "exercise/exercise.h"

#include <map>

#include "demo/random_keys.h"
#include "exercise/operation_actions.h"
#include "heaps/heap_text.h"

namespace heapdemo {

namespace {

// Every element of the heap as typed, in the order of its text form.
std::vector<ActionName> namesInShowOrder(const std::string& text) {
  std::vector<ActionName> names;
  std::map<Key, std::uint32_t> seen;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    Key key = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
      key = key * 10 + static_cast<Key>(text[i++] - '0');
    names.push_back({key, ++seen[key]});
  }
  return names;
}

// One of the elements whose key is above 1 (so that a decrease has room), drawn; none when
// every key is 1.
template <class Draws>
std::optional<ActionName> decreasable(const std::vector<ActionName>& names, Draws& draw) {
  std::vector<ActionName> room;
  for (const ActionName& name : names)
    if (name.key > 1) room.push_back(name);
  if (room.empty()) return std::nullopt;
  return room[draw.below(static_cast<std::uint32_t>(room.size()))];
}

}  // namespace

// Draws below a bound from the raw 32-bit draws of the project's generator.
class Exercise::Draw {
 public:
  explicit Draw(std::uint32_t seed) : keys(seed, 4294967295U) {}
  // 0 to bound - 1; bound > 0. O(1).
  std::uint32_t below(std::uint32_t bound) { return keys.next() % bound; }
  Key key() { return 1 + below(Exercise::kLargestKey); }

 private:
  RandomKeys keys;
};

Exercise::~Exercise() = default;

std::string Exercise::solution() const {
  return OperationActions::solution(actions_);
}

std::unique_ptr<Exercise> Exercise::make(const ExerciseSetup& given, ExerciseProblem& problem) {
  problem = ExerciseProblem::None;
  if (!TaskRules::offers(given.kind, given.task)) {
    problem = ExerciseProblem::TaskNotOffered;
    return nullptr;
  }
  // A build's list given is its size.
  const std::size_t size = given.task == ExerciseTask::Build && !given.keys.empty()
                               ? given.keys.size()
                               : std::size_t{given.size};
  if (size == 0 || size > kMaxSize || given.keys.size() > kMaxSize) {
    problem = ExerciseProblem::BadSize;
    return nullptr;
  }
  // Every drawing goes on from the draws of the one before it, so that the exercise depends on
  // the setup alone.
  Draw draw(given.seed);
  std::unique_ptr<Exercise> first = drawOnce(given, draw, problem);
  if (first && !first->actions_.empty()) return first;
  // An add on a lazy Fibonacci heap only puts the key into the root list, on any heap: no
  // drawing gives it an action.
  if (given.kind == HeapKind::LazyFibonacci && given.task == ExerciseTask::Add) return first;
  // Arguments given that do not fit the heap are the user's to mend; a problem of arguments
  // drawn (a heap whose only key is 1 has none to decrease) is the drawing's, drawn again.
  const bool argumentsDrawn =
      !given.element && !given.position && !given.delta && given.keys.empty();
  if (!first && !argumentsDrawn) return first;
  std::uint32_t step = 0;
  for (std::uint32_t sizes = 0; sizes < kSizesTried;) {
    // given.size, then given.size + 1, - 1, + 2, - 2, ..., those outside 1 to kMaxSize left out.
    const std::int64_t away = (std::int64_t(step) + 1) / 2;
    const std::int64_t offset = step % 2 == 1 ? away : -away;
    ++step;
    const std::int64_t size = std::int64_t(given.size) + offset;
    if (size < 1 || size > std::int64_t(kMaxSize)) {
      if (step > 2 * kMaxSize) break;
      continue;
    }
    ++sizes;
    ExerciseSetup resized = given;
    resized.size = static_cast<std::uint32_t>(size);
    for (std::uint32_t i = sizes == 1 ? 1 : 0; i < kDrawsPerSize; ++i) {
      ExerciseProblem again = ExerciseProblem::None;
      std::unique_ptr<Exercise> exercise = drawOnce(resized, draw, again);
      if (exercise && !exercise->actions_.empty()) {
        problem = ExerciseProblem::None;
        return exercise;
      }
    }
  }
  return first;
}

std::unique_ptr<Exercise> Exercise::drawOnce(const ExerciseSetup& given, Draw& draw,
                                             ExerciseProblem& problem) {
  problem = ExerciseProblem::None;
  std::unique_ptr<Exercise> exercise(new Exercise);
  exercise->setup_ = given;
  ExerciseSetup& setup = exercise->setup_;
  exercise->demo_ = std::make_unique<HeapDemo>();
  HeapDemo& demo = *exercise->demo_;
  const HeapKind kind = setup.kind;
  demo.selectKind(static_cast<std::int32_t>(kind));
  const bool decreases = TaskRules::offers(kind, ExerciseTask::Decrease);
  const bool byKey = TaskRules::byKey(kind);

  // A build starts from no heap: its list is the exercise.
  if (setup.task == ExerciseTask::Build) {
    if (setup.keys.empty())
      for (std::uint32_t i = 0; i < setup.size; ++i) setup.keys.push_back(draw.key());
    setup.size = static_cast<std::uint32_t>(setup.keys.size());
    for (const Key key : setup.keys) {
      if (!exercise->startText_.empty()) exercise->startText_ += ' ';
      exercise->startText_ += std::to_string(key);
    }
    demo.buildFrom(setup.keys);
    return traced(std::move(exercise));
  }

  // The history. Each round adds with probability 7/10, deletes the minimum with 2/10 and
  // decreases with 1/10 where the kind offers it (adds otherwise), once the heap holds three.
  std::uint32_t count = 0;
  while (count < setup.size) {
    const std::uint32_t roll = draw.below(10);
    if (count >= 3 && roll < 2) {
      demo.deleteMinKey();
      --count;
    } else if (count >= 3 && roll == 2 && decreases) {
      const PriorityHeap& heap = *demo.selectedHeap();
      const std::vector<ActionName> names = namesInShowOrder(heapText(heap, kind));
      if (byKey) {
        if (const auto name = decreasable(names, draw)) {
          demo.selectKey(name->key, name->nth);
          demo.decreaseSelected(1 + draw.below(name->key - 1));
        }
      } else {
        const std::uint32_t position = 1 + draw.below(count);
        const Key key = heap.keyAt(position);
        if (key > 1) demo.decreaseKeyAt(position, 1 + draw.below(key - 1));
      }
    } else {
      demo.addKey(draw.key());
      ++count;
    }
  }
  const PriorityHeap& start = *demo.selectedHeap();
  exercise->startText_ = heapText(start, kind);
  const std::vector<ActionName> names = namesInShowOrder(exercise->startText_);
  const auto inHeap = [&](const ActionName& name) {
    return elementWithKey(start, kind, name.key, name.nth) != 0;
  };

  Outcome outcome = Outcome::Ready;
  switch (setup.task) {
    case ExerciseTask::Add:
      if (!setup.element) setup.element = ActionName{draw.key(), 1};
      outcome = demo.addKey(setup.element->key);
      break;
    case ExerciseTask::DeleteMin:
      outcome = demo.deleteMinKey();
      break;
    case ExerciseTask::Increase:
      // Positions of the upper half, so that the key has room to sink.
      if (!setup.position) setup.position = 1 + draw.below(std::max<std::uint32_t>(1, count / 2));
      if (!setup.delta) setup.delta = 10 + draw.below(60);
      if (*setup.position == 0 || *setup.position > count) {
        problem = ExerciseProblem::PositionNotInHeap;
        return nullptr;
      }
      outcome = demo.increaseKeyAt(*setup.position, *setup.delta);
      if (outcome == Outcome::KeyNotFound) problem = ExerciseProblem::KeyTooLarge;
      break;
    case ExerciseTask::Decrease:
      if (byKey) {
        if (!setup.element) {
          const auto name = decreasable(names, draw);
          if (!name) {
            problem = ExerciseProblem::KeyNotAboveDelta;
            return nullptr;
          }
          setup.element = name;
          setup.delta = 1 + draw.below(name->key - 1);
        }
        if (!inHeap(*setup.element)) {
          problem = ExerciseProblem::KeyNotInHeap;
          return nullptr;
        }
        demo.selectKey(setup.element->key, setup.element->nth);
        outcome = demo.decreaseSelected(setup.delta.value_or(1));
      } else {
        if (!setup.position) {
          // Positions of the lower half, so that the key has room to rise.
          for (std::uint32_t tries = 0; tries < 4 * count && !setup.position; ++tries) {
            const std::uint32_t position = count / 2 + 1 + draw.below(count - count / 2);
            if (start.keyAt(position) > 1) setup.position = position;
          }
          if (!setup.position) {
            problem = ExerciseProblem::KeyNotAboveDelta;
            return nullptr;
          }
          setup.delta = 1 + draw.below(start.keyAt(*setup.position) - 1);
        }
        if (*setup.position == 0 || *setup.position > count) {
          problem = ExerciseProblem::PositionNotInHeap;
          return nullptr;
        }
        outcome = demo.decreaseKeyAt(*setup.position, setup.delta.value_or(1));
      }
      if (outcome == Outcome::KeyNotFound) problem = ExerciseProblem::KeyNotAboveDelta;
      break;
    case ExerciseTask::Delete:
      if (!setup.element)
        setup.element = names[draw.below(static_cast<std::uint32_t>(names.size()))];
      if (!inHeap(*setup.element)) {
        problem = ExerciseProblem::KeyNotInHeap;
        return nullptr;
      }
      demo.selectKey(setup.element->key, setup.element->nth);
      outcome = demo.deleteSelected();
      break;
    case ExerciseTask::Build:
      break;
    case ExerciseTask::Sort:
      outcome = demo.sortHeap();
      break;
    case ExerciseTask::Meld:
      if (setup.keys.empty()) {
        const std::uint32_t n = 2 + draw.below(kMaxMeldKeys - 1);
        for (std::uint32_t i = 0; i < n; ++i) setup.keys.push_back(draw.key());
      }
      outcome = demo.meldKeys(setup.keys);
      break;
  }
  if (problem != ExerciseProblem::None) return nullptr;
  return traced(std::move(exercise));
}

std::unique_ptr<Exercise> Exercise::traced(std::unique_ptr<Exercise> exercise) {
  HeapDemo& demo = *exercise->demo_;
  const HeapKind kind = exercise->setup_.kind;
  const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(kind));
  exercise->trace_ = std::make_unique<OperationTrace>(*demo.selectedHeap(), kind, *record);
  exercise->actions_ = OperationActions::of(*exercise->trace_);
  const OperationTrace& trace = *exercise->trace_;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    const TraceFrame& f = trace.frame(i);
    if (f.moment == TraceFrame::Moment::Step && f.step.kind == StepKind::Load) {
      exercise->startFrame_ = i;
      break;
    }
  }
  return exercise;
}

}  // namespace heapdemo
