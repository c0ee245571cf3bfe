#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The store file of a key path on systems without the registry: "Kestavon\Twinlark\" is
// $XDG_CONFIG_HOME/Kestavon/Twinlark.conf (~/.config when XDG_CONFIG_HOME is unset or not an
// absolute path), resolved from the environment at every call.
namespace twinlark::detail {

// A file larger than this is not the game's store: it reads as empty and is never rewritten.
inline constexpr qint64 kMaxStoreFileBytes = 16 * 1024 * 1024;

// The file's path, or the empty text for a key path that names no file ("", "..").
QString StoreFilePath(const QString& keyPath);

// The whole file; empty bytes when it does not exist; nothing when it exists but cannot be
// read whole as a regular file.
std::optional<QByteArray> ReadStoreFile(const QString& path);

}  // namespace twinlark::detail
