#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace twinlark {

// The game's only access to what outlives a run: named text values under one key of the
// current user's settings. On Linux the key is the file
// $XDG_CONFIG_HOME/Kestavon/Twinlark.conf (default ~/.config), resolved at every call; on
// Windows it is the registry key HKEY_CURRENT_USER\Kestavon\Twinlark.
inline constexpr uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline const QString kKeyPath = QStringLiteral("Kestavon\\Twinlark\\");
// Longest text a read gives back, in UTF-16 code units; a longer value reads as empty.
inline constexpr int kMaxValueLength = 254;
// How long a write at shut-down waits for another copy of the game to let go of the store.
inline constexpr std::chrono::milliseconds kShutDownLockWait{5000};

// The stored text, or the empty text when the key or value is missing, the read fails, the
// value is empty or longer than kMaxValueLength. Reads the store afresh at every call.
QString GetRegString(uint32_t root, const QString& keyPath, const QString& valueName);

// GetRegString that tells a stored empty text from no text: nothing when the value is missing,
// unreadable or longer than kMaxValueLength.
std::optional<QString> FindRegString(uint32_t root, const QString& keyPath,
                                     const QString& valueName);

// Creates the key if needed and replaces the value. A failure is silent and changes nothing.
// Meant for the shut-down: it waits up to kShutDownLockWait for the store.
void PutRegString(uint32_t root, const QString& keyPath, const QString& valueName,
                  const QString& data);

// Several values written as one atomic batch: after a crash the store holds all of them or
// none. Silent on failure, like PutRegString, and it waits as PutRegString does.
void PutRegStrings(uint32_t root, const QString& keyPath,
                   const QList<QPair<QString, QString>>& values);

// Given the texts of the values asked for, read as FindRegString reads them and in the same
// order, the values to write.
using RegMerge =
    std::function<QList<QPair<QString, QString>>(const QList<std::optional<QString>>& stored)>;

// Says on stderr, as a failed write does and only if none did before in this run, that values
// meant for the store were not stored, naming the store and why.
void NoteUnstoredValues(uint32_t root, const QString& keyPath, const QString& why);

enum class RegWrite {
  stored,  // the values are in the store (or merge had nothing to write)
  busy,    // another copy of the game kept the store for all of the wait: try again later
  failed,  // the store cannot be read or written; trying again at once would fail again
};

// Reads valueNames and writes what merge makes of them in one step that no other copy of the
// game can come between, waiting up to lockWait (zero: not at all) for a copy that holds the
// store. Unless the result is stored, merge may not have been called.
RegWrite UpdateRegStrings(uint32_t root, const QString& keyPath, const QStringList& valueNames,
                          const RegMerge& merge, std::chrono::milliseconds lockWait);

}  // namespace twinlark
