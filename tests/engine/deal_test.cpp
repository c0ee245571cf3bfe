/*
 * Checks how a random number becomes a cell and how a new game uses such cells to lay out the
 * pairs. The DrawnCell tests cover the mapping alone, with its rounding, bounds and frequencies.
 * The NewGame tests then deal with the default source or with scripted draws, and pass each board
 * to ExpectSoundDeal, which compares the game's state with what the view was told. Scripted draws
 * have to be put in place before NewGame, which consumes them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "tests/engine/recording_view.h"

namespace twinlark::testing {
namespace {

struct DrawCase {
  double r;
  int16_t cell;
};

// The cell is 1 + 55 * r rounded to the nearest whole number, a half going to the even one: r =
// 0.5 gives 28.5, so 28, while a hair more gives 29.
TEST(DrawnCell, RoundsHalfToEvenOverTheWholeRange) {
  const double justBelowOne = std::nextafter(1.0, 0.0);
  const DrawCase cases[] = {
      {0.0, 1},           {0.4999 / 55, 1},   {0.5 / 55, 2},    // 1.5 goes to 2
      {1.5 / 55, 2},                                            // 2.5 goes to 2
      {2.5 / 55, 4},                                            // 3.5 goes to 4
      {0.5, 28},                                                // 28.5 goes to 28
      {0.5 + 1e-9, 29},   {54.4999 / 55, 55}, {54.5 / 55, 56},  // 55.5 goes to 56
      {justBelowOne, 56},
  };
  for (const DrawCase& c : cases) {
    EXPECT_EQ(DrawnCell(c.r), c.cell) << "r = " << c.r;
  }
}

// The cell serves as an index into the board, so even infinities and NaN, which have no meaningful
// rounding, must end up from 1 to kCells.
TEST(DrawnCell, ValuesOutsideTheUnitIntervalStillNameACell) {
  const double cases[] = {-1.0,
                          -0.0001,
                          1.0,
                          2.0,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double r : cases) {
    const int16_t cell = DrawnCell(r);
    EXPECT_GE(cell, 1) << "r = " << r;
    EXPECT_LE(cell, kCells) << "r = " << r;
  }
}

// Rounding gives each inner cell a stretch of r of 1/55, but the first and last only half of that:
// cell 1 takes r up to 0.5 / 55 and cell 56 takes r from 54.5 / 55.
TEST(DrawnCell, CornerCellsComeUpHalfAsOftenAsTheOthers) {
  DefaultRandomSource source(20240501);
  constexpr int kDraws = 55 * 20000;
  // Cells count from 1, so there is one element more and element 0 stays unused.
  std::array<int, kCells + 1> hits{};
  for (int i = 0; i < kDraws; ++i) {
    ++hits[Index(DrawnCell(source.Next()))];
  }
  // A share of 1/55 expects 20000 hits, a half share 10000; a spread of +-1500 lies more than
  // ten standard deviations out, and the seed is fixed anyway.
  for (int16_t cell = 2; cell < kCells; ++cell) {
    EXPECT_NEAR(hits[Index(cell)], 20000, 1500) << "cell " << cell;
  }
  EXPECT_NEAR(hits[1], 10000, 1500);
  EXPECT_NEAR(hits[kCells], 10000, 1500);
}

// Every pair stands in exactly two cells, and the view shows the same arrangement face up.
void ExpectSoundDeal(const Game& game, const RecordingView& view) {
  std::array<int, kPairs + 1> copies{};
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    const int16_t pair = game.state().board[Index(cell)];
    // The pair is checked before it indexes copies. A failed ASSERT here leaves only this helper;
    // the calling test goes on.
    ASSERT_GE(pair, 1) << "cell " << cell;
    ASSERT_LE(pair, kPairs) << "cell " << cell;
    ++copies[Index(pair)];
    EXPECT_EQ(view.picture[Index(cell)], pair) << "cell " << cell;
    EXPECT_TRUE(view.open(cell)) << "cell " << cell;
    EXPECT_FALSE(game.state().ii[Index(cell)]) << "cell " << cell;
  }
  // Two copies of each of the 28 pairs account for all 56 cells, so none is empty or dealt twice.
  for (int16_t pair = 1; pair <= kPairs; ++pair) {
    EXPECT_EQ(copies[Index(pair)], 2) << "pair " << pair;
  }
  EXPECT_EQ(game.state().firstOpen, NO_CELL);
  EXPECT_EQ(game.state().secondOpen, NO_CELL);
  EXPECT_EQ(game.state().elapsed, 0);
  EXPECT_TRUE(game.timerEnabled(Timer::starting));
  EXPECT_FALSE(game.timerEnabled(Timer::wait));
  EXPECT_FALSE(game.timerEnabled(Timer::finishing));
}

// One source serves all 50 deals, so each deal goes on where the last one stopped in the random
// sequence. Only neighbouring boards are compared: an equal pair of them would mean that the
// sequence had started over.
TEST(NewGame, DefaultSourceDealsSoundAndDifferentBoards) {
  RecordingView view;
  DefaultRandomSource source;
  Game game(view, view, source);
  std::vector<decltype(GameState::board)> boards;
  for (int deal = 0; deal < 50; ++deal) {
    game.NewGame();
    ExpectSoundDeal(game, view);
    boards.push_back(game.state().board);
  }
  for (std::size_t i = 1; i < boards.size(); ++i) {
    EXPECT_NE(boards[i], boards[i - 1]) << "deal " << i;
  }
}

class NewGameTest : public EngineTest {};

TEST_F(NewGameTest, CallsInOrderAndRedrawsTakenCells) {
  // Pair 1 first draws cell 3, then cell 3 again (taken), then cell 1.
  std::vector<double> draws = {RFor(3), RFor(3), RFor(1), RFor(2), RFor(2), RFor(4)};
  const std::vector<double> rest = InOrder();
  draws.insert(draws.end(), rest.begin(), rest.end());
  source = CyclingSource(draws);
  game.NewGame();
  const std::vector<std::string> calls = view.Take();
  std::vector<std::string> expected = {"dealt", "panels off", "timer wait off",
                                       "timer starting off", "timer finishing off"};
  for (int cell = 1; cell <= kCells; ++cell) {
    expected.push_back("cover " + std::to_string(cell) + " off");
  }
  // Guards the iterator ranges below, which would run past the end of a shorter list. The total is
  // 5 opening calls, 56 covers, a picture and a face for each of 56 cells, and 2 closing calls:
  // 175.
  ASSERT_GE(calls.size(), expected.size() + 2 * kCells + 2);
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + expected.size()), expected);
  const std::vector<std::string> firstPlacements(calls.begin() + expected.size(),
                                                 calls.begin() + expected.size() + 4);
  EXPECT_EQ(firstPlacements,
            (std::vector<std::string>{"picture 3 1", "face 3 on", "picture 1 1", "face 1 on"}));
  EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
            (std::vector<std::string>{"timer starting on", "menus off"}))
      << "no menu between the deal and the sweep's first step";
  EXPECT_EQ(calls.size(), expected.size() + 2 * kCells + 2);
  ExpectSoundDeal(game, view);
  EXPECT_EQ(game.state().board[3], 1);
  EXPECT_EQ(game.state().board[1], 1);
  EXPECT_EQ(game.state().board[2], 2);
  EXPECT_EQ(game.state().board[4], 2);
}

TEST_F(NewGameTest, DealDuringTheWaitCancelsItAndClearsTheSelection) {
  StartGame();
  Press(1);
  Press(3);
  // Two open cells with different pictures start the wait, which the new deal has to cancel.
  ASSERT_TRUE(game.timerEnabled(Timer::wait));
  game.NewGame();
  ExpectSoundDeal(game, view);
  EXPECT_FALSE(view.enabled(Timer::wait));
  view.Take();
  // A wait tick that arrives after the deal must not act on the two cells of the old game.
  game.TimerTick(Timer::wait);
  EXPECT_TRUE(view.Take().empty());
}

// Leaves matched and open cells behind before the loss, as a deal that kept any of their state
// would show a wrong picture or a closed face.
TEST_F(NewGameTest, DealAfterALossShowsEveryFaceWithItsNewPicture) {
  game.SetTimeLimit(60);
  StartGame();
  Press(1);
  Press(2);  // matched
  Press(5);  // open
  // 60 ticks use up the limit and the 61st loses.
  Ticks(Timer::timer, 61);
  ASSERT_EQ(view.losses, 1);
  // Each letter is a pair, a to z being 1 to 26 and A and B 27 and 28, and cells run row by row.
  // The second run of letters starts at the fifth place of the fourth row, cell 29, so each pair's
  // cells lie 28 apart.
  source = CyclingSource(Deal({
      "abcdefgh",
      "ijklmnop",
      "qrstuvwx",
      "yzABabcd",
      "efghijkl",
      "mnopqrst",
      "uvwxyzAB",
  }));
  game.NewGame();
  ExpectSoundDeal(game, view);
  EXPECT_EQ(game.state().board[1], 1);
  EXPECT_EQ(game.state().board[29], 1);
  EXPECT_EQ(game.state().board[28], 28);
  EXPECT_EQ(game.state().board[56], 28);
}

}  // namespace
}  // namespace twinlark::testing
