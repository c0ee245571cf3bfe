#pragma once

#include <QByteArray>

#include "persistence/unique_fd.h"

namespace twinlark::detail {

// The store file's lock for one update: a kernel lock on the file "<store>.lock" in the
// store's folder, held from the constructor to the destructor. The kernel lets go of it when
// its holder ends, however it ends, so a lock file left behind never blocks a writer, and
// taking the lock writes nothing to the disk. A writer that cannot take it within the wait goes
// without (busy()); one whose lock file cannot be opened as a plain file, or is a link, too
// (neither held() nor busy()). A wait of 0 tries once and never sleeps.
class StoreLock {
 public:
  StoreLock(int folder, const QByteArray& name, int waitMs);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool held() const { return fd_.valid(); }
  bool busy() const { return busy_; }
  // Why it could not be taken when it is neither held nor busy.
  int error() const { return error_; }

 private:
  UniqueFd folder_;
  QByteArray name_;
  UniqueFd fd_;
  bool busy_ = false;
  int error_ = 0;
};

}  // namespace twinlark::detail
