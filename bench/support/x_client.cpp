/*
 * Connects to the X server, asks for news of the root window's children, and waits for one of them
 * to be mapped while keeping an eye on the launched program. Create the client before launching,
 * since maps made before the request are not reported.
 */
#include "bench/support/x_client.h"

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/support/fresh_launch.h"

namespace twinlark::bench {

XClient::XClient() : connection_(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(connection_)) {
    std::fprintf(stderr, "cannot open the X display\n");
    std::exit(2);
  }
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
}

XClient::~XClient() {
  xcb_disconnect(connection_);
}

std::optional<xcb_window_t> XClient::WaitForMap(
    FreshLaunch& program, std::chrono::steady_clock::time_point deadline) const {
  pollfd x{xcb_get_file_descriptor(connection_), POLLIN, 0};
  for (;;) {
    while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
      const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
        return reinterpret_cast<const xcb_map_notify_event_t*>(raw)->window;
    }
    if (!program.Running() || std::chrono::steady_clock::now() > deadline)
      return std::nullopt;
    // An event ends the sleep at once; otherwise it lasts about 1 ms, so that the program's end
    // and the deadline are noticed even when the server stays silent.
    poll(&x, 1, 1);
  }
}

}  // namespace twinlark::bench
