#include <gtest/gtest.h>

#include <algorithm>

#include "exercise/exercise.h"
#include "exercise/exercise_words.h"
#include "exercise/predict_questions.h"

namespace heapdemo {
namespace {

ExerciseSpec spec(HeapKind kind, ExerciseTask task, std::uint32_t size = 10,
                  std::uint32_t seed = 1) {
  ExerciseSpec s;
  s.kind = kind;
  s.task = task;
  s.size = size;
  s.seed = seed;
  return s;
}

bool marked(const TraceFrame& frame, NodeRef element) {
  return std::any_of(frame.marks.begin(), frame.marks.end(),
                     [&](const auto& mark) { return mark.first == element; });
}

// For every kind and operation: each question's right answer is what its frames show.
TEST(PredictQuestions, EachAnswerIsWhatTheFrameShows) {
  constexpr ExerciseTask kTasks[] = {
      ExerciseTask::Add,    ExerciseTask::DeleteMin, ExerciseTask::Increase, ExerciseTask::Decrease,
      ExerciseTask::Delete, ExerciseTask::Build,     ExerciseTask::Sort,     ExerciseTask::Meld};
  for (const HeapKindInfo& info : heapKinds()) {
    for (const ExerciseTask task : kTasks) {
      if (!TaskRules::offers(info.kind, task)) continue;
      std::size_t asked = 0;
      for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(std::string(info.word) + " " + std::string(TaskRules::word(task)) + " seed " +
                     std::to_string(seed));
        ExerciseProblem problem;
        auto exercise = Exercise::make(spec(info.kind, task, 8 + seed % 7, seed), problem);
        ASSERT_TRUE(exercise);
        OperationTrace& trace = exercise->trace();
        const std::vector<PredictQuestion> questions = PredictQuestions::of(trace);
        asked += questions.size();
        std::size_t last = 0;
        for (const PredictQuestion& q : questions) {
          ASSERT_GE(q.frame, 1U);
          ASSERT_LE(q.frame, q.explanation);
          ASSERT_LT(q.explanation, trace.frameCount());
          EXPECT_GE(q.frame, last);
          last = q.frame;
          EXPECT_FALSE(ExerciseWords(Language::English).question(q.kind).empty());
          const TraceFrame& shows = trace.frame(q.explanation);
          if (q.yesNo) {
            if (q.kind == QuestionKind::CascadeGoesOn) {
              EXPECT_EQ(q.yes, shows.step.kind == StepKind::CascadeCut);
            }
            if (q.kind == QuestionKind::HeldSinks) {
              // A sinking key is followed by the child's move up; one that stays, by its place.
              ASSERT_LT(q.explanation + 1, trace.frameCount());
              EXPECT_EQ(q.yes, trace.frame(q.explanation + 1).step.kind == StepKind::Move);
            }
            if (q.kind == QuestionKind::RisesPastParent) {
              ASSERT_LT(q.explanation + 1, trace.frameCount());
              EXPECT_EQ(q.yes, trace.frame(q.explanation + 1).step.kind == StepKind::Move);
            }
            continue;
          }
          // The answer is an element the explaining frame marks, holding the key it is named by.
          EXPECT_TRUE(marked(shows, q.answer.element)) << static_cast<int>(q.kind);
          trace.show(q.frame - 1);
          EXPECT_EQ(trace.structure().keyAt(q.answer.element), q.answer.name.key);
          for (const ActionElement& other : q.alsoRight) {
            EXPECT_EQ(other.name.key, q.answer.name.key);
            EXPECT_NE(other.name, q.answer.name);
          }
          if (q.kind == QuestionKind::LinkChild) {
            // After the link the answer hangs below the other root: it is no longer a root.
            trace.show(q.explanation);
            const StepModel& model = trace.structure();
            bool isRoot = false;
            if (info.rootIsHeader) {
              forEachChild(model, model.root(), [&](NodeRef r) {
                isRoot = isRoot || r == q.answer.element;
                return true;
              });
            } else {
              isRoot = model.root() == q.answer.element;
            }
            EXPECT_FALSE(isRoot);
          }
        }
      }
      if (task != ExerciseTask::Add || !info.changesBySelection) {
        EXPECT_GT(asked, 0U) << info.word << " " << TaskRules::word(task);
      }
    }
  }
}

}  // namespace
}  // namespace heapdemo
