// The store on systems without the registry: one file per key path under the user's
// configuration folder, resolved from the environment at every call.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "persistence/conf_form.h"
#include "persistence/conf_format.h"
#include "persistence/replace_file.h"
#include "persistence/store_backend.h"
#include "persistence/store_leftovers.h"
#include "persistence/store_lock.h"
#include "persistence/store_place.h"
#include "persistence/store_read_batch.h"
#include "persistence/write_failure_note.h"

namespace twinlark::detail {
namespace {

// A file above the cap reads as empty and is never rewritten, and it is not read at all.
constexpr qint64 kMaxStoreFileBytes = conf::kMaxFileBytes;

QString ErrorText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// "Kestavon\Twinlark\" is the file Twinlark.conf in the folder Kestavon of the configuration
// folder; nothing for a key path that names no file ("", "..").
struct KeyFile {
  QStringList folders;
  QString file;
};

std::optional<KeyFile> KeyFileOf(const QString& keyPath) {
  QStringList levels = keyPath.split(u'\\', Qt::SkipEmptyParts);
  if (levels.isEmpty())
    return std::nullopt;
  for (const QString& level : levels) {
    if (level == u"." || level == u".." || level.contains(u'/') || level.contains(QChar(0)))
      return std::nullopt;
  }
  const QString file = levels.takeLast() + QStringLiteral(".conf");
  return KeyFile{levels, file};
}

// The store file opened for reading: nothing, and ENOENT in errno, when there is none.
UniqueFd OpenStoreFile(const StorePlace& place) {
  // Without blocking, so that a pipe or a device put in the file's place cannot hang the game.
  return UniqueFd(::openat(place.folder(), place.name().constData(),
                           O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
}

// Why the open file fd at info is not one to read; empty when it is. Only a file of the user's
// or root's in a folder of the user's or root's is read: another user's file says nothing of
// this user's settings, wherever it lies.
QString Unfit(int fd, const struct stat& info, const StorePlace& place) {
  if (!S_ISREG(info.st_mode))
    return QStringLiteral("not a plain file");
  if (info.st_size > kMaxStoreFileBytes)
    return QStringLiteral("larger than 1 MB, not the game's");
  if (!OwnedByMeOrRoot(fd))
    return QStringLiteral("the file belongs to another user");
  if (!OwnedByMeOrRoot(place.folder()))
    return QStringLiteral("its folder belongs to another user");
  return {};
}

// Read straight into the text, sized by what fstat gave (sizeHint) and one byte more, which
// shows a file that grew meanwhile.
std::optional<QByteArray> ReadWhole(int fd, qint64 sizeHint) {
  QByteArray bytes(std::clamp<qint64>(sizeHint, 0, kMaxStoreFileBytes) + 1, Qt::Uninitialized);
  qsizetype done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > kMaxStoreFileBytes)
        return std::nullopt;
      bytes.resize(std::min<qsizetype>(2 * done, kMaxStoreFileBytes + 1));
    }
    const ssize_t got = ::read(fd, bytes.data() + done, std::size_t(bytes.size() - done));
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return std::nullopt;
    if (got == 0) {
      bytes.truncate(done);
      return bytes;
    }
    done += got;
  }
}

// What tells one state of the file from another: device, inode, size and change time (which
// every write moves, and no one can set back).
QByteArray Identity(const struct stat& info) {
  const qint64 fields[] = {qint64(info.st_dev), qint64(info.st_ino), qint64(info.st_size),
                           qint64(info.st_ctim.tv_sec), qint64(info.st_ctim.tv_nsec)};
  return QByteArray(reinterpret_cast<const char*>(fields), sizeof fields);
}

// The file's values; none when it does not exist; nothing when it cannot be read whole as a
// store file. Inside a read batch, the batch's reading while the file is still the one it read.
std::optional<conf::Values> ReadStoreFile(const StorePlace& place) {
  const UniqueFd fd = OpenStoreFile(place);
  if (!fd.valid())
    return errno == ENOENT ? std::optional<conf::Values>(conf::Values()) : std::nullopt;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !Unfit(fd.get(), info, place).isEmpty())
    return std::nullopt;
  std::optional<StoreFileReading>* batch = OpenReadBatch();
  const QByteArray identity = Identity(info);
  if (batch != nullptr && *batch && (*batch)->path == place.path() &&
      (*batch)->identity == identity) {
    return (*batch)->values;
  }
  const std::optional<QByteArray> bytes = ReadWhole(fd.get(), info.st_size);
  if (batch != nullptr)
    batch->reset();
  if (!bytes || !conf::UnreadableForm(*bytes).isEmpty())
    return std::nullopt;
  conf::Values values(*bytes);
  // Kept only when nothing changed the file while it was read.
  struct stat after {};
  if (batch != nullptr && ::fstat(fd.get(), &after) == 0 && Identity(after) == identity)
    *batch = StoreFileReading{place.path(), identity, values};
  return values;
}

// The old file, read to be rewritten: only a plain file of the running user's own, in a form
// the game reads. Empty bytes, mode 0 and one name when there is none.
std::optional<QByteArray> ReadForRewrite(const StorePlace& place, mode_t& mode, nlink_t& names,
                                         QString& problem) {
  const UniqueFd fd = OpenStoreFile(place);
  if (!fd.valid()) {
    if (errno == ENOENT)
      return QByteArray();
    problem = ErrorText(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    problem = ErrorText(errno);
    return std::nullopt;
  }
  problem = Unfit(fd.get(), info, place);
  if (problem.isEmpty() && info.st_uid != ::geteuid())
    problem = QStringLiteral("the file belongs to another user");
  if (!problem.isEmpty())
    return std::nullopt;
  mode = info.st_mode & 07777;
  names = info.st_nlink;
  std::optional<QByteArray> bytes = ReadWhole(fd.get(), info.st_size);
  if (!bytes) {
    problem = QStringLiteral("it cannot be read whole");
    return std::nullopt;
  }
  problem = conf::UnreadableForm(*bytes);
  if (!problem.isEmpty()) {
    problem += QStringLiteral("; it is left as it is");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<QString> ReadStoreValue(const QString& keyPath, const QString& valueName) {
  const std::optional<KeyFile> key = KeyFileOf(keyPath);
  if (!key)
    return std::nullopt;
  const StorePlace place(UserFolder::config, key->folders, key->file, false);
  if (!place.found())
    return std::nullopt;
  const std::optional<conf::Values> values = ReadStoreFile(place);
  if (!values)
    return std::nullopt;
  return values->Find(valueName);
}

void NoteUnstored(const QString& keyPath, const QString& why) {
  if (const std::optional<KeyFile> key = KeyFileOf(keyPath))
    NoteWriteFailure(StorePlace(UserFolder::config, key->folders, key->file, false).path(), why);
}

// The lock keeps two copies of the game from losing each other's values, and from writing
// between this copy's read and its write. Only a folder and a file of the running user's own
// are written.
StoreWrite UpdateStoreValues(const QString& keyPath, const QStringList& valueNames,
                             const StoreMerge& merge, int lockWaitMs) {
  const std::optional<KeyFile> key = KeyFileOf(keyPath);
  if (!key)
    return StoreWrite::failed;
  const StorePlace place(UserFolder::config, key->folders, key->file, true);
  const auto fail = [&](const QString& problem) {
    NoteWriteFailure(place.path(), problem);
    return StoreWrite::failed;
  };
  if (!place.found())
    return fail(place.problem());
  struct stat folder {};
  if (::fstat(place.folder(), &folder) != 0)
    return fail(ErrorText(errno));
  if (folder.st_uid != ::geteuid())
    return fail(QStringLiteral("its folder belongs to another user"));
  const StoreLock lock(place.folder(), place.name() + ".lock", lockWaitMs);
  if (lock.busy())
    return StoreWrite::busy;
  if (!lock.held())
    return fail(QStringLiteral("its lock file: ") + ErrorText(lock.error()));
  RemoveStoreLeftovers(place.folder(), place.name());
  mode_t mode = 0;
  nlink_t names = 1;
  QString problem;
  const std::optional<QByteArray> old = ReadForRewrite(place, mode, names, problem);
  if (!old)
    return fail(problem);
  const conf::Values oldValues(*old);
  QList<std::optional<QString>> stored;
  stored.reserve(valueNames.size());
  for (const QString& name : valueNames)
    stored.append(oldValues.Find(name));
  const QList<QPair<QString, QString>> values = merge(stored);
  if (values.isEmpty())
    return StoreWrite::done;
  // A file the game's own write would push past the limit is left as it is: the game would
  // lock itself out of it, and it drops no line that is not its own to make room.
  const QByteArray written = conf::WithValues(*old, values);
  if (written.size() > kMaxStoreFileBytes)
    return fail(QStringLiteral("the new values would make it larger than 1 MB"));
  problem = ReplaceFile(place.folder(), place.name(), written, mode, true);
  if (!problem.isEmpty())
    return fail(problem);
  // The rename that keeps a write whole gives the name a file of its own; another name of the
  // old file, a hard link into a dotfiles folder say, keeps what it held.
  if (names > 1)
    NoteHardLinkSplit(place.path(), names);
  return StoreWrite::done;
}

}  // namespace twinlark::detail
