#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace heapdemo {

// Reading and writing the window's script files (heapdemo-cli scripts, extension .heap).
class ScriptFile {
 public:
  // Scripts larger than this are refused before they are read.
  static constexpr qint64 kMaxSize = 64 * 1024 * 1024;

  // The whole file, or none with a one-line message naming the file and what went wrong.
  static std::optional<QByteArray> read(const QString& path, QString* error);
  // Writes text to path through a temporary file renamed into place, so that a failed
  // write leaves the old file as it was. False, with a message when error is given, on failure.
  static bool write(const QString& path, const QByteArray& text, QString* error);
  // Where the demonstration is kept when the window closes: in the user's data folder.
  static QString lastDemonstrationPath();
};

}  // namespace heapdemo
