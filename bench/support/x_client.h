#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <optional>

namespace twinlark::bench {

class FreshLaunch;

// A client of the X server of DISPLAY that sees every top-level window being mapped.
class XClient {
 public:
  XClient();
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  xcb_connection_t* connection() const { return connection_; }
  xcb_window_t root() const { return root_; }

  // The next top-level window mapped, seen as its MapNotify arrives; nothing when the program
  // ended or the deadline passed first. Other events before it are dropped.
  std::optional<xcb_window_t> WaitForMap(FreshLaunch& program,
                                         std::chrono::steady_clock::time_point deadline) const;

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
};

}  // namespace twinlark::bench
