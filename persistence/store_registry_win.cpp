#include <QSettings>
#include <QtGlobal>

#include "persistence/store_backend.h"
#include "persistence/write_failure_note.h"

// On Windows the values live in the registry key HKEY_CURRENT_USER\Kestavon\Twinlark itself,
// as string values. The registry has no batch write: the values go in one after another.
#ifdef Q_OS_WIN
namespace twinlark::detail {
namespace {

QString RegistryKey(QString keyPath) {
  while (keyPath.endsWith(u'\\'))
    keyPath.chop(1);
  return QStringLiteral("HKEY_CURRENT_USER\\") + keyPath;
}

}  // namespace

std::optional<QString> ReadStoreValue(const QString& keyPath, const QString& valueName) {
  const QSettings key(RegistryKey(keyPath), QSettings::NativeFormat);
  if (!key.contains(valueName))
    return std::nullopt;
  return key.value(valueName).toString();
}

// The registry has no lock that other copies of the game would honour: the read and the write
// follow each other as closely as they can, and the wait is never needed.
StoreWrite UpdateStoreValues(const QString& keyPath, const QStringList& valueNames,
                             const StoreMerge& merge, int) {
  QList<std::optional<QString>> stored;
  stored.reserve(valueNames.size());
  for (const QString& name : valueNames)
    stored.append(ReadStoreValue(keyPath, name));
  const QList<QPair<QString, QString>> values = merge(stored);
  if (values.isEmpty())
    return StoreWrite::done;
  QSettings key(RegistryKey(keyPath), QSettings::NativeFormat);
  for (const auto& [name, data] : values)
    key.setValue(name, data);
  key.sync();
  return key.status() == QSettings::NoError ? StoreWrite::done : StoreWrite::failed;
}

void NoteUnstored(const QString& keyPath, const QString& why) {
  NoteWriteFailure(RegistryKey(keyPath).toLocal8Bit(), why);
}

}  // namespace twinlark::detail
#endif
