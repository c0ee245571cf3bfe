// Starts the game's window with its real timers and ending, lets it draw its first frame,
// changes both settings and chooses "Выход". The process must end there with success; reaching the
// end of main is a failure.
#include <QApplication>

#include "tests/support/first_frame_wait.h"
#include "window/game_timers.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  twinlark::PreciseTimers timers;
  twinlark::MainWindow window(timers, twinlark::EndProcessNow);
  window.show();
  if (!twinlark::testing::WaitForFirstFrame(window))
    return 4;
  window.game().SetTimeLimit(120);
  window.game().SetCellShell(2);
  window.ExitGameClick();
  return 3;
}
