/*
 * Writes the bytes to a temporary file in the target's own folder, then renames it over the
 * target. Once the temporary is open, a failure up to and including the rename removes it and
 * leaves the target untouched.
 */
#include "persistence/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "persistence/store_leftovers.h"
#include "persistence/unique_fd.h"

namespace twinlark::detail {
namespace {

constexpr int kTempNameTries = 16;

QString ErrorText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

bool WriteAll(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t wrote = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
    if (wrote < 0 && errno == EINTR)
      continue;
    // Zero counts as failure too, since retrying it could loop forever.
    if (wrote <= 0)
      return false;
    done += wrote;
  }
  return true;
}

}  // namespace

QString ReplaceFile(int folder, const QByteArray& name, const QByteArray& bytes, mode_t mode,
                    bool sync) {
  QByteArray temp;
  UniqueFd fd;
  // O_EXCL refuses a name already taken with EEXIST, the one error that earns another name; after
  // 16 tries it is returned.
  for (int i = 0; i < kTempNameTries && !fd.valid(); ++i) {
    temp = SaveTempName(name);
    fd = UniqueFd(::openat(folder, temp.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid() && errno != EEXIST)
      break;
  }
  if (!fd.valid())
    return ErrorText(errno);
  // A write that a full disk cuts short fails here, before the cut file can take the old one's
  // place.
  const bool written = (mode == 0 || ::fchmod(fd.get(), mode) == 0) && WriteAll(fd.get(), bytes) &&
                       (!sync || ::fsync(fd.get()) == 0);
  // Kept now, because the close below may change errno.
  const int error = errno;
  fd = UniqueFd();
  if (!written || ::renameat(folder, temp.constData(), folder, name.constData()) != 0) {
    // A failed rename's error must be read before unlinkat can replace it.
    const int failed = written ? errno : error;
    ::unlinkat(folder, temp.constData(), 0);
    return ErrorText(failed);
  }
  // The rename itself reaches the disk with the folder.
  if (sync)
    ::fsync(folder);
  return {};
}

}  // namespace twinlark::detail
