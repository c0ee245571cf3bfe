#include <QtGlobal>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

#include "persistence/store_place.h"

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

bool OwnedByMe(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid();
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

}  // namespace

QByteArray ConfigHome() {
  const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
  if (xdg.startsWith('/'))
    return xdg;
  QByteArray home = qgetenv("HOME");
  if (!home.startsWith('/'))
    home = HomeFromPasswords();
  return home.startsWith('/') ? home + "/.config" : QByteArray();
}

StorePlace::StorePlace(const QStringList& folders, const QString& fileName, bool create) {
  const QByteArray home = ConfigHome();
  name_ = QFile::encodeName(fileName);
  path_ = home;
  for (const QString& level : folders)
    path_ += '/' + QFile::encodeName(level);
  path_ += '/' + name_;
  if (home.isEmpty()) {
    problem_ = QStringLiteral("the user has no home folder");
    return;
  }
  Walker walker(problem_);
  UniqueFd here = walker.Walk(AT_FDCWD, home, create);
  for (const QString& level : folders) {
    if (!here.valid())
      return;
    here = walker.Step(here.get(), QFile::encodeName(level), create);
  }
  // The file's own link of the user's, to its end, however many links that takes.
  while (here.valid()) {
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
    linked_ = true;
    name_ = target.sliced(slash + 1);
    if (slash >= 0)
      here = walker.Walk(here.get(), slash == 0 ? QByteArray("/") : target.first(slash), false);
  }
  folder_ = std::move(here);
}

}  // namespace twinlark::detail
#endif
