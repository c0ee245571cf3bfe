#pragma once

#include <QByteArray>
#include <QString>

namespace twinlark::detail {

// Says on stderr, where a desktop's journal keeps it, that the store could not be written,
// naming the file and why; only the first failure of a run, since the game goes on without the
// store and every later write would say the same.
void NoteWriteFailure(const QByteArray& path, const QString& reason);

}  // namespace twinlark::detail
