/*
 * Stands between the game and the store backend: a call for a root other than the current user's
 * ends here, and a stored text over the length limit is treated as absent. Reads go through
 * FindRegString, whose missing result GetRegString folds into an empty text. Writes end in
 * UpdateRegStrings; the Put functions give it a merge that ignores what is stored, and they drop
 * its result.
 */
#include "persistence/Registry.h"

#include "persistence/store_backend.h"

namespace twinlark {
namespace {

// Drops a text that is too long instead of cutting it: 254 code units pass, 255 give nothing.
std::optional<QString> WithinLimit(std::optional<QString> text) {
  if (text && text->size() > kMaxValueLength)
    return std::nullopt;
  return text;
}

}  // namespace

// Only the current user's branch has a backing; another root reads as empty and keeps nothing.
QString GetRegString(uint32_t root, const QString& keyPath, const QString& valueName) {
  return FindRegString(root, keyPath, valueName).value_or(QString());
}

std::optional<QString> FindRegString(uint32_t root, const QString& keyPath,
                                     const QString& valueName) {
  if (root != HKEY_CURRENT_USER)
    return std::nullopt;
  return WithinLimit(detail::ReadStoreValue(keyPath, valueName));
}

void PutRegString(uint32_t root, const QString& keyPath, const QString& valueName,
                  const QString& data) {
  PutRegStrings(root, keyPath, {{valueName, data}});
}

void PutRegStrings(uint32_t root, const QString& keyPath,
                   const QList<QPair<QString, QString>>& values) {
  if (values.isEmpty())
    return;
  UpdateRegStrings(
      root, keyPath, {}, [&](const QList<std::optional<QString>>&) { return values; },
      kShutDownLockWait);
}

void NoteUnstoredValues(uint32_t root, const QString& keyPath, const QString& why) {
  if (root == HKEY_CURRENT_USER)
    detail::NoteUnstored(keyPath, why);
}

RegWrite UpdateRegStrings(uint32_t root, const QString& keyPath, const QStringList& valueNames,
                          const RegMerge& merge, std::chrono::milliseconds lockWait) {
  if (root != HKEY_CURRENT_USER)
    return RegWrite::failed;
  const detail::StoreWrite result = detail::UpdateStoreValues(
      keyPath, valueNames,
      [&](QList<std::optional<QString>> stored) {
        // The merge must see what FindRegString would return, so the limit is applied to these
        // texts too before it is called.
        for (std::optional<QString>& text : stored)
          text = WithinLimit(std::move(text));
        return merge(stored);
      },
      int(lockWait.count()));
  switch (result) {
    case detail::StoreWrite::done:
      return RegWrite::stored;
    case detail::StoreWrite::busy:
      return RegWrite::busy;
    case detail::StoreWrite::failed:
      break;
  }
  return RegWrite::failed;
}

}  // namespace twinlark
