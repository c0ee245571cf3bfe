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

}  // namespace twinlark::detail
#endif
