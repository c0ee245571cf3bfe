#include <QApplication>
#include <QByteArray>
#include <QString>

#include "app/app_identity.h"
#include "app/platform_choice.h"
#include "app/store_at_exit.h"
#include "persistence/Registry.h"
#include "persistence/records.h"
#include "translations/translations.h"
#include "window/game_timers.h"
#include "window/main_window.h"
#include "window/widgets/fonts.h"

// The X11 server's shared memory and the POSIX signals are Linux's; Windows has neither.
#ifndef Q_OS_WIN
#include "app/close_on_signals.h"
#include "window/platform/quiet_paints.h"
#endif

int main(int, char** argv) {
  // The game takes no command line, not even Qt's own options (-reverse would mirror it); it
  // names Qt's platform itself where Qt would first try one that is not there.
  QByteArray platform = twinlark::ChosenPlatform(twinlark::ThisPlatformScene());
  char platformOption[] = "-platform";
  int qtArgc = platform.isEmpty() ? 1 : 3;
  char* qtArgv[] = {argv[0], platformOption, platform.data(), nullptr};
#ifndef Q_OS_WIN
  twinlark::PreferQuietPaints();
#endif
  QApplication app(qtArgc, qtArgv);
#ifndef Q_OS_WIN
  twinlark::ForgetQuietPaintsChoice();
#endif
  twinlark::SetAppIdentity();
  const QString language = twinlark::GameLanguage();
  twinlark::LoadGameTranslations(app, language);
  twinlark::LoadQtTranslations(app, language);
  twinlark::SetDefaultFont();
  twinlark::PreciseTimers timers;
  // "Выход" ends at once without the shut-down, but a record shown while another copy held the
  // store still waits for it.
  twinlark::MainWindow window(timers, [] {
    twinlark::StoreOwedRecords(twinlark::kShutDownLockWait);
    twinlark::EndProcessNow();
  });
#ifndef Q_OS_WIN
  const twinlark::CloseOnSignals signalsClose(window);
#endif
  const twinlark::StoreAtExit storeAtExit(window);
  window.show();
  return app.exec();
}
