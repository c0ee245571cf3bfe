/*
 * Turns the XDamage reports for one window into a sequence of changes and reads the window's
 * pixels back over the same connection. NextChange does the waiting: it takes events off the
 * connection's queue, re-arms the damage object and sleeps on the socket. Follow adds a timed
 * pixel read to each change, while Count only counts them. Drain and NextChange free every event
 * they take, so events of other kinds are lost to other users of this connection. Call Drain
 * before a measurement to keep earlier damage out of it.
 */
#include "bench/player/screen_watch.h"

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace twinlark::bench {

using Clock = std::chrono::steady_clock;

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

ScreenWatch::ScreenWatch(xcb_connection_t* connection, xcb_window_t window)
    : connection_(connection), window_(window) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_damage_id);
  if (extension == nullptr || !extension->present) {
    std::fprintf(stderr, "the X server has no DAMAGE extension\n");
    std::exit(2);
  }
  // The server assigns extension event codes at run time, so the code to match is the extension's
  // base plus the notify offset.
  notify_ = extension->first_event + XCB_DAMAGE_NOTIFY;
  // The extension answers only a client that has told it its version.
  const Reply<xcb_damage_query_version_reply_t> version(
      xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                     nullptr),
      &std::free);
  damage_ = xcb_generate_id(connection);
  xcb_damage_create(connection, damage_, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  xcb_flush(connection);
}

ScreenWatch::~ScreenWatch() {
  xcb_damage_destroy(connection_, damage_);
  xcb_flush(connection_);
}

Pixels ScreenWatch::Read(const Area& area) const {
  const Reply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(connection_,
                          xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, area.x,
                                        area.y, area.width, area.height, ~0u),
                          nullptr),
      &std::free);
  if (!image)
    return {};
  const uint8_t* data = xcb_get_image_data(image.get());
  return Pixels(data, data + xcb_get_image_data_length(image.get()));
}

void ScreenWatch::Drain() {
  xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
  // A round trip: every damage event sent before the subtract is in the queue after it.
  free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
    free(event);
}

bool ScreenWatch::NextChange(Clock::time_point until) {
  pollfd x{xcb_get_file_descriptor(connection_), POLLIN, 0};
  for (;;) {
    while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
      const Reply<xcb_generic_event_t> event(raw, &std::free);
      if ((event->response_type & 0x7f) == notify_) {
        // Level "non-empty" reports again only once the damage so far is taken away.
        xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
        // Left in the output buffer, the subtract would not reach the server during the caller's
        // next wait, and no further damage would be reported.
        xcb_flush(connection_);
        return true;
      }
    }
    // Checked only after the queue is empty, so a change already queued counts even past the
    // deadline. Rounding up makes a remainder of 0.3 ms wait 1 ms; rounded down to 0, it would end
    // the wait early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0 || xcb_connection_has_error(connection_))
      return false;
    poll(&x, 1, int(left));
  }
}

std::vector<Shot> ScreenWatch::Follow(const Area& area, const Pixels& before,
                                      Clock::time_point until, Clock::duration quiet) {
  std::vector<Shot> shots;
  bool changed = false;
  for (;;) {
    // With `until` at 1000 ms, `quiet` of 200 ms and a differing shot at 300 ms, the wait ends at
    // 500 ms. Another shot at 450 ms moves that to 650 ms.
    const Clock::time_point end = changed ? std::min(until, shots.back().at + quiet) : until;
    if (!NextChange(end))
      return shots;
    const Clock::time_point at = Clock::now();
    shots.push_back({at, Read(area)});
    changed = changed || shots.back().pixels != before;
  }
}

int ScreenWatch::Count(Clock::time_point until) {
  int changes = 0;
  while (NextChange(until))
    ++changes;
  return changes;
}

}  // namespace twinlark::bench
