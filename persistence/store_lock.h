#pragma once

#include <QByteArray>
#include <QString>

namespace twinlark::detail {

// The store file's lock for one update: a kernel lock on the file "<store>.lock", held from
// the constructor to the destructor. The kernel lets go of it when its holder ends, however it
// ends, so a lock file left behind never blocks a writer, and taking the lock writes nothing to
// the disk. A writer that cannot take it within the timeout goes without (held() is false);
// one whose lock file cannot be opened as a plain file, or is a link, too.
class StoreLock {
 public:
  StoreLock(const QString& lockPath, int timeoutMs);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  QByteArray path_;
  int fd_ = -1;
};

}  // namespace twinlark::detail
