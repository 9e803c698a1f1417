#pragma once

#include <string>

#include "exercise/exercise.h"
#include "exercise/exercise_grade.h"
#include "exercise/predict_question.h"
#include "texts/language.h"

namespace heapdemo {

// The words of the exercises in one language, in UTF-8, from the core catalog (context
// "Exercise"; the tie rules in "TieRule"). Holds only the language; each text costs a
// catalog lookup.
class ExerciseWords {
 public:
  explicit ExerciseWords(Language language) : language_(language) {}

  // "Exercise 3, seed 14".
  std::string heading(std::uint32_t number, std::uint32_t seed) const;
  // "Heap: 3 (5, 7)".
  std::string startLine(const Exercise& exercise) const;
  // "Task: delete the minimum".
  std::string taskLine(const Exercise& exercise) const;
  // The task itself: "add 17", "decrease 42 by 30".
  std::string task(const ExerciseSetup& setup) const;
  // Why the expected action is the right one.
  std::string reason(ActionKind kind) const;
  // The kind's tie rule, as its help page words it.
  std::string tieRule(HeapKind kind) const;
  // One line of a grading: "2. 7: wrong: expected 3 (the least child moves up)".
  std::string entryLine(const Exercise& exercise, const ExerciseGrade::Entry& entry,
                        std::size_t number) const;
  // "score 3 of 4".
  std::string scoreLine(const ExerciseGrade& grade) const;
  // The question of predict mode.
  std::string question(QuestionKind kind) const;
  // What went wrong in making an exercise; setup names the task's arguments.
  std::string problem(ExerciseProblem problem, const ExerciseSetup& setup) const;
  // "the binary heap does not offer decrease; the kinds that do: dary, binary".
  std::string notOffered(HeapKind kind, ExerciseTask task) const;

 private:
  std::string text(const char* source) const;
  Language language_;
};

}  // namespace heapdemo
