/*
 * Runs a quiz over a list of questions, one open at a time. dueBefore finds an unanswered question
 * standing before a frame, open makes it current, and an answer method judges the reply, returning
 * nothing if no question is open or the reply has the wrong form. A judged reply goes through
 * settle, which closes the question and counts it. Loading another list forgets the open and the
 * last question but keeps the counts.
 */
#include "exercise/predict_round.h"

#include <algorithm>

namespace heapdemo {

void PredictRound::setQuestions(std::vector<PredictQuestion> made) {
  questions = std::move(made);
  done.assign(questions.size(), false);
  open_.reset();
  last.reset();
}

void PredictRound::clear() {
  setQuestions({});
}

// Only the score restarts: questions already answered stay answered.
void PredictRound::resetCount() {
  right_ = 0;
  asked_ = 0;
}

std::optional<std::size_t> PredictRound::dueBefore(std::size_t next) const {
  // A binary search, so the questions must stand in ascending order of frame.
  const auto at =
      std::lower_bound(questions.begin(), questions.end(), next,
                       [](const PredictQuestion& q, std::size_t frame) { return q.frame < frame; });
  // Two questions may stand before one frame (none does today): the first unanswered asks.
  for (auto it = at; it != questions.end() && it->frame == next; ++it) {
    const auto q = static_cast<std::size_t>(it - questions.begin());
    if (!done[q]) return q;
  }
  return std::nullopt;
}

void PredictRound::open(std::size_t q) {
  if (q >= questions.size()) return;
  open_ = q;
  last.reset();
}

void PredictRound::close() {
  open_.reset();
}

// The pointer leads into the vector, so it holds only until setQuestions replaces the list.
const PredictQuestion* PredictRound::openQuestion() const {
  return open_ ? &questions[*open_] : nullptr;
}

const PredictQuestion* PredictRound::answered() const {
  return last ? &questions[*last] : nullptr;
}

// open_ must hold a question here; the answer methods make sure of it through openQuestion.
std::optional<PredictRound::Verdict> PredictRound::settle(Verdict verdict) {
  done[*open_] = true;
  // Taken before open_ is reset, so that answered() can still give the question once it is closed.
  last = open_;
  open_.reset();
  ++asked_;
  if (verdict != Verdict::Wrong) ++right_;
  return verdict;
}

std::optional<PredictRound::Verdict> PredictRound::answerElement(NodeRef element) {
  const PredictQuestion* q = openQuestion();
  if (q == nullptr || q->yesNo) return std::nullopt;
  if (element == q->answer.element) return settle(Verdict::Right);
  const bool tie = std::any_of(q->alsoRight.begin(), q->alsoRight.end(),
                               [element](const ActionElement& e) { return e.element == element; });
  return settle(tie ? Verdict::RightByTie : Verdict::Wrong);
}

std::optional<PredictRound::Verdict> PredictRound::answerName(const ActionName& name) {
  const PredictQuestion* q = openQuestion();
  if (q == nullptr || q->yesNo) return std::nullopt;
  if (name == q->answer.name) return settle(Verdict::Right);
  const bool tie = std::any_of(q->alsoRight.begin(), q->alsoRight.end(),
                               [&name](const ActionElement& e) { return e.name == name; });
  return settle(tie ? Verdict::RightByTie : Verdict::Wrong);
}

std::optional<PredictRound::Verdict> PredictRound::answerYes(bool yes) {
  const PredictQuestion* q = openQuestion();
  if (q == nullptr || !q->yesNo) return std::nullopt;
  return settle(yes == q->yes ? Verdict::Right : Verdict::Wrong);
}

}  // namespace heapdemo
