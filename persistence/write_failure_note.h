#pragma once

#include <QByteArray>
#include <QString>

namespace twinlark::detail {

// Says on stderr, where a desktop's journal keeps it, that the store could not be written,
// naming the file and why; only the first failure of a run, since the game goes on without the
// store and every later write would say the same.
void NoteWriteFailure(const QByteArray& path, const QString& reason);

// Says on stderr that the store, a file of several names (hard links), now has one of its own
// at path after a write, the others keeping the old contents.
void NoteHardLinkSplit(const QByteArray& path, unsigned long names);

}  // namespace twinlark::detail
