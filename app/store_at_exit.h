#pragma once

namespace twinlark {

class MainWindow;

// While it lives, an exit() of the process from inside the event loop, which Qt's X11 backend
// makes when the X server goes away, stores the window's settings and the records still owed,
// as the close box would have. A return from main, after the window's own shut-down, and
// "Выход", which ends the process without exit handlers, store nothing here.
class StoreAtExit {
 public:
  explicit StoreAtExit(MainWindow& window);
  ~StoreAtExit();
  StoreAtExit(const StoreAtExit&) = delete;
  StoreAtExit& operator=(const StoreAtExit&) = delete;
};

}  // namespace twinlark
