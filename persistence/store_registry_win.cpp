// The store on Windows: string values of the registry key HKEY_CURRENT_USER\Kestavon\Twinlark,
// reached through advapi32's wide functions, so that every character of a name survives, where
// the ANSI ones would keep only those of the system's code page. The registry has no batch
// write and no lock that other copies of the game would honour: the values go in one after
// another, right after the read.

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "persistence/store_backend.h"
#include "persistence/write_failure_note.h"

namespace twinlark::detail {
namespace {

// An open registry key, closed when it goes.
class OpenKey {
 public:
  OpenKey() = default;
  ~OpenKey() {
    if (key_ != nullptr)
      RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

  HKEY* out() { return &key_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// The key path under the current user's branch, without the trailing backslash the game
// writes.
QString SubKeyName(QString keyPath) {
  while (keyPath.endsWith(u'\\'))
    keyPath.chop(1);
  return keyPath;
}

std::wstring SubKey(const QString& keyPath) {
  return SubKeyName(keyPath).toStdWString();
}

// The value's bytes read as text up to its first NUL; its type is not looked at. Nothing when
// it is missing or cannot be read.
std::optional<QString> QueryText(HKEY key, const std::wstring& name) {
  QByteArray bytes;
  for (;;) {
    DWORD size = DWORD(bytes.size());
    const LONG read =
        RegQueryValueExW(key, name.c_str(), nullptr, nullptr,
                         bytes.isEmpty() ? nullptr : reinterpret_cast<BYTE*>(bytes.data()), &size);
    if (read == ERROR_SUCCESS && (!bytes.isEmpty() || size == 0)) {
      bytes.truncate(size);
      break;
    }
    // Asked for the size first, or the value grew in between: once more with room for it.
    if (read != ERROR_SUCCESS && read != ERROR_MORE_DATA)
      return std::nullopt;
    bytes.resize(qsizetype(size) + 2, '\0');
  }
  const auto* units = reinterpret_cast<const char16_t*>(bytes.constData());
  qsizetype length = 0;
  const qsizetype count = bytes.size() / qsizetype(sizeof(char16_t));
  while (length < count && units[length] != u'\0')
    ++length;
  return QString(reinterpret_cast<const QChar*>(units), length);
}

}  // namespace

std::optional<QString> ReadStoreValue(const QString& keyPath, const QString& valueName) {
  OpenKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, SubKey(keyPath).c_str(), 0, KEY_QUERY_VALUE, key.out()) !=
      ERROR_SUCCESS)
    return std::nullopt;
  return QueryText(key.get(), valueName.toStdWString());
}

StoreWrite UpdateStoreValues(const QString& keyPath, const QStringList& valueNames,
                             const StoreMerge& merge, int) {
  QList<std::optional<QString>> stored;
  stored.reserve(valueNames.size());
  for (const QString& name : valueNames)
    stored.append(ReadStoreValue(keyPath, name));
  const QList<QPair<QString, QString>> values = merge(stored);
  if (values.isEmpty())
    return StoreWrite::done;
  // Created with any missing level, or opened when it exists.
  OpenKey key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, SubKey(keyPath).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                      nullptr, key.out(), nullptr) != ERROR_SUCCESS)
    return StoreWrite::failed;
  bool whole = true;
  for (const auto& [name, data] : values) {
    const std::wstring text = data.toStdWString();
    const auto size = DWORD((text.size() + 1) * sizeof(wchar_t));
    whole = RegSetValueExW(key.get(), name.toStdWString().c_str(), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(text.c_str()), size) == ERROR_SUCCESS &&
            whole;
  }
  return whole ? StoreWrite::done : StoreWrite::failed;
}

void NoteUnstored(const QString& keyPath, const QString& why) {
  NoteWriteFailure((QStringLiteral("HKEY_CURRENT_USER\\") + SubKeyName(keyPath)).toLocal8Bit(),
                   why);
}

}  // namespace twinlark::detail
