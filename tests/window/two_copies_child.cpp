// One copy of the game for the two-copies test: the real window on the offscreen platform, its
// timers ticked here, driven by lines on standard input:
//   win NAME SECONDS   play a game to its end in SECONDS clock ticks and enter NAME
//   close              close the window as its close box does, and exit
// It answers "ready" once started and "done" after each win.
#include <QApplication>
#include <QLineEdit>
#include <QTextStream>
#include <cstdio>

#include "tests/support/fake_timers.h"
#include "window/main_window.h"

namespace {

void Win(twinlark::MainWindow& window, twinlark::testing::FakeTimers& timers, const QString& name,
         int seconds) {
  if (!window.game().gameRunning())
    window.CloseClick();
  while (timers["starting"].Enabled())
    timers["starting"].Tick();
  for (int i = 0; i < seconds; ++i)
    timers["timer"].Tick();
  const twinlark::GameState& state = window.game().state();
  for (int16_t pair = 1; pair <= twinlark::kPairs; ++pair) {
    for (int16_t cell = 1; cell <= twinlark::kCells; ++cell) {
      if (state.board[cell] == pair)
        window.game().CoverMouseDown(cell);
    }
  }
  while (timers["finishing"].Enabled())
    timers["finishing"].Tick();
  window.findChild<QLineEdit*>(QStringLiteral("thename"))->setText(name);
  window.RecClick();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  twinlark::testing::FakeTimers timers;
  twinlark::MainWindow window(
      timers, [] { std::_Exit(3); }, [](const QUrl&) { return true; });
  window.show();
  QTextStream in(stdin);
  QTextStream out(stdout);
  out << "ready\n" << Qt::flush;
  for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
    const QStringList words = line.split(u' ');
    if (words.value(0) == u"win" && words.size() == 3) {
      Win(window, timers, words[1], words[2].toInt());
      out << "done\n" << Qt::flush;
    } else if (words.value(0) == u"close") {
      window.close();
      return 0;
    }
  }
  return 2;
}
