#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "exercise/exercise.h"
#include "exercise/exercise_session.h"
#include "heaps/heap_kind.h"
#include "ui/exercise_scores.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimer;

namespace heapdemo {

class ExercisePicture;

// "Do it yourself": a heap drawn from a kind, a size and a seed, and a task on it that the
// student carries out by clicking, in order, the elements the algorithm moves, links or cuts,
// or by typing them (K or K#N, then Enter). Each action is checked at once against the
// engine's: a right one is carried out, gliding as the steps window glides; a wrong one is
// refused with the reason; after a second wrong try the right one is ringed and carried out.
// Where the tie rule chose between equal keys, the other one is right as well, with a note.
// At the end the score and the time are kept (ExerciseScores) and shown with the last tries.
// It only wires: the core makes the exercise and ExerciseSession checks the answers;
// ExercisePicture paints.
class ExerciseWindow : public QWidget {
  Q_OBJECT

 public:
  // How long the right answer stays ringed before it is carried out, after two wrong tries.
  static constexpr int kShowAnswerMilliseconds = 900;
  // How long a glide takes: the steps window's at its middle speed.
  static constexpr int kGlideMilliseconds = 300;

  // scoresPath: the scores file, ExerciseScores::defaultPath() when empty.
  explicit ExerciseWindow(QWidget* parent = nullptr, const QString& scoresPath = QString());
  ~ExerciseWindow() override;

  // The kinds offered: the course's, or every kind when the main window shows them all. The
  // kind chosen stays when it is still offered.
  void setMoreKinds(bool on);
  // Brings the window up, in front.
  void present();
  // The picture options of the main window. Repaints.
  void setViewOptions(bool textbook, bool positions);

  // Makes the exercise of kind, task, size and seed, as the controls would; a task the kind
  // does not offer is replaced by its first. O(Exercise::make).
  void choose(HeapKind kind, ExerciseTask task, std::uint32_t size, std::uint32_t seed);
  // The next seed, as "Next exercise".
  void next();
  // One answer, as a click on an element of the frame shown (the model's name) or as typed.
  void answerElement(NodeRef element);
  void answerTyped(const QString& text);

  // For tests and the main window.
  const Exercise* exercise() const { return session_.exercise(); }
  // The index of the action awaited (actions().size() at the end).
  std::size_t actionIndex() const { return session_.actionIndex(); }
  bool finished() const { return session_.finished(); }
  // The right ones at the first try, and the actions asked for.
  std::uint32_t score() const { return session_.score(); }
  std::uint32_t total() const { return session_.total(); }
  // Whether the right answer is ringed, waiting to be carried out.
  bool showingAnswer() const { return session_.showingAnswer(); }
  ExercisePicture* picture() const { return picture_; }
  const ExerciseScores& scores() const { return *scores_; }

 signals:
  // "Show solution": the steps window on the exercise's task.
  void solutionRequested();
  void helpRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWidgets();
  void fillKinds(bool more);
  void fillTasks();
  // Makes the exercise the controls name and shows its start.
  void makeExercise();
  // Shows what the session's reply to an answer did: the message, the move, the ring, the end.
  // before: the frame shown before the answer.
  void shown(const ExerciseSession::Reply& reply, std::size_t before);
  std::size_t frameShown() const;
  // Moves the picture from frame before to the frame the session stands at; glides.
  void showNextFrame(std::size_t before, bool smooth);
  void finish();
  void updateScores();
  void updateProgress();
  bool reduceMotion() const;

  ExerciseSession session_;
  std::unique_ptr<ExerciseScores> scores_;
  ExercisePicture* picture_ = nullptr;
  QComboBox* kindBox = nullptr;
  QComboBox* taskBox = nullptr;
  QSpinBox* sizeBox = nullptr;
  QSpinBox* seedBox = nullptr;
  QLabel* taskLine = nullptr;
  QLabel* message = nullptr;
  QLabel* progress = nullptr;
  QLabel* result = nullptr;
  QLineEdit* answer = nullptr;
  QPushButton* answerButton = nullptr;
  QPushButton* solutionButton = nullptr;
  QPushButton* nextButton = nullptr;
  QCheckBox* motionBox = nullptr;
  QListWidget* scoreList = nullptr;
  QLabel* scoresProblem = nullptr;
  QTimer* answerTimer = nullptr;
  bool moreKinds = false;
  bool building = false;
  bool placed = false;
};

}  // namespace heapdemo
