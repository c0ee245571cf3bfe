#include "app/app_identity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

namespace twinlark {

void SetAppIdentity() {
  QCoreApplication::setOrganizationName(QStringLiteral("Kestavon"));
  QCoreApplication::setOrganizationDomain(QStringLiteral("example.org"));
  // The window's WM_CLASS class on X11; the desktop entry's StartupWMClass repeats it.
  QCoreApplication::setApplicationName(QStringLiteral(TWINLARK_WM_CLASS));
  QCoreApplication::setApplicationVersion(QStringLiteral(TWINLARK_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(TWINLARK_APP_ID));
}

}  // namespace twinlark
