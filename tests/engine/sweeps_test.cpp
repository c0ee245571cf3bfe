/*
 * Plays the opening and closing sweeps tick by tick against the recording view and compares the
 * logged calls with expected lists. view.Take() empties the log, so it runs just before a step
 * whose calls are to be compared. Later tests break into a sweep with presses, a new deal, a loss
 * or a win. A direct game.TimerTick delivers the tick of a disabled timer, which the fixture's
 * Tick would reject.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "tests/engine/recording_view.h"

namespace twinlark::testing {
namespace {

class SweepsTest : public EngineTest {
 protected:
  // Relies on the in-order deal: cells 2p - 1 and 2p match, so pressing 1, 2, 3 and on to 56 finds
  // a pair at each even cell and leaves no differing pair waiting. Covers must be shown, or Press
  // fails.
  void WinGame() {
    for (int16_t cell = 1; cell <= kCells; ++cell) {
      Press(cell);
    }
    ASSERT_TRUE(view.enabled(Timer::finishing));
  }

  // Steps 1 to 56 each disable the menus and cover their cell; step 57 covers nothing.
  void ExpectSweep(Timer timer, const int16_t& counter, const std::vector<std::string>& end) {
    // The caller must empty the log first, as step 1 is compared with everything logged so far.
    for (int16_t step = 1; step <= kCells; ++step) {
      Tick(timer);
      ASSERT_EQ(view.Take(),
                (std::vector<std::string>{"menus off", "cover " + std::to_string(step) + " on",
                                          "face " + std::to_string(step) + " off"}))
          << "step " << step;
      ASSERT_EQ(counter, step);
    }
    for (int16_t cell = 1; cell <= kCells; ++cell) {
      EXPECT_TRUE(view.covered(cell)) << "cell " << cell;
    }
    Tick(timer);
    EXPECT_EQ(view.Take(), end);
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(game.timerEnabled(timer));
  }
};

TEST_F(SweepsTest, OpeningSweepCoversInOrderThenStartsClockAndMenus) {
  // Dealt from the menu during play: the clock already runs and is enabled again.
  StartGame();
  game.NewGame();
  view.Take();
  ExpectSweep(Timer::starting, game.state().startStep,
              {"menus off", "timer starting off", "timer timer on", "menus on", "play begins"});
  EXPECT_TRUE(game.timerEnabled(Timer::timer));
  EXPECT_TRUE(view.menus);
}

TEST_F(SweepsTest, ClosingSweepCoversInOrderThenShowsTheWinOnce) {
  StartGame();
  WinGame();
  view.Take();
  ExpectSweep(Timer::finishing, game.state().finishStep,
              {"menus off", "timer finishing off", "GameOver 1"});
  EXPECT_EQ(view.wins, 1);
  EXPECT_FALSE(view.menus);
  game.TimerTick(Timer::finishing);
  EXPECT_TRUE(view.Take().empty());
}

TEST_F(SweepsTest, CellsPlayedDuringTheOpeningSweepStayOpen) {
  game.NewGame();
  Ticks(Timer::starting, 4);
  Press(1);
  Press(2);
  Press(3);
  // Four ticks covered cells 1 to 4; these 53 cover 5 to 56 and then end the sweep.
  Ticks(Timer::starting, kCells + 1 - 4);
  EXPECT_TRUE(view.open(1));
  EXPECT_TRUE(view.open(2));
  EXPECT_TRUE(view.open(3));
  EXPECT_TRUE(game.state().ii[1]);
  EXPECT_EQ(game.state().firstOpen, 3);
  for (int16_t cell = 4; cell <= kCells; ++cell) {
    EXPECT_TRUE(view.covered(cell)) << "cell " << cell;
  }
}

TEST_F(SweepsTest, SweepCutShortByNewGameStartsAgainFromCellOne) {
  struct Case {
    const char* name;
    bool closing;
  };
  for (const Case c : {Case{"opening", false}, Case{"closing", true}}) {
    SCOPED_TRACE(c.name);
    if (c.closing) {
      StartGame();
      WinGame();
      // Stopping at step 9 would expose a counter that outlives the deal: the next tick would
      // cover cell 10 instead of 1.
      Ticks(Timer::finishing, 9);
    } else {
      game.NewGame();
      Ticks(Timer::starting, 9);
    }
    game.NewGame();
    EXPECT_EQ(game.state().startStep, 0);
    EXPECT_EQ(game.state().finishStep, 0);
    EXPECT_FALSE(game.timerEnabled(Timer::finishing));
    view.Take();
    Tick(Timer::starting);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"menus off", "cover 1 on", "face 1 off"}));
    Ticks(Timer::starting, kCells);
    EXPECT_EQ(view.wins, 0);
  }
}

TEST_F(SweepsTest, LossDuringTheOpeningSweepEndsTheSweep) {
  // With this limit the first clock tick loses. Paused(0) comes before the deal so that the clock
  // already runs during the sweep, as Tick requires.
  game.SetTimeLimit(-1);
  game.Paused(0);
  game.NewGame();
  Ticks(Timer::starting, 20);
  view.Take();
  Tick(Timer::timer);
  EXPECT_EQ(view.Take(),
            (std::vector<std::string>{"GameOver 0", "timer timer off", "timer starting off"}));
  EXPECT_EQ(game.state().startStep, 0);
  EXPECT_FALSE(view.enabled(Timer::starting));
  // Both timers are off by now, so these ticks must log nothing and add no second loss.
  game.TimerTick(Timer::starting);
  game.TimerTick(Timer::timer);
  EXPECT_TRUE(view.Take().empty());
  EXPECT_EQ(view.losses, 1);
  EXPECT_FALSE(view.menus);

  game.Paused(0);
  game.NewGame();
  view.Take();
  Tick(Timer::starting);
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"menus off", "cover 1 on", "face 1 off"}));
}

// Won in the step before the opening sweep's last (the last cell is covered, its step to end the
// sweep still to come): that step must not start the clock and the menus with no game to time.
TEST_F(SweepsTest, WinDuringTheOpeningSweepEndsTheSweep) {
  game.NewGame();
  // After 56 ticks all covers are shown, which WinGame needs, and the starting timer still runs.
  Ticks(Timer::starting, kCells);
  WinGame();
  EXPECT_FALSE(view.enabled(Timer::starting));
  EXPECT_EQ(game.state().startStep, 0);
  Ticks(Timer::finishing, kCells + 1);
  game.TimerTick(Timer::starting);
  EXPECT_EQ(view.wins, 1);
  EXPECT_FALSE(view.enabled(Timer::timer));
  EXPECT_FALSE(view.menus);

  game.NewGame();
  view.Take();
  Tick(Timer::starting);
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"menus off", "cover 1 on", "face 1 off"}));
}

}  // namespace
}  // namespace twinlark::testing
