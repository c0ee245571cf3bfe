#include "persistence/Registry.h"

#include "persistence/store_backend.h"

namespace twinlark {

// Only the current user's branch has a backing; another root reads as empty and keeps nothing.
QString GetRegString(uint32_t root, const QString& keyPath, const QString& valueName) {
  if (root != HKEY_CURRENT_USER)
    return {};
  QString text = detail::ReadStoreValue(keyPath, valueName);
  return text.size() > kMaxValueLength ? QString() : text;
}

void PutRegString(uint32_t root, const QString& keyPath, const QString& valueName,
                  const QString& data) {
  PutRegStrings(root, keyPath, {{valueName, data}});
}

void PutRegStrings(uint32_t root, const QString& keyPath,
                   const QList<QPair<QString, QString>>& values) {
  PutRegStringsChecked(root, keyPath, values);
}

bool UpdateRegStrings(uint32_t root, const QString& keyPath, const QStringList& valueNames,
                      const RegMerge& merge) {
  if (root != HKEY_CURRENT_USER)
    return false;
  return detail::UpdateStoreValues(keyPath, valueNames, [&](QStringList stored) {
    for (QString& text : stored) {
      if (text.size() > kMaxValueLength)
        text.clear();
    }
    return merge(stored);
  });
}

bool PutRegStringsChecked(uint32_t root, const QString& keyPath,
                          const QList<QPair<QString, QString>>& values) {
  if (root != HKEY_CURRENT_USER)
    return false;
  return values.isEmpty() || detail::WriteStoreValues(keyPath, values);
}

}  // namespace twinlark
