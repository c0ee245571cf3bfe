// Every scene a player sees, to look at (not part of the game): writes one grab of the whole
// window per scene, in each language the game speaks, into OUT/ru and OUT/en, the same pixels
// on every run, so that two builds can be compared by eye and with cmp.
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=2] BUILD/tools/gallery/panel_gallery OUT
//
// The window deals from its own source, seeded afresh at every start, so the gallery shows
// every deal with one fixed layout of its own: it gives the faces their pictures the way the
// deal does, and before the game it plays it deals again until the cells it opens pair up in
// the game as they do in the layout.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "engine/random_source.h"
#include "tests/support/fake_timers.h"
#include "window/board/board.h"
#include "window/board/cell_press.h"
#include "window/board/cover.h"
#include "window/keyboard/board_keys.h"
#include "window/main_window.h"
#include "window/panels/panel.h"
#include "window/widgets/elided_label.h"
#include "window/widgets/fonts.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace {

using twinlark::MainWindow;
using Layout = std::array<int16_t, twinlark::kCells + 1>;

constexpr uint64_t kLayoutSeed = 2718;
// Open in the play scenes: a found pair around this cell, and a wrong guess waiting.
constexpr int16_t kFoundCell = 19;
constexpr int16_t kGuessFrom = 35;
// Under the pointer in the style scenes.
constexpr int16_t kPointerCell = 52;

template <class T = QWidget>
T& Find(const MainWindow& window, const char* name) {
  auto* found = window.findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr)
    qFatal("no element %s", name);
  return *found;
}

void Click(QWidget& widget) {
  const QPointF centre = QRectF(widget.rect()).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, centre, widget.mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
}

// The covers take a new style at the pointer's next move over the board.
void MoveOver(QWidget& widget) {
  const QPointF centre = QRectF(widget.rect()).center();
  QMouseEvent move(QEvent::MouseMove, centre, widget.mapToGlobal(centre), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

void Type(QWidget& to, char digit) {
  QKeyEvent press(QEvent::KeyPress, digit, Qt::NoModifier, QString(QChar::fromLatin1(digit)));
  QApplication::sendEvent(&to, &press);
}

void Tick(twinlark::testing::FakeTimers& timers, const char* name, int times = 1) {
  for (int i = 0; i < times; ++i)
    timers[QString::fromLatin1(name)].Tick();
}

// Runs a 10 ms sweep to its end.
bool RunSweep(twinlark::testing::FakeTimers& timers, const char* name) {
  twinlark::testing::FakeTimer& timer = timers[QString::fromLatin1(name)];
  for (int step = 0; step < 100 && timer.Enabled(); ++step)
    timer.Tick();
  return !timer.Enabled();
}

// One fixed layout of the 28 pairs, shuffled from a fixed seed.
Layout FixedLayout() {
  Layout layout{};
  for (int16_t cell = 1; cell <= twinlark::kCells; ++cell)
    layout[cell] = static_cast<int16_t>((cell + 1) / 2);
  twinlark::DefaultRandomSource random(kLayoutSeed);
  for (int16_t cell = twinlark::kCells; cell > 1; --cell) {
    const auto other = static_cast<int16_t>(1 + static_cast<int>(random.Next() * cell));
    std::swap(layout[cell], layout[other]);
  }
  return layout;
}

void ShowLayout(MainWindow& window, const Layout& layout) {
  for (int16_t cell = 1; cell <= twinlark::kCells; ++cell)
    window.SetFacePicture(cell, layout[cell]);
}

// The whole window in device pixels, one to one.
QImage Shot(MainWindow& window) {
  QApplication::processEvents();
  QImage shot = window.grab().toImage();
  shot.setDevicePixelRatio(1.0);
  return shot;
}

// Every scene of one game, into the folder out, in the language of the translators installed.
bool DrawScenes(const QString& out) {
  QDir().mkpath(out);
  QTemporaryDir home;
  if (!home.isValid())
    return false;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
  // A blinking caret would make the grabs depend on the clock.
  QApplication::setCursorFlashTime(0);

  twinlark::testing::FakeTimers timers;
  MainWindow window(
      timers, [] {}, [](const QUrl&) { return true; });
  window.show();
  QApplication::setActiveWindow(&window);

  bool ok = true;
  auto save = [&](const char* name, MainWindow& from) {
    const QString path = out + QLatin1Char('/') + QString::fromLatin1(name);
    const bool saved = Shot(from).save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    ok &= saved;
  };
  const twinlark::Game& game = window.game();
  const twinlark::GameState& state = game.state();
  const twinlark::Board& board = window.board();
  const Layout layout = FixedLayout();

  save("01_about.png", window);
  {
    // Alt where only "Выход" works: the keys land on it.
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt);
    ok &= window.menuBar()->activeAction() != nullptr;
    save("01_about_menu_by_alt.png", window);
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
  }

  window.panel(twinlark::kAboutBox).closeButton()->Press();
  ShowLayout(window, layout);
  Tick(timers, "starting", 24);
  save("02_deal_mid_sweep.png", window);
  ok &= RunSweep(timers, "starting");

  // The cells to open, chosen on the layout; the game is dealt until it pairs them alike.
  const int16_t found = kFoundCell;
  int16_t partner = 1;
  while (partner == found || layout[partner] != layout[found])
    ++partner;
  int16_t guess = kGuessFrom;
  while (guess == found || guess == partner)
    ++guess;
  int16_t other = static_cast<int16_t>(guess + 1);
  while (other == found || other == partner || layout[other] == layout[guess])
    ++other;
  auto fits = [&] {
    return state.board[found] == state.board[partner] && state.board[guess] != state.board[other];
  };
  for (int deal = 0; deal < 10000 && !fits(); ++deal)
    window.NewGClick();
  if (!fits()) {
    std::fprintf(stderr, "no deal pairs the chosen cells\n");
    return false;
  }
  ShowLayout(window, layout);
  ok &= RunSweep(timers, "starting");
  Tick(timers, "timer", 37);
  for (const int16_t cell : {found, partner, guess, other})
    ok &= twinlark::PressCellAsMouse(board, cell);
  save("03_play_found_pair_and_wrong_guess.png", window);
  {
    // The keys' ring on a cell of the found pair; a press on the board puts the mouse back in
    // charge, so that the later scenes show no ring.
    auto& boardWidget = const_cast<twinlark::Board&>(board);
    boardWidget.setFocus();
    window.boardKeys().MoveTo(found);
    QTest::keyClick(&boardWidget, Qt::Key_Space);
    save("03_play_keys_ring_on_found_cell.png", window);
    // At the board's corners the ring is cut by the board's edge.
    window.boardKeys().MoveTo(1);
    save("03_play_keys_ring_on_first_cell.png", window);
    window.boardKeys().MoveTo(twinlark::kCells);
    save("03_play_keys_ring_on_last_cell.png", window);
    QTest::mouseClick(&boardWidget, Qt::LeftButton, {}, QPoint(1, 1));
  }

  window.OptionsClick();
  save("04_options.png", window);
  for (int style = 0; style < 3; ++style) {
    // Tab from the panel's button reaches the previews from the left: style 0, 2, 1.
    static constexpr std::array<const char*, 3> kFocusShots = {"04_options_focus_style0.png",
                                                               "04_options_focus_style2.png",
                                                               "04_options_focus_style1.png"};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    save(kFocusShots[static_cast<size_t>(style)], window);
  }
  window.panel(twinlark::kParamBox).closeButton()->setFocus();
  const int16_t startStyle = window.game().cellShell();
  static constexpr std::array<const char*, 3> kStyleShots = {
      "08_style0_in_play.png", "08_style1_in_play.png", "08_style2_in_play.png"};
  static constexpr std::array<const char*, 3> kStyleCells = {"cell_0", "cell_1", "cell_2"};
  for (int16_t style = 0; style < 3; ++style) {
    if (style > 0)
      window.OptionsClick();
    Click(Find(window, kStyleCells[style]));
    ok &= window.game().cellShell() == style;
    window.panel(twinlark::kParamBox).closeButton()->Press();
    MoveOver(*board.cover(kPointerCell));
    save(kStyleShots[style], window);
  }
  window.OptionsClick();
  Click(Find(window, kStyleCells[startStyle]));
  window.panel(twinlark::kParamBox).closeButton()->Press();
  MoveOver(*board.cover(kPointerCell));

  // The wrong guess turns back, then every pair left is opened.
  for (int i = 0; i < 10 && timers[QStringLiteral("wait")].Enabled(); ++i)
    Tick(timers, "wait");
  Tick(timers, "timer", 58);
  for (int16_t cell = 1; cell <= twinlark::kCells; ++cell) {
    if (state.ii[cell])
      continue;
    for (int16_t mate = cell + 1; mate <= twinlark::kCells; ++mate) {
      if (state.board[mate] == state.board[cell]) {
        ok &= twinlark::PressCellAsMouse(board, cell);
        ok &= twinlark::PressCellAsMouse(board, mate);
        break;
      }
    }
  }
  ok &= RunSweep(timers, "finishing");
  save("05_result_win.png", window);
  {
    // The name box as a player typing sees it: focused, its text selected, then the caret.
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("thename"));
    name->setFocus();
    name->selectAll();
    QCoreApplication::processEvents();
    save("05_result_win_name_selected.png", window);
    name->setText(QStringLiteral("Ёжик Petrov"));
    name->setCursorPosition(4);
    QCoreApplication::processEvents();
    save("05_result_win_name_caret.png", window);
    name->setText(QCoreApplication::translate("Panels", "Я"));
    window.setFocus();
  }

  Click(Find(window, "btn_rec"));
  Tick(timers, "blinking");  // the row shows after its first half second hidden
  save("07_records_new_entry.png", window);

  window.panel(twinlark::kRecordsBox).closeButton()->Press();
  ShowLayout(window, layout);
  ok &= RunSweep(timers, "starting");
  window.OptionsClick();
  auto& minutes = Find<QLineEdit>(window, "op_ttime");
  minutes.setFocus();
  Type(minutes, '1');
  ok &= window.game().timeLimit() == 60;
  window.panel(twinlark::kParamBox).closeButton()->Press();
  for (int i = 0; i < 100 && game.gameRunning(); ++i)
    Tick(timers, "timer");
  ok &= !game.gameRunning();
  save("06_result_loss.png", window);

  // Alt, then Right: the second command chosen by the keys.
  window.panel(twinlark::kResultBox).closeButton()->Press();
  ShowLayout(window, layout);
  ok &= RunSweep(timers, "starting");
  const auto focused = [&window]() -> QWidget* {
    QWidget* widget = QApplication::focusWidget();
    return widget != nullptr ? widget : &window;
  };
  QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(focused(), Qt::Key_Alt);
  QTest::keyClick(focused(), Qt::Key_Right);
  ok &= window.menuBar()->activeAction() != nullptr;
  save("09_menu_chosen_by_keys.png", window);
  QTest::keyClick(focused(), Qt::Key_Escape);

  // Names of other scripts and with a tab, as a hand-edited store holds them.
  window.RecordsClick();
  static constexpr std::array<const char*, 4> kNames = {
      "שמואל בן־אברהם הכהן מירושלים", "عبد الرحمن بن محمد الإسكندراني",
      "Tab\there and more\tand more", "Ярослава Святополковна Ш."};
  for (int row = 0; row < 4; ++row) {
    Find<twinlark::ElidedLabel>(window, qPrintable(QStringLiteral("rec_n_%1").arg(row)))
        .SetCaption(QString::fromUtf8(kNames[static_cast<size_t>(row)]));
  }
  save("10_records_names_of_other_scripts.png", window);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  twinlark::SetDefaultFont();
  if (argc < 2) {
    std::fprintf(stderr, "usage: panel_gallery OUT\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  bool ok = DrawScenes(out + QStringLiteral("/ru"));
  QTranslator english;
  ok &= english.load(QStringLiteral("twinlark_en"), QStringLiteral(":/i18n")) &&
        QCoreApplication::installTranslator(&english);
  ok &= DrawScenes(out + QStringLiteral("/en"));
  return ok ? 0 : 1;
}
