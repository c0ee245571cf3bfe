#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The backing of the store on this system, under Registry's rules: the current user's values
// of one key path. Registry.cpp applies the length limit; a backing only reads and writes.
namespace twinlark::detail {

// The stored text, whatever its length, empty ones included; nothing when the value is missing
// or the store is unreadable.
std::optional<QString> ReadStoreValue(const QString& keyPath, const QString& valueName);

enum class StoreWrite { done, busy, failed };

// Given the stored texts of the names asked for, in their order, the values to write.
using StoreMerge =
    std::function<QList<QPair<QString, QString>>(const QList<std::optional<QString>>& stored)>;

// Reads the named values and writes what merge makes of them in one write that happens whole
// or not at all, with no other writer in between. No values to write is a success that leaves
// the store as it is. busy when another writer kept the store's lock for all of lockWaitMs
// (0: one try, no waiting); failed when the values could not be read or the write did not
// happen.
StoreWrite UpdateStoreValues(const QString& keyPath, const QStringList& valueNames,
                             const StoreMerge& merge, int lockWaitMs);

// The failure note of a write (persistence/write_failure_note.h) for values that never reached
// the key path's store.
void NoteUnstored(const QString& keyPath, const QString& why);

}  // namespace twinlark::detail
