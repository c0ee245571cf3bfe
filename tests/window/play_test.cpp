/*
 * Plays through the window with timers that the tests tick by hand, and checks which panels, menus
 * and clocks are active at each stage. A deal starts the opening sweep, whose end hands over to
 * play; finding the last pair starts the closing sweep, whose end brings up the result panel. The
 * tests step in at the awkward moments of that path: a panel opened during play, a menu chosen
 * before a sweep has made a step, or menus enabled in the middle of one. Sweeps are ticked until
 * their timer switches itself off, mostly with a limit of 100 steps so that a sweep that never
 * ends fails the test.
 */
#include <QMouseEvent>
#include <QTest>

#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

// Cells are numbered from 1 to kCells, and one hidden face is enough for false.
bool AllFacesShown(const WindowTest& t) {
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    if (!t.Shown(QStringLiteral("img_co_%1").arg(cell)))
      return false;
  }
  return true;
}

using CloseRuleTest = WindowTest;

// The four close buttons act alike: what follows depends only on whether a game runs.
TEST_F(CloseRuleTest, EveryCloseButtonDealsWhenNoGameRuns) {
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    MainWindow& w = Open();
    w.HidePanels();
    // Each close button sits on its own panel. Showing that panel directly lets all four be
    // clicked from the same state, without the steps that normally open it.
    Find(QStringLiteral("btn_cls_%1").arg(k)).parentWidget()->show();
    Click(QStringLiteral("btn_cls_%1").arg(k));
    for (const char* name : {"about_box", "result_box", "param_box", "records_box", "Shape2"}) {
      EXPECT_FALSE(Shown(name)) << name;
    }
    EXPECT_EQ(MenusEnabled(), (std::array{false, false, false})) << "the sweep keeps them off";
    EXPECT_FALSE(Timer("blinking").Enabled());
    EXPECT_TRUE(Timer("timer").Enabled()) << "the clock runs through the opening sweep";
    EXPECT_TRUE(Timer("starting").Enabled());
    EXPECT_TRUE(AllFacesShown(*this));
  }
}

TEST_F(CloseRuleTest, EveryCloseButtonReturnsToTheRunningGame) {
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    MainWindow& w = Open();
    DealFromAbout();
    Tick("timer", 3);
    // This is a copy taken before the click; a reference to the live state would be compared with
    // itself and match whatever the click did.
    const GameState before = game().state();
    // Opening the options stops the clock, so the enabled clock checked below shows that the close
    // button started it again. The panel is then swapped for the one that holds button k.
    w.OptionsClick();
    w.HidePanels();
    Find(QStringLiteral("btn_cls_%1").arg(k)).parentWidget()->show();
    Click(QStringLiteral("btn_cls_%1").arg(k));
    EXPECT_EQ(game().state().board, before.board);
    EXPECT_EQ(game().state().elapsed, 3);
    EXPECT_FALSE(Timer("starting").Enabled()) << "no new deal";
    EXPECT_TRUE(Timer("timer").Enabled());
    EXPECT_EQ(MenusEnabled(), (std::array{true, true, true}));
  }
}

using DealTest = WindowTest;

TEST_F(DealTest, OpeningSweepKeepsTheMenusDisabledToItsEndThenStartsPlay) {
  MainWindow& w = Open();
  Click("btn_cls_0");
  EXPECT_TRUE(Timer("timer").Enabled());
  EXPECT_TRUE(AllFacesShown(*this));
  int steps = 0;
  while (Timer("starting").Enabled()) {
    // Something else enabling the menus mid-sweep is undone by the next step.
    w.EnableElements();
    Tick("starting");
    ++steps;
    // The tick that ends the sweep also enables the menus, so they are expected to be off only
    // while the sweep's timer still runs.
    if (Timer("starting").Enabled()) {
      EXPECT_EQ(MenusEnabled(), (std::array{false, false, false})) << steps;
    }
    ASSERT_LT(steps, 100);
  }
  EXPECT_EQ(MenusEnabled(), (std::array{true, true, true}));
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    EXPECT_TRUE(Shown(QStringLiteral("img_cc_%1").arg(cell))) << cell;
  }
  EXPECT_TRUE(Timer("timer").Enabled());
}

TEST_F(DealTest, NewGameDuringPlayDealsAtOnceAndRestartsTheCount) {
  Open();
  DealFromAbout();
  Tick("timer", 4);
  // Leaves a cell open and four seconds on the count, so that the new deal has something to reset.
  PressCell(5);
  ClickMenu("NewG");
  EXPECT_EQ(game().state().elapsed, 0);
  EXPECT_TRUE(Timer("starting").Enabled());
  EXPECT_TRUE(Timer("timer").Enabled());
  EXPECT_TRUE(AllFacesShown(*this));
  EXPECT_FALSE(Shown("img_cc_5"));
  // No step of the sweep has been ticked yet, so this shows that the clock already counts from 0
  // to 1 during the sweep.
  Tick("timer");
  EXPECT_EQ(game().state().elapsed, 1);
}

// One kind of mouse press; the text becomes the last part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct PressCase {
  const char* what;
  QEvent::Type type;
  Qt::MouseButton button;
};

class CoverPressTest : public WindowTest, public ::testing::WithParamInterface<PressCase> {};

// A cell opens on the press of any button; a fast second press comes as a double click.
TEST_P(CoverPressTest, PressOpensTheCell) {
  Open();
  DealFromAbout();
  const auto [first, second] = CellsOf(3);
  // With one cell of the pair already open, the press under test completes the pair, and the
  // judged pair proves that the press reached the game.
  PressCell(first);
  QWidget& cover = Find(QStringLiteral("img_cc_%1").arg(second));
  // The event is built by hand and sent straight to the cover, so the double click arrives without
  // the ordinary press that would precede it and has to open the cell by itself.
  QMouseEvent press(GetParam().type, QPointF(16, 16), cover.mapToGlobal(QPointF(16, 16)),
                    GetParam().button, GetParam().button, Qt::NoModifier);
  QCoreApplication::sendEvent(&cover, &press);
  EXPECT_FALSE(Shown(QStringLiteral("img_cc_%1").arg(second)));
  EXPECT_TRUE(Shown(QStringLiteral("img_co_%1").arg(second)));
  EXPECT_TRUE(game().state().ii[second]) << "the pair was judged";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, CoverPressTest,
    ::testing::Values(PressCase{"left", QEvent::MouseButtonPress, Qt::LeftButton},
                      PressCase{"right", QEvent::MouseButtonPress, Qt::RightButton},
                      PressCase{"middle", QEvent::MouseButtonPress, Qt::MiddleButton},
                      PressCase{"double", QEvent::MouseButtonDblClick, Qt::LeftButton}),
    [](const auto& info) { return info.param.what; });

using PanelDuringPlayTest = WindowTest;

TEST_F(PanelDuringPlayTest, OptionsPauseTheClockWhileTheWaitingPairIsCovered) {
  Open();
  DealFromAbout();
  Tick("timer", 2);
  // Two different faces are left open, and the "wait" timer runs until it covers them again. That
  // timer must go on behind the panel while the clock stands still.
  const auto [a, b] = Mismatch();
  PressCell(a);
  PressCell(b);
  ASSERT_TRUE(Timer("wait").Enabled());
  const auto board = game().state().board;

  ClickMenu("Options");
  EXPECT_TRUE(Shown("param_box"));
  EXPECT_FALSE(Timer("timer").Enabled());
  EXPECT_EQ(MenusEnabled(), (std::array{false, false, false}));
  // These five ticks fall in the pause: the count is still 2 after the panel closes, and the next
  // tick makes it 3.
  Tick("timer", 5);
  Tick("wait");
  EXPECT_TRUE(Shown(QStringLiteral("img_cc_%1").arg(a))) << "covered behind the panel";
  EXPECT_TRUE(Shown(QStringLiteral("img_cc_%1").arg(b)));

  Click("btn_cls_2");
  EXPECT_FALSE(Shown("param_box"));
  EXPECT_EQ(game().state().elapsed, 2);
  EXPECT_EQ(game().state().board, board);
  EXPECT_TRUE(Timer("timer").Enabled());
  EXPECT_FALSE(Timer("starting").Enabled());
  Tick("timer");
  EXPECT_EQ(game().state().elapsed, 3);
}

TEST_F(PanelDuringPlayTest, RecordsFromTheMenuShowNoHighlight) {
  Open();
  DealFromAbout();
  ClickMenu("Records");
  EXPECT_TRUE(Shown("records_box"));
  EXPECT_FALSE(Timer("timer").Enabled());
  EXPECT_FALSE(Timer("blinking").Enabled());
  EXPECT_FALSE(Shown("Shape2"));
  // An odd number of ticks matters: if they got through, the highlight would end up toggled,
  // whereas an even number would cancel out and hide the mistake.
  Tick("blinking", 3);
  EXPECT_FALSE(Shown("Shape2"));
  Click("btn_cls_3");
  EXPECT_TRUE(Timer("timer").Enabled());
  EXPECT_FALSE(Timer("starting").Enabled());
}

TEST_F(PanelDuringPlayTest, ClosingSweepKeepsTheMenusDisabled) {
  MainWindow& w = Open();
  DealFromAbout();
  // Opening both cells of each pair in turn leaves no mismatch to wait for, and the last pair wins
  // the game and starts the closing sweep.
  for (int16_t pair = 1; pair <= kPairs; ++pair) {
    const auto [a, b] = CellsOf(pair);
    PressCell(a);
    PressCell(b);
  }
  ASSERT_TRUE(Timer("finishing").Enabled());
  EXPECT_FALSE(Timer("timer").Enabled());
  int steps = 0;
  while (Timer("finishing").Enabled()) {
    w.EnableElements();
    Tick("finishing");
    // Unlike the opening sweep, this one leaves the menus off after its last step too, because the
    // result panel is then up; the check therefore has no condition.
    EXPECT_EQ(MenusEnabled(), (std::array{false, false, false})) << steps;
    ASSERT_LT(++steps, 100);
  }
  EXPECT_TRUE(Shown("result_box"));
}

// A menu chosen before a sweep's first step used to open its panel and leave the sweep's end
// to start the clock and the menus behind it.
TEST_F(PanelDuringPlayTest, NoMenuOpensBeforeASweepsFirstStep) {
  for (const char* menu : {"Options", "Records", "NewG"}) {
    SCOPED_TRACE(menu);
    Open();
    Click("btn_cls_0");
    // The sweep has been started but not ticked, which is the moment this test is about.
    ClickMenu(menu);
    RunSweep("starting");
    EXPECT_FALSE(Shown("param_box"));
    EXPECT_FALSE(Shown("records_box"));
    EXPECT_TRUE(Timer("timer").Enabled());

    for (int16_t pair = 1; pair <= kPairs; ++pair) {
      const auto [a, b] = CellsOf(pair);
      PressCell(a);
      PressCell(b);
    }
    // The last pair has just been found and the closing sweep has not made a step. A new deal
    // accepted here would replace the won game before its result is shown.
    ClickMenu(menu);
    RunSweep("finishing");
    EXPECT_TRUE(Shown("result_box")) << "the win is not lost to a new deal";
    EXPECT_FALSE(Shown("param_box"));
    EXPECT_FALSE(Shown("records_box"));
  }
}

}  // namespace
}  // namespace twinlark::testing
