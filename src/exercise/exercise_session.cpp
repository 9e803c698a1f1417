/*
 * Leads a student through one exercise, action by action, while the trace shows the heap just
 * before the move awaited. A start draws the exercise; clicked and typed answers are both turned
 * into an element name and judged by the same check. A right answer, or the one shown after two
 * wrong tries, is carried out, which advances the index of the awaited action and the trace frame
 * together. When no required action is left, the clock stops and the result can be read. Texts are
 * made in the session's language at the moment they are set.
 */
#include "exercise/exercise_session.h"

#include <algorithm>

#include "exercise/exercise_words.h"
#include "heaps/heap_text.h"
#include "heaps/translate_marker.h"
#include "texts/catalog.h"

namespace heapdemo {

namespace {

// The window's texts: both front ends say them, from the one place in the catalog.
constexpr char kContext[] = "heapdemo::ExerciseWindow";

// The program's own choice is compared by the callers; this looks only at the other elements that
// would do equally well.
bool namesOne(const ExerciseAction& action, const ActionName& name) {
  return std::any_of(action.alsoRight.begin(), action.alsoRight.end(),
                     [&](const ActionElement& choice) { return choice.name == name; });
}

}  // namespace

ExerciseSession::~ExerciseSession() = default;

std::string ExerciseSession::text(const char* source) const {
  return texts::translate(language_, kContext, source);
}

// Without an exercise finished() is true, so after this the answer methods return an empty reply
// until the next start.
void ExerciseSession::clear() {
  exercise_.reset();
  awaited_ = 0;
  wrongTries_ = 0;
  pendingShown_ = false;
  nothingToDo_ = false;
  right_ = 0;
  required_ = 0;
  took_ = 0;
  taskLine_.clear();
  message_.clear();
}

// The old exercise is dropped before the new one is made, so a failed start leaves none to answer.
// The task line and the message are still set then, to tell what was asked and why it was refused.
ExerciseProblem ExerciseSession::start(const ExerciseSetup& setup) {
  clear();
  asked_ = setup;
  const ExerciseWords words(language_);
  ExerciseProblem problem = ExerciseProblem::None;
  exercise_ = Exercise::make(setup, problem);
  if (exercise_ == nullptr) {
    taskLine_ = words.task(setup);
    message_ = words.problem(problem, setup);
    return problem;
  }
  taskLine_ = words.taskLine(*exercise_);
  for (const ExerciseAction& action : exercise_->actions())
    if (!action.optional) ++required_;
  started_ = std::chrono::steady_clock::now();
  OperationTrace& trace = exercise_->trace();
  if (required_ == 0) {
    // An add that links nothing, a decrease that stays: said plainly, the heap shown as the
    // task leaves it, and no score kept, since there was nothing to try.
    nothingToDo_ = true;
    // Puts the index past any optional actions, so that finished() holds at once and no answer is
    // judged.
    awaited_ = exercise_->actions().size();
    trace.show(trace.frameCount() - 1);
    message_ =
        texts::Phrase(text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow",
                                             "Nothing to do: %1 moves, links or cuts no element of "
                                             "this heap. The picture shows the heap as the task "
                                             "leaves it; take the next exercise.")))
            .arg(words.task(exercise_->setup()));
    return ExerciseProblem::None;
  }
  trace.show(targetFrame());
  message_ = text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow",
                                    "Click, in order, the elements the algorithm moves, links or "
                                    "cuts, or type a key and press Enter."));
  return ExerciseProblem::None;
}

// Having no exercise counts as finished, so a caller that has checked this may use exercise_
// without a null test of its own.
bool ExerciseSession::finished() const {
  return exercise_ == nullptr || awaited_ >= exercise_->actions().size();
}

// Looks ahead from awaited_ without moving it, since the optional moves in between may still be
// answered. With an optional action at 1 and a required one at 2, awaited_ 1 gives 2. The number
// of actions means that none is left.
std::size_t ExerciseSession::nextRequired() const {
  if (exercise_ == nullptr) return 0;
  const std::vector<ExerciseAction>& actions = exercise_->actions();
  std::size_t i = awaited_;
  while (i < actions.size() && actions[i].optional) ++i;
  return i;
}

// An action's frame shows it under way, so the student is shown the one before: an action at frame
// 12 is asked about at frame 11. This needs each required action's frame to be at least 1, as the
// subtraction is unsigned. With nothing left to do, the last frame is shown.
std::size_t ExerciseSession::targetFrame() const {
  if (exercise_ == nullptr) return 0;
  const std::size_t next = nextRequired();
  return next < exercise_->actions().size() ? exercise_->actions()[next].frame - 1
                                            : exercise_->trace().frameCount() - 1;
}

// check() sets pendingShown_ without moving awaited_, so the index still points at the required
// action whose answer was given away.
std::optional<NodeRef> ExerciseSession::highlight() const {
  if (!pendingShown_ || finished()) return std::nullopt;
  return exercise_->actions()[awaited_].expected.element;
}

// Carries out the answer given away without waiting for another one. The flag goes first, so a
// second call does nothing, and no point is added.
ExerciseSession::Reply ExerciseSession::carryOutShown() {
  Reply reply;
  if (!pendingShown_ || finished()) return reply;
  pendingShown_ = false;
  carryOut(reply);
  return reply;
}

ExerciseSession::Reply ExerciseSession::answerElement(NodeRef element) {
  Reply reply;
  if (finished() || element == 0) return reply;
  // A new answer while the right one is on show belongs to the next action, so the shown one is
  // carried out first. This must come before the name is worked out, because it changes the frame,
  // and with it possibly the element's ordinal among equal keys.
  if (pendingShown_) {
    pendingShown_ = false;
    carryOut(reply);
    if (finished()) return reply;
  }
  // The element is named as the model has it at the frame shown.
  const OperationTrace& trace = exercise_->trace();
  const ActionName name{trace.structure().keyAt(element),
                        ordinalOfElement(trace.structure(), trace.kind(), element)};
  check(name, name.text(), reply);
  return reply;
}

ExerciseSession::Reply ExerciseSession::answerTyped(std::string_view typed) {
  Reply reply;
  if (finished()) return reply;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
  if (typed.empty()) return reply;
  const std::optional<ActionName> name = ActionName::read(typed);
  // Unreadable text is turned away before a shown answer is carried out, so a typing slip leaves
  // the heap and the ring as they are.
  if (!name) {
    message_ = texts::Phrase(text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow",
                                                    "“%1” is not an element: type its key, or "
                                                    "K#N for the N-th element with key K.")))
                   .arg(typed);
    return reply;
  }
  if (pendingShown_) {
    pendingShown_ = false;
    carryOut(reply);
    if (finished()) return reply;
  }
  // Looked up only now, as the name must exist in the frame reached after a shown answer is
  // carried out.
  const OperationTrace& trace = exercise_->trace();
  if (elementWithKey(trace.structure(), trace.kind(), name->key, name->nth) == 0) {
    // A slip of the fingers, not a wrong choice: it does not count as a try.
    message_ = texts::Phrase(text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow",
                                                    "There is no element %1 in the heap.")))
                   .arg(name->text());
    return reply;
  }
  check(*name, name->text(), reply);
  return reply;
}

// Judges one name against the awaited action. Optional moves are tried first and passed for good,
// even if the name then proves wrong for the required action behind them.
void ExerciseSession::check(const ActionName& name, const std::string& shown, Reply& reply) {
  const ExerciseWords words(language_);
  const std::vector<ExerciseAction>& actions = exercise_->actions();
  const std::string rule = words.tieRule(exercise_->setup().kind);
  // A move the tie rule left out is right where it could have been made, and passed over
  // when the student goes on to the next one.
  while (awaited_ < actions.size() && actions[awaited_].optional) {
    const ExerciseAction& optional = actions[awaited_];
    ++awaited_;
    if (optional.expected.name == name || namesOne(optional, name)) {
      message_ = texts::Phrase(
                     text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow",
                                            "Right as well: %1 may move here, since its key "
                                            "equals the other's. Tie rule: %2 The program leaves "
                                            "it where it is.")))
                     .arg(shown, rule);
      // The program does not make this move, so the frame stays, no point is added, and the same
      // required action is still awaited.
      return;
    }
  }
  if (awaited_ >= actions.size()) return finish(reply);
  const ExerciseAction& action = actions[awaited_];
  const std::string expected = action.expected.name.text();
  if (action.expected.name == name) {
    // Only a first try scores; carryOut() sets the count back to 0 for the next action.
    if (wrongTries_ == 0) ++right_;
    message_ =
        texts::Phrase(text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Right: %1."))).arg(shown);
    return carryOut(reply);
  }
  if (namesOne(action, name)) {
    if (wrongTries_ == 0) ++right_;
    message_ = texts::Phrase(text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow",
                                                    "Right: %1 has the same key as %2, the "
                                                    "program's choice. Tie rule: %3 The program "
                                                    "carries out its own choice.")))
                   .arg(shown, expected, rule);
    return carryOut(reply);
  }
  const std::string reason = words.reason(action.kind);
  // The first wrong try gives the reason but not the element. The second names it and asks for the
  // ring, leaving awaited_ where it is so that highlight() can find the element; the action is
  // carried out by the next valid answer or by carryOutShown().
  ++wrongTries_;
  if (wrongTries_ == 1) {
    message_ = texts::Phrase(text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow",
                                                    "%1 is not the one: %2. Try again.")))
                   .arg(shown, reason);
    return;
  }
  message_ = texts::Phrase(text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow",
                                                  "%1 is not the one either. The right one is "
                                                  "%2: %3.")))
                 .arg(shown, expected, reason);
  pendingShown_ = true;
  reply.ringed = true;
}

// The index must advance before the frame is chosen, as targetFrame() starts from it. If only
// optional actions remain, the index jumps to the end: with four actions, the last optional,
// finishing the third takes it from 3 to 4, and the exercise is over.
void ExerciseSession::carryOut(Reply& reply) {
  ++awaited_;
  wrongTries_ = 0;
  if (nextRequired() >= exercise_->actions().size()) awaited_ = exercise_->actions().size();
  exercise_->trace().show(targetFrame());
  reply.moved = true;
  if (finished()) finish(reply);
}

void ExerciseSession::finish(Reply& reply) {
  awaited_ = exercise_->actions().size();
  // The steady clock is not moved by changes to the system time, so the time taken cannot come out
  // negative.
  took_ = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                started_)
              .count();
  reply.finishedNow = true;
}

std::string ExerciseSession::progress() const {
  if (exercise_ == nullptr || nothingToDo_) return {};
  if (finished()) return text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Done"));
  // The required actions done so far, counted up to the one awaited.
  std::uint32_t done = 0;
  // Optional actions are left out, to match required_. With required, optional, required and
  // awaited_ at 2, one is done and the text says action 2 of 2.
  for (std::size_t i = 0; i < awaited_; ++i)
    if (!exercise_->actions()[i].optional) ++done;
  return texts::Phrase(text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Action %1 of %2")))
      .arg(done + 1)
      .arg(required_);
}

std::string ExerciseSession::result() const {
  if (exercise_ == nullptr || nothingToDo_ || !finished()) return {};
  return texts::Phrase(
             text(QT_TRANSLATE_NOOP("heapdemo::ExerciseWindow", "Score %1 of %2, time %3")))
      .arg(right_)
      .arg(required_)
      .arg(clockText(took_));
}

std::string ExerciseSession::clockText(std::int64_t milliseconds) {
  // Part seconds are dropped: 125000 ms is 125 s, shown as 2:05. There is no hours field, so an
  // hour reads 60:00.
  const std::int64_t seconds = milliseconds / 1000;
  const std::int64_t rest = seconds % 60;
  return std::to_string(seconds / 60) + ':' + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace heapdemo
