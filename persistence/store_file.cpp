// The store on systems without the registry: one file per key path under the user's
// configuration folder, resolved from the environment at every call.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "persistence/conf_format.h"
#include "persistence/config_folder.h"
#include "persistence/store_backend.h"
#include "persistence/store_leftovers.h"
#include "persistence/store_lock.h"
#include "persistence/store_read_batch.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace twinlark::detail {
namespace {

// A file larger than this is not the game's store: it reads as empty and is never rewritten.
constexpr qint64 kMaxStoreFileBytes = 16 * 1024 * 1024;
// A writer that cannot take the lock within this time skips its write.
constexpr int kLockTimeoutMs = 1000;

// "Kestavon\Twinlark\" is Kestavon/Twinlark.conf in the configuration folder; empty for a key
// path that names no file ("", "..").
QString StoreFileName(const QString& keyPath) {
  const QStringList levels = keyPath.split(u'\\', Qt::SkipEmptyParts);
  if (levels.isEmpty())
    return {};
  for (const QString& level : levels) {
    if (level == u"." || level == u".." || level.contains(u'/') || level.contains(QChar(0))) {
      return {};
    }
  }
  return levels.join(u'/') + QStringLiteral(".conf");
}

QString StoreFilePath(const ConfigFolder& folder, const QString& fileName) {
  return folder.path().isEmpty() ? QString() : folder.path() + u'/' + fileName;
}

// The whole file; empty bytes when it does not exist; nothing when it exists but cannot be read
// whole as a regular file.
std::optional<QByteArray> ReadStoreFile(const QString& path) {
  // Opened without blocking and checked as a regular file, so that a pipe or a device put in
  // the file's place cannot hang the game.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT)
      return QByteArray();
    return std::nullopt;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxStoreFileBytes) {
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError || bytes.size() > kMaxStoreFileBytes) {
    return std::nullopt;
  }
  return bytes;
}

// What tells one state of the file from another: device, inode, size and change time (which
// every write moves, and no one can set back); empty bytes for no file; nothing for a file
// that is not a regular one or cannot be looked at.
std::optional<QByteArray> FileIdentity(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0)
    return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
  if (!S_ISREG(info.st_mode))
    return std::nullopt;
  const qint64 fields[] = {qint64(info.st_dev), qint64(info.st_ino), qint64(info.st_size),
                           qint64(info.st_ctim.tv_sec), qint64(info.st_ctim.tv_nsec)};
  return QByteArray(reinterpret_cast<const char*>(fields), sizeof fields);
}

// Inside a read batch, the batch's reading while the file is still the one it read.
std::optional<QByteArray> ReadStoreFileInBatch(const QString& path) {
  std::optional<StoreFileReading>* batch = OpenReadBatch();
  if (batch == nullptr)
    return ReadStoreFile(path);
  const std::optional<QByteArray> identity = FileIdentity(path);
  if (identity && *batch && (*batch)->path == path && (*batch)->identity == *identity)
    return (*batch)->bytes;
  batch->reset();
  std::optional<QByteArray> bytes = ReadStoreFile(path);
  // Kept only when nothing changed the file while it was read.
  if (bytes && identity && FileIdentity(path) == identity)
    *batch = StoreFileReading{path, *identity, *bytes};
  return bytes;
}

}  // namespace

QString ReadStoreValue(const QString& keyPath, const QString& valueName) {
  const QString fileName = StoreFileName(keyPath);
  if (fileName.isEmpty())
    return {};
  const ConfigFolder folder(false);
  const QString path = StoreFilePath(folder, fileName);
  if (path.isEmpty())
    return {};
  const std::optional<QByteArray> file = ReadStoreFileInBatch(path);
  return file ? conf::FindValue(*file, valueName) : QString();
}

bool WriteStoreValues(const QString& keyPath, const QList<QPair<QString, QString>>& values) {
  return UpdateStoreValues(keyPath, {}, [&](const QStringList&) { return values; });
}

// The new file is written beside the old one and renamed over it, so that a reader, or the
// next start after a crash, finds the old file or the new one and never a part of either.
// The lock keeps two copies of the game from losing each other's values in between, and from
// writing between this copy's read and its write.
bool UpdateStoreValues(const QString& keyPath, const QStringList& valueNames,
                       const StoreMerge& merge) {
  const QString fileName = StoreFileName(keyPath);
  if (fileName.isEmpty())
    return false;
  const ConfigFolder folder(true);
  const QString path = StoreFilePath(folder, fileName);
  if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
    return false;
  const StoreLock lock(path + QStringLiteral(".lock"), kLockTimeoutMs);
  if (!lock.held())
    return false;
  RemoveStoreLeftovers(path);
  const std::optional<QByteArray> old = ReadStoreFile(path);
  if (!old)
    return false;
  QStringList stored;
  stored.reserve(valueNames.size());
  for (const QString& name : valueNames)
    stored.append(conf::FindValue(*old, name));
  const QList<QPair<QString, QString>> values = merge(stored);
  if (values.isEmpty())
    return true;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  const QByteArray bytes = conf::WithValues(*old, values);
  // Flushed and checked before the commit: a write that a full disk cuts short fails only as
  // the buffer goes out, and the commit would still put the cut file in place of the old one.
  if (file.write(bytes) != bytes.size() || !file.flush())
    return false;
  return file.commit();
}

}  // namespace twinlark::detail
#endif
