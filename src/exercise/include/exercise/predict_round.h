#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "exercise/action_name.h"
#include "exercise/predict_question.h"

namespace heapdemo {

// The questions of predict mode for the operation a step-through shows, which of them are
// answered, the one open, and the count of answers over every operation since the count was
// last reset. Plain data: each front end asks and shows.
class PredictRound {
 public:
  enum class Verdict { Right, RightByTie, Wrong };

  // The questions of a new operation, in frame order; none answered, none open. The count
  // stays. O(questions).
  void setQuestions(std::vector<PredictQuestion> questions);
  // Forgets the questions (no operation, or predict mode off). O(1).
  void clear();
  // Sets the count to 0 of 0. O(1).
  void resetCount();

  // The unanswered question that stands before frame next (its frame is next), if any.
  // O(log questions).
  std::optional<std::size_t> dueBefore(std::size_t next) const;
  // Opens question q (from dueBefore) for an answer. O(1).
  void open(std::size_t q);
  // Closes the open question unanswered: it is asked again when its frame comes. O(1).
  void close();
  // The open question, null when none is.
  const PredictQuestion* openQuestion() const;

  // The answers to the open question: an element of the heap as the frame before the
  // question shows it, an element as typed, or yes / no. Each counts, marks the question
  // answered and closes it; without an open question (or of the wrong sort: an element for a
  // yes/no question) nothing happens. O(equal keys).
  std::optional<Verdict> answerElement(NodeRef element);
  std::optional<Verdict> answerName(const ActionName& name);
  std::optional<Verdict> answerYes(bool yes);
  // The question last answered, until another opens.
  const PredictQuestion* answered() const;

  std::size_t right() const { return right_; }
  std::size_t asked() const { return asked_; }

 private:
  std::optional<Verdict> settle(Verdict verdict);

  std::vector<PredictQuestion> questions;
  std::vector<bool> done;
  std::optional<std::size_t> open_;
  std::optional<std::size_t> last;
  std::size_t right_ = 0;
  std::size_t asked_ = 0;
};

}  // namespace heapdemo
