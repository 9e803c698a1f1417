#pragma once

#include <cstdint>
#include <string>

#include "exercise/exercise_session.h"
#include "picture/tree_layout.h"
#include "recording_canvas.h"
#include "texts/language.h"

namespace heapdemo {

// The page's exercise: an ExerciseSession, the window's checking of each answer, with the
// picture of the frame shown recorded for the page to replay and the clicks on it read back
// to elements. The page keeps the controls, the delay before a ringed answer is carried out
// and the scores in its storage; every rule and text comes from here.
class ExerciseView {
 public:
  // What an answer did, as bits: the picture moved on, the right answer is ringed (the page
  // carries it out after ExerciseWindow's delay), the exercise is done.
  enum ReplyBit : std::int32_t { Moved = 1, Ringed = 2, FinishedNow = 4 };

  ExerciseView(const std::string& language, RecordingCanvas::Measure measure);

  // The window's task list for a kind: the tasks it offers, in the window's order, and each
  // one's name there. O(1).
  static std::int32_t taskCount(std::int32_t kind);
  static std::int32_t task(std::int32_t kind, std::int32_t index);
  std::string taskName(std::int32_t task) const;
  // The kinds the exercise offers (the course's, or all) and each one's name as the window's
  // list writes it. O(1).
  static std::int32_t kindCount(bool more);
  static std::int32_t kindAt(bool more, std::int32_t index);
  std::string kindName(std::int32_t kind) const;
  static std::int32_t largestSize() { return static_cast<std::int32_t>(Exercise::kMaxSize); }

  // Makes the exercise of kind, task, size and seed and lays its start out; false when none
  // could be made, message() then says why. O(Exercise::make).
  bool start(std::int32_t kind, std::int32_t task, std::int32_t size, std::int32_t seed);
  // The answers, as the window takes them: an element clicked at (x, y) in the picture's
  // pixels (beside every element: no answer), a typed "K" or "K#N". ReplyBits. O(n).
  std::int32_t answerAt(std::int32_t x, std::int32_t y);
  std::int32_t answerTyped(const std::string& typed);
  // The ringed answer carried out, when the page's delay runs out. ReplyBits.
  std::int32_t carryOutShown();

  std::string taskLine() const { return session_.taskLine(); }
  std::string message() const { return session_.message(); }
  std::string progress() const { return session_.progress(); }
  std::string result() const { return session_.result(); }
  bool ready() const { return session_.exercise() != nullptr; }
  bool finished() const { return session_.finished(); }
  bool nothingToDo() const { return session_.nothingToDo(); }
  bool showingAnswer() const { return session_.showingAnswer(); }
  std::int32_t score() const { return static_cast<std::int32_t>(session_.score()); }
  std::int32_t total() const { return static_cast<std::int32_t>(session_.total()); }
  double milliseconds() const { return static_cast<double>(session_.milliseconds()); }
  // The seed, kind and task the exercise was made with, for the scores kept.
  std::int32_t seed() const { return static_cast<std::int32_t>(session_.asked().seed); }
  // The right answers typed, "K K#N …", as heapdemo-cli exercise --solution prints them.
  std::string solution() const;
  // The heap of the frame shown, as heapdemo-cli's show prints it: the picture's text.
  std::string frameText() const;
  // One kept try, as the window's list writes it: "seed 3: 4 of 5, 0:42, <date>".
  std::string tryLine(std::int32_t seed, std::int32_t right, std::int32_t total,
                      double milliseconds, const std::string& date) const;

  // ---- the picture ----
  // The main picture's textbook layout. Lays out again. O(n).
  void setTextbook(bool textbook);
  std::int32_t extentX() const;
  std::int32_t extentY() const;
  // Records the frame shown, as the window's exercise picture paints it. O(n log n).
  void paint();
  const RecordingCanvas& canvas() const { return canvas_; }
  // The ring around the right answer while showingAnswer(): its centre in the picture's
  // pixels and its radii (ExercisePicture's ring), -1 when none.
  std::int32_t ringX() const;
  // Where the element typed as name ("K", "K#N") stands in the frame shown: the centre of
  // its ellipse, -1 when the frame has none. O(n).
  std::int32_t elementX(const std::string& name) const;
  std::int32_t elementY(const std::string& name) const;
  std::int32_t ringY() const;
  static std::int32_t ringRadiusX() { return TreeLayout::kHalfWidth + 6; }
  static std::int32_t ringRadiusY() { return TreeLayout::kHalfHeight + 6; }

 private:
  std::int32_t bits(const ExerciseSession::Reply& reply);
  const PlacedElement* placed(NodeRef element) const;
  const PlacedElement* placed(const std::string& name) const;
  void layOut();

  Language language_;
  RecordingCanvas::Measure measure_;
  RecordingCanvas canvas_;
  ExerciseSession session_;
  TreeLayout layout_;
  bool textbook_ = false;
};

}  // namespace heapdemo
