#include "persistence/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>

namespace twinlark::detail {
namespace {

constexpr int kRetryMs = 10;

// Whether the locked file still bears the lock's name: its last holder removes it on leaving,
// and a writer that was waiting on the removed file must lock the one made after it instead.
bool StillNamed(int fd, int folder, const char* name) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

StoreLock::StoreLock(int folder, const QByteArray& name, int waitMs)
    : folder_(::fcntl(folder, F_DUPFD_CLOEXEC, 0)), name_(name) {
  if (!folder_.valid()) {
    error_ = errno;
    return;
  }
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    // Without blocking, so that a pipe in the lock's place cannot hang the game.
    UniqueFd fd(::openat(folder_.get(), name_.constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    if (!fd.valid()) {
      error_ = errno;
      return;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
      error_ = EINVAL;
      return;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
      if (StillNamed(fd.get(), folder_.get(), name_.constData())) {
        fd_ = std::move(fd);
        return;
      }
    } else if (errno != EWOULDBLOCK) {
      error_ = errno;
      return;
    } else if (deadline.hasExpired()) {
      busy_ = true;
      return;
    } else {
      QThread::msleep(kRetryMs);
    }
  }
}

// The file goes while it is still locked, so that no writer can take a lock on it afterwards
// that the next writer, making the file anew, would not see.
StoreLock::~StoreLock() {
  if (fd_.valid())
    ::unlinkat(folder_.get(), name_.constData(), 0);
}

}  // namespace twinlark::detail
