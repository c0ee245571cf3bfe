#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace twinlark::bench {

// A rectangle of a window, in the window's pixels.
struct Area {
  int16_t x = 0;
  int16_t y = 0;
  uint16_t width = 0;
  uint16_t height = 0;
};

using Pixels = std::vector<uint8_t>;

// One change of the window: when its damage reached us, and what the watched area then showed.
struct Shot {
  std::chrono::steady_clock::time_point at;
  Pixels pixels;
};

// Watches what another client draws into a window, as the X server reports it with XDamage:
// each change is seen as its damage event arrives, and the area that matters is read back from
// the server at once, so that what is on screen is known, not guessed from the event alone.
class ScreenWatch {
 public:
  ScreenWatch(xcb_connection_t* connection, xcb_window_t window);
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // What the area shows now; empty if it could not be read.
  Pixels Read(const Area& area) const;
  // Forgets the changes so far.
  void Drain();
  // The changes until `until`, or until the area differs from `before` and then `quiet` has
  // passed without a change.
  std::vector<Shot> Follow(const Area& area, const Pixels& before,
                           std::chrono::steady_clock::time_point until,
                           std::chrono::steady_clock::duration quiet);
  // How many changes come until `until`.
  int Count(std::chrono::steady_clock::time_point until);

 private:
  // Waits for the next change until `until`; false if none came.
  bool NextChange(std::chrono::steady_clock::time_point until);

  xcb_connection_t* connection_;
  xcb_window_t window_;
  xcb_damage_damage_t damage_ = 0;
  uint8_t notify_ = 0;
};

}  // namespace twinlark::bench
