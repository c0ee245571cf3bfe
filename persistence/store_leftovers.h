#pragma once

#include <QString>

namespace twinlark::detail {

// Removes what writes of the store file at storePath left behind when they were killed: the
// atomic save's temporary copy "Twinlark.conf.XXXXXX", and the "Twinlark.conf.lock.rmlock" of
// a lock that an earlier version of the game was clearing. Only the game's own names, only files
// older than a minute, and never a lock file that a live copy of the game holds. Runs under the
// store's lock.
void RemoveStoreLeftovers(const QString& storePath);

}  // namespace twinlark::detail
