#include "tests/support/reader_events.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace twinlark::testing {

// The platform's accessibility says whether a reader is there; QAccessible::setActive does not
// reach it.
void SetReaderPresent(bool present) {
  if (QPlatformAccessibility* platform =
          QGuiApplicationPrivate::platformIntegration()->accessibility())
    platform->setActive(present);
}

}  // namespace twinlark::testing
