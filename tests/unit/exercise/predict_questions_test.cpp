#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "exercise/exercise.h"
#include "exercise/exercise_words.h"
#include "exercise/predict_questions.h"

namespace heapdemo {
namespace {

ExerciseSetup setup(HeapKind kind, ExerciseTask task, std::uint32_t size = 10,
                    std::uint32_t seed = 1) {
  ExerciseSetup s;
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
        auto exercise = Exercise::make(setup(info.kind, task, 8 + seed % 7, seed), problem);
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

// The questions of one operation on a small fixed heap, in order, as "kind:answer" ("y" or
// "n" for yes or no).
std::vector<std::string> questionsOf(HeapKind kind, const std::vector<Key>& heap,
                                     const std::function<void(HeapDemo&)>& operation) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(kind));
  for (const Key key : heap) demo.addKey(key);
  operation(demo);
  OperationTrace trace(*demo.selectedHeap(), kind,
                       *demo.lastOperation(static_cast<std::int32_t>(kind)));
  std::vector<std::string> out;
  for (const PredictQuestion& q : PredictQuestions::of(trace))
    out.push_back(std::to_string(static_cast<int>(q.kind)) + ":" +
                  (q.yesNo ? (q.yes ? "y" : "n") : q.answer.name.text()));
  return out;
}

std::string ask(QuestionKind kind, const std::string& answer) {
  return std::to_string(static_cast<int>(kind)) + ":" + answer;
}

// Build, sort and meld ask about their own decisions; the other operations ask as before.
TEST(PredictQuestions, BuildSortAndMeldAskTheirOwnDecisions) {
  using Q = QuestionKind;
  struct Case {
    const char* name;
    HeapKind kind;
    std::vector<Key> heap;
    std::function<void(HeapDemo&)> operation;
    std::vector<std::string> questions;
  };
  const Case cases[] = {
      // 5 3 8 1: position 2 (3) against its only child 1: it sinks; then the root 5 against
      // the least of 1 and 8, sinks, and against 3 at position 4, sinks again.
      {"build",
       HeapKind::Binary,
       {},
       [](HeapDemo& d) {
         d.buildFrom({5, 3, 8, 1});
       },
       {ask(Q::HeldSinks, "y"), ask(Q::LeastChild, "1"), ask(Q::HeldSinks, "y"),
        ask(Q::HeldSinks, "y")}},
      // The heap 1 2 3: the root 1 goes to the end, and 3, held at the root, sinks below its
      // one child 2; then 2 goes to the end, and 3 has no child left.
      {"sort",
       HeapKind::Binary,
       {1, 2, 3},
       [](HeapDemo& d) { d.sortHeap(); },
       {ask(Q::MinToEnd, "1"), ask(Q::HeldSinks, "y"), ask(Q::MinToEnd, "2")}},
      // The joined 4 2 6 against the minimum 3.
      {"lazy fibonacci meld",
       HeapKind::LazyFibonacci,
       {3, 8},
       [](HeapDemo& d) {
         d.meldKeys({4, 2, 6});
       },
       {ask(Q::NewMinimum, "2")}},
      // A delete-min's sift-down asks no yes/no question.
      {"binary delete-min",
       HeapKind::Binary,
       {1, 2, 3, 4},
       [](HeapDemo& d) { d.deleteMinKey(); },
       {ask(Q::LeastChild, "2")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(questionsOf(c.kind, c.heap, c.operation), c.questions);
  }
  // A binomial meld asks which root becomes the carry, a binomial add does not.
  const auto carries = [](const std::vector<std::string>& questions) {
    return std::count(questions.begin(), questions.end(), ask(QuestionKind::Carry, "3")) +
           std::count(questions.begin(), questions.end(), ask(QuestionKind::Carry, "7"));
  };
  EXPECT_GT(
      carries(questionsOf(HeapKind::Binomial, {5, 1, 3}, [](HeapDemo& d) { d.meldKeys({7}); })), 0);
  const std::vector<std::string> add =
      questionsOf(HeapKind::Binomial, {5, 1, 3}, [](HeapDemo& d) { d.addKey(7); });
  EXPECT_EQ(std::count_if(
                add.begin(), add.end(),
                [](const std::string& q) { return q.rfind(ask(QuestionKind::Carry, ""), 0) == 0; }),
            0);
}

}  // namespace
}  // namespace heapdemo
