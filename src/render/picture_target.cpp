#include "picture_target.h"

#include <system_error>

#include "texts/translations.h"

namespace heapdemo {

namespace {

// Why a picture cannot be written there, in the program's language.
std::string words(const char* source, const std::filesystem::path& named = {}) {
  QString text = Translations::text("PictureTarget", source);
  if (!named.empty()) text = text.arg(QString::fromStdString(named.string()));
  return text.toStdString();
}

// As the kernel stops following links.
constexpr int kMaxLinks = 40;

QString toQString(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

std::string PictureTarget::open(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The link's target is what gets written; the link itself stays a link.
  fs::path target = path;
  for (int links = 0; fs::is_symlink(fs::symlink_status(target, error)); ++links) {
    if (links == kMaxLinks)
      return words(QT_TRANSLATE_NOOP("PictureTarget", "too many levels of symbolic links"));
    const fs::path next = fs::read_symlink(target, error);
    if (error) return error.message();
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  const fs::file_status status = fs::status(target, error);
  if (fs::is_directory(status)) return words(QT_TRANSLATE_NOOP("PictureTarget", "it is a folder"));
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    // A device, a FIFO or a socket takes the bytes as they come, as after "> path".
    direct = std::make_unique<QFile>(toQString(target));
    if (!direct->open(QIODevice::WriteOnly)) return direct->errorString().toStdString();
    return "";
  }
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (!fs::exists(folder, error))
    return words(QT_TRANSLATE_NOOP("PictureTarget", "the folder \"%1\" does not exist"), folder);
  if (!fs::is_directory(folder, error))
    return words(QT_TRANSLATE_NOOP("PictureTarget", "\"%1\" is not a folder"), folder);
  replaced = std::make_unique<QSaveFile>(toQString(target));
  // A file that may be written in a folder that may not: written in place.
  replaced->setDirectWriteFallback(true);
  if (!replaced->open(QIODevice::WriteOnly)) return replaced->errorString().toStdString();
  return "";
}

QIODevice& PictureTarget::device() {
  if (replaced) return *replaced;
  return *direct;
}

std::string PictureTarget::finish() {
  if (replaced) {
    if (replaced->error() != QFileDevice::NoError || !replaced->commit())
      return replaced->errorString().toStdString();
    return "";
  }
  if (!direct->flush() || direct->error() != QFileDevice::NoError)
    return direct->errorString().toStdString();
  direct->close();
  if (direct->error() != QFileDevice::NoError) return direct->errorString().toStdString();
  return "";
}

}  // namespace heapdemo
