/*
 * Names the temporary copies of a file, recognises such names again and clears old ones from a
 * folder. RemoveStoreLeftovers gives RemoveAgedFiles a callback that sets an age only for names
 * SavedNameOf traces back to the store; type, owner and modification time are then checked before
 * a file goes.
 */
#include "persistence/store_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <algorithm>
#include <ctime>

namespace twinlark::detail {
namespace {

constexpr QByteArrayView kTempMark(".~twinlark-");
constexpr int kRandomLength = 6;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool InAlphabet(char c) {
  // The array's closing NUL is left out of the search, so a NUL is not taken for a letter.
  return std::find(std::begin(kAlphabet), std::end(kAlphabet) - 1, c) != std::end(kAlphabet) - 1;
}

}  // namespace

QByteArray SaveTempName(const QByteArray& name) {
  QByteArray temp = '.' + name + kTempMark.toByteArray();
  for (int i = 0; i < kRandomLength; ++i)
    temp += kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet - 1))];
  return temp;
}

std::optional<QByteArrayView> SavedNameOf(QByteArrayView tempName) {
  // For "a.conf" the copy's name has 1 + 6 + 11 + 6 = 24 bytes, which gives 6 back here. A shorter
  // name can give zero or less, and must be turned away before the slices below, which need ranges
  // inside the view.
  const qsizetype nameLength = tempName.size() - 1 - kTempMark.size() - kRandomLength;
  if (nameLength < 1 || !tempName.startsWith('.'))
    return std::nullopt;
  const QByteArrayView name = tempName.sliced(1, nameLength);
  const QByteArrayView mark = tempName.sliced(1 + nameLength, kTempMark.size());
  const QByteArrayView random = tempName.last(kRandomLength);
  if (mark != kTempMark || !std::all_of(random.begin(), random.end(), InAlphabet))
    return std::nullopt;
  return name;
}

void RemoveAgedFiles(int folder, const AgeOfName& ageOf) {
  // A descriptor of its own, so that the listing starts at the folder's first entry.
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (entries == nullptr) {
    // fdopendir takes the descriptor over only when it succeeds; after a failure it is still this
    // function's to close.
    if (listed >= 0)
      ::close(listed);
    return;
  }
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(entries)) {
    const std::optional<std::chrono::seconds> age = ageOf(QByteArrayView(entry->d_name));
    struct stat info {};
    // With an age of 60, a file changed 59 seconds ago stays. One dated in the future gives a
    // negative difference and stays too.
    if (age && ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        now - info.st_mtime >= age->count()) {
      ::unlinkat(folder, entry->d_name, 0);
    }
  }
  ::closedir(entries);
}

void RemoveStoreLeftovers(int folder, const QByteArray& storeName) {
  RemoveAgedFiles(folder, [&](QByteArrayView name) -> std::optional<std::chrono::seconds> {
    // An empty optional equals no view, so a name that is not a temporary copy's never matches.
    if (SavedNameOf(name) == QByteArrayView(storeName))
      return kLeftoverAge;
    return std::nullopt;
  });
}

}  // namespace twinlark::detail
