#include <QApplication>
#include <QString>

#include "app/app_identity.h"
#include "app/close_on_signals.h"
#include "app/store_at_exit.h"
#include "persistence/Registry.h"
#include "persistence/records.h"
#include "translations/translations.h"
#include "window/game_timers.h"
#include "window/main_window.h"
#include "window/platform/quiet_paints.h"
#include "window/widgets/fonts.h"

int main(int, char** argv) {
  // The game takes no command line, not even Qt's own options (-reverse would mirror it).
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  twinlark::PreferQuietPaints();
  QApplication app(qtArgc, qtArgv);
  twinlark::ForgetQuietPaintsChoice();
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
  const twinlark::CloseOnSignals signalsClose(window);
  const twinlark::StoreAtExit storeAtExit(window);
  window.show();
  return app.exec();
}
