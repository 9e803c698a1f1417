#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <cstdint>

#include "exercise/exercise_task.h"
#include "heaps/heap_kind.h"

namespace heapdemo {

// One finished exercise: its seed, the actions right at the first try of all it asked for,
// how long it took and when it ended.
struct ExerciseTry {
  std::uint32_t seed = 1;
  std::uint32_t right = 0;
  std::uint32_t total = 0;
  std::int64_t milliseconds = 0;
  QDateTime finished;

  friend bool operator==(const ExerciseTry&, const ExerciseTry&) = default;
};

// The scores kept on this computer, per kind and task the last kKept tries, in a JSON file in
// the user's data folder. Nothing is sent anywhere. A file that cannot be read as scores is
// set aside (its name with ".damaged") and a new one started, and problem() says so.
class ExerciseScores {
  Q_DECLARE_TR_FUNCTIONS(heapdemo::ExerciseScores)

 public:
  static constexpr int kKept = 20;

  // Reads the file at path; a missing file is no scores yet. O(file).
  explicit ExerciseScores(QString path = defaultPath());
  // "exercise-scores.json" in QStandardPaths::AppDataLocation.
  static QString defaultPath();

  const QString& path() const { return path_; }
  // Empty, or what was wrong with the file found and what became of it.
  const QString& problem() const { return problem_; }
  // The tries kept for the kind and task, the oldest first. O(kKept).
  QList<ExerciseTry> tries(HeapKind kind, ExerciseTask task) const;
  // Keeps a try, dropping the oldest beyond kKept, and writes the file (making its folder);
  // "" or what went wrong in writing. O(file).
  QString add(HeapKind kind, ExerciseTask task, const ExerciseTry& done);

 private:
  // Whether root holds scores in the form add writes. O(file).
  static bool wellFormed(const QJsonObject& root);
  QString write() const;

  QString path_;
  QString problem_;
  QJsonObject scores;
};

}  // namespace heapdemo
