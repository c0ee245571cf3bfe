#include "persistence/store_lock.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>

namespace twinlark::detail {
namespace {

constexpr int kRetryMs = 10;

// Whether the locked file still bears the lock's name: its last holder removes it on leaving,
// and a writer that was waiting on the removed file must lock the one made after it instead.
bool StillNamed(int fd, const char* path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::lstat(path, &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

StoreLock::StoreLock(const QString& lockPath, int timeoutMs) : path_(QFile::encodeName(lockPath)) {
  const QDeadlineTimer deadline(timeoutMs);
  for (;;) {
    // Without blocking, so that a pipe in the lock's place cannot hang the game.
    const int fd =
        ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
      return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (StillNamed(fd, path_.constData())) {
        fd_ = fd;
        return;
      }
      ::close(fd);
    } else {
      const int error = errno;
      ::close(fd);
      if (error != EWOULDBLOCK)
        return;
      QThread::msleep(kRetryMs);
    }
    if (deadline.hasExpired())
      return;
  }
}

// The file goes while it is still locked, so that no writer can take a lock on it afterwards
// that the next writer, making the file anew, would not see.
StoreLock::~StoreLock() {
  if (fd_ < 0)
    return;
  ::unlink(path_.constData());
  ::close(fd_);
}

}  // namespace twinlark::detail
#endif
