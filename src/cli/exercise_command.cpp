/*
 * Runs the command line's exercise command: options and words are read into a Request, checked
 * into an ExerciseSetup, and one exercise per seed is made from it. The exercises become task
 * texts, solutions or the grading of a typed answer, collected in one string. PDF files are
 * written next from the same list, and the string goes to the output stream last. Because of that
 * order a refused argument or a failed file returns before normal output starts; complaints go to
 * the error stream and the outcome is the exit status.
 */
#include "cli/exercise_command.h"

#include <charconv>
#include <iostream>
#include <optional>

#include "cli/exercise_sheet.h"
#include "cli/lazy_picture_writer.h"
#include "exercise/exercise.h"
#include "exercise/exercise_grade.h"
#include "exercise/exercise_words.h"
#include "script/script_runner.h"
#include "texts/catalog.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

// Exit statuses of run(). kWriteFailed covers a failed output stream, a PDF that was not written
// and an answer key with too many pages; kBadInput covers refused arguments and a setup no
// exercise can be made from.
constexpr int kSuccess = 0;
constexpr int kWriteFailed = 1;
constexpr int kBadInput = 2;
// Upper end of --count. The exercises stay in memory together until run() returns, so this bounds
// memory as well as output.
constexpr std::uint32_t kMaxCount = 1000;

// Each arg() call fills the lowest-numbered marker still in the text, so args must come in the
// order %1, %2, %3.
std::string message(const char* source, std::initializer_list<std::string> args = {}) {
  QString text = Translations::text("CliProgram", source);
  for (const std::string& arg : args) text = text.arg(QString::fromStdString(arg));
  return text.toStdString();
}

// Accepts digits only, from the first to the last character: "007" gives 7, while "", "+5", "-5"
// and "12x" give nothing. 4294967296 is one past the 32-bit range, so from_chars reports an error
// and it is refused rather than wrapped.
std::optional<std::uint32_t> plainNumber(std::string_view digits) {
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// What the options asked for, before kind and task are looked at. words are views into the
// command's arguments, which must outlive the request; the optionals hold copies. An unset
// optional means the option was missing, which differs from an answer given as an empty string.
struct Request {
  std::vector<std::string_view> words;
  std::uint32_t keys = 10;
  std::uint32_t seed = 1;
  std::uint32_t count = 1;
  bool solution = false;
  bool help = false;
  std::optional<std::string> answer;
  std::optional<std::string> sheet;
  std::optional<std::string> answers;
};

}  // namespace

// The numbers in this text are typed by hand: a change to the defaults in Request, to the size,
// page or frame limits or to an exit status has to be repeated here. The whole literal is also the
// source text of the translation, so an edit must be carried into the translations.
std::string ExerciseCommand::usage(Language language) {
  return texts::translate(language, "CliProgram", QT_TRANSLATE_NOOP("CliProgram", R"(
Exercises:
  heapdemo-cli exercise KIND TASK [--keys N] [--seed S] [--count C]
                        [--sheet FILE.pdf] [--answers FILE.pdf]
                        [--solution] [--answer "A1 A2 ..."]
  heapdemo-cli exercise --help
  prints C exercises (1 when missing) on KIND heaps, numbered from 1 with the
  seeds S, S+1, ... (S is 1 when missing): the number and the seed, the starting
  heap as show writes it (N elements, 10 when missing, from 1 to 200, drawn by a
  seeded history of adds, delete-mins and, where the kind offers them,
  decreases), and the task. The same KIND, TASK, N and S give the same exercise
  on every run. A task that would take no action (an add that links nothing,
  a decrease of a root) is drawn again, on from the same seed, until it takes
  one; where no heap of N elements gives it one (an add on a binomial heap of
  an even size), the heap has one element more or less. TASK is one of
    add [K]                 add the key K
    deletemin               delete the minimum
    increase [POS DELTA]    increase the key at position POS (binary, dary)
    decrease [POS DELTA]    decrease the key at position POS (binary, dary)
    decrease [K DELTA]      decrease the element K (lazy-fibonacci, pairing)
    delete [K]              delete the element K (lazy-fibonacci, pairing)
    build [K1 K2 ...]       build a heap of the keys bottom-up, in the order
                            given (binary, dary); N keys drawn when missing
    sort                    heap-sort the heap (binary, dary)
    meld [K1 K2 ...]        meld with a heap of the keys, inserted one by one
                            (binomial, lazy-fibonacci, pairing, skew, leftist)
  Arguments left out are drawn from the seed. An element is written K, the first
  element with the key K in the order show lists keys, or K#N, the N-th one,
  counted in the heap as it stands before the action.
  --sheet     writes a printable sheet, one exercise a page (A4): the number
              and the seed, the task, the starting tree drawn, room to work
  --answers   writes the answer key: each exercise's steps as steps FILE.pdf
              draws them, 4 frames a page, every page headed by the number,
              the seed, the task and the solution; more than 500 pages are
              refused. A file that cannot be written is named with exit
              status 1, and nothing is left half written
  --help      prints this section
  --solution  prints the right actions instead, one line per exercise
  --answer    grades the actions of one exercise: each one "right" or "wrong:
              expected K" with the reason, then "score N of M"; the exit status
              is 0 when all are right, 4 otherwise
  An action is the element the algorithm moves, links or cuts: in a sift, the
  element that takes the hole's place; in a delete-min of the array kinds, first
  the last element; in a sort, first the root that changes places with the
  last of the heap part; the root that leaves the heap; in a link, the root that
  becomes the child; the node cut; in a meld, the root that stays on top; the
  node whose children change places; after the root lists of a lazy Fibonacci
  meld are joined, the root that becomes the minimum. Where the tie rule of the
  kind decides between equal keys, the other choice counts as right.
)"));
}

int ExerciseCommand::run(std::ostream& out, std::ostream& err) const {
  const ExerciseWords words(language);
  const auto fail = [&](const std::string& text) {
    err << "heapdemo-cli: " << text << '\n'
        << message(QT_TRANSLATE_NOOP("CliProgram", "Try 'heapdemo-cli --help'.")) << '\n';
    return kBadInput;
  };
  Request request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "-h") {
      request.help = true;
      continue;
    }
    if (!arg.starts_with("--")) {
      request.words.push_back(arg);
      continue;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    // Only the first equals sign splits, so "--sheet=a=b.pdf" names the file a=b.pdf.
    if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    // A switch with a value, such as --solution=1, fails this test and the later ones and ends as
    // an unknown option.
    if (name == "--solution" && !value) {
      request.solution = true;
      continue;
    }
    if (name == "--help" && !value) {
      request.help = true;
      continue;
    }
    const bool takesValue = name == "--keys" || name == "--seed" || name == "--count" ||
                            name == "--answer" || name == "--lang" || name == "--sheet" ||
                            name == "--answers";
    if (!takesValue)
      return fail(
          message(QT_TRANSLATE_NOOP("CliProgram", "unknown option '%1'"), {std::string(name)}));
    if (!value) {
      if (i + 1 == args.size())
        return fail(
            message(QT_TRANSLATE_NOOP("CliProgram", "%1 needs a value"), {std::string(name)}));
      // The next argument is the value whatever it looks like, and ++i keeps the loop from reading
      // it a second time.
      value = args[++i];
    }
    if (name == "--lang") continue;
    // Handled before the test for empty file names below: --answer "" still counts as an answer
    // given.
    if (name == "--answer") {
      request.answer = std::string(*value);
      continue;
    }
    if (name == "--sheet" || name == "--answers") {
      if (value->empty())
        return fail(
            message(QT_TRANSLATE_NOOP("CliProgram", "%1 needs a value"), {std::string(name)}));
      (name == "--sheet" ? request.sheet : request.answers) = std::string(*value);
      continue;
    }
    // Left over are --keys, --seed and --count. A seed may be any 32-bit number, 0 included, while
    // the other two start at 1: --count 0 and --count 1001 are both refused.
    const auto number = plainNumber(*value);
    const std::uint32_t largest = name == "--keys"    ? Exercise::kMaxSize
                                  : name == "--count" ? kMaxCount
                                                      : 4294967295U;
    const std::uint32_t least = name == "--seed" ? 0 : 1;
    if (!number || *number < least || *number > largest)
      return fail(
          message(QT_TRANSLATE_NOOP("CliProgram", "%1 needs a number from %2 to %3, not %4"),
                  {std::string(name), std::to_string(least), std::to_string(largest),
                   ScriptRunner::quoted(*value)}));
    (name == "--keys" ? request.keys : name == "--seed" ? request.seed : request.count) = *number;
  }
  // "exercise --help" asks for the command's help whatever else is given, as --help does.
  if (request.help) {
    out << usage(language) << std::flush;
    // The flush above pushes buffered text out, so a failed write shows in the stream's state
    // before it becomes the status.
    return out ? kSuccess : kWriteFailed;
  }
  if (request.words.size() < 2)
    return fail(message(QT_TRANSLATE_NOOP("CliProgram",
                                          "exercise needs a kind and a task (usage: "
                                          "exercise KIND TASK)")));
  const auto kind = ScriptRunner::kindFromWord(request.words[0], language);
  if (!kind)
    return fail(
        message(QT_TRANSLATE_NOOP("CliProgram", "unknown kind %1 (%2 or a tab text)"),
                {ScriptRunner::quoted(request.words[0]), ScriptRunner::kindWords(language)}));
  const auto task = TaskRules::fromWord(request.words[1]);
  if (!task)
    return fail(
        message(QT_TRANSLATE_NOOP("CliProgram",
                                  "unknown task %1 (add, deletemin, increase, decrease, delete, "
                                  "build, sort or meld)"),
                {ScriptRunner::quoted(request.words[1])}));
  // Kind and task are each valid by now, but not every pair is: sort, for example, is for the
  // array kinds.
  if (!TaskRules::offers(*kind, *task)) return fail(words.notOffered(*kind, *task));

  ExerciseSetup setup;
  setup.kind = *kind;
  setup.task = *task;
  setup.size = request.keys;
  // The task's own arguments: all or none.
  const std::vector<std::string_view> given(request.words.begin() + 2, request.words.end());
  const bool byKey = TaskRules::byKey(*kind);
  // form is the usage shown for a wrong argument count, wanted the exact count once arguments are
  // given at all. DeleteMin and Sort keep 0 and so take none; Build and Meld keep 0 too, but their
  // lists skip that test.
  std::string_view form;
  std::size_t wanted = 0;
  switch (*task) {
    case ExerciseTask::Add:
      form = "add [K]";
      wanted = 1;
      break;
    case ExerciseTask::DeleteMin:
      form = "deletemin";
      break;
    case ExerciseTask::Increase:
      form = "increase [POS DELTA]";
      wanted = 2;
      break;
    case ExerciseTask::Decrease:
      form = byKey ? "decrease [K DELTA]" : "decrease [POS DELTA]";
      wanted = 2;
      break;
    case ExerciseTask::Delete:
      form = "delete [K]";
      wanted = 1;
      break;
    case ExerciseTask::Build:
      form = "build [K1 K2 ...]";
      break;
    case ExerciseTask::Sort:
      form = "sort";
      break;
    case ExerciseTask::Meld:
      form = "meld [K1 K2 ...]";
      break;
  }
  // Build and Meld take up to Exercise::kMaxSize keys, and giving none leaves setup.keys empty.
  // The other tasks take nothing or exactly wanted arguments: "increase 3" has one where two are
  // wanted and gets the usage line.
  const bool listed = *task == ExerciseTask::Build || *task == ExerciseTask::Meld;
  if (listed) {
    for (const std::string_view word : given) {
      const auto key = plainNumber(word);
      if (!key)
        return fail(message(QT_TRANSLATE_NOOP("CliProgram", "%1 is no key for %2"),
                            {ScriptRunner::quoted(word), std::string(TaskRules::word(*task))}));
      setup.keys.push_back(*key);
    }
    if (setup.keys.size() > Exercise::kMaxSize)
      return fail(
          message(QT_TRANSLATE_NOOP("CliProgram", "%1 takes at most %2 keys"),
                  {std::string(TaskRules::word(*task)), std::to_string(Exercise::kMaxSize)}));
  } else if (!given.empty() && given.size() != wanted)
    return fail(message(QT_TRANSLATE_NOOP("CliProgram", "wrong arguments for %1 (usage: %2)"),
                        {std::string(TaskRules::word(*task)), std::string(form)}));
  if (!given.empty() && !listed) {
    // The first argument is an element for Add and Delete, and for Decrease on kinds that work by
    // key; otherwise it is a position in the array. Only the matching field of setup is filled.
    const bool named = *task == ExerciseTask::Delete ||
                       (*task == ExerciseTask::Decrease && byKey) || *task == ExerciseTask::Add;
    if (named) {
      const auto element = ActionName::read(given[0]);
      // Add brings in a new key, so K#N, which picks one of several equal keys already in the
      // heap, has no meaning there: "5#2" is refused.
      if (!element || (*task == ExerciseTask::Add && given[0].find('#') != std::string_view::npos))
        return fail(message(QT_TRANSLATE_NOOP("CliProgram", "%1 is no element (K or K#N) for %2"),
                            {ScriptRunner::quoted(given[0]), std::string(TaskRules::word(*task))}));
      setup.element = element;
    } else {
      const auto position = plainNumber(given[0]);
      if (!position)
        return fail(message(QT_TRANSLATE_NOOP("CliProgram", "%1 is no position for %2"),
                            {ScriptRunner::quoted(given[0]), std::string(TaskRules::word(*task))}));
      setup.position = position;
    }
    // Only Increase and Decrease want two, and the count test above has made sure that given[1]
    // exists.
    if (wanted == 2) {
      const auto delta = plainNumber(given[1]);
      if (!delta)
        return fail(message(QT_TRANSLATE_NOOP("CliProgram", "%1 is no number for %2"),
                            {ScriptRunner::quoted(given[1]), std::string(TaskRules::word(*task))}));
      setup.delta = delta;
    }
  }
  // The typed actions belong to one exercise. The test looks at the number, so an explicit --count
  // 1 is accepted.
  if (request.answer && request.count != 1)
    return fail(message(
        QT_TRANSLATE_NOOP("CliProgram", "--answer grades one exercise: leave out --count")));
  if (request.answer && request.solution)
    return fail(message(QT_TRANSLATE_NOOP("CliProgram", "--answer and --solution go separately")));
  // Set exactly when --answer was given; the loop below uses it to choose grading.
  std::optional<ActionName::List> typed;
  if (request.answer) {
    typed = ActionName::readList(*request.answer);
    if (typed->badItem)
      return fail(message(QT_TRANSLATE_NOOP("CliProgram", "%1 in --answer is no action (K or K#N)"),
                          {ScriptRunner::quoted(*typed->badItem)}));
  }

  // Every exercise is made before anything is printed or written, so that a bad argument
  // prints nothing.
  std::string text;
  int status = kSuccess;
  // Keeps the exercises alive after the loop, in seed order, because the page count and both PDF
  // writers walk this list.
  ExerciseSheet::List made;
  for (std::uint32_t i = 0; i < request.count; ++i) {
    // Unsigned 32-bit addition wraps: --seed 4294967295 --count 2 uses the seeds 4294967295 and 0.
    setup.seed = request.seed + i;
    ExerciseProblem problem = ExerciseProblem::None;
    std::unique_ptr<Exercise> exercise = Exercise::make(setup, problem);
    // The reason comes back through problem. Texts already collected for earlier seeds are
    // dropped, so nothing reaches out.
    if (!exercise) {
      err << "heapdemo-cli: " << words.problem(problem, setup) << '\n';
      return kBadInput;
    }
    if (typed) {
      // With --answer the count is 1, so this runs once. A grade that is not all right only
      // changes the exit status; its lines are still printed.
      const ExerciseGrade grade(exercise->actions(), typed->names);
      for (std::size_t e = 0; e < grade.entries().size(); ++e)
        text += words.entryLine(*exercise, grade.entries()[e], e + 1) + '\n';
      text += words.scoreLine(grade) + '\n';
      if (!grade.allRight()) status = kNotAllRight;
    } else if (request.solution) {
      text += exercise->solution() + '\n';
    } else {
      if (i > 0) text += '\n';
      text += words.heading(i + 1, setup.seed) + '\n' + words.startLine(*exercise) + '\n' +
              words.taskLine(*exercise) + '\n';
    }
    made.push_back(std::move(exercise));
  }
  if (request.answers) {
    // Refused before anything is drawn, as a steps handout over its size is.
    const std::size_t pages = ExerciseSheet::answerPages(made);
    // Tested before the sheet is written too, so when the answer key is refused there is no new
    // sheet either.
    if (pages > ExerciseSheet::kMostPages) {
      err << "heapdemo-cli: "
          << message(QT_TRANSLATE_NOOP("CliProgram",
                                       "the answer key %1 would have %2 pages, more than %3; "
                                       "take fewer exercises (--count) or fewer keys (--keys)"),
                     {ScriptRunner::quoted(*request.answers), std::to_string(pages),
                      std::to_string(ExerciseSheet::kMostPages)})
          << '\n';
      return kWriteFailed;
    }
  }
  if (request.sheet || request.answers) {
    static char program[] = "heapdemo-cli";
    LazyPictureWriter pictures(program);
    // Qt needs a GUI application object before fonts and painters are used, so this comes before
    // the first file. Runs that only print text skip it.
    pictures.makeApplication();
    // The sheet goes first. If the answer key then fails, the finished sheet stays on disk, but
    // the text below is not printed.
    for (const auto& [file, sheet] : {std::pair{request.sheet, true}, {request.answers, false}}) {
      if (!file) continue;
      const std::string problem =
          sheet ? ExerciseSheet::writeSheet(*file, made) : ExerciseSheet::writeAnswers(*file, made);
      if (!problem.empty()) {
        err << "heapdemo-cli: " << problem << '\n';
        return kWriteFailed;
      }
    }
  }
  // Printed even when PDF files were written. A failed stream outranks the grading result: the
  // caller gets kWriteFailed, not kNotAllRight.
  out << text << std::flush;
  if (!out) return kWriteFailed;
  return status;
}

}  // namespace heapdemo
