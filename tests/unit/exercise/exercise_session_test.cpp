/*
 * Plays heap exercises through ExerciseSession as a student would, by clicked element and by typed
 * name, and checks the reply, message, progress, score and frame after an answer. The helpers read
 * the awaited action and the heap from the session's own exercise and trace, so expected answers
 * follow the drawn exercise instead of being written out. A test calls start first, then answers
 * until finished() is true; a wrong answer leaves the session on the same action. Two wrong tries
 * put the session into a state where the right element is highlighted and waits to be carried out.
 */
#include "exercise/exercise_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exercise/exercise_words.h"
#include "heaps/heap_text.h"

namespace heapdemo {
namespace {

// Fields not set here keep the defaults of ExerciseSetup. The same arguments describe the same
// exercise, so a test can rely on a given seed.
ExerciseSetup setup(HeapKind kind, ExerciseTask task, std::uint32_t size = 10,
                    std::uint32_t seed = 1) {
  ExerciseSetup s;
  s.kind = kind;
  s.task = task;
  s.size = size;
  s.seed = seed;
  return s;
}

// Not every heap kind offers all of these, so loops over the list must ask TaskRules::offers
// first; start reports a problem for the other pairs.
constexpr ExerciseTask kTasks[] = {
    ExerciseTask::Add,    ExerciseTask::DeleteMin, ExerciseTask::Increase, ExerciseTask::Decrease,
    ExerciseTask::Delete, ExerciseTask::Build,     ExerciseTask::Sort,     ExerciseTask::Meld};

// The required action awaited, for a session that is not finished.
const ExerciseAction& awaitedRequired(const ExerciseSession& session) {
  const std::vector<ExerciseAction>& actions = session.exercise()->actions();
  // The session may stand on an optional move, which is stepped over: with optional actions at 3
  // and 4 and a required one at 5, index 3 gives action 5. The loop has no bound, so a required
  // action must still lie ahead. The result refers into the session's exercise and is not a copy.
  std::size_t i = session.actionIndex();
  while (actions[i].optional) ++i;
  return actions[i];
}

// The frame shown always holds the element the next answer must name, by its name: what a
// student sees is what the check reads.
void expectAnswerVisible(const ExerciseSession& session) {
  // A finished session has no awaited action, and awaitedRequired would run past the end of the
  // list.
  if (session.finished()) return;
  const OperationTrace& trace = session.exercise()->trace();
  EXPECT_EQ(trace.shown(), session.targetFrame());
  const ActionName& name = awaitedRequired(session).expected.name;
  // elementWithKey gives 0 when the structure has no such element. The ordinal is passed along
  // with the key because equal keys can be in the heap together.
  EXPECT_NE(elementWithKey(trace.structure(), trace.kind(), name.key, name.nth), 0u)
      << name.text() << " is not in the frame shown";
}

// Every kind and task, clicked for odd seeds and typed for even ones: the engine's own
// actions score full marks, and the session ends with the result line.
TEST(ExerciseSession, TheEnginesOwnActionsScoreFullMarksByClickAndByKey) {
  for (const HeapKindInfo& info : heapKinds())
    for (const ExerciseTask task : kTasks) {
      if (!TaskRules::offers(info.kind, task)) continue;
      for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(std::string(info.word) + " task " + std::to_string(int(task)) + " seed " +
                     std::to_string(seed));
        ExerciseSession session;
        ASSERT_EQ(session.start(setup(info.kind, task, 9, seed)), ExerciseProblem::None);
        // With no actions, progress() and result() are empty, so the checks below would not hold.
        if (session.nothingToDo()) continue;
        EXPECT_EQ(session.progress(), "Action 1 of " + std::to_string(session.total()));
        EXPECT_TRUE(session.result().empty());
        std::size_t answers = 0;
        while (!session.finished()) {
          expectAnswerVisible(session);
          const ExerciseAction& action = awaitedRequired(session);
          // The typed form is wrapped in a space and a newline, so this also checks that blanks
          // around a name are ignored.
          const ExerciseSession::Reply reply =
              seed % 2 == 1 ? session.answerElement(action.expected.element)
                            : session.answerTyped(" " + action.expected.name.text() + "\n");
          ASSERT_TRUE(reply.moved) << session.message();
          EXPECT_FALSE(reply.ringed);
          EXPECT_EQ(reply.finishedNow, session.finished());
          // rfind from position 0 can match only at the start of the string, so a result of 0
          // means "begins with".
          EXPECT_EQ(session.message().rfind("Right", 0), 0u) << session.message();
          // Bounds the loop: a session that kept moving without finishing would fail at answer
          // total + 1 instead of running on.
          ASSERT_LE(++answers, session.total());
        }
        EXPECT_EQ(answers, session.total());
        EXPECT_EQ(session.score(), session.total());
        EXPECT_EQ(session.progress(), "Done");
        EXPECT_EQ(session.exercise()->trace().shown(),
                  session.exercise()->trace().frameCount() - 1);
        // Only the beginning is compared, up to the minutes, because the seconds depend on how
        // long the run took. Less than a minute passes.
        EXPECT_EQ(session.result().rfind("Score " + std::to_string(session.total()) + " of " +
                                             std::to_string(session.total()) + ", time 0:",
                                         0),
                  0u)
            << session.result();
        // Answers after the end change nothing.
        EXPECT_FALSE(session.answerTyped("1").moved);
        EXPECT_EQ(session.score(), session.total());
      }
    }
}

// A name that is neither the expected element nor one the tie rule allows, but is in the heap.
std::string wrongIn(const ExerciseSession& session) {
  const ExerciseAction& action = awaitedRequired(session);
  const OperationTrace& trace = session.exercise()->trace();
  // Takes the least key that fits, looking only at first ordinals. The result is empty when no key
  // fits, so callers that need a wrong name should check for that.
  for (Key key = 1; key <= Exercise::kLargestKey; ++key) {
    const ActionName name{key, 1};
    const bool allowed = name == action.expected.name ||
                         std::any_of(action.alsoRight.begin(), action.alsoRight.end(),
                                     [&](const ActionElement& e) { return e.name == name; });
    // The element must be in the structure now shown: a name that is not in the heap is reported
    // as a slip and costs no try, so it could not stand for a wrong answer.
    if (!allowed && elementWithKey(trace.structure(), trace.kind(), key, 1) != 0)
      return name.text();
  }
  return {};
}

TEST(ExerciseSession, TwoWrongTriesRingTheAnswerWhichIsCarriedOutAndNotCounted) {
  ExerciseSession session;
  ASSERT_EQ(session.start(setup(HeapKind::Binary, ExerciseTask::DeleteMin, 12, 3)),
            ExerciseProblem::None);
  // Three actions are used below: one carried out after two wrong tries, one answered right at the
  // second try and one at the first.
  ASSERT_GE(session.total(), 3u);
  const std::string wrong = wrongIn(session);
  ASSERT_FALSE(wrong.empty());
  // The element and the frame are copied now, to be compared after the wrong answers.
  const NodeRef expected = awaitedRequired(session).expected.element;
  const std::size_t frame = session.exercise()->trace().shown();

  ExerciseSession::Reply reply = session.answerTyped(wrong);
  EXPECT_FALSE(reply.moved || reply.ringed);
  EXPECT_EQ(session.message().rfind(wrong + " is not the one: ", 0), 0u) << session.message();
  EXPECT_NE(session.message().find("Try again."), std::string::npos);
  // A wrong try must not advance the picture, or the student would see the move before naming it.
  EXPECT_EQ(session.exercise()->trace().shown(), frame);

  reply = session.answerTyped(wrong);
  EXPECT_TRUE(reply.ringed);
  EXPECT_FALSE(reply.moved);
  EXPECT_TRUE(session.showingAnswer());
  EXPECT_EQ(session.highlight(), expected);
  EXPECT_NE(session.message().find("is not the one either. The right one is " +
                                   awaitedRequired(session).expected.name.text()),
            std::string::npos)
      << session.message();

  // Carrying out the ringed action moves on like a right answer does, but gives no point; the
  // score of 0 checked further down covers this action too.
  reply = session.carryOutShown();
  EXPECT_TRUE(reply.moved);
  EXPECT_FALSE(session.showingAnswer());
  EXPECT_FALSE(session.highlight());
  EXPECT_EQ(session.progress(), "Action 2 of " + std::to_string(session.total()));
  EXPECT_FALSE(session.carryOutShown().moved) << "nothing is ringed any more";

  // One wrong try, then the right one: carried out, but no longer right at the first try.
  session.answerTyped(wrongIn(session));
  // The wrong name was looked up anew because the move changed both the heap and the awaited
  // action.
  reply = session.answerElement(awaitedRequired(session).expected.element);
  EXPECT_TRUE(reply.moved);
  EXPECT_EQ(session.score(), 0u);
  // The tries are per action: the next one right at once counts.
  session.answerElement(awaitedRequired(session).expected.element);
  EXPECT_EQ(session.score(), 1u);
}

TEST(ExerciseSession, AnAnswerWhileTheAnswerIsRingedCarriesItOutFirst) {
  ExerciseSession session;
  ASSERT_EQ(session.start(setup(HeapKind::Binary, ExerciseTask::DeleteMin, 12, 3)),
            ExerciseProblem::None);
  const std::string wrong = wrongIn(session);
  session.answerTyped(wrong);
  session.answerTyped(wrong);
  ASSERT_TRUE(session.showingAnswer());
  const ExerciseAction& second = session.exercise()->actions()[1];
  // Action 1 has to be a required one, or the answer below would not be for the action that
  // follows the ringed one.
  ASSERT_FALSE(second.optional);
  // One call does two steps: it carries out the ringed action 0 without a point, then judges the
  // text against action 1. Hence a score of 1 and an action index of 2.
  const ExerciseSession::Reply reply = session.answerTyped(second.expected.name.text());
  EXPECT_TRUE(reply.moved);
  EXPECT_EQ(session.score(), 1u) << session.message();
  EXPECT_EQ(session.actionIndex(), 2u);
}

// A raw input and the complete English message it must produce.
struct SlipCase {
  const char* typed;
  const char* message;
};

class ExerciseSessionSlip : public ::testing::TestWithParam<SlipCase> {};

// What names no element is said and costs no try: the right answer after it still counts.
TEST_P(ExerciseSessionSlip, IsSaidAndCostsNoTry) {
  ExerciseSession session;
  ASSERT_EQ(session.start(setup(HeapKind::Pairing, ExerciseTask::DeleteMin, 10, 2)),
            ExerciseProblem::None);
  const ExerciseSession::Reply reply = session.answerTyped(GetParam().typed);
  EXPECT_FALSE(reply.moved || reply.ringed || reply.finishedNow);
  EXPECT_EQ(session.message(), GetParam().message);
  EXPECT_EQ(session.actionIndex(), 0u);
  session.answerElement(awaitedRequired(session).expected.element);
  // A slip counted as a wrong try would leave 0 here, since a point needs the first try to be
  // right.
  EXPECT_EQ(session.score(), 1u);
}

// The first three inputs cannot be read as a name: letters, an ordinal of 0 although ordinals
// begin at 1, and a minus sign. The last two are well formed but match no element. The message
// quotes the input without its outer blanks, so " 5#0 " appears as “5#0”.
INSTANTIATE_TEST_SUITE_P(
    Typed, ExerciseSessionSlip,
    ::testing::Values(
        SlipCase{"abc",
                 "“abc” is not an element: type its key, or K#N for the N-th element with key K."},
        SlipCase{" 5#0 ",
                 "“5#0” is not an element: type its key, or K#N for the N-th element with key K."},
        SlipCase{"-3",
                 "“-3” is not an element: type its key, or K#N for the N-th element with "
                 "key K."},
        SlipCase{"5000", "There is no element 5000 in the heap."},
        SlipCase{"5000#2", "There is no element 5000#2 in the heap."}));

TEST(ExerciseSession, BlankAnswersAndNoElementAreIgnored) {
  ExerciseSession session;
  ASSERT_EQ(session.start(setup(HeapKind::Binary, ExerciseTask::DeleteMin)), ExerciseProblem::None);
  const std::string start = session.message();
  EXPECT_FALSE(session.answerTyped("  ").moved);
  // 0 is the reference that stands for no element, as elementWithKey returns it when it finds
  // nothing.
  EXPECT_FALSE(session.answerElement(0).moved);
  EXPECT_EQ(session.message(), start);
  EXPECT_EQ(start,
            "Click, in order, the elements the algorithm moves, links or cuts, or type a key and "
            "press Enter.");
}

TEST(ExerciseSession, AMoveTheTieRuleLeftOutIsRightAsWellAndCountsNothing) {
  // Search the drawn exercises for one with an optional move.
  for (const HeapKindInfo& info : heapKinds())
    for (const ExerciseTask task : kTasks)
      for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // A fresh session for each combination, so no score or position carries over from an
        // exercise that was passed by.
        ExerciseSession session;
        if (!TaskRules::offers(info.kind, task) ||
            session.start(setup(info.kind, task, 60, seed)) != ExerciseProblem::None)
          continue;
        const std::vector<ExerciseAction>& actions = session.exercise()->actions();
        // One with a required action after it: a trailing one ends with the last required.
        const auto optional =
            std::find_if(actions.begin(), actions.end(), [&](const ExerciseAction& a) {
              // The lambda takes its argument by reference, so &a + 1 is the next action in the
              // vector's contiguous storage. For the last action the range is empty and any_of
              // gives false.
              return a.optional && std::any_of(&a + 1, actions.data() + actions.size(),
                                               [](const ExerciseAction& b) { return !b.optional; });
            });
        // The first match is taken, so the actions before it are all required: an earlier optional
        // one would have matched too, having the same required action after it.
        if (optional == actions.end()) continue;
        SCOPED_TRACE(std::string(info.word) + " seed " + std::to_string(seed));
        // The required ones before it, right.
        while (session.actionIndex() < std::size_t(optional - actions.begin()))
          session.answerElement(awaitedRequired(session).expected.element);
        const std::uint32_t score = session.score();
        const ExerciseSession::Reply reply = session.answerTyped(optional->expected.name.text());
        // An optional move is accepted, yet moved stays false and the score is unchanged; the
        // session still waits for the required action.
        EXPECT_FALSE(reply.moved);
        EXPECT_EQ(session.message().rfind("Right as well: " + optional->expected.name.text(), 0),
                  0u)
            << session.message();
        EXPECT_EQ(session.score(), score);
        while (!session.finished())
          session.answerElement(awaitedRequired(session).expected.element);
        // Full marks show that naming the optional move did not use up a try of the required
        // action after it.
        EXPECT_EQ(session.score(), session.total());
        // One such exercise is enough, so the search ends here; the skip below is reached only
        // when none was found.
        return;
      }
  GTEST_SKIP() << "no drawn exercise with an optional move";
}

TEST(ExerciseSession, AProblemIsSaidAndNothingCanBeAnswered) {
  ExerciseSession session;
  EXPECT_EQ(session.start(setup(HeapKind::Binary, ExerciseTask::DeleteMin, 0)),
            ExerciseProblem::BadSize);
  EXPECT_EQ(session.exercise(), nullptr);
  // There is no exercise to read, so finished() has to be true for loops that play until the end
  // to stop at once.
  EXPECT_TRUE(session.finished());
  // The task text comes from the setup asked for, because no exercise exists to take it from.
  EXPECT_EQ(session.taskLine(), ExerciseWords(Language::English).task(session.asked()));
  EXPECT_FALSE(session.message().empty());
  EXPECT_FALSE(session.answerTyped("1").moved);
  EXPECT_TRUE(session.progress().empty());
  EXPECT_TRUE(session.result().empty());
}

TEST(ExerciseSession, NothingToDoShowsTheLastFrameAndKeepsNoScore) {
  // An add on a lazy Fibonacci heap only joins the root list.
  ExerciseSession session;
  ASSERT_EQ(session.start(setup(HeapKind::LazyFibonacci, ExerciseTask::Add)),
            ExerciseProblem::None);
  ASSERT_TRUE(session.nothingToDo());
  // The session is finished straight after start, without an answer, and so there is neither
  // progress nor a result line.
  EXPECT_TRUE(session.finished());
  EXPECT_EQ(session.message().rfind("Nothing to do: add ", 0), 0u) << session.message();
  EXPECT_EQ(session.exercise()->trace().shown(), session.exercise()->trace().frameCount() - 1);
  EXPECT_TRUE(session.progress().empty());
  EXPECT_TRUE(session.result().empty());
}

TEST(ExerciseSession, SpeaksRussianFromTheCatalog) {
  ExerciseSession session(Language::Russian);
  ASSERT_EQ(session.start(setup(HeapKind::Binary, ExerciseTask::DeleteMin)), ExerciseProblem::None);
  EXPECT_EQ(session.taskLine(), ExerciseWords(Language::Russian).taskLine(*session.exercise()));
  EXPECT_NE(session.message(), ExerciseSession().message());
  EXPECT_EQ(session.message().find("Click"), std::string::npos) << session.message();
  session.answerTyped("5000");
  EXPECT_EQ(session.message().find("There is no"), std::string::npos) << session.message();
  // The typed key must still appear in the translated message.
  EXPECT_NE(session.message().find("5000"), std::string::npos);
  EXPECT_EQ(session.progress().find("Action"), std::string::npos) << session.progress();
}

TEST(ExerciseSession, ClockText) {
  EXPECT_EQ(ExerciseSession::clockText(0), "0:00");
  // The argument is in milliseconds, and part seconds are dropped, not rounded: 9999 gives 9
  // seconds. Seconds have two digits, so 61000 is 1:01.
  EXPECT_EQ(ExerciseSession::clockText(9999), "0:09");
  EXPECT_EQ(ExerciseSession::clockText(61000), "1:01");
  // Minutes do not roll over into hours: 3600000 is 60 minutes and stays 60:00.
  EXPECT_EQ(ExerciseSession::clockText(3600000), "60:00");
}

}  // namespace
}  // namespace heapdemo
