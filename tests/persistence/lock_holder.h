#pragma once

#include <fcntl.h>
#include <sys/file.h>

#include <QFile>
#include <QString>

#include "persistence/unique_fd.h"

namespace twinlark::testing {

// Another copy of the game in the middle of a write, as the kernel sees it: an flock on the
// store's lock file through a descriptor of its own, held until Release or the end of scope.
class LockHolder {
 public:
  explicit LockHolder(const QString& lockPath)
      : fd_(::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}

  // Takes the lock without waiting; false when it is not free.
  bool TryLock() { return fd_.valid() && ::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0; }
  void Release() { fd_ = detail::UniqueFd(); }

 private:
  detail::UniqueFd fd_;
};

}  // namespace twinlark::testing
