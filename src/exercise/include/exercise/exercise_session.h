#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "exercise/exercise.h"
#include "texts/language.h"

namespace heapdemo {

// One exercise being done: the checking of each answer against the engine's action, as the
// window and the page both do it. An answer names an element (clicked or typed, "K" or
// "K#N"); a right one is carried out; a wrong one is refused with the reason; after a second
// wrong try the right one is ringed (showingAnswer) until the front end carries it out
// (carryOutShown) or the next answer does. A move the tie rule left out (an optional action)
// is right where it could have been made and passed over otherwise. The score counts the
// required actions right at the first try. The texts are the catalog's, in the language set.
// Holds no picture: the front end shows targetFrame() of exercise()->trace() after a move.
class ExerciseSession {
 public:
  // What an answer did, for the front end to show.
  struct Reply {
    // The engine's action was carried out: the picture goes to targetFrame().
    bool moved = false;
    // Two wrong tries: the right element is ringed (highlight()) and waits to be carried out.
    bool ringed = false;
    // The last action is done: the score and the time are final.
    bool finishedNow = false;
  };

  explicit ExerciseSession(Language language = Language::English) : language_(language) {}
  ~ExerciseSession();
  ExerciseSession(const ExerciseSession&) = delete;
  ExerciseSession& operator=(const ExerciseSession&) = delete;

  // The language of the texts given from now on. O(1).
  void setLanguage(Language language) { language_ = language; }
  Language language() const { return language_; }

  // Makes the exercise of setup and shows its start: the trace stands at the frame before the
  // first required action (the last frame when there is nothing to do). Gives the problem
  // when none could be made, and the message then says it. O(Exercise::make).
  ExerciseProblem start(const ExerciseSetup& setup);
  // Lets go of the exercise (exercise() is none). O(1).
  void clear();

  // One answer: an element of the frame shown (the model's name), or typed. An answer that
  // names no element, or none in the heap, is said and costs no try. Does nothing once
  // finished. O(actions + n).
  Reply answerElement(NodeRef element);
  Reply answerTyped(std::string_view text);
  // Carries out the ringed right answer; nothing when none is ringed. O(n).
  Reply carryOutShown();

  const Exercise* exercise() const { return exercise_.get(); }
  Exercise* exercise() { return exercise_.get(); }
  // The setup the exercise was asked with (the one made fills in its arguments).
  const ExerciseSetup& asked() const { return asked_; }
  // The frame the picture shows now: before the next required action, or the last. O(actions).
  std::size_t targetFrame() const;
  // The index of the action awaited (actions().size() at the end).
  std::size_t actionIndex() const { return awaited_; }
  bool finished() const;
  // The task takes no action: nothing to try, no score kept.
  bool nothingToDo() const { return nothingToDo_; }
  bool showingAnswer() const { return pendingShown_; }
  // The ringed element while showingAnswer().
  std::optional<NodeRef> highlight() const;
  // The right ones at the first try, and the actions asked for.
  std::uint32_t score() const { return right_; }
  std::uint32_t total() const { return required_; }
  // From start to the last action, once finished. O(1).
  std::int64_t milliseconds() const { return took_; }

  // "Task: delete the minimum", or the task alone when none could be made.
  const std::string& taskLine() const { return taskLine_; }
  // What the last answer gave, or the instructions.
  const std::string& message() const { return message_; }
  // "Action 2 of 5", "Done", or empty.
  std::string progress() const;
  // "Score 3 of 4, time 0:42" once finished, empty before.
  std::string result() const;
  // "m:ss". O(1).
  static std::string clockText(std::int64_t milliseconds);

 private:
  void check(const ActionName& name, const std::string& shown, Reply& reply);
  void carryOut(Reply& reply);
  void finish(Reply& reply);
  std::size_t nextRequired() const;
  std::string text(const char* source) const;

  Language language_;
  ExerciseSetup asked_;
  std::unique_ptr<Exercise> exercise_;
  std::string taskLine_;
  std::string message_;
  std::chrono::steady_clock::time_point started_;
  std::size_t awaited_ = 0;
  std::uint32_t wrongTries_ = 0;
  bool pendingShown_ = false;
  bool nothingToDo_ = false;
  std::uint32_t right_ = 0;
  std::uint32_t required_ = 0;
  std::int64_t took_ = 0;
};

}  // namespace heapdemo
