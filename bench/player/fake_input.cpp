/*
 * Plays a pointer and a keyboard by sending XTest requests over an XCB connection. The constructor
 * checks for the extension and copies the server's keyboard map, which key events then search to
 * turn a keysym into a keycode. Every event leaves through Send, which flushes at once.
 */
#include "bench/player/fake_input.h"

#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace twinlark::bench {

FakeInput::FakeInput(xcb_connection_t* connection, xcb_window_t root)
    : connection_(connection), root_(root) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_test_id);
  if (extension == nullptr || !extension->present) {
    std::fprintf(stderr, "the X server has no XTEST extension\n");
    std::exit(2);
  }
  const xcb_setup_t* setup = xcb_get_setup(connection);
  firstCode_ = setup->min_keycode;
  // Both ends count: keycodes 8 to 255 make 248.
  const int count = setup->max_keycode - setup->min_keycode + 1;
  const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
      xcb_get_keyboard_mapping_reply(
          connection, xcb_get_keyboard_mapping(connection, firstCode_, uint8_t(count)), nullptr),
      &std::free);
  if (map) {
    // At least 1, since Code steps and divides by it. Without a reply the map stays empty and Code
    // returns 0.
    symsPerCode_ = std::max<int>(map->keysyms_per_keycode, 1);
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    keyboard_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map.get()));
  }
}

void FakeInput::MoveTo(int x, int y) const {
  Send(XCB_MOTION_NOTIFY, 0, x, y);
}

void FakeInput::LeftButton(bool down) const {
  Send(down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1);
}

void FakeInput::Key(uint32_t keysym, bool down) const {
  Send(down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, Code(keysym));
}

void FakeInput::Send(uint8_t type, uint8_t detail, int x, int y) const {
  // For motion, detail 0 makes x and y absolute positions on the root window.
  xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y),
                      XCB_NONE);
  // XCB buffers requests; unflushed, the event could reach the server late.
  xcb_flush(connection_);
}

// The first key of the server's keyboard map that gives the keysym unshifted.
xcb_keycode_t FakeInput::Code(uint32_t keysym) const {
  // With 7 keysyms per code and a first code of 8, a match at index 210 is keycode 8 + 210 / 7 =
  // 38.
  for (std::size_t at = 0; at < keyboard_.size(); at += std::size_t(symsPerCode_)) {
    if (keyboard_[at] == keysym)
      return xcb_keycode_t(firstCode_ + at / std::size_t(symsPerCode_));
  }
  return 0;
}

}  // namespace twinlark::bench
