#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "temp_registry_win.h"
#else
#include "temp_store.h"
#endif

namespace twinlark::testing {

// A store of the test's own on either backing: a temporary folder for the store file, or the
// current user's registry branch mapped onto a temporary key.
#ifdef Q_OS_WIN
using OwnStoreTest = TempRegistryTest;
#else
using OwnStoreTest = TempStoreTest;
#endif

}  // namespace twinlark::testing
