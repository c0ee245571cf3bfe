/*
 * Presses cells of a fully covered board whose pairs lie side by side and checks how a turn moves
 * through the selection, the match marks, the wait timer and the view. A table gives the state
 * after typical runs of presses; the other tests take the wait tick, ignored input and the winning
 * press. Fixture helpers insist on shown covers and running timers, so input the game must ignore
 * goes to it directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "tests/engine/recording_view.h"

namespace twinlark::testing {
namespace {

// The deal in cell order: cells 2p - 1 and 2p hold pair p.
class TurnsTest : public EngineTest {
 protected:
  void SetUp() override { StartGame(); }

  // Needs no half-finished turn: with one cell already open, the first press here would count as
  // its second. FindPairs(1, 27) opens cells 1 to 54 and leaves 55 and 56.
  void FindPairs(int16_t from, int16_t to) {
    for (int16_t pair = from; pair <= to; ++pair) {
      Press(static_cast<int16_t>(2 * pair - 1));
      Press(static_cast<int16_t>(2 * pair));
    }
  }
};

struct TurnCase {
  const char* name;
  std::vector<int16_t> presses;
  // Calls of the final press alone; the fields below describe the state after it.
  std::vector<std::string> lastPressCalls;
  int16_t firstOpen;
  int16_t secondOpen;
  bool waiting;
  std::vector<int16_t> marked;
};

// A third press shows its own face before the waiting pair is covered, and then becomes the first
// cell of a new turn. In the last row 3 and 5 wait when 4 is pressed: 4 matches 3, yet 3 is
// covered again, so 4 stays open alone and unmarked.
const TurnCase kTurnCases[] = {
    {"one open cell", {5}, {"cover 5 off", "face 5 on"}, 5, NO_CELL, false, {}},
    {"matching pair",
     {5, 6},
     {"cover 6 off", "face 6 on", "found 5", "found 6"},
     NO_CELL,
     NO_CELL,
     false,
     {5, 6}},
    {"pair that differs", {5, 7}, {"cover 7 off", "face 7 on", "timer wait on"}, 5, 7, true, {}},
    {"third press covers the waiting pair",
     {5, 7, 9},
     {"cover 9 off", "face 9 on", "cover 5 on", "cover 7 on", "face 5 off", "face 7 off",
      "covered 5 7", "timer wait off"},
     9,
     NO_CELL,
     false,
     {}},
    {"third press then its partner",
     {5, 7, 9, 10},
     {"cover 10 off", "face 10 on", "found 9", "found 10"},
     NO_CELL,
     NO_CELL,
     false,
     {9, 10}},
    {"partner of a covered cell after a match",
     {1, 2, 3, 5, 4},
     {"cover 4 off", "face 4 on", "cover 3 on", "cover 5 on", "face 3 off", "face 5 off",
      "covered 3 5", "timer wait off"},
     4,
     NO_CELL,
     false,
     {1, 2}},
};

TEST_F(TurnsTest, PressesFollowTheTurnTable) {
  for (const TurnCase& c : kTurnCases) {
    SCOPED_TRACE(c.name);
    game.NewGame();
    Ticks(Timer::starting, kCells + 1);
    for (const int16_t cell : c.presses) {
      // Emptying the log before each press leaves just the last press's calls for the comparison.
      view.Take();
      Press(cell);
    }
    EXPECT_EQ(view.Take(), c.lastPressCalls);
    EXPECT_EQ(game.state().firstOpen, c.firstOpen);
    EXPECT_EQ(game.state().secondOpen, c.secondOpen);
    EXPECT_EQ(game.timerEnabled(Timer::wait), c.waiting);
    for (int16_t cell = 1; cell <= kCells; ++cell) {
      const bool marked = std::find(c.marked.begin(), c.marked.end(), cell) != c.marked.end();
      EXPECT_EQ(game.state().ii[Index(cell)], marked) << "cell " << cell;
      EXPECT_EQ(view.found[Index(cell)], marked) << "cell " << cell;
      // NO_CELL equals none of the cells 1 to 56, so an empty selection adds no open cell here.
      EXPECT_EQ(view.open(cell), marked || cell == c.firstOpen || cell == c.secondOpen)
          << "cell " << cell;
    }
  }
}

TEST_F(TurnsTest, WaitTickCoversTheDifferingPairOnce) {
  Press(5);
  Press(7);
  view.Take();
  Tick(Timer::wait);
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"cover 5 on", "cover 7 on", "face 5 off",
                                                   "face 7 off", "covered 5 7", "timer wait off"}));
  EXPECT_EQ(game.state().firstOpen, NO_CELL);
  EXPECT_EQ(game.state().secondOpen, NO_CELL);
  EXPECT_FALSE(game.state().ii[5]);
  EXPECT_FALSE(game.state().ii[7]);
}

TEST_F(TurnsTest, StaleWaitTickAfterThirdPressDoesNothing) {
  Press(5);
  Press(7);
  Press(9);
  view.Take();
  // The third press has already covered 5 and 7 and stopped the wait timer. A late tick must not
  // touch cell 9, which now opens a new turn.
  game.TimerTick(Timer::wait);
  EXPECT_TRUE(view.Take().empty());
  EXPECT_EQ(game.state().firstOpen, 9);
  EXPECT_TRUE(view.open(9));
}

TEST_F(TurnsTest, PressesOnOpenMatchedOrForeignCellsAreIgnored) {
  FindPairs(1, 1);
  Press(5);
  view.Take();
  const GameState before = game.state();
  // Cells 1 and 2 are matched and 5 is the open first cell, so pressing 5 again must not make it
  // the second cell too. The rest lie outside 1 to 56.
  const int16_t cells[] = {1, 2, 5, 0, -1, kCells + 1, NO_CELL};
  for (const int16_t cell : cells) {
    game.CoverMouseDown(cell);
  }
  const int16_t foreign[] = {0, -1, kCells + 1, NO_CELL};
  for (const int16_t cell : foreign) {
    game.CellOpen(cell);
  }
  EXPECT_TRUE(view.Take().empty());
  EXPECT_EQ(game.state().firstOpen, before.firstOpen);
  EXPECT_EQ(game.state().secondOpen, before.secondOpen);
  EXPECT_EQ(game.state().ii, before.ii);
}

TEST_F(TurnsTest, StepsWithAnEmptySelectionTouchNothing) {
  game.FirstCellVeryfi();
  game.CellVerify();
  game.CellOpenedClose();
  Press(3);
  game.FirstCellVeryfi();
  game.CellVerify();
  game.CellOpenedClose();
  // One Take spans both rounds, with nothing selected and with cell 3 alone, so the two lines of
  // the press show that the six direct calls logged nothing.
  const std::vector<std::string> calls = view.Take();
  EXPECT_EQ(calls, (std::vector<std::string>{"cover 3 off", "face 3 on"}));
  EXPECT_EQ(game.state().firstOpen, 3);
}

TEST_F(TurnsTest, LastPairWinsStopsTheClockAndKeepsTheBoard) {
  Ticks(Timer::timer, 7);
  FindPairs(1, 27);
  Press(55);
  view.Take();
  Press(56);
  EXPECT_EQ(view.Take(),
            (std::vector<std::string>{"cover 56 off", "face 56 on", "found 55", "found 56",
                                      "timer finishing on", "timer timer off", "menus off"}));
  EXPECT_EQ(game.state().elapsed, 7);
  // The winning press sets this entry to 0 and clears the marks of cells 1 and 2; the other 54
  // marks stay.
  EXPECT_EQ(game.state().board[1], 0);
  EXPECT_FALSE(game.gameRunning());
  EXPECT_FALSE(game.state().ii[1]);
  EXPECT_FALSE(game.state().ii[2]);
  for (int16_t cell = 3; cell <= kCells; ++cell)
    EXPECT_TRUE(game.state().ii[Index(cell)]) << "cell " << cell;
  // The win clears the game's own marks of cells 1 and 2, not what the board shows.
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    EXPECT_TRUE(view.open(cell)) << "cell " << cell;
    EXPECT_TRUE(view.found[Index(cell)]) << "cell " << cell;
  }
  // A win is reported at the end of the closing sweep, on its tick 57, not at the last match.
  EXPECT_EQ(view.wins, 0);
}

TEST_F(TurnsTest, MatchesBeforeTheLastLeaveTheClockRunning) {
  // One pair short of a win: 27 of the 28 pairs are found.
  FindPairs(1, 27);
  EXPECT_TRUE(game.timerEnabled(Timer::timer));
  EXPECT_FALSE(game.timerEnabled(Timer::finishing));
  EXPECT_TRUE(game.gameRunning());
}

}  // namespace
}  // namespace twinlark::testing
