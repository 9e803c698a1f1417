/*
 * Reads and writes script files whole and reports failures as translated messages. The messages
 * are marked where they stand and looked up by message under the same context, "ScriptFile".
 */
#include "ui/script_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace heapdemo {

namespace {

QString message(const char* source) {
  return QCoreApplication::translate("ScriptFile", source);
}

}  // namespace

// Returns no value on failure and then writes the reason to error, which must not be null here;
// write accepts null.
std::optional<QByteArray> ScriptFile::read(const QString& path, QString* error) {
  const QFileInfo info(path);
  if (!info.isFile()) {
    *error = message(QT_TRANSLATE_NOOP("ScriptFile", "%1 is not a file that can be opened."))
                 .arg(QDir::toNativeSeparators(path));
    return std::nullopt;
  }
  if (info.size() > kMaxSize) {
    *error = message(QT_TRANSLATE_NOOP("ScriptFile",
                                       "%1 is larger than %2 MB; a script is never that long."))
                 .arg(QDir::toNativeSeparators(path))
                 .arg(kMaxSize / (1024 * 1024));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = message(QT_TRANSLATE_NOOP("ScriptFile", "Cannot read %1: %2"))
                 .arg(QDir::toNativeSeparators(path), file.errorString());
    return std::nullopt;
  }
  // The limit holds memory down even if the file has grown since the size check.
  QByteArray text = file.read(kMaxSize + 1);
  // read returns an empty array both for an empty file and on failure; only error() tells them
  // apart.
  if (file.error() != QFileDevice::NoError) {
    *error = message(QT_TRANSLATE_NOOP("ScriptFile", "Cannot read %1: %2"))
                 .arg(QDir::toNativeSeparators(path), file.errorString());
    return std::nullopt;
  }
  return text;
}

// QSaveFile writes to a temporary file and replaces the target in commit, so a failed or short
// write leaves the old file as it was.
bool ScriptFile::write(const QString& path, const QByteArray& text, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    if (error != nullptr)
      *error = message(QT_TRANSLATE_NOOP("ScriptFile", "Cannot write %1: %2"))
                   .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  return true;
}

QString ScriptFile::lastDemonstrationPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/last-demonstration.heap");
}

}  // namespace heapdemo
