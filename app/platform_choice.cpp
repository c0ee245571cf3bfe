#include "app/platform_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtGlobal>

namespace twinlark {
namespace {

// The folders Qt looks for platform plugins in: the one the environment names, then
// "platforms" under each plugin folder, QT_PLUGIN_PATH's and Qt's own.
QStringList PlatformFolders() {
  QStringList folders;
  const QString named = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!named.isEmpty())
    folders << named;
  for (const QString& plugins : QCoreApplication::libraryPaths())
    folders << plugins + QStringLiteral("/platforms");
  return folders;
}

bool WaylandPlatformInstalled() {
  for (const QString& folder : PlatformFolders()) {
    if (!QDir(folder).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
      return true;
  }
  return false;
}

}  // namespace

QByteArray ChosenPlatform(const PlatformScene& scene) {
  if (!scene.asked.isEmpty() || scene.sessionType != "wayland" || scene.waylandPlatform ||
      !scene.xServer) {
    return {};
  }
  return QByteArrayLiteral("xcb");
}

PlatformScene ThisPlatformScene() {
  return {qgetenv("XDG_SESSION_TYPE"), qgetenv("QT_QPA_PLATFORM"),
          !qEnvironmentVariableIsEmpty("DISPLAY"), WaylandPlatformInstalled()};
}

}  // namespace twinlark
