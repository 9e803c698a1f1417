/*
 * Puts exercises, gradings and refusals into words in the chosen language. The methods build on
 * each other: a task line wraps the task's wording, and a grading line takes in the reason for the
 * action and the tie rule of the heap kind. Sentences are looked up whole and their numbered
 * places filled afterwards, so a translation may order the parts differently. Nothing is stored
 * between calls beyond the language, so the same arguments give the same text.
 */
#include "exercise/exercise_words.h"

#include "heaps/translate_marker.h"
#include "texts/catalog.h"
#include "texts/core_words.h"

namespace heapdemo {

namespace {

constexpr char kContext[] = "Exercise";

// "5 3 8": the keys of a build or a meld, as they are typed.
std::string keyList(const std::vector<Key>& keys) {
  std::string out;
  for (const Key key : keys) {
    // The blank goes before every key but the first, so the list has none at its end, and an empty
    // list gives an empty text.
    if (!out.empty()) out += ' ';
    out += std::to_string(key);
  }
  return out;
}

}  // namespace

// The source must be marked with the same context as kContext, or the lookup would search under a
// different heading from the one the text was collected under.
std::string ExerciseWords::text(const char* source) const {
  return texts::translate(language_, kContext, source);
}

std::string ExerciseWords::heading(std::uint32_t number, std::uint32_t seed) const {
  return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "Exercise %1, seed %2")))
      .arg(std::to_string(number), std::to_string(seed));
}

// For a build the start text is the list of keys itself, since no heap exists before the task.
std::string ExerciseWords::startLine(const Exercise& exercise) const {
  return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "Heap: %1"))).arg(exercise.startText());
}

std::string ExerciseWords::taskLine(const Exercise& exercise) const {
  return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "Task: %1"))).arg(task(exercise.setup()));
}

// Takes a drawn setup as well as one that was refused, whose arguments may be absent. An absent
// argument becomes an empty text, so the optionals are not read unchecked.
std::string ExerciseWords::task(const ExerciseSetup& setup) const {
  const std::string element = setup.element ? setup.element->text() : std::string();
  const std::string position = setup.position ? std::to_string(*setup.position) : std::string();
  const std::string delta = setup.delta ? std::to_string(*setup.delta) : std::string();
  switch (setup.task) {
    case ExerciseTask::Add:
      // Only the key is said, without an ordinal, because the element is not in the heap yet: a
      // setup with 7#2 still reads "add 7".
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "add %1")))
          .arg(std::to_string(setup.element ? setup.element->key : 0));
    case ExerciseTask::DeleteMin:
      return text(QT_TRANSLATE_NOOP("Exercise", "delete the minimum"));
    case ExerciseTask::Increase:
      return texts::Phrase(
                 text(QT_TRANSLATE_NOOP("Exercise", "increase the key at position %1 by %2")))
          .arg(position, delta);
    case ExerciseTask::Decrease:
      // The wording follows the argument that is present, not the heap kind: drawing fills in the
      // element for kinds changed by key and the position for the others.
      if (setup.element)
        return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "decrease %1 by %2")))
            .arg(element, delta);
      return texts::Phrase(
                 text(QT_TRANSLATE_NOOP("Exercise", "decrease the key at position %1 by %2")))
          .arg(position, delta);
    case ExerciseTask::Delete:
      // The element's full name is used here, so among equal keys 9#2 tells which one is meant.
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "delete %1"))).arg(element);
    case ExerciseTask::Build:
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "build %1 bottom-up")))
          .arg(keyList(setup.keys));
    case ExerciseTask::Sort:
      return text(QT_TRANSLATE_NOOP("Exercise", "sort the heap"));
    case ExerciseTask::Meld:
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "meld with the heap of %1")))
          .arg(keyList(setup.keys));
  }
  return {};
}

// These are clauses without a capital or full stop, because they are set inside other sentences:
// after a colon in the session's messages and in brackets in a grading line. A new kind of action
// needs a case here, or its reason comes out empty.
std::string ExerciseWords::reason(ActionKind kind) const {
  switch (kind) {
    case ActionKind::LastToRoot:
      return text(QT_TRANSLATE_NOOP("Exercise", "the last element takes the root's place"));
    case ActionKind::ChildUp:
      return text(QT_TRANSLATE_NOOP("Exercise", "the least child moves up into the hole"));
    case ActionKind::ParentDown:
      return text(
          QT_TRANSLATE_NOOP("Exercise", "the parent is greater and moves down into the hole"));
    case ActionKind::RootLeaves:
      return text(QT_TRANSLATE_NOOP("Exercise", "this root leaves the heap"));
    case ActionKind::LinkChild:
      return text(QT_TRANSLATE_NOOP(
          "Exercise", "of the two roots linked, the one with the greater key becomes the child"));
    case ActionKind::Cut:
      return text(QT_TRANSLATE_NOOP("Exercise", "this node is cut from its parent"));
    case ActionKind::CascadeCut:
      return text(QT_TRANSLATE_NOOP("Exercise", "the parent is marked, so it is cut in turn"));
    case ActionKind::MeldWinner:
      return text(QT_TRANSLATE_NOOP(
          "Exercise", "the root with the smaller key stays on top; its right path is taken"));
    case ActionKind::SwapChildren:
      return text(QT_TRANSLATE_NOOP("Exercise", "this node's children change places"));
    case ActionKind::EqualKeyMove:
      return text(QT_TRANSLATE_NOOP("Exercise", "equal keys"));
    case ActionKind::MinToEnd:
      return text(QT_TRANSLATE_NOOP(
          "Exercise", "the least key, at the root, changes places with the heap part's last"));
    case ActionKind::NewMinimum:
      return text(QT_TRANSLATE_NOOP(
          "Exercise", "the least of the old minimum and the joined heap's becomes the minimum"));
  }
  return {};
}

// The rule's source text comes from the table of heap kinds and is looked up under a context of
// its own, not under kContext.
std::string ExerciseWords::tieRule(HeapKind kind) const {
  return texts::translate(language_, "TieRule", heapKindInfo(kind).tieRule);
}

// The entry must come from grading this same exercise, since its action is an index into the
// exercise's list. The number is the caller's and is only printed.
std::string ExerciseWords::entryLine(const Exercise& exercise, const ExerciseGrade::Entry& entry,
                                     std::size_t number) const {
  const std::string n = std::to_string(number);
  const std::string typed = entry.typed.text();
  const auto& actions = exercise.actions();
  switch (entry.verdict) {
    case ExerciseGrade::Verdict::Right:
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "%1. %2: right"))).arg(n, typed);
    case ExerciseGrade::Verdict::RightByTie:
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "%1. %2: right (equal keys: %3)")))
          .arg(n, typed, tieRule(exercise.setup().kind));
    case ExerciseGrade::Verdict::Wrong: {
      const ExerciseAction& a = actions[entry.action];
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "%1. %2: wrong: expected %3 (%4)")))
          .arg(n, typed, a.expected.name.text(), reason(a.kind));
    }
    // No action is looked up here: the index in an extra entry is a mere 0 and would point at the
    // first action, which has nothing to do with it.
    case ExerciseGrade::Verdict::Extra:
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "%1. %2: wrong: no action is left")))
          .arg(n, typed);
    // Nothing was typed for this entry and its name is a default one, so only the expected element
    // is printed.
    case ExerciseGrade::Verdict::Missing: {
      const ExerciseAction& a = actions[entry.action];
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "%1. missing: expected %2 (%3)")))
          .arg(n, a.expected.name.text(), reason(a.kind));
    }
  }
  return {};
}

std::string ExerciseWords::scoreLine(const ExerciseGrade& grade) const {
  return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "score %1 of %2")))
      .arg(std::to_string(grade.right()), std::to_string(grade.total()));
}

// Questions beginning with "Which" ask for an element, those beginning with "Does" for a yes or
// no; an answer to them has to be taken accordingly.
std::string ExerciseWords::question(QuestionKind kind) const {
  switch (kind) {
    case QuestionKind::LeastRoot:
      return text(QT_TRANSLATE_NOOP("Exercise", "Which root is the least?"));
    case QuestionKind::LeastChild:
      return text(QT_TRANSLATE_NOOP("Exercise", "Which child of the hole is the least?"));
    case QuestionKind::RisesPastParent:
      return text(QT_TRANSLATE_NOOP("Exercise", "Does the key rise past its parent?"));
    case QuestionKind::LinkChild:
      return text(QT_TRANSLATE_NOOP("Exercise", "Which root becomes the child?"));
    case QuestionKind::NextCut:
      return text(QT_TRANSLATE_NOOP("Exercise", "Which node is cut next?"));
    case QuestionKind::MeldWinner:
      return text(QT_TRANSLATE_NOOP("Exercise", "Which root wins the meld?"));
    case QuestionKind::CascadeGoesOn:
      return text(QT_TRANSLATE_NOOP("Exercise", "Does the cascade go on?"));
    case QuestionKind::HeldSinks:
      return text(QT_TRANSLATE_NOOP("Exercise", "Does the held key sink below the least child?"));
    case QuestionKind::MinToEnd:
      return text(QT_TRANSLATE_NOOP("Exercise", "Which key goes to the end of the heap part?"));
    case QuestionKind::Carry:
      return text(QT_TRANSLATE_NOOP("Exercise", "Which root becomes the carry?"));
    case QuestionKind::NewMinimum:
      return text(QT_TRANSLATE_NOOP("Exercise", "Which root is the minimum after the join?"));
  }
  return {};
}

// The refused heap is called by its name in the chosen language, while the task and the kinds that
// offer it appear as their fixed words, which are not translated.
std::string ExerciseWords::notOffered(HeapKind kind, ExerciseTask task) const {
  std::string kinds;
  for (HeapKind k : TaskRules::kindsOffering(task)) {
    // The comma goes before each kind but the first, giving a list such as "a, b, c" with no comma
    // left over.
    if (!kinds.empty()) kinds += ", ";
    kinds += heapKindInfo(k).word;
  }
  return texts::Phrase(
             text(QT_TRANSLATE_NOOP("Exercise", "%1 does not offer %2; the kinds that do: %3")))
      .arg(texts::CoreWords(language_).kindHeapName(kind), std::string(TaskRules::word(task)),
           kinds);
}

// The arguments are read from the setup passed in. After a failed start that is the one asked for,
// not the copy in which the drawing fills in missing arguments.
std::string ExerciseWords::problem(ExerciseProblem problem, const ExerciseSetup& setup) const {
  const std::string element = setup.element ? setup.element->text() : std::string();
  const std::string position = setup.position ? std::to_string(*setup.position) : std::string();
  const std::string delta = setup.delta ? std::to_string(*setup.delta) : std::string();
  switch (problem) {
    case ExerciseProblem::None:
      return {};
    case ExerciseProblem::TaskNotOffered:
      return notOffered(setup.kind, setup.task);
    // This also answers for a list of keys that is too long, as its length is held to the same
    // limit.
    case ExerciseProblem::BadSize:
      return texts::Phrase(
                 text(QT_TRANSLATE_NOOP("Exercise", "the heap's size must be from 1 to %1")))
          .arg(Exercise::kMaxSize);
    // Drawn elements are taken from the heap's own names, so Exercise reports this only for an
    // element that was given.
    case ExerciseProblem::KeyNotInHeap:
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "%1 is not in the heap")))
          .arg(element);
    case ExerciseProblem::PositionNotInHeap:
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "position %1 is not in the heap")))
          .arg(position);
    case ExerciseProblem::KeyNotAboveDelta:
      return texts::Phrase(text(QT_TRANSLATE_NOOP("Exercise", "the key is not above %1")))
          .arg(delta);
    // The bound is the largest unsigned 32-bit number: a key of 4294967290 can grow by 5 but not
    // by 10.
    case ExerciseProblem::KeyTooLarge:
      return texts::Phrase(text(QT_TRANSLATE_NOOP(
                               "Exercise", "the key increased by %1 goes beyond 4294967295")))
          .arg(delta);
  }
  return {};
}

}  // namespace heapdemo
