// Plays one scene of the game's use of the store in a process of its own, for the tests of what
// the game says on stderr, which a process says once:
//   start   the records table's start-up, which seeds a store that has no rows
//   close   a start-up, a record entered and the close's write of the settings and the records

#include <cstring>
#include <optional>

#include "fake_records_panel.h"
#include "persistence/Registry.h"
#include "persistence/records.h"
#include "persistence/settings.h"

int main(int argc, char** argv) {
  using namespace twinlark;
  if (argc != 2)
    return 2;
  testing::FakeRecordsPanel panel;
  std::optional<Records> records(std::in_place, panel);
  records->GetScores();
  if (std::strcmp(argv[1], "start") == 0)
    return 0;
  if (std::strcmp(argv[1], "close") != 0)
    return 2;
  if (!records->WriteScore(QStringLiteral("Ада"), 100))
    return 3;
  records->StoreAtShutDown(SettingsValues(180, 2), kShutDownLockWait);
  records.reset();
  return 0;
}
