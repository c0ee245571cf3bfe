/*
 * Takes the configuration folder's bytes from the environment and turns them into a path Qt can
 * open. A name that survives decoding and encoding again is used directly; for any other the
 * constructor opens a descriptor, which the destructor closes, so that path works only while the
 * object lives.
 */
#include "persistence/config_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace twinlark::detail {
namespace {

QByteArray ConfigHomeBytes() {
  const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
  if (xdg.startsWith('/'))
    return xdg;
  QByteArray home = qgetenv("HOME");
  if (home.isEmpty())
    home = QFile::encodeName(QDir::homePath());
  return home + "/.config";
}

// mkdir -p on the bytes themselves; what fails shows when the folder is opened.
void MakeFolders(const QByteArray& path) {
  // Searching from 1 skips the leading slash: /a/b makes /a here and /a/b after the loop.
  for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1))
    ::mkdir(path.first(slash).constData(), 0777);
  ::mkdir(path.constData(), 0777);
}

#ifdef O_PATH
// O_PATH needs no read permission on the folder itself.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

}  // namespace

ConfigFolder::ConfigFolder(bool create) {
  const QByteArray bytes = ConfigHomeBytes();
  const QString decoded = QFile::decodeName(bytes);
  if (QFile::encodeName(decoded) == bytes) {
    if (!create || QDir().mkpath(decoded))
      path_ = decoded;
    return;
  }
  if (create)
    MakeFolders(bytes);
  fd_ = ::open(bytes.constData(), kFolderFlags);
  if (fd_ >= 0)
    path_ = QStringLiteral("/proc/self/fd/%1").arg(fd_);
}

ConfigFolder::~ConfigFolder() {
  if (fd_ >= 0)
    ::close(fd_);
}

}  // namespace twinlark::detail
#endif
