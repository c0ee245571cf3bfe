// The keyboard focus as a player sees it, to look at (not part of the game): writes into the
// folder OUT, for each cell style, the board with the focus ring on a covered cell, on the
// cover under the pointer, on an open face and on a found pair, and the panels with their
// focused button and preview.
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=2] BUILD/tools/gallery/focus_demo OUT
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "tests/support/fake_timers.h"
#include "window/board/board.h"
#include "window/board/cell_press.h"
#include "window/board/cover.h"
#include "window/keyboard/board_keys.h"
#include "window/main_window.h"
#include "window/panels/panel.h"
#include "window/widgets/fonts.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace {

using twinlark::MainWindow;

void Key(QWidget* to, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(to, &release);
}

void MoveOver(QWidget* widget) {
  QMouseEvent move(QEvent::MouseMove, QPointF(16, 16), widget->mapToGlobal(QPointF(16, 16)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// In device pixels, one to one.
QImage Shot(MainWindow& window) {
  QApplication::processEvents();
  QImage shot = window.centralWidget()->grab().toImage();
  shot.setDevicePixelRatio(1.0);
  return shot;
}

// Side by side, with a grey gap.
QImage Row(const std::vector<QImage>& shots) {
  int width = 0;
  int height = 0;
  for (const QImage& shot : shots) {
    width += shot.width() + 8;
    height = std::max(height, shot.height());
  }
  QImage row(width, height, QImage::Format_RGB32);
  row.fill(QColor(0x30, 0x30, 0x30));
  QPainter painter(&row);
  int x = 0;
  for (const QImage& shot : shots) {
    painter.drawImage(x, 0, shot);
    x += shot.width() + 8;
  }
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  twinlark::SetDefaultFont();
  if (argc < 2) {
    std::fprintf(stderr, "usage: focus_demo OUT\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
  const QString suffix = QStringLiteral("_x%1.png").arg(qRound(app.devicePixelRatio()));

  twinlark::testing::FakeTimers timers;
  MainWindow window(
      timers, [] {}, [](const QUrl&) { return true; });
  window.show();
  QApplication::setActiveWindow(&window);
  std::vector<QImage> panels{Shot(window)};

  window.panel(twinlark::kAboutBox).closeButton()->Press();
  for (int i = 0; i < 100 && timers[QStringLiteral("starting")].Enabled(); ++i)
    timers[QStringLiteral("starting")].Tick();

  const twinlark::Board& board = window.board();
  auto* boardWidget = const_cast<twinlark::Board*>(&board);
  std::vector<QImage> rows;
  for (int16_t style = 0; style < 3; ++style) {
    window.game().SetCellShell(style);
    std::vector<QImage> shots;
    MoveOver(board.cover(11));
    window.boardKeys().MoveTo(10);
    Key(boardWidget, Qt::Key_Left);
    Key(boardWidget, Qt::Key_Right);
    shots.push_back(Shot(window));  // a covered cell
    Key(boardWidget, Qt::Key_Right);
    shots.push_back(Shot(window));  // the cover under the pointer
    // A found pair, then an open face beside it.
    int16_t first = 0;
    int16_t second = 0;
    for (int16_t cell = 1; cell <= twinlark::kCells; ++cell) {
      if (window.game().state().board[cell] != style + 1 || window.game().state().ii[cell])
        continue;
      (first == 0 ? first : second) = cell;
    }
    twinlark::PressCellAsMouse(board, first);
    twinlark::PressCellAsMouse(board, second);
    window.boardKeys().MoveTo(second);
    Key(boardWidget, Qt::Key_Home);
    Key(boardWidget, Qt::Key_End);
    window.boardKeys().MoveTo(second);
    shots.push_back(Shot(window));
    int16_t lone = 1;
    while (window.game().state().ii[lone] || !board.cover(lone)->shown())
      ++lone;
    window.boardKeys().MoveTo(lone);
    Key(boardWidget, Qt::Key_Space);
    shots.push_back(Shot(window));
    Key(boardWidget, Qt::Key_Space);  // nothing: the cell is open
    rows.push_back(Row(shots));
  }
  bool ok = true;
  for (int16_t style = 0; style < 3; ++style)
    ok &= rows[style].save(out + QStringLiteral("/board_style%1").arg(style) + suffix);

  window.OptionsClick();
  panels.push_back(Shot(window));
  QWidget* focused = QApplication::focusWidget();
  for (int i = 0; i < 5 && focused != nullptr; ++i) {
    Key(focused, Qt::Key_Tab);
    focused = QApplication::focusWidget();
    if (i == 0 || i == 1)
      panels.push_back(Shot(window));
  }
  ok &= Row(panels).save(out + QStringLiteral("/panels") + suffix);
  return ok ? 0 : 1;
}
