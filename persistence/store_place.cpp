#include "persistence/store_place.h"

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>

#include <QFile>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace twinlark::detail {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// Links followed on the way to the file, as the kernel allows for one path.
constexpr int kMaxLinks = 40;

QString ErrorText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

bool Trusted(uid_t owner) {
  return owner == ::geteuid() || owner == 0;
}

// Whether the folder is the root folder, where no user keeps files of their own.
bool IsRootFolder(int fd) {
  struct stat folder {};
  struct stat root {};
  return ::fstat(fd, &folder) == 0 && ::stat("/", &root) == 0 && folder.st_dev == root.st_dev &&
         folder.st_ino == root.st_ino;
}

// An absolute path with a level other than "." below the root folder.
bool IsFolderBelowRoot(const QByteArray& path) {
  if (!path.startsWith('/'))
    return false;
  const QList<QByteArray> levels = path.split('/');
  return std::any_of(levels.begin(), levels.end(),
                     [](const QByteArray& level) { return !level.isEmpty() && level != "."; });
}

QByteArray HomeFromPasswords() {
  const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? std::size_t(hint) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || found->pw_dir == nullptr) {
    return {};
  }
  return QByteArray(found->pw_dir);
}

// The name's link, when it is one that the running user or root made; empty otherwise.
QByteArray TrustedLink(int at, const QByteArray& name) {
  struct stat info {};
  if (::fstatat(at, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(info.st_mode) ||
      !Trusted(info.st_uid)) {
    return {};
  }
  QByteArray target(PATH_MAX, '\0');
  const ssize_t length = ::readlinkat(at, name.constData(), target.data(), target.size());
  if (length <= 0 || length >= target.size())
    return {};
  target.resize(length);
  return target;
}

class Walker {
 public:
  explicit Walker(QString& problem) : problem_(problem) {}

  // The folder at path, from at or, for an absolute path, from the root.
  UniqueFd Walk(int at, const QByteArray& path, bool create) {
    UniqueFd here(path.startsWith('/') ? ::open("/", kFolderFlags)
                                       : ::fcntl(at, F_DUPFD_CLOEXEC, 0));
    if (!here.valid())
      return Fail(ErrorText(errno));
    for (const QByteArray& level : path.split('/')) {
      if (level.isEmpty() || level == ".")
        continue;
      here = Step(here.get(), level, create);
      if (!here.valid())
        return {};
    }
    return here;
  }

  // The folder name in at. A missing one is made when create is set and at is the running
  // user's; a link is followed to its end, which is never made.
  UniqueFd Step(int at, const QByteArray& name, bool create) {
    UniqueFd next(::openat(at, name.constData(), kFolderFlags | O_NOFOLLOW));
    if (next.valid())
      return next;
    if (errno == ENOENT && create) {
      if (!OwnedByMe(at))
        return Fail(QStringLiteral("the folder that would hold it belongs to another user"));
      if (::mkdirat(at, name.constData(), 0777) != 0 && errno != EEXIST)
        return Fail(ErrorText(errno));
      next = UniqueFd(::openat(at, name.constData(), kFolderFlags | O_NOFOLLOW));
      return next.valid() ? std::move(next) : Fail(ErrorText(errno));
    }
    const int error = errno;
    struct stat link {};
    if ((error != ELOOP && error != ENOTDIR) ||
        ::fstatat(at, name.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(link.st_mode)) {
      return Fail(ErrorText(error));
    }
    const QByteArray target = Follow(at, name);
    if (target.isEmpty())
      return {};
    next = Walk(at, target, false);
    struct stat info {};
    if (next.valid() && (::fstat(next.get(), &info) != 0 || !Trusted(info.st_uid)))
      return Fail(QStringLiteral("a link leads to a folder of another user"));
    return next;
  }

  // Where the link name in at leads, when it may be followed; empty, with the problem, when not.
  QByteArray Follow(int at, const QByteArray& name) {
    if (++links_ > kMaxLinks) {
      Fail(ErrorText(ELOOP));
      return {};
    }
    const QByteArray target = TrustedLink(at, name);
    if (target.isEmpty())
      Fail(QStringLiteral("a link that another user made"));
    return target;
  }

  UniqueFd Fail(const QString& problem) {
    if (problem_.isEmpty())
      problem_ = problem;
    return {};
  }

 private:
  QString& problem_;
  int links_ = 0;
};

// The user's folder as the folder that holds it, which is never made, and its last level.
struct BaseFolder {
  QByteArray above;
  QByteArray level;
};

std::optional<BaseFolder> BaseFolderOf(UserFolder base) {
  QByteArray xdg = qgetenv(base == UserFolder::config ? "XDG_CONFIG_HOME" : "XDG_CACHE_HOME");
  if (IsFolderBelowRoot(xdg)) {
    while (xdg.endsWith('/'))
      xdg.chop(1);
    const qsizetype slash = xdg.lastIndexOf('/');
    return BaseFolder{slash == 0 ? QByteArray("/") : xdg.first(slash), xdg.sliced(slash + 1)};
  }
  QByteArray home = qgetenv("HOME");
  if (!IsFolderBelowRoot(home))
    home = HomeFromPasswords();
  if (!IsFolderBelowRoot(home))
    return std::nullopt;
  return BaseFolder{home, base == UserFolder::config ? ".config" : ".cache"};
}

}  // namespace

QByteArray UserFolderPath(UserFolder base) {
  const std::optional<BaseFolder> folder = BaseFolderOf(base);
  if (!folder)
    return {};
  return folder->above + (folder->above.endsWith('/') ? "" : "/") + folder->level;
}

bool OwnedByMe(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid();
}

bool OwnedByMeOrRoot(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && Trusted(info.st_uid);
}

StorePlace::StorePlace(UserFolder base, const QStringList& folders, const QString& fileName,
                       bool create, FileLinks links) {
  const std::optional<BaseFolder> home = BaseFolderOf(base);
  name_ = QFile::encodeName(fileName);
  path_ = UserFolderPath(base);
  for (const QString& level : folders)
    path_ += '/' + QFile::encodeName(level);
  path_ += '/' + name_;
  if (!home) {
    problem_ = QStringLiteral("the user has no home folder");
    return;
  }
  Walker walker(problem_);
  UniqueFd here = walker.Walk(AT_FDCWD, home->above, false);
  if (here.valid())
    here = walker.Step(here.get(), home->level, create);
  if (here.valid() && IsRootFolder(here.get())) {
    walker.Fail(QStringLiteral("the root folder is no one's own"));
    return;
  }
  for (const QString& level : folders) {
    if (!here.valid())
      return;
    here = walker.Step(here.get(), QFile::encodeName(level), create);
  }
  // The file's own link of the user's, to its end, however many links that takes.
  while (here.valid() && links == FileLinks::follow) {
    struct stat info {};
    if (::fstatat(here.get(), name_.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(info.st_mode)) {
      break;
    }
    const QByteArray target = walker.Follow(here.get(), name_);
    const qsizetype slash = target.lastIndexOf('/');
    if (target.isEmpty() || slash == target.size() - 1) {
      walker.Fail(ErrorText(EISDIR));
      return;
    }
    name_ = target.sliced(slash + 1);
    if (slash >= 0)
      here = walker.Walk(here.get(), slash == 0 ? QByteArray("/") : target.first(slash), false);
  }
  folder_ = std::move(here);
}

}  // namespace twinlark::detail
