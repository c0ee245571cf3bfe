#include "persistence/store_leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>
#include <algorithm>

namespace twinlark::detail {
namespace {

constexpr qint64 kLeftoverAgeMs = 60 * 1000;

bool IsAsciiLetter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The save's temporary name ends in six random letters of both cases. A suffix of one case
// only ("backup", "ORIG") is more likely a copy kept by hand, and is left alone.
bool IsSaveLeftover(const QString& name, const QString& storeName) {
  if (name.size() != storeName.size() + 7 || !name.startsWith(storeName + u'.'))
    return false;
  const QStringView suffix = QStringView(name).sliced(storeName.size() + 1);
  return std::all_of(suffix.begin(), suffix.end(), IsAsciiLetter) &&
         std::any_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLower(); }) &&
         std::any_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isUpper(); });
}

}  // namespace

void RemoveStoreLeftovers(const QString& storePath) {
  const QFileInfo store(storePath);
  const QString storeName = store.fileName();
  const QString rmlockName = storeName + QStringLiteral(".lock.rmlock");
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const QDir folder = store.absoluteDir();
  const QString prefix = storeName + u'.';
  // Matched by hand: a name filter builds a regular expression, whose compiled code stays in
  // memory from the first start's write on (about 450 KB of the game's resident size).
  const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden);
  for (const QFileInfo& entry : entries) {
    if (!entry.fileName().startsWith(prefix) || entry.isSymLink() ||
        entry.lastModified().toUTC().msecsTo(now) < kLeftoverAgeMs)
      continue;
    if (entry.fileName() == rmlockName) {
      // Removed only when no live owner holds its lock.
      QLockFile(entry.filePath()).removeStaleLockFile();
    } else if (IsSaveLeftover(entry.fileName(), storeName)) {
      QFile::remove(entry.filePath());
    }
  }
}

}  // namespace twinlark::detail
