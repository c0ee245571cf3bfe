#pragma once

namespace twinlark {

class MainWindow;

// While it lives, a display connection that breaks stores the window's settings and the records
// still owed, as the close box would have, before Qt ends the process: Qt's X11 backend ends it
// with exit() from inside the event loop, where an exit handler stores them; its Wayland backend
// with _exit(), past every exit handler, right after the warning that tells why, so the message
// handler stores them on that warning. A return from main, after the window's own shut-down,
// and "Выход", which ends the process without exit handlers, store nothing here.
class StoreAtExit {
 public:
  explicit StoreAtExit(MainWindow& window);
  ~StoreAtExit();
  StoreAtExit(const StoreAtExit&) = delete;
  StoreAtExit& operator=(const StoreAtExit&) = delete;
};

}  // namespace twinlark
