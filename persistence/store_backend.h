#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The backing of the store on this system, under Registry's rules: the current user's values
// of one key path. Registry.cpp applies the length limit; a backing only reads and writes.
namespace twinlark::detail {

// The stored text, whatever its length; empty when missing or unreadable.
QString ReadStoreValue(const QString& keyPath, const QString& valueName);

// All the values in one write that either happens whole or not at all; false when it did not.
bool WriteStoreValues(const QString& keyPath, const QList<QPair<QString, QString>>& values);

}  // namespace twinlark::detail
