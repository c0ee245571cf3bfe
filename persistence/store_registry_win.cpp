#include <QSettings>
#include <QtGlobal>

#include "persistence/store_backend.h"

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

QString ReadStoreValue(const QString& keyPath, const QString& valueName) {
  const QSettings key(RegistryKey(keyPath), QSettings::NativeFormat);
  return key.value(valueName).toString();
}

bool WriteStoreValues(const QString& keyPath, const QList<QPair<QString, QString>>& values) {
  QSettings key(RegistryKey(keyPath), QSettings::NativeFormat);
  for (const auto& [name, data] : values)
    key.setValue(name, data);
  key.sync();
  return key.status() == QSettings::NoError;
}

// The registry has no lock that other copies of the game would honour: the read and the write
// follow each other as closely as they can.
bool UpdateStoreValues(const QString& keyPath, const QStringList& valueNames,
                       const StoreMerge& merge) {
  QStringList stored;
  stored.reserve(valueNames.size());
  for (const QString& name : valueNames)
    stored.append(ReadStoreValue(keyPath, name));
  const QList<QPair<QString, QString>> values = merge(stored);
  return values.isEmpty() || WriteStoreValues(keyPath, values);
}

}  // namespace twinlark::detail
#endif
