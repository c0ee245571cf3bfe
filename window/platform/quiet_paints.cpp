/*
 * One process-wide flag links the two calls: it is true only after a successful qputenv here, so
 * an inherited variable is never removed.
 */
#include "window/platform/quiet_paints.h"

#include <QByteArray>
#include <QtGlobal>

namespace twinlark {
namespace {

constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
bool setByTheGame = false;

}  // namespace

void PreferQuietPaints() {
  if (!qEnvironmentVariableIsSet(kNoSharedMemory))
    setByTheGame = qputenv(kNoSharedMemory, QByteArrayLiteral("1"));
}

void ForgetQuietPaintsChoice() {
  if (setByTheGame)
    qunsetenv(kNoSharedMemory);
  setByTheGame = false;
}

}  // namespace twinlark
