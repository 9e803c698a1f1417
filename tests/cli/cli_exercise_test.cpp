/*
 * Runs heapdemo-cli's exercise command and checks its output and exit status: 0 for success, 2 for
 * input it refuses, 4 for a wrong answer. The tests keep nothing between runs; an exercise is
 * fixed by its arguments and seed, so a solution printed by one run can be graded by the next.
 * Most go through a helper that sets the language to English, while Russian output and the help
 * texts call runCli directly.
 */
#include <gtest/gtest.h>

#include "cli_process.h"

namespace heapdemo::testing {
namespace {

// The list is taken by value, so the words put in front stay out of the caller's copy, which the
// grading test goes on changing and passing again.
CliResult exercise(std::vector<std::string> args) {
  args.insert(args.begin(), {"--lang", "en", "exercise"});
  return runCli(args, "");
}

// The solution printed for an exercise, graded by --answer, scores full marks; a wrong action
// in its place is named, with exit status 4.
TEST(CliExercise, SolutionGradedByAnswerScoresFullMarks) {
  // Each pair must be a task its kind offers. One that is not, such as binary with meld, ends with
  // status 2, and the first ASSERT would then stop the whole test.
  const std::vector<std::vector<std::string>> tasks = {{"binary", "deletemin"},
                                                       {"dary", "increase"},
                                                       {"binomial", "deletemin"},
                                                       {"fibonacci", "add"},
                                                       {"lazy-fibonacci", "decrease"},
                                                       {"pairing", "delete"},
                                                       {"skew", "add"},
                                                       {"leftist", "deletemin"},
                                                       {"binary", "build"},
                                                       {"dary", "sort"},
                                                       {"binomial", "meld"},
                                                       {"lazy-fibonacci", "meld"},
                                                       {"pairing", "meld"},
                                                       {"skew", "meld"},
                                                       {"leftist", "meld"}};
  for (const auto& task : tasks) {
    for (const std::string seed : {"3", "11"}) {
      SCOPED_TRACE(task[0] + " " + task[1] + " " + seed);
      std::vector<std::string> args = task;
      args.insert(args.end(), {"--seed", seed, "--keys", "13", "--solution"});
      const CliResult solution = exercise(args);
      ASSERT_EQ(solution.status, 0) << solution.err;
      std::string answer = solution.out;
      // Drops the newline that ends the printed solution. What is left may be empty, when the
      // exercise takes no action.
      answer.pop_back();
      // Takes off only --solution: the seed and the number of keys must stay, so that the next run
      // grades the same exercise.
      args.pop_back();
      args.insert(args.end(), {"--answer", answer});
      const CliResult graded = exercise(args);
      EXPECT_EQ(graded.status, 0) << graded.out << graded.err;
      EXPECT_NE(graded.out.find("score"), std::string::npos);
      // Without a first action there is nothing to replace by a wrong one.
      if (answer.empty()) continue;
      // Puts 999 in place of the first action and keeps the rest: "1 1 3" becomes "999 1 3". An
      // answer of a single action has no space, so the substr starts at its end and adds nothing.
      // This relies on 999 not being the right first action.
      args.back() =
          "999 " + answer.substr(answer.find(' ') == std::string::npos ? answer.size()
                                                                       : answer.find(' ') + 1);
      const CliResult wrong = exercise(args);
      EXPECT_EQ(wrong.status, 4) << wrong.out;
      EXPECT_NE(wrong.out.find("1. 999: wrong: expected "), std::string::npos) << wrong.out;
    }
  }
}

// Later exercises of one run count the seed up, here 12 and then 13, with a blank line between
// them. rfind from position 0 compares only the start of the output.
TEST(CliExercise, PrintsNumberedExercisesTheSameOnEveryRun) {
  const CliResult a = exercise({"binomial", "deletemin", "--seed", "12", "--count", "2"});
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out.rfind("Exercise 1, seed 12\nHeap: ", 0), 0U) << a.out;
  EXPECT_NE(a.out.find("\n\nExercise 2, seed 13\nHeap: "), std::string::npos) << a.out;
  EXPECT_NE(a.out.find("Task: delete the minimum\n"), std::string::npos);
  EXPECT_EQ(exercise({"binomial", "deletemin", "--seed", "12", "--count", "2"}).out, a.out);
  const CliResult russian =
      runCli({"--lang", "ru", "exercise", "binomial", "deletemin", "--seed", "12"}, "");
  EXPECT_EQ(russian.out.rfind("Упражнение 1, зерно 12\nКуча: ", 0), 0U) << russian.out;
  EXPECT_NE(russian.out.find("Задание: удалить минимум\n"), std::string::npos);
  // Key 5 has to be in the heap that seed 5 makes, since a key that is not there is refused with
  // status 2.
  const CliResult given = exercise({"pairing", "decrease", "5", "3", "--seed", "5"});
  EXPECT_EQ(given.status, 0) << given.err;
  EXPECT_NE(given.out.find("Task: decrease 5 by 3\n"), std::string::npos) << given.out;
}

// The keys of a build or a meld given on the command line are the exercise's, in that order.
TEST(CliExercise, GivenListsAreBuiltAndMelded) {
  // Without --seed the exercise is printed as seed 1, though the keys here are the given ones.
  const CliResult build = exercise({"binary", "build", "5", "3", "8", "1"});
  ASSERT_EQ(build.status, 0) << build.err;
  EXPECT_EQ(build.out, "Exercise 1, seed 1\nHeap: 5 3 8 1\nTask: build 5 3 8 1 bottom-up\n");
  // Position 2 sinks below 1; then the root 5 below 1 and below 3.
  EXPECT_EQ(exercise({"binary", "build", "5", "3", "8", "1", "--solution"}).out, "1 1 3\n");
  // The first action is right and leaves 5 1 8 3. The root's children are then 1 and 8, so 1 must
  // move up and the 3 given as the second action is named, with its number.
  const CliResult graded = exercise({"binary", "build", "5", "3", "8", "1", "--answer", "1 3 3"});
  EXPECT_EQ(graded.status, 4);
  EXPECT_NE(graded.out.find("2. 3: wrong: expected 1 (the least child moves up into the hole)"),
            std::string::npos)
      << graded.out;
  const CliResult russian =
      runCli({"--lang", "ru", "exercise", "skew", "meld", "4", "9", "--seed", "2"}, "");
  ASSERT_EQ(russian.status, 0) << russian.err;
  EXPECT_NE(russian.out.find("Задание: слить с кучей из 4 9\n"), std::string::npos) << russian.out;
  // These keys come from the seed and not from the command line, so the test asks only that some
  // solution is printed.
  const CliResult sort = exercise({"dary", "sort", "--keys", "5", "--solution"});
  ASSERT_EQ(sort.status, 0) << sort.err;
  EXPECT_FALSE(sort.out.empty());
}

TEST(CliExercise, BadInputIsNamedWithStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Each case breaks one rule, and the message must name the word or number at fault. A list is
  // checked key by key, so "-3" after meld is a bad key, while "--bogus" is an unknown option. For
  // the binary heap, increase takes a position and an amount, not a key.
  const Case cases[] = {
      {{"heap", "add"}, "unknown kind \"heap\""},
      {{"binary", "shuffle"}, "unknown task \"shuffle\""},
      {{"binary", "meld"}, "the binary heap does not offer meld"},
      {{"binomial", "build"}, "the binomial heap does not offer build"},
      {{"binary", "build", "4", "x", "2"}, "\"x\" is no key for build"},
      {{"skew", "meld", "-3"}, "\"-3\" is no key for meld"},
      {{"binary", "sort", "4"}, "wrong arguments for sort (usage: sort)"},
      {{"binary"}, "exercise needs a kind and a task"},
      {{"binomial", "decrease"},
       "the binomial heap does not offer decrease; the kinds that do: binary, dary, "
       "lazy-fibonacci, "
       "pairing"},
      {{"pairing", "delete", "500", "--seed", "5"}, "500 is not in the heap"},
      {{"binary", "increase", "40", "5"}, "position 40 is not in the heap"},
      {{"binary", "increase", "4"}, "wrong arguments for increase (usage: increase [POS DELTA])"},
      {{"binary", "deletemin", "--keys", "0"}, "--keys needs a number from 1 to 200"},
      {{"binary", "deletemin", "--answer", "5 x"}, "\"x\" in --answer is no action (K or K#N)"},
      {{"binary", "deletemin", "--answer", "5", "--count", "2"}, "--answer grades one exercise"},
      {{"binary", "deletemin", "--bogus"}, "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    const CliResult result = exercise(c.args);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // A refusal leaves standard output empty: no part of an exercise is printed before the bad
    // argument is found.
    EXPECT_EQ(result.out, "");
  }
}

// The first blank line ends the synopsis, so the text before it is searched on its own; finding
// the command in the whole help would not show that it is there too.
TEST(CliExercise, HelpNamesTheCommand) {
  const CliResult help = runCli({"--lang", "en", "--help"}, "");
  EXPECT_NE(help.out.find("heapdemo-cli exercise KIND TASK"), std::string::npos);
  // The synopsis at the top names the command as well.
  EXPECT_NE(help.out.substr(0, help.out.find("\n\n")).find("heapdemo-cli exercise KIND TASK"),
            std::string::npos)
      << help.out.substr(0, 200);
  const CliResult russian = runCli({"--lang", "ru", "--help"}, "");
  EXPECT_NE(russian.out.find("Упражнения:"), std::string::npos);
  EXPECT_NE(russian.out.substr(0, russian.out.find("\n\n")).find("heapdemo-cli exercise"),
            std::string::npos);
}

// "exercise --help" (or -h) prints the command's section, whatever else is given, with status 0.
TEST(CliExercise, ExerciseHelpPrintsItsSection) {
  struct Case {
    std::vector<std::string> args;
    const char* opening;
  };
  // Help wins over a task that is given in full, as in the third case. Each opening starts with
  // the newline that comes before the section's title, and the output must begin with it, so the
  // general help cannot pass for the section.
  const Case cases[] = {
      {{"--lang", "en", "exercise", "--help"}, "\nExercises:\n  heapdemo-cli exercise KIND TASK"},
      {{"--lang", "en", "exercise", "-h"}, "\nExercises:\n"},
      {{"--lang", "en", "exercise", "binary", "deletemin", "--help"}, "\nExercises:\n"},
      {{"--lang", "ru", "exercise", "--help"}, "\nУпражнения:\n  heapdemo-cli exercise KIND TASK"},
  };
  for (const Case& c : cases) {
    const CliResult result = runCli(c.args, "");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.rfind(c.opening, 0), 0U) << result.out.substr(0, 100);
    // Option names are not translated, so the same words are looked for in both languages.
    EXPECT_NE(result.out.find("--sheet"), std::string::npos);
    EXPECT_NE(result.out.find("--answers"), std::string::npos);
  }
}

}  // namespace
}  // namespace heapdemo::testing
