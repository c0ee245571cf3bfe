// Starts the game's window with its real timers and ending, changes both settings and chooses
// "Выход". The process must end there with success; reaching the end of main is a failure.
#include <QApplication>

#include "window/game_timers.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  twinlark::PreciseTimers timers;
  twinlark::MainWindow window(timers, twinlark::EndProcessNow);
  window.show();
  window.game().timeLimit() = 120;
  window.game().cellShell() = 2;
  window.ExitGameClick();
  return 3;
}
