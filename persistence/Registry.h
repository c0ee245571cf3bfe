#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace twinlark {

// The game's only access to what outlives a run: named text values under one key of the
// current user's settings. On Linux the key is the file
// $XDG_CONFIG_HOME/Kestavon/Twinlark.conf (default ~/.config), resolved at every call; on
// Windows it is the registry key HKEY_CURRENT_USER\Kestavon\Twinlark.
inline constexpr uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline const QString kKeyPath = QStringLiteral("Kestavon\\Twinlark\\");
// Longest text a read gives back, in UTF-16 code units; a longer value reads as empty.
inline constexpr int kMaxValueLength = 254;

// The stored text, or the empty text when the key or value is missing, the read fails, the
// value is empty or longer than kMaxValueLength. Reads the store afresh at every call.
QString GetRegString(uint32_t root, const QString& keyPath, const QString& valueName);

// Creates the key if needed and replaces the value. A failure is silent and changes nothing.
void PutRegString(uint32_t root, const QString& keyPath, const QString& valueName,
                  const QString& data);

// Several values written as one atomic batch: after a crash the store holds all of them or
// none. Silent on failure, like PutRegString.
void PutRegStrings(uint32_t root, const QString& keyPath,
                   const QList<QPair<QString, QString>>& values);

// PutRegStrings that tells whether the values reached the store, for the records table: after
// a failed write, reading back would put the old rows over the new ones.
bool PutRegStringsChecked(uint32_t root, const QString& keyPath,
                          const QList<QPair<QString, QString>>& values);

// Given the texts of the values asked for, read as GetRegString reads them and in the same order,
// the values to write.
using RegMerge = std::function<QList<QPair<QString, QString>>(const QStringList& stored)>;

// Reads valueNames and writes what merge makes of them in one step that no other copy of the
// game can come between. Nothing to write leaves the store as it is. False when the values
// could not be read that way (another copy keeps the store locked, the file is unreadable) or
// their write failed; merge may then not have been called.
bool UpdateRegStrings(uint32_t root, const QString& keyPath, const QStringList& valueNames,
                      const RegMerge& merge);

}  // namespace twinlark
