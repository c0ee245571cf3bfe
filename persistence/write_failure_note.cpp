/*
 * Prints the store's notes on stderr: a static flag holds the failure note to one a run, while the
 * hard link note comes at every call.
 */
#include "persistence/write_failure_note.h"

#include <cstdio>

namespace twinlark::detail {

void NoteWriteFailure(const QByteArray& path, const QString& reason) {
  static bool said = false;
  if (said)
    return;
  said = true;
  // The temporary bytes of reason last until the call ends, so the pointer stays valid.
  std::fprintf(stderr, "twinlark: the settings and records are not saved to %s: %s\n",
               path.constData(), reason.toLocal8Bit().constData());
}

void NoteHardLinkSplit(const QByteArray& path, unsigned long names) {
  std::fprintf(stderr,
               "twinlark: %s had %lu names (hard links); it is now a file of its own, and the "
               "other names keep the settings and records as they were\n",
               path.constData(), names);
}

}  // namespace twinlark::detail
