#include "app/store_at_exit.h"

#include <cstdlib>

#include "persistence/Registry.h"
#include "persistence/records.h"
#include "persistence/settings.h"
#include "window/main_window.h"

namespace twinlark {
namespace {

MainWindow* watched = nullptr;

void StoreWatched() {
  if (watched == nullptr)
    return;
  WriteSettings(watched->game().timeLimit(), watched->game().cellShell());
  StoreOwedRecords(kShutDownLockWait);
}

}  // namespace

StoreAtExit::StoreAtExit(MainWindow& window) {
  static const bool registered = std::atexit(StoreWatched) == 0;
  if (registered)
    watched = &window;
}

StoreAtExit::~StoreAtExit() {
  watched = nullptr;
}

}  // namespace twinlark
