#include "app/store_at_exit.h"

#include <cstdlib>

#include "window/main_window.h"

namespace twinlark {
namespace {

MainWindow* watched = nullptr;

void StoreWatched() {
  if (watched == nullptr)
    return;
  watched->Unload();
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
