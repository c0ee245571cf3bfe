// Plays one scene of the game's use of the store in a process of its own, for the tests of what
// the game says on stderr, which a process says once:
//   start   the records table's start-up, which seeds a store that has no rows

#include <cstring>
#include <optional>

#include "fake_records_panel.h"
#include "persistence/records.h"

int main(int argc, char** argv) {
  using namespace twinlark;
  if (argc != 2)
    return 2;
  testing::FakeRecordsPanel panel;
  std::optional<Records> records(std::in_place, panel);
  records->GetScores();
  return std::strcmp(argv[1], "start") == 0 ? 0 : 2;
}
