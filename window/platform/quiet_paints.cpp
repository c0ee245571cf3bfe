#include "window/platform/quiet_paints.h"

#include <QByteArray>
#include <QtGlobal>

namespace twinlark {

void PreferQuietPaints() {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
    qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

}  // namespace twinlark
