#include "assets/picture_disk_cache.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

#include "persistence/replace_file.h"
#include "persistence/store_leftovers.h"
#include "persistence/store_place.h"
#include "persistence/unique_fd.h"

namespace twinlark::artwork {
namespace {

using detail::StorePlace;
using detail::UniqueFd;
using detail::UserFolder;
using namespace std::chrono_literals;

constexpr std::chrono::seconds kUnusedAge = 30 * 24h;
// A copy read is marked as used at most this often, so that most starts write nothing.
constexpr std::chrono::seconds kUseMarkAge = 24h;
constexpr QLatin1StringView kVersionPrefix("pictures-");

bool IsLevel(const QString& level) {
  return !level.isEmpty() && level != u"." && level != u".." && !level.contains(u'/') &&
         !level.contains(QChar(0));
}

// The game's folders below the cache folder, as QStandardPaths names them: the organisation's
// and the program's; nothing when a name could not be a folder's.
std::optional<QStringList> GameLevels() {
  QStringList levels;
  for (const QString& name :
       {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
    if (name.isEmpty())
      continue;
    if (!IsLevel(name))
      return std::nullopt;
    levels.append(name);
  }
  return levels;
}

// The folder of this version's copies, which are never taken for another version's.
std::optional<QString> VersionLevel() {
  const QString version = QCoreApplication::applicationVersion();
  if (version.isEmpty() || !IsLevel(version))
    return std::nullopt;
  return kVersionPrefix + version;
}

QString CopyName(const Picture& picture, qreal dpr) {
  return QStringLiteral("%1@%2x.pixels").arg(picture.name, QString::number(dpr, 'g', 10));
}

bool IsCopyName(QByteArrayView name) {
  static const QRegularExpression copy(QStringLiteral("^[a-z0-9_]+@[0-9.]+x\\.pixels$"));
  return copy.match(QString::fromLatin1(name)).hasMatch();
}

// How long the file name stays unchanged before the sweep takes it: a copy that no write renamed
// (or, as earlier versions named it, with the writer's process number), or a copy.
std::optional<std::chrono::seconds> SweptAfter(QByteArrayView name) {
  if (const std::optional<QByteArrayView> saved = detail::SavedNameOf(name);
      saved && IsCopyName(*saved)) {
    return detail::kLeftoverAge;
  }
  if (IsCopyName(name))
    return kUnusedAge;
  const qsizetype dot = name.lastIndexOf('.');
  const QByteArrayView digits = dot > 0 ? name.sliced(dot + 1) : QByteArrayView();
  if (!digits.isEmpty() &&
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      IsCopyName(name.first(dot))) {
    return detail::kLeftoverAge;
  }
  return std::nullopt;
}

// The copy's place in this version's folder, which create makes as needed.
std::optional<StorePlace> CopyPlace(const Picture& picture, qreal dpr, bool create) {
  std::optional<QStringList> levels = GameLevels();
  const std::optional<QString> version = VersionLevel();
  if (!levels || !version)
    return std::nullopt;
  levels->append(*version);
  return std::optional<StorePlace>(std::in_place, UserFolder::cache, *levels,
                                   CopyName(picture, dpr), create, detail::FileLinks::never);
}

bool ReadExactly(int fd, QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t got = ::read(fd, bytes.data() + done, std::size_t(bytes.size() - done));
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      return false;
    done += got;
  }
  return true;
}

void NoteKeepFailure(const QByteArray& path, const QString& reason) {
  static bool said = false;
  if (std::exchange(said, true))
    return;
  std::fprintf(stderr, "twinlark: the pictures drawn for this screen are not kept in %s: %s\n",
               path.constData(), reason.toLocal8Bit().constData());
}

}  // namespace

QImage ReadCachedCopy(const Picture& picture, qreal dpr) {
  const std::optional<StorePlace> place = CopyPlace(picture, dpr, false);
  if (!place || !place->found() || !detail::OwnedByMe(place->folder()))
    return {};
  // Without blocking, so that a pipe or a device in the copy's place cannot hang the start.
  const UniqueFd fd(::openat(place->folder(), place->name().constData(),
                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  const qsizetype size = CachedCopySize(picture, dpr);
  if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_uid != ::geteuid() || info.st_size != size) {
    return {};
  }
  QByteArray bytes(size, Qt::Uninitialized);
  if (!ReadExactly(fd.get(), bytes))
    return {};
  QImage image = CachedCopyImage(std::move(bytes), picture, dpr);
  if (!image.isNull() && std::time(nullptr) - info.st_mtime >= kUseMarkAge.count())
    ::futimens(fd.get(), nullptr);
  return image;
}

void KeepCachedCopies(const std::vector<DrawnCopy>& copies) {
  for (const DrawnCopy& copy : copies) {
    const std::optional<StorePlace> place = CopyPlace(*copy.picture, copy.dpr, true);
    if (!place)
      return;
    QString problem = place->problem();
    if (problem.isEmpty() && !detail::OwnedByMe(place->folder()))
      problem = QStringLiteral("its folder belongs to another user");
    if (problem.isEmpty()) {
      problem = detail::ReplaceFile(place->folder(), place->name(), CachedCopyBytes(copy.image),
                                    0600, false);
    }
    if (!problem.isEmpty()) {
      NoteKeepFailure(place->path(), problem);
      return;
    }
  }
}

void SweepCachedCopies() {
  const std::optional<QStringList> levels = GameLevels();
  const std::optional<QString> version = VersionLevel();
  if (!levels || !version)
    return;
  // The game's folder, which holds a folder per version.
  const StorePlace place(UserFolder::cache, *levels, *version, false, detail::FileLinks::never);
  if (!place.found() || !detail::OwnedByMe(place.folder()))
    return;
  const int listed = ::openat(place.folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (entries == nullptr) {
    if (listed >= 0)
      ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const QByteArray name(entry->d_name);
    if (!name.startsWith(kVersionPrefix.data()))
      continue;
    const UniqueFd folder(::openat(place.folder(), name.constData(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid() || !detail::OwnedByMe(folder.get()))
      continue;
    detail::RemoveAgedFiles(folder.get(), SweptAfter);
    // Only when empty; this version's folder stays for another copy of the game that writes now.
    if (name != place.name())
      ::unlinkat(place.folder(), name.constData(), AT_REMOVEDIR);
  }
  ::closedir(entries);
}

}  // namespace twinlark::artwork

#else

namespace twinlark::artwork {

QImage ReadCachedCopy(const Picture&, qreal) {
  return {};
}
void KeepCachedCopies(const std::vector<DrawnCopy>&) {}
void SweepCachedCopies() {}

}  // namespace twinlark::artwork
#endif
