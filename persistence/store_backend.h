#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// The backing of the store on this system, under Registry's rules: the current user's values
// of one key path. Registry.cpp applies the length limit; a backing only reads and writes.
namespace twinlark::detail {

// The stored text, whatever its length; empty when missing or unreadable.
QString ReadStoreValue(const QString& keyPath, const QString& valueName);

// All the values in one write that either happens whole or not at all; false when it did not.
bool WriteStoreValues(const QString& keyPath, const QList<QPair<QString, QString>>& values);

// Given the stored texts of the names asked for, in their order, the values to write.
using StoreMerge = std::function<QList<QPair<QString, QString>>(const QStringList& stored)>;

// Reads the named values and writes what merge makes of them, with no other writer in between.
// No values to write is a success that leaves the store as it is. False when the values could
// not be read or the write did not happen.
bool UpdateStoreValues(const QString& keyPath, const QStringList& valueNames,
                       const StoreMerge& merge);

}  // namespace twinlark::detail
