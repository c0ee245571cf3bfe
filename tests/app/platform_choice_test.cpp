// The platform the game names to Qt: X11 only in a Wayland session whose Wayland platform is
// not installed and that has an X server (XWayland) to fall back on; Qt's own choice elsewhere.

#include "app/platform_choice.h"

#include <gtest/gtest.h>

namespace twinlark {
namespace {

TEST(PlatformChoiceTest, NamesX11OnlyWhereQtWouldWarnFirst) {
  struct Case {
    const char* what;
    PlatformScene scene;
    QByteArray chosen;
  };
  const Case cases[] = {
      {"Wayland session, no Wayland platform, XWayland", {"wayland", "", true, false}, "xcb"},
      {"Wayland session with the Wayland platform", {"wayland", "", true, true}, ""},
      {"Wayland session without an X server", {"wayland", "", false, false}, ""},
      {"X11 session", {"x11", "", true, false}, ""},
      {"no session type", {"", "", true, false}, ""},
      {"the environment names a platform", {"wayland", "wayland", true, false}, ""},
      {"the environment names X11", {"wayland", "xcb", true, true}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChosenPlatform(c.scene), c.chosen) << c.what;
}

}  // namespace
}  // namespace twinlark
