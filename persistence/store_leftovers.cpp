#include "persistence/store_leftovers.h"

#include <QRandomGenerator>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

namespace twinlark::detail {
namespace {

constexpr time_t kLeftoverAgeSeconds = 60;
constexpr int kRandomLength = 6;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QByteArray TempPrefix(const QByteArray& storeName) {
  return '.' + storeName + ".~twinlark-";
}

bool IsSaveTemp(const QByteArray& name, const QByteArray& storeName) {
  const QByteArray prefix = TempPrefix(storeName);
  if (name.size() != prefix.size() + kRandomLength || !name.startsWith(prefix))
    return false;
  const QByteArrayView random = QByteArrayView(name).sliced(prefix.size());
  return std::all_of(random.begin(), random.end(), [](char c) {
    return std::find(std::begin(kAlphabet), std::end(kAlphabet) - 1, c) != std::end(kAlphabet) - 1;
  });
}

}  // namespace

QByteArray SaveTempName(const QByteArray& storeName) {
  QByteArray name = TempPrefix(storeName);
  for (int i = 0; i < kRandomLength; ++i)
    name += kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet - 1))];
  return name;
}

void RemoveStoreLeftovers(int folder, const QByteArray& storeName) {
  // A descriptor of its own, so that the listing starts at the folder's first entry.
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (entries == nullptr) {
    if (listed >= 0)
      ::close(listed);
    return;
  }
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(entries)) {
    const QByteArray name(entry->d_name);
    struct stat info {};
    if (IsSaveTemp(name, storeName) &&
        ::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        now - info.st_mtime >= kLeftoverAgeSeconds) {
      ::unlinkat(folder, name.constData(), 0);
    }
  }
  ::closedir(entries);
}

}  // namespace twinlark::detail
#endif
