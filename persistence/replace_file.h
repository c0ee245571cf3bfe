#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace twinlark::detail {

// Puts bytes in place of the file name in folder: written beside it under a name of the game's
// own (SaveTempName), with mode (0: as a new file is made), flushed to the disk when sync is set,
// then renamed over it, so that a reader, or the next start after a crash, finds the old file or
// the new one and never a part of either. The name that is replaced, if a link, is replaced
// itself and never followed. Empty when it worked, else why not.
QString ReplaceFile(int folder, const QByteArray& name, const QByteArray& bytes, mode_t mode,
                    bool sync);

}  // namespace twinlark::detail
