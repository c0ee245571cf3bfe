/*
 * Plays timed and untimed games tick by tick and checks what the clock shows, when it loses the
 * game and what a pause, a changed limit or a new deal does to it. PlayFor brings a fresh game to
 * a given count; view.Take() then hands over and clears the calls recorded so far, so that the
 * next comparison holds the step under test alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "tests/engine/recording_view.h"

namespace twinlark::testing {
namespace {

class ClockTest : public EngineTest {
 protected:
  void SetUp() override { StartGame(); }

  // A fresh game with this limit whose clock has ticked `ticks` times.
  void PlayFor(int16_t limit, int ticks) {
    // The limit comes before the start, so that the new game runs under it from its first tick.
    game.SetTimeLimit(limit);
    StartGame();
    Ticks(Timer::timer, ticks);
  }
};

struct CountdownCase {
  int16_t limit;
  int ticks;
  const char* left;
  int16_t width;
};

// The widths fit the share of time left rounded up to a whole percent, then that percent of 3375
// rounded up: 59 of 60 s is 98.3 %, so 99 %, so 3341.25, so 3342. The count 328 is the first whose
// hundredfold, 32800, no longer fits an int16_t.
TEST_F(ClockTest, CountdownShowsSecondsLeftAndShrinksTheBar) {
  const CountdownCase cases[] = {
      {60, 1, "59", 3342}, {60, 30, "30", 1688},  {60, 59, "1", 68},
      {60, 60, "0", 0},    {540, 1, "539", 3375}, {540, 328, "212", 1350},
      {540, 540, "0", 0},  {360, 328, "32", 304}, {32767, 1, "32766", 3375},
  };
  for (const CountdownCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.limit) + " s after " + std::to_string(c.ticks));
    // One tick short of the case, so that the calls compared are those of the last tick alone.
    PlayFor(c.limit, c.ticks - 1);
    view.Take();
    Tick(Timer::timer);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{std::string("time ") + c.left,
                                                     "width " + std::to_string(c.width)}));
    EXPECT_EQ(game.state().elapsed, c.ticks);
  }
}

TEST_F(ClockTest, LongLimitsRunTheirWholeCourseWithoutOverflow) {
  for (int16_t minutes = 1; minutes <= 9; ++minutes) {
    const auto limit = static_cast<int16_t>(minutes * 60);
    SCOPED_TRACE(limit);
    PlayFor(limit, 0);
    int16_t previous = view.FullWidth();
    for (int tick = 1; tick <= limit; ++tick) {
      Tick(Timer::timer);
      // Equal widths are allowed, as a long limit has several ticks to a percent: at 540 s one
      // percent lasts 5.4 ticks.
      ASSERT_LE(view.progressWidth, previous) << "tick " << tick;
      ASSERT_GE(view.progressWidth, 0) << "tick " << tick;
      ASSERT_EQ(view.timeText, std::to_string(limit - tick));
      previous = view.progressWidth;
    }
    EXPECT_EQ(view.progressWidth, 0);
    // Reaching the limit shows 0 but does not lose yet.
    EXPECT_EQ(view.losses, 0);
  }
}

TEST_F(ClockTest, TickAfterTheLimitLosesWithoutTouchingTheStatusBar) {
  PlayFor(60, 60);
  view.Take();
  Tick(Timer::timer);
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"GameOver 0", "timer timer off"}));
  EXPECT_EQ(view.timeText, "0");
  EXPECT_EQ(view.progressWidth, 0);
  EXPECT_EQ(game.state().board[1], 0);
  EXPECT_EQ(game.state().elapsed, 0);
  EXPECT_FALSE(game.timerEnabled(Timer::timer));
  // Goes to the game directly with the timer off: a late tick must not lose a second time.
  game.TimerTick(Timer::timer);
  EXPECT_TRUE(view.Take().empty());
  EXPECT_EQ(view.losses, 1);
}

TEST_F(ClockTest, UntimedTickFillsTheBarThenShowsTheCount) {
  for (int tick = 1; tick <= 3; ++tick) {
    Tick(Timer::timer);
    EXPECT_EQ(view.Take(),
              (std::vector<std::string>{"width 3375", "time " + std::to_string(tick)}));
  }
}

TEST_F(ClockTest, UntimedCountStopsAtItsBound) {
  // The three ticks past the bound must leave the count at 32767, the most an int16_t holds, and
  // must not wrap it to a negative number.
  Ticks(Timer::timer, 32767 + 3);
  EXPECT_EQ(game.state().elapsed, 32767);
  EXPECT_EQ(view.timeText, "32767");
  EXPECT_EQ(view.losses, 0);
}

TEST_F(ClockTest, LongestLimitIsLostAtTheTickAfterIt) {
  PlayFor(32767, 32767);
  EXPECT_EQ(view.timeText, "0");
  EXPECT_EQ(view.progressWidth, 0);
  EXPECT_EQ(view.losses, 0);
  // The count already equals the limit here, so the loss has to be found without storing 32768 in
  // an int16_t.
  Tick(Timer::timer);
  EXPECT_EQ(view.losses, 1);
  EXPECT_EQ(game.state().elapsed, 0);
}

TEST_F(ClockTest, LimitChangesTakeEffectAtTheNextTick) {
  struct Case {
    const char* name;
    int16_t newLimit;
    bool pausedMeanwhile;
    std::vector<std::string> nextTick;
  };
  // Each change is made at a count of 20. Raised to 120, the next tick leaves 120 - 21 = 99 s,
  // 82.5 %, so 83 % and a width of 2802. A limit of 20 or 10 is already used up, so that tick
  // loses.
  const Case cases[] = {
      {"set to 0 mid-game", 0, false, {"width 3375", "time 21"}},
      {"raised", 120, false, {"time 99", "width 2802"}},
      {"lowered to the count while paused", 20, true, {"GameOver 0", "timer timer off"}},
      {"lowered below the count while paused", 10, true, {"GameOver 0", "timer timer off"}},
      {"lowered to just above the count", 21, false, {"time 0", "width 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayFor(60, 20);
    if (c.pausedMeanwhile) {
      game.Paused(1);
    }
    game.SetTimeLimit(c.newLimit);
    if (c.pausedMeanwhile) {
      game.Paused(0);
    }
    view.Take();
    Tick(Timer::timer);
    EXPECT_EQ(view.Take(), c.nextTick);
  }
}

// Only 0 among the limits tried here means untimed; a negative one is already passed at a count of
// 0.
TEST_F(ClockTest, NegativeStoredLimitLosesAtTheFirstTick) {
  const int16_t limits[] = {-1, -60, -32768};
  for (const int16_t limit : limits) {
    SCOPED_TRACE(limit);
    const int lossesBefore = view.losses;
    PlayFor(limit, 0);
    view.Take();
    Tick(Timer::timer);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"GameOver 0", "timer timer off"}));
    EXPECT_EQ(view.losses, lossesBefore + 1);
  }
}

TEST_F(ClockTest, PauseStopsTheCountAndResumeGoesOn) {
  // Any of these nonzero modes pauses, negative ones too; 0 resumes.
  const int16_t stopModes[] = {1, 2, -1, 32767};
  for (const int16_t mode : stopModes) {
    SCOPED_TRACE(mode);
    PlayFor(0, 5);
    view.Take();
    game.Paused(mode);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"timer timer off"}));
    game.TimerTick(Timer::timer);
    EXPECT_EQ(game.state().elapsed, 5);
    EXPECT_TRUE(view.Take().empty());
    game.Paused(0);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"timer timer on"}));
    Tick(Timer::timer);
    EXPECT_EQ(view.timeText, "6");
  }
}

TEST_F(ClockTest, NewGameDuringPlayKeepsTheClockAndTheStatusBar) {
  PlayFor(60, 12);
  view.Take();
  game.NewGame();
  for (const std::string& call : view.Take()) {
    EXPECT_FALSE(call.starts_with("time ") || call.starts_with("width ")) << call;
    EXPECT_NE(call, "timer timer off");
  }
  EXPECT_TRUE(game.timerEnabled(Timer::timer));
  // Still the old game's 60 - 12 = 48 s and 80 % of the bar, though the count is already 0; the
  // next tick brings the new game's values.
  EXPECT_EQ(view.timeText, "48");
  EXPECT_EQ(view.progressWidth, 2700);
  EXPECT_EQ(game.state().elapsed, 0);
  Tick(Timer::timer);
  EXPECT_EQ(view.timeText, "59");
  EXPECT_EQ(view.progressWidth, 3342);
}

}  // namespace
}  // namespace twinlark::testing
