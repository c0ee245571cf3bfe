// The game's wake-ups when idle, counted as the context switches of all its threads over 5 s
// in each scene. Runs the game's window in this process on a real X server (DISPLAY) with the
// game's own timers; the pointer is placed for real, so the buttons' pointer watch sees it.
//   twinlark_idle_wakeups
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "window/game_timers.h"
#include "window/main_window.h"
#include "window/panels/panel.h"
#include "window/platform/quiet_paints.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace {

namespace fs = std::filesystem;
using twinlark::MainWindow;

constexpr int kCountMs = 5000;

long long ContextSwitches() {
  long long sum = 0;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
          line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        sum += std::stoll(line.substr(line.find(':') + 1));
      }
    }
  }
  return sum;
}

// The event loop for ms, woken only by what the game arms (QTest::qWait polls every 10 ms).
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

void Count(const char* scene, const char* goal) {
  Wait(1000);
  const long long before = ContextSwitches();
  Wait(kCountMs);
  std::printf("wake-ups in 5 s  %-44s %6lld   (goal %s)\n", scene, ContextSwitches() - before,
              goal);
  std::fflush(stdout);
}

void PointerAway(const MainWindow& window) {
  QCursor::setPos(window.screen()->geometry().bottomRight() - QPoint(5, 5));
  Wait(100);
}

void PlayButton(MainWindow& window) {
  twinlark::xpcmdbutton& play = *window.panel(twinlark::kAboutBox).closeButton();
  QTest::mouseClick(&play, Qt::LeftButton, {}, play.rect().center());
}

void Win(MainWindow& window) {
  const auto& board = window.game().state().board;
  for (int16_t pair = 1; pair <= 28; ++pair) {
    for (int16_t cell = 1; cell <= 56; ++cell) {
      if (board[std::size_t(cell)] == pair)
        window.game().CoverMouseDown(cell);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir store;
  qputenv("XDG_CONFIG_HOME", store.path().toUtf8());
  twinlark::PreferQuietPaints();  // as the game does
  QApplication app(argc, argv);
  twinlark::ForgetQuietPaintsChoice();
  twinlark::PreciseTimers timers;
  {
    MainWindow window(timers, [] {});
    window.show();
    PointerAway(window);
    Count("on the about panel", "≤ 1");
    PlayButton(window);
    Count("in a game, the pointer away", "the clock: ≤ 12");
  }
  {
    MainWindow window(timers, [] {});
    window.show();
    Wait(500);
    twinlark::xpcmdbutton& play = *window.panel(twinlark::kAboutBox).closeButton();
    QCursor::setPos(play.mapToGlobal(play.rect().center()));
    Wait(200);
    PlayButton(window);
    Count("in a game, the pointer on \"Играть >\"'s place", "the clock: ≤ 12");
    window.OptionsClick();
    Count("on the options panel", "≤ 1");
  }
  {
    MainWindow window(timers, [] {});
    window.show();
    PointerAway(window);
    PlayButton(window);
    Wait(1000);
    Win(window);
    Wait(1500);
    window.RecClick();
    Count("on the records panel, a new row blinking", "its due, 10 blinks");
  }
  return 0;
}
