// Writes the records table and a setting over and over, each round tagged with its number,
// until it is killed; with "once" it writes one round and exits. The kill test runs it.

#include <QString>
#include <cstdlib>
#include <cstring>

#include "fake_records_panel.h"
#include "persistence/Registry.h"
#include "persistence/records.h"
#include "persistence/settings.h"

int main(int argc, char** argv) {
  if (argc < 2)
    return 2;
  long round = std::strtol(argv[1], nullptr, 10);
  const bool once = argc > 2 && std::strcmp(argv[2], "once") == 0;
  twinlark::testing::FakeRecordsPanel panel;
  twinlark::Records records(panel);
  do {
    for (int r = 0; r < twinlark::kRecordRows; ++r) {
      panel.names[r] = QStringLiteral("Игрок %1\nстрока %2 = \\").arg(round).arg(r);
      panel.scores[r] = QString::number(round);
    }
    records.PutScores();
    twinlark::WriteSettings(static_cast<int16_t>(round % 32768), 1);
    ++round;
  } while (!once);
  return 0;
}
