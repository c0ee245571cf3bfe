// Writes the records values and a setting over and over, each round tagged with its number,
// until it is killed; with "once" it writes one round and exits. The kill test runs it.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <cstring>

#include "persistence/Registry.h"
#include "persistence/records.h"
#include "persistence/settings.h"

int main(int argc, char** argv) {
  if (argc < 2)
    return 2;
  long round = std::strtol(argv[1], nullptr, 10);
  const bool once = argc > 2 && std::strcmp(argv[2], "once") == 0;
  do {
    // The records table's own kind of write: all twenty values in one step under the lock.
    QList<QPair<QString, QString>> values;
    for (int r = 0; r < twinlark::kRecordRows; ++r) {
      values.append({QStringLiteral("SName%1").arg(r),
                     QStringLiteral("Игрок %1\nстрока %2 = \\").arg(round).arg(r)});
    }
    for (int r = 0; r < twinlark::kRecordRows; ++r)
      values.append({QStringLiteral("SScore%1").arg(r), QString::number(round)});
    twinlark::UpdateRegStrings(
        twinlark::HKEY_CURRENT_USER, twinlark::kKeyPath, {QStringLiteral("SScore0")},
        [&](const auto&) { return values; }, twinlark::kShutDownLockWait);
    twinlark::WriteSettings(static_cast<int16_t>(round % 32768), 1);
    ++round;
  } while (!once);
  return 0;
}
