#include "persistence/write_failure_note.h"

#include <cstdio>

namespace twinlark::detail {

void NoteWriteFailure(const QByteArray& path, const QString& reason) {
  static bool said = false;
  if (said)
    return;
  said = true;
  std::fprintf(stderr, "twinlark: the settings and records are not saved to %s: %s\n",
               path.constData(), reason.toLocal8Bit().constData());
}

}  // namespace twinlark::detail
