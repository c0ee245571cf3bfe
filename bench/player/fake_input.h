#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace twinlark::bench {

// The X keysyms that the bench types.
inline constexpr uint32_t kKeyRight = 0xff53;
inline constexpr uint32_t kKeyControl = 0xffe3;
inline constexpr uint32_t kKeyN = 0x006e;

// A player's pointer and keys, through the X server's XTest extension: the server makes the
// events as if they came from its own devices, so the program meets them as a player's.
class FakeInput {
 public:
  FakeInput(xcb_connection_t* connection, xcb_window_t root);

  void MoveTo(int x, int y) const;
  void LeftButton(bool down) const;
  void Key(uint32_t keysym, bool down) const;

 private:
  void Send(uint8_t type, uint8_t detail, int x = 0, int y = 0) const;
  xcb_keycode_t Code(uint32_t keysym) const;

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_keycode_t firstCode_ = 0;
  int symsPerCode_ = 1;
  std::vector<xcb_keysym_t> keyboard_;  // the server's keyboard map, read once
};

}  // namespace twinlark::bench
