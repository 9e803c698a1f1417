#include "ui/help_collection_cache.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace heapdemo {

namespace {

// Beside each copy: which collection it was taken from, and that one's size and time then.
const char kStampName[] = "source";

QByteArray stampOf(const QFileInfo& installed) {
  return installed.absoluteFilePath().toUtf8() + '\n' + QByteArray::number(installed.size()) +
         '\n' + QByteArray::number(installed.lastModified().toMSecsSinceEpoch()) + '\n';
}

QByteArray readStamp(const QString& folder) {
  QFile stamp(folder + '/' + kStampName);
  return stamp.open(QIODevice::ReadOnly) ? stamp.read(64 * 1024) : QByteArray();
}

// Removes the copies whose collection is gone (a build tree deleted, a package purged).
void removeOrphans(const QString& root, const QString& keep) {
  const QDir folders(root);
  for (const QString& name : folders.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString folder = folders.filePath(name);
    if (folder == keep) continue;
    const QByteArray stamp = readStamp(folder);
    const QString source = QString::fromUtf8(stamp.left(stamp.indexOf('\n')));
    if (!stamp.isEmpty() && !QFileInfo::exists(source)) QDir(folder).removeRecursively();
  }
}

// A folder of this process for the copies when the cache folder cannot be used; it goes
// when the program ends.
QString temporaryRoot() {
  static const std::unique_ptr<QTemporaryDir> scratch = [] {
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/heapdemo-help-XXXXXX");
    return dir;
  }();
  return scratch->isValid() ? scratch->path() : QString();
}

QString copyInto(const QString& root, const QFileInfo& installed) {
  // One folder per collection, named by its path, so that the installed collection, a build
  // tree's and a test's private one never share a copy or an index.
  const QByteArray key =
      QCryptographicHash::hash(installed.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  const QString folder = root + '/' + installed.completeBaseName() + '-' + QString::fromLatin1(key);
  const QString copy = folder + '/' + installed.fileName();
  const QByteArray stamp = stampOf(installed);
  removeOrphans(root, folder);
  if (readStamp(folder) == stamp && QFileInfo(copy).isFile()) return copy;

  // The old copy goes with its index, which described the old pages.
  QDir(folder).removeRecursively();
  if (!QDir().mkpath(folder)) return QString();
  {
    QHelpEngineCore source(installed.absoluteFilePath());
    // Read only: the installed collection is opened, never brought up to date.
    source.setReadOnly(true);
    // The copy names the documentation files relative to its own place, so they need no copy.
    if (!source.setupData() || !source.copyCollectionFile(copy)) {
      QDir(folder).removeRecursively();
      return QString();
    }
  }
  QSaveFile written(folder + '/' + kStampName);
  if (!written.open(QIODevice::WriteOnly) || written.write(stamp) != stamp.size() ||
      !written.commit()) {
    QDir(folder).removeRecursively();
    return QString();
  }
  return copy;
}

}  // namespace

QString HelpCollectionCache::folder() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  return cache.isEmpty() ? QString() : cache + "/help";
}

QString HelpCollectionCache::copyFor(const QString& collection) {
  const QFileInfo installed(collection);
  if (!installed.isFile()) return QString();
  const QString cache = folder();
  if (!cache.isEmpty() && QDir().mkpath(cache)) {
    const QString copy = copyInto(cache, installed);
    if (!copy.isEmpty()) return copy;
  }
  const QString scratch = temporaryRoot();
  return scratch.isEmpty() ? QString() : copyInto(scratch, installed);
}

}  // namespace heapdemo
