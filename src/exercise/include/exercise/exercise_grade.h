#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "exercise/exercise_action.h"

namespace heapdemo {

// The grading of a student's actions against an operation's: each typed action against the
// action at its place, as if every earlier one had been right, since the engine's own choice
// is carried out whatever was typed.
class ExerciseGrade {
 public:
  enum class Verdict : std::uint8_t {
    Right,
    RightByTie,  // another choice between equal keys, right by the kind's tie rule
    Wrong,       // action names what was expected
    Extra,       // typed after the last action
    Missing,     // an action not typed; typed is empty
  };
  struct Entry {
    Verdict verdict = Verdict::Right;
    ActionName typed;
    // The index into the actions of the one expected here; none for Extra.
    std::size_t action = 0;
  };

  // O(actions + typed * the choices of an action).
  ExerciseGrade(const std::vector<ExerciseAction>& actions, const std::vector<ActionName>& typed);

  // Each typed action in order, then each action left out.
  const std::vector<Entry>& entries() const { return entries_; }
  // The right entries, and all entries: "score right of total".
  std::size_t right() const { return right_; }
  std::size_t total() const { return entries_.size(); }
  bool allRight() const { return right_ == entries_.size(); }

 private:
  std::vector<Entry> entries_;
  std::size_t right_ = 0;
};

}  // namespace heapdemo
