#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "demo/array_model.h"
#include "exercise/exercise.h"
#include "exercise/exercise_grade.h"
#include "exercise/exercise_words.h"
#include "exercise/operation_actions.h"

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

constexpr ExerciseTask kTasks[] = {
    ExerciseTask::Add,    ExerciseTask::DeleteMin, ExerciseTask::Increase, ExerciseTask::Decrease,
    ExerciseTask::Delete, ExerciseTask::Build,     ExerciseTask::Sort,     ExerciseTask::Meld};

// The elements of a starting heap: a build's is a list of blank-separated keys, the others'
// heap text separates them by commas and parentheses.
std::size_t keysIn(const Exercise& exercise) {
  const std::string& text = exercise.startText();
  const char gap = exercise.setup().task == ExerciseTask::Build ? ' ' : ',';
  std::size_t keys = 0;
  for (char c : text) keys += c == gap || c == '(';
  return keys + 1;
}

std::vector<ActionName> typedSolution(const Exercise& exercise) {
  return ActionName::readList(exercise.solution()).names;
}

// A name that is neither the expected element nor a choice the tie rule allows.
ActionName wrongFor(const ExerciseAction& action) {
  ActionName wrong = action.expected.name;
  const auto allowed = [&](const ActionName& name) {
    return name == action.expected.name ||
           std::any_of(action.alsoRight.begin(), action.alsoRight.end(),
                       [&](const ActionElement& e) { return e.name == name; });
  };
  do wrong.key += 1000;
  while (allowed(wrong));
  return wrong;
}

TEST(Exercise, EverySolutionScoresFullMarksAndEachWrongActionIsCaught) {
  for (const HeapKindInfo& info : heapKinds()) {
    for (const ExerciseTask task : kTasks) {
      if (!TaskRules::offers(info.kind, task)) continue;
      for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(std::string(info.word) + " " + std::string(TaskRules::word(task)) + " seed " +
                     std::to_string(seed));
        ExerciseProblem problem;
        const auto exercise = Exercise::make(setup(info.kind, task, 8 + seed % 7, seed), problem);
        ASSERT_TRUE(exercise) << static_cast<int>(problem);
        const std::vector<ActionName> solution = typedSolution(*exercise);
        const ExerciseGrade full(exercise->actions(), solution);
        EXPECT_TRUE(full.allRight());
        EXPECT_EQ(full.total(), solution.size());
        // Each required action in turn replaced by a wrong one: that one alone is wrong, and
        // it names what was expected.
        std::vector<std::size_t> required;
        for (std::size_t a = 0; a < exercise->actions().size(); ++a)
          if (!exercise->actions()[a].optional) required.push_back(a);
        ASSERT_EQ(required.size(), solution.size());
        for (std::size_t j = 0; j < solution.size(); ++j) {
          std::vector<ActionName> typed = solution;
          typed[j] = wrongFor(exercise->actions()[required[j]]);
          const ExerciseGrade grade(exercise->actions(), typed);
          ASSERT_EQ(grade.total(), solution.size());
          EXPECT_EQ(grade.right(), solution.size() - 1);
          EXPECT_EQ(grade.entries()[j].verdict, ExerciseGrade::Verdict::Wrong);
          EXPECT_EQ(grade.entries()[j].action, required[j]);
        }
        // One action too many, and the last one left out.
        std::vector<ActionName> longer = solution;
        longer.push_back({7, 1});
        EXPECT_EQ(ExerciseGrade(exercise->actions(), longer).entries().back().verdict,
                  ExerciseGrade::Verdict::Extra);
        if (!solution.empty()) {
          std::vector<ActionName> shorter(solution.begin(), solution.end() - 1);
          const ExerciseGrade grade(exercise->actions(), shorter);
          EXPECT_EQ(grade.entries().back().verdict, ExerciseGrade::Verdict::Missing);
          EXPECT_FALSE(grade.allRight());
        }
      }
    }
  }
}

TEST(Exercise, StartingHeapHasTheAskedSizeAndTheTasksDoWork) {
  for (const HeapKindInfo& info : heapKinds()) {
    SCOPED_TRACE(std::string(info.word));
    std::size_t actions = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      ExerciseProblem problem;
      const auto exercise =
          Exercise::make(setup(info.kind, ExerciseTask::DeleteMin, 15, seed), problem);
      ASSERT_TRUE(exercise);
      std::size_t keys = 0;
      for (char c : exercise->startText()) keys += c == ',' || c == '(';
      EXPECT_EQ(keys + 1, 15U) << exercise->startText();
      actions += exercise->actions().size();
    }
    // At least the one action every delete-min takes.
    EXPECT_GE(actions, 10U);
  }
}

TEST(Exercise, SameSpecGivesTheSameExercise) {
  for (const HeapKindInfo& info : heapKinds()) {
    for (const ExerciseTask task : kTasks) {
      if (!TaskRules::offers(info.kind, task)) continue;
      ExerciseProblem problem;
      const ExerciseSetup same = setup(info.kind, task, 9, 77);
      const auto a = Exercise::make(same, problem);
      const auto b = Exercise::make(same, problem);
      ASSERT_TRUE(a && b);
      EXPECT_EQ(a->startText(), b->startText());
      EXPECT_EQ(a->solution(), b->solution());
      const ExerciseWords words(Language::English);
      EXPECT_EQ(words.task(a->setup()), words.task(b->setup()));
    }
  }
}

// No exercise is empty: a task that would take no action (an add that links nothing, a
// decrease of a root) is drawn again, so every kind, task, size and seed gives at least one
// action, the same on every run, on a heap of the asked size wherever one of that size gives
// the task an action. An add on a binomial heap links only when the heap's size is odd.
TEST(Exercise, EveryExerciseTakesAnAction) {
  for (const HeapKindInfo& info : heapKinds()) {
    for (const ExerciseTask task : kTasks) {
      if (!TaskRules::offers(info.kind, task)) continue;
      for (const std::uint32_t size : {1U, 2U, 3U, 4U, 10U, 25U, Exercise::kMaxSize}) {
        for (std::uint32_t seed = 0; seed < (size > 25 ? 5U : 40U); ++seed) {
          SCOPED_TRACE(std::string(info.word) + " " + std::string(TaskRules::word(task)) +
                       " size " + std::to_string(size) + " seed " + std::to_string(seed));
          ExerciseProblem problem;
          const auto exercise = Exercise::make(setup(info.kind, task, size, seed), problem);
          ASSERT_TRUE(exercise);
          // An add on a lazy Fibonacci heap only puts the key into the root list.
          const bool none = info.kind == HeapKind::LazyFibonacci && task == ExerciseTask::Add;
          EXPECT_EQ(exercise->actions().empty(), none) << exercise->startText();
          const std::uint32_t drawn = exercise->setup().size;
          EXPECT_LE(drawn, Exercise::kMaxSize);
          EXPECT_LT(std::max(drawn, size) - std::min(drawn, size), Exercise::kSizesTried);
          if (info.kind == HeapKind::Binomial && task == ExerciseTask::Add) {
            EXPECT_EQ(drawn % 2, 1U);
            EXPECT_EQ(drawn, size % 2 == 1                ? size
                             : size == Exercise::kMaxSize ? size - 1
                                                          : size + 1);
          }
          if (task == ExerciseTask::DeleteMin || task == ExerciseTask::Delete) {
            EXPECT_EQ(drawn, size);
          }
          EXPECT_EQ(keysIn(*exercise), drawn) << exercise->startText();
          const auto again = Exercise::make(setup(info.kind, task, size, seed), problem);
          EXPECT_EQ(again->startText(), exercise->startText());
          EXPECT_EQ(again->solution(), exercise->solution());
        }
      }
    }
  }
}

// Arguments given are kept when the heap is drawn again.
TEST(Exercise, GivenArgumentsStayWhenTheHeapIsDrawnAgain) {
  ExerciseSetup add = setup(HeapKind::Binomial, ExerciseTask::Add, 10, 4);
  add.element = ActionName{50, 1};
  ExerciseProblem problem;
  const auto exercise = Exercise::make(add, problem);
  ASSERT_TRUE(exercise);
  EXPECT_EQ(exercise->setup().element, (ActionName{50, 1}));
  EXPECT_EQ(exercise->setup().size, 11U);
  EXPECT_FALSE(exercise->actions().empty());
}

// The generator's output fixed once: a change of the drawing or of RandomKeys shows here.
TEST(Exercise, FixedOutputForOneSeedPerKind) {
  struct Row {
    HeapKind kind;
    ExerciseTask task;
    const char* start;
    const char* taskText;
    const char* solution;
  };
  const Row rows[] = {
#include "fixed_exercises.inc"
  };
  const ExerciseWords words(Language::English);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(heapKindInfo(row.kind).word));
    ExerciseProblem problem;
    const auto exercise = Exercise::make(setup(row.kind, row.task, 10, 5), problem);
    ASSERT_TRUE(exercise);
    EXPECT_EQ(exercise->startText(), row.start);
    EXPECT_EQ(words.task(exercise->setup()), row.taskText);
    EXPECT_EQ(exercise->solution(), row.solution);
  }
}

TEST(Exercise, BadArgumentsAreRefused) {
  ExerciseProblem problem;
  EXPECT_FALSE(Exercise::make(setup(HeapKind::Binomial, ExerciseTask::Decrease), problem));
  EXPECT_EQ(problem, ExerciseProblem::TaskNotOffered);
  EXPECT_FALSE(Exercise::make(setup(HeapKind::Binary, ExerciseTask::Add, 0), problem));
  EXPECT_EQ(problem, ExerciseProblem::BadSize);
  ExerciseSetup missing = setup(HeapKind::Pairing, ExerciseTask::Delete);
  missing.element = ActionName{500, 1};
  EXPECT_FALSE(Exercise::make(missing, problem));
  EXPECT_EQ(problem, ExerciseProblem::KeyNotInHeap);
  ExerciseSetup beyond = setup(HeapKind::Binary, ExerciseTask::Increase, 5);
  beyond.position = 6;
  beyond.delta = 3;
  EXPECT_FALSE(Exercise::make(beyond, problem));
  EXPECT_EQ(problem, ExerciseProblem::PositionNotInHeap);
  ExerciseSetup tooMuch = setup(HeapKind::Dary, ExerciseTask::Decrease);
  tooMuch.position = 1;
  tooMuch.delta = 4000;
  EXPECT_FALSE(Exercise::make(tooMuch, problem));
  EXPECT_EQ(problem, ExerciseProblem::KeyNotAboveDelta);
  ExerciseSetup overflow = setup(HeapKind::Binary, ExerciseTask::Increase);
  overflow.position = 1;
  overflow.delta = 4294967295U;
  EXPECT_FALSE(Exercise::make(overflow, problem));
  EXPECT_EQ(problem, ExerciseProblem::KeyTooLarge);
  const auto words = ExerciseWords(Language::English);
  EXPECT_EQ(words.notOffered(HeapKind::Binomial, ExerciseTask::Increase),
            "the binomial heap does not offer increase; the kinds that do: binary, dary");
}

// ---- build, sort and meld ----

// A literal bottom-up build and heap sort on a 1-based array of the given arity, written from
// the textbook's rules and not from the engine: each sift-down moves the least child up while
// its key is below the held one. The keys that a student's clicks name, in order: each
// child moved up and, in the sort, the root swapped to the end first.
class LiteralArray {
 public:
  LiteralArray(std::vector<Key> list, std::uint32_t arity) : a(std::move(list)), d(arity) {
    a.insert(a.begin(), 0);
  }
  std::vector<Key> build() {
    const std::size_t n = a.size() - 1;
    if (n >= 2)
      for (std::size_t i = (n - 2) / d + 1; i >= 1; --i) siftDown(i, n);
    return std::exchange(moved, {});
  }
  std::vector<Key> sort() {
    for (std::size_t last = a.size() - 1; last >= 2; --last) {
      moved.push_back(a[1]);
      std::swap(a[1], a[last]);
      siftDown(1, last - 1);
    }
    return std::exchange(moved, {});
  }

 private:
  void siftDown(std::size_t hole, std::size_t n) {
    const Key held = a[hole];
    for (;;) {
      const std::size_t first = d * (hole - 1) + 2;
      if (first > n) break;
      // Among children of the least key, the first child when it is one of them, the one of
      // the largest position otherwise (the kinds' tie rule).
      std::size_t least = first;
      for (std::size_t c = first + 1; c < first + d && c <= n; ++c)
        if (a[c] < a[least] || (a[c] == a[least] && least != first)) least = c;
      if (a[least] >= held) break;
      moved.push_back(a[least]);
      a[hole] = a[least];
      hole = least;
    }
    a[hole] = held;
  }
  std::vector<Key> a;
  std::size_t d;
  std::vector<Key> moved;
};

std::vector<Key> expectedKeys(const Exercise& exercise) {
  std::vector<Key> keys;
  for (const ExerciseAction& action : exercise.actions())
    if (!action.optional) keys.push_back(action.expected.name.key);
  return keys;
}

TEST(ExerciseBuildSort, ActionsAreThoseOfALiteralBuildAndSort) {
  struct Case {
    HeapKind kind;
    std::uint32_t arity;
    std::vector<Key> list;
  };
  const Case cases[] = {
      {HeapKind::Binary, 2, {9, 8, 7, 6, 5, 4, 3, 2, 1}},          // every key sinks to a leaf
      {HeapKind::Binary, 2, {5, 3, 8, 1, 9, 2, 7, 4, 6, 10, 11}},  // mixed
      {HeapKind::Binary, 2, {4, 4, 2, 4, 1, 1}},                   // equal keys
      {HeapKind::Dary, 3, {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {HeapKind::Dary, 3, {7, 2, 9, 2, 6, 1, 8, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(heapKindInfo(c.kind).word) + " " + ::testing::PrintToString(c.list));
    ExerciseSetup build = setup(c.kind, ExerciseTask::Build);
    build.keys = c.list;
    ExerciseProblem problem;
    const auto built = Exercise::make(build, problem);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->setup().keys, c.list);
    LiteralArray model(c.list, c.arity);
    EXPECT_EQ(expectedKeys(*built), model.build());
    // The starting picture is the list as placed, before the first sift-down.
    OperationTrace& trace = const_cast<Exercise&>(*built).trace();
    trace.show(built->startFrame());
    ASSERT_NE(trace.array(), nullptr);
    EXPECT_EQ(trace.array()->count(), c.list.size());
    for (const ExerciseAction& action : built->actions())
      EXPECT_GT(action.frame, built->startFrame());
  }
  // The sort of a drawn heap against the literal sort of the same array.
  for (const HeapKind kind : {HeapKind::Binary, HeapKind::Dary}) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(std::string(heapKindInfo(kind).word) + " seed " + std::to_string(seed));
      ExerciseProblem problem;
      const auto sorted = Exercise::make(setup(kind, ExerciseTask::Sort, 6 + seed, seed), problem);
      ASSERT_TRUE(sorted);
      OperationTrace& trace = const_cast<Exercise&>(*sorted).trace();
      trace.show(0);
      std::vector<Key> array;
      for (std::uint32_t p = 1; p <= trace.array()->count(); ++p)
        array.push_back(trace.array()->keyAt(p));
      LiteralArray model(array, kind == HeapKind::Binary ? 2 : 3);
      EXPECT_EQ(expectedKeys(*sorted), model.sort());
      // Each round begins with the least key left, at the root, swapped to the end.
      EXPECT_EQ(sorted->actions().front().kind, ActionKind::MinToEnd);
      EXPECT_EQ(sorted->actions().front().expected.name.key,
                *std::min_element(array.begin(), array.end()));
    }
  }
}

// A meld's actions in the kind's own terms, on two small fixed heaps.
TEST(ExerciseMeld, ActionsAreTheLinksOfTheUnion) {
  struct Case {
    HeapKind kind;
    std::vector<Key> heap;  // added one by one
    std::vector<Key> other;
    ActionKind first;
    std::string solution;
  };
  const Case cases[] = {
      // B0 {3} and B1 {1 5}: no carry; then the other heap's B0 {7} links under 3 and the
      // carry B1 {3 7} links under 1.
      {HeapKind::Binomial, {5, 1, 3}, {7}, ActionKind::LinkChild, "7 3"},
      // The joined roots 4 2 6 against the minimum 3: 2 becomes the minimum.
      {HeapKind::LazyFibonacci, {3, 8}, {4, 2, 6}, ActionKind::NewMinimum, "2"},
      // On equal keys the old minimum stays.
      {HeapKind::LazyFibonacci, {3}, {3}, ActionKind::NewMinimum, "3"},
      {HeapKind::Pairing, {2, 9}, {5}, ActionKind::LinkChild, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(heapKindInfo(c.kind).word));
    HeapDemo demo;
    demo.selectKind(static_cast<std::int32_t>(c.kind));
    for (const Key key : c.heap) demo.addKey(key);
    demo.meldKeys(c.other);
    OperationTrace trace(*demo.selectedHeap(), c.kind,
                         *demo.lastOperation(static_cast<std::int32_t>(c.kind)));
    const std::vector<ExerciseAction> actions = OperationActions::of(trace);
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.front().kind, c.first);
    EXPECT_EQ(OperationActions::solution(actions), c.solution);
  }
  // A drawn meld names its keys, in both languages.
  ExerciseProblem problem;
  const auto meld = Exercise::make(setup(HeapKind::Skew, ExerciseTask::Meld, 6, 3), problem);
  ASSERT_TRUE(meld);
  ASSERT_GE(meld->setup().keys.size(), 2U);
  ASSERT_LE(meld->setup().keys.size(), Exercise::kMaxMeldKeys);
  const std::string english = ExerciseWords(Language::English).task(meld->setup());
  EXPECT_EQ(english.rfind("meld with the heap of " + std::to_string(meld->setup().keys[0]), 0), 0U)
      << english;
  EXPECT_EQ(ExerciseWords(Language::Russian).task(meld->setup()).rfind("слить с кучей из ", 0), 0U);
}

TEST(ExerciseBuildSort, KindsAndListsThatDoNotFitAreRefused) {
  ExerciseProblem problem;
  EXPECT_FALSE(Exercise::make(setup(HeapKind::Binomial, ExerciseTask::Build), problem));
  EXPECT_EQ(problem, ExerciseProblem::TaskNotOffered);
  EXPECT_FALSE(Exercise::make(setup(HeapKind::Pairing, ExerciseTask::Sort), problem));
  EXPECT_EQ(problem, ExerciseProblem::TaskNotOffered);
  EXPECT_FALSE(Exercise::make(setup(HeapKind::Dary, ExerciseTask::Meld), problem));
  EXPECT_EQ(problem, ExerciseProblem::TaskNotOffered);
  EXPECT_FALSE(Exercise::make(setup(HeapKind::Fibonacci, ExerciseTask::Meld), problem));
  EXPECT_EQ(problem, ExerciseProblem::TaskNotOffered);
  ExerciseSetup tooLong = setup(HeapKind::Binary, ExerciseTask::Build);
  tooLong.keys.assign(Exercise::kMaxSize + 1, 5);
  EXPECT_FALSE(Exercise::make(tooLong, problem));
  EXPECT_EQ(problem, ExerciseProblem::BadSize);
  // A list given that is already a heap takes no action, and stays the list given.
  ExerciseSetup sorted = setup(HeapKind::Binary, ExerciseTask::Build);
  sorted.keys = {1, 2, 3, 4};
  const auto none = Exercise::make(sorted, problem);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->actions().empty());
  EXPECT_EQ(none->startText(), "1 2 3 4");
}

// ---- equal keys: the tie rule's other choice counts as right ----

struct TieCase {
  HeapKind kind;
  std::vector<Key> keys;  // added one by one; the last add or a delete-min is the operation
  bool deleteMin;
};

class TieRule : public ::testing::TestWithParam<TieCase> {};

TEST_P(TieRule, OtherChoiceBetweenEqualKeysIsRightWithTheRule) {
  const TieCase& c = GetParam();
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(c.kind));
  for (Key key : c.keys) demo.addKey(key);
  if (c.deleteMin) demo.deleteMinKey();
  OperationTrace trace(*demo.selectedHeap(), c.kind,
                       *demo.lastOperation(static_cast<std::int32_t>(c.kind)));
  const std::vector<ExerciseAction> actions = OperationActions::of(trace);
  const auto tie = std::find_if(actions.begin(), actions.end(), [](const ExerciseAction& a) {
    return !a.alsoRight.empty() || a.optional;
  });
  ASSERT_NE(tie, actions.end()) << "no choice between equal keys";
  std::vector<ActionName> typed = ActionName::readList(OperationActions::solution(actions)).names;
  const std::size_t at = static_cast<std::size_t>(
      std::count_if(actions.begin(), tie, [](const ExerciseAction& a) { return !a.optional; }));
  if (tie->optional)
    typed.insert(typed.begin() + static_cast<std::ptrdiff_t>(at), tie->expected.name);
  else
    typed[at] = tie->alsoRight.front().name;
  const ExerciseGrade grade(actions, typed);
  EXPECT_TRUE(grade.allRight());
  EXPECT_EQ(grade.entries()[at].verdict, ExerciseGrade::Verdict::RightByTie);
  // The same key with another ordinal that is no choice of the rule stays wrong.
  typed[at].nth += 5;
  EXPECT_FALSE(ExerciseGrade(actions, typed).allRight());
}

INSTANTIATE_TEST_SUITE_P(
    EqualKeys, TieRule,
    ::testing::Values(TieCase{HeapKind::Binary, {1, 5, 5, 7}, true},   // equal children
                      TieCase{HeapKind::Binary, {3, 3}, false},        // equal to the parent
                      TieCase{HeapKind::Dary, {1, 5, 5, 5, 7}, true},  // equal children
                      TieCase{HeapKind::Binomial, {4, 4}, false},      // a link of equal roots
                      TieCase{HeapKind::Fibonacci, {4, 4}, false},     // a link of equal roots
                      TieCase{HeapKind::LazyFibonacci, {1, 4, 4}, true},
                      TieCase{HeapKind::Pairing, {4, 4}, false},
                      TieCase{HeapKind::Skew, {4, 4}, false},
                      TieCase{HeapKind::Leftist, {4, 4}, false}));

TEST(ExerciseWords, GradingLinesInBothLanguages) {
  ExerciseProblem problem;
  const auto exercise =
      Exercise::make(setup(HeapKind::Skew, ExerciseTask::DeleteMin, 10, 5), problem);
  ASSERT_TRUE(exercise);
  std::vector<ActionName> typed = typedSolution(*exercise);
  ASSERT_GE(typed.size(), 2U);
  const ActionName expected = typed[1];
  typed[1] = wrongFor(exercise->actions()[1]);
  const ExerciseGrade grade(exercise->actions(), typed);
  const ExerciseWords english(Language::English);
  EXPECT_EQ(english.entryLine(*exercise, grade.entries()[1], 2),
            "2. " + typed[1].text() + ": wrong: expected " + expected.text() + " (" +
                english.reason(exercise->actions()[1].kind) + ")");
  EXPECT_EQ(english.scoreLine(grade),
            "score " + std::to_string(typed.size() - 1) + " of " + std::to_string(typed.size()));
  const ExerciseWords russian(Language::Russian);
  EXPECT_EQ(russian.scoreLine(grade),
            "итог: " + std::to_string(typed.size() - 1) + " из " + std::to_string(typed.size()));
  EXPECT_NE(russian.reason(ActionKind::LinkChild), english.reason(ActionKind::LinkChild));
  EXPECT_NE(russian.tieRule(HeapKind::Binomial), english.tieRule(HeapKind::Binomial));
}

TEST(ActionName, ReadsKeysAndOrdinals) {
  EXPECT_EQ(ActionName::read("17"), (ActionName{17, 1}));
  EXPECT_EQ(ActionName::read("17#3"), (ActionName{17, 3}));
  for (const char* bad : {"", "#2", "17#", "17#0", "-1", "+3", "1x", "4294967296", "3#2#1"})
    EXPECT_FALSE(ActionName::read(bad)) << bad;
  const ActionName::List list = ActionName::readList(" 5, 7#2\t9 ");
  EXPECT_EQ(list.names, (std::vector<ActionName>{{5, 1}, {7, 2}, {9, 1}}));
  EXPECT_EQ(ActionName::readList("5 x 7").badItem, "x");
}

}  // namespace
}  // namespace heapdemo
