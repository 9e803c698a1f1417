/*
 * Keeps the latest exercise tries for each pair of heap kind and task in a JSON file. The
 * constructor reads the file once and either takes over its scores or sets the file aside, starts
 * an empty one and leaves a message in problem_. After that the scores in memory lead: tries()
 * reads them, and add() changes them and rewrites the whole file. tries() converts the fields
 * without checking them, because wellFormed() has checked them all at loading.
 */
#include "ui/exercise_scores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>
#include <utility>

namespace heapdemo {

namespace {

// A file with another number fails wellFormed() and is set aside as unreadable, so raising this
// gives up the scores already saved unless the loading is extended as well.
constexpr int kVersion = 1;
// More than any scores file of kKept tries per kind and task could take: a file beyond it is
// not ours, and is not read whole.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

// The result is the key in the saved file, so changing either word cuts the tries stored under the
// old one off.
QString entryName(HeapKind kind, ExerciseTask task) {
  return QString::fromUtf8(heapKindInfo(kind).word.data(),
                           qsizetype(heapKindInfo(kind).word.size())) +
         QLatin1Char(' ') +
         QString::fromUtf8(TaskRules::word(task).data(), qsizetype(TaskRules::word(task).size()));
}

// The range is tested before the cast, since converting a double too large for qint64 is
// undefined. A value of 3.5 becomes 3 in the cast, differs from itself and is refused.
bool wholeNumber(const QJsonValue& value, double largest) {
  if (!value.isDouble()) return false;
  const double x = value.toDouble();
  return x >= 0 && x <= largest && x == double(qint64(x));
}

}  // namespace

QString ExerciseScores::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/exercise-scores.json");
}

// A missing file is the normal first start and gives no message. From here on an empty why means
// that the scores were loaded; any text in it leads to the replacement below.
ExerciseScores::ExerciseScores(QString path) : path_(std::move(path)) {
  QFile file(path_);
  if (!file.exists()) return;
  QString why;
  if (file.size() > kLargestFile) {
    why = tr("it is too large");
  } else if (!file.open(QIODevice::ReadOnly)) {
    why = file.errorString();
  } else {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Closed before the rename below, which some systems refuse for an open file.
    file.close();
    if (error.error != QJsonParseError::NoError)
      why = error.errorString();
    else if (!document.isObject() || !wellFormed(document.object()))
      why = tr("it holds no scores");
    else
      scores = document.object().value(QStringLiteral("scores")).toObject();
  }
  if (why.isEmpty()) return;
  // Set aside rather than deleted, so that the user can still look at it; a new file takes
  // its place at once, so that the message comes only once.
  const QString aside = path_ + QStringLiteral(".damaged");
  // QFile::rename() does not overwrite, so an older damaged file has to go first. If the rename
  // still fails, the unreadable file is deleted.
  QFile::remove(aside);
  const bool kept = QFile::rename(path_, aside);
  if (!kept) QFile::remove(path_);
  const QString written = write();
  problem_ = kept ? tr("The scores file %1 could not be read (%2): it was kept as %3 and a new "
                       "one started.")
                        .arg(QDir::toNativeSeparators(path_), why, QDir::toNativeSeparators(aside))
                  : tr("The scores file %1 could not be read (%2): a new one was started.")
                        .arg(QDir::toNativeSeparators(path_), why);
  if (!written.isEmpty()) problem_ += QLatin1Char(' ') + written;
}

// One bad entry makes the whole file count as damaged. A version that is missing or no whole
// number reads as -1 and so never matches.
bool ExerciseScores::wellFormed(const QJsonObject& root) {
  if (root.value(QStringLiteral("version")).toInt(-1) != kVersion) return false;
  const QJsonValue all = root.value(QStringLiteral("scores"));
  if (!all.isObject()) return false;
  const QJsonObject entries = all.toObject();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (!it.value().isArray()) return false;
    for (const QJsonValue& item : it.value().toArray()) {
      if (!item.isObject()) return false;
      const QJsonObject t = item.toObject();
      if (!wholeNumber(t.value(QStringLiteral("seed")), 4294967295.0) ||
          !wholeNumber(t.value(QStringLiteral("right")), 1e6) ||
          !wholeNumber(t.value(QStringLiteral("total")), 1e6) ||
          !wholeNumber(t.value(QStringLiteral("milliseconds")), 1e12) ||
          t.value(QStringLiteral("right")).toDouble() >
              t.value(QStringLiteral("total")).toDouble() ||
          !QDateTime::fromString(t.value(QStringLiteral("finished")).toString(), Qt::ISODate)
               .isValid())
        return false;
    }
  }
  return true;
}

// A pair without tries has no entry, and the missing value turns into an empty array and an empty
// list. The order is that of the file, oldest first.
QList<ExerciseTry> ExerciseScores::tries(HeapKind kind, ExerciseTask task) const {
  QList<ExerciseTry> list;
  for (const QJsonValue& item : scores.value(entryName(kind, task)).toArray()) {
    const QJsonObject t = item.toObject();
    ExerciseTry one;
    one.seed = static_cast<std::uint32_t>(t.value(QStringLiteral("seed")).toDouble());
    one.right = static_cast<std::uint32_t>(t.value(QStringLiteral("right")).toDouble());
    one.total = static_cast<std::uint32_t>(t.value(QStringLiteral("total")).toDouble());
    one.milliseconds =
        static_cast<std::int64_t>(t.value(QStringLiteral("milliseconds")).toDouble());
    one.finished =
        QDateTime::fromString(t.value(QStringLiteral("finished")).toString(), Qt::ISODate);
    list.push_back(one);
  }
  return list;
}

// The array taken out is a copy, so it has to be inserted again after the change. If writing
// fails, the try stays in memory and goes out with the next successful write; the returned text is
// empty on success.
QString ExerciseScores::add(HeapKind kind, ExerciseTask task, const ExerciseTry& done) {
  const QString name = entryName(kind, task);
  QJsonArray list = scores.value(name).toArray();
  QJsonObject t;
  t.insert(QStringLiteral("seed"), double(done.seed));
  t.insert(QStringLiteral("right"), double(done.right));
  t.insert(QStringLiteral("total"), double(done.total));
  t.insert(QStringLiteral("milliseconds"), double(done.milliseconds));
  t.insert(QStringLiteral("finished"), done.finished.toString(Qt::ISODate));
  list.append(t);
  while (list.size() > kKept) list.removeFirst();
  scores.insert(name, list);
  return write();
}

QString ExerciseScores::write() const {
  // QSaveFile does not create folders, so the path is made first.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QJsonObject root;
  root.insert(QStringLiteral("version"), kVersion);
  root.insert(QStringLiteral("scores"), scores);
  // Written whole beside the old file and then put in its place: a crash never leaves half.
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) < 0 || !file.commit())
    return tr("The scores could not be written to %1: %2")
        .arg(QDir::toNativeSeparators(path_), file.errorString());
  return {};
}

}  // namespace heapdemo
