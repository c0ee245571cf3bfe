/*
 * Checks, on a live X11 connection, which window functions and decorations the fixed window
 * requests through its _MOTIF_WM_HINTS property. The test opens the window, waits until it is
 * exposed and the event loop is idle, then has MotifHints fetch the property as 32-bit words and
 * compares the second and third with exact bit sets. MotifHints returns an empty vector when a
 * read fails, so the size is asserted before any word is indexed.
 */
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "tests/support/idle_loop.h"
#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

using FrameHintsTest = WindowTest;

// flags, functions, decorations, input mode, status
std::vector<uint32_t> MotifHints(WId window) {
  // nativeInterface gives null on any platform but xcb, which is why the test asserts the platform
  // name before it calls this.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  const char name[] = "_MOTIF_WM_HINTS";
  // The caller owns an xcb reply and releases it with free. The argument 1 means "only if it
  // exists": an unknown name gives atom 0 and is not created.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name),
                            nullptr),
      &std::free);
  if (!atom)
    return {};
  // The length counts 32-bit units, so 5 asks for 20 bytes. The first 0 leaves the property in
  // place after the read.
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, static_cast<xcb_window_t>(window),
                                              atom->atom, atom->atom, 0, 5),
                             nullptr),
      &std::free);
  // A property that is not set comes back as a reply of format 0, not as null, so both are
  // checked.
  if (!reply || reply->format != 32)
    return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // The value length is in bytes: 20 / 4 = 5 words. They are copied out before the reply is freed.
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The fixed window asks a window manager that honours the Motif hints for moving and closing
// only: no resizing, from which a manager would offer to maximise, no maximise, no minimise,
// and no resize frame.
TEST_F(FrameHintsTest, FixedWindowAsksForMoveAndCloseOnly) {
  ASSERT_EQ(QGuiApplication::platformName(), u"xcb");
  MainWindow& w = Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_TRUE(ProcessUntilIdle());
  const std::vector<uint32_t> hints = MotifHints(w.winId());
  ASSERT_EQ(hints.size(), 5u);
  // These flag bits say which of the later words count; without them a window manager ignores the
  // words checked below.
  constexpr uint32_t functions = 1u << 0, decorations = 1u << 1;
  EXPECT_EQ(hints[0] & (functions | decorations), functions | decorations);
  constexpr uint32_t all = 1u << 0, resize = 1u << 1, move = 1u << 2, minimise = 1u << 3,
                     maximise = 1u << 4, close = 1u << 5;
  // The exact value is 4 + 32 = 36. Bit 0 has to stay clear because it inverts the word: the other
  // bits would then list what to leave out.
  EXPECT_EQ(hints[1], move | close);
  EXPECT_EQ(hints[1] & (all | resize | minimise | maximise), 0u);
  constexpr uint32_t border = 1u << 1, resizeFrame = 1u << 2, title = 1u << 3, menu = 1u << 4,
                     minimiseBox = 1u << 5, maximiseBox = 1u << 6;
  EXPECT_EQ(hints[2], border | title | menu);
  EXPECT_EQ(hints[2] & (all | resizeFrame | minimiseBox | maximiseBox), 0u);
}

}  // namespace
}  // namespace twinlark::testing
