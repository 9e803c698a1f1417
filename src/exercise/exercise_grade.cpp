/*
 * Compares a whole typed answer with the program's actions in one pass, making one entry for each
 * typed name and then one for each required action left over. A wrong name uses up its action too,
 * so a single slip does not shift the rest of the answer.
 */
#include "exercise/exercise_grade.h"

#include <algorithm>

namespace heapdemo {

namespace {

bool alsoRight(const ExerciseAction& action, const ActionName& typed) {
  return std::any_of(action.alsoRight.begin(), action.alsoRight.end(),
                     [&](const ActionElement& choice) { return choice.name == typed; });
}

}  // namespace

ExerciseGrade::ExerciseGrade(const std::vector<ExerciseAction>& actions,
                             const std::vector<ActionName>& typed) {
  std::size_t next = 0;
  for (const ActionName& name : typed) {
    // A move the tie rule left out is right where it could have been made, and skipped when
    // the student did not make it.
    bool done = false;
    // With an optional 4 before a required 7, typing 7 skips the 4 and is Right; typing 4 and then
    // 7 gives RightByTie and Right.
    while (next < actions.size() && actions[next].optional) {
      if (actions[next].expected.name == name) {
        entries_.push_back({Verdict::RightByTie, name, next++});
        done = true;
        break;
      }
      ++next;
    }
    if (done) continue;
    if (next == actions.size()) {
      // No action belongs to this entry; the 0 only fills the field.
      entries_.push_back({Verdict::Extra, name, 0});
      continue;
    }
    const ExerciseAction& action = actions[next];
    const Verdict verdict = action.expected.name == name ? Verdict::Right
                            : alsoRight(action, name)    ? Verdict::RightByTie
                                                         : Verdict::Wrong;
    entries_.push_back({verdict, name, next++});
  }
  // Optional moves still left are not held against the student.
  for (; next < actions.size(); ++next)
    if (!actions[next].optional) entries_.push_back({Verdict::Missing, ActionName{}, next});
  right_ =
      static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.verdict == Verdict::Right || e.verdict == Verdict::RightByTie;
      }));
}

}  // namespace heapdemo
