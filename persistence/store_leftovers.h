#pragma once

#include <QByteArray>

namespace twinlark::detail {

// The name of a new temporary copy of the store file storeName, written beside it and renamed
// over it: ".<store>.~twinlark-" and six random letters and digits, a name no user makes.
QByteArray SaveTempName(const QByteArray& storeName);

// Removes what writes of the store file left behind when they were killed: the save's
// temporary copies, by their name alone, when they are plain files of the running user older
// than a minute. Nothing else in the folder is touched. Runs under the store's lock.
void RemoveStoreLeftovers(int folder, const QByteArray& storeName);

}  // namespace twinlark::detail
