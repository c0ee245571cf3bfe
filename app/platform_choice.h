#pragma once

#include <QByteArray>

namespace twinlark {

// What the choice of Qt's platform rests on, read from the environment and the plugin folders.
struct PlatformScene {
  QByteArray sessionType;        // XDG_SESSION_TYPE
  QByteArray asked;              // QT_QPA_PLATFORM
  bool xServer = false;          // DISPLAY names one: on a Wayland desktop, its XWayland
  bool waylandPlatform = false;  // Qt's Wayland platform plugin is installed
};

// The platform the game names to Qt, or empty for Qt's own choice. In a Wayland session Qt tries
// its Wayland platform first, and where that is not installed (the package only recommends it)
// it says so on stderr at every start before it falls back to X11; with an X server at hand the
// game names X11 at once instead. A platform the environment names stands.
QByteArray ChosenPlatform(const PlatformScene& scene);

// The scene of this process, before the application object exists.
PlatformScene ThisPlatformScene();

}  // namespace twinlark
