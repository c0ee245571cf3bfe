#pragma once

#include <array>
#include <cstdint>

#include "engine/board_view.h"
#include "engine/cells.h"
#include "engine/random_source.h"
#include "engine/status_view.h"
#include "engine/timer.h"

namespace twinlark {

inline constexpr int16_t NO_CELL = 99;

// The cell that a uniform r in [0, 1) draws: r * 55 + 1 rounded half to even, 1..56.
int16_t DrawnCell(double r);

// The game state that every part of the engine shares. Arrays are indexed by cell 1..56;
// index 0 is unused so that board[1] reads as the game names it.
struct GameState {
  std::array<int16_t, kCells + 1> board{};  // pair 1..28 of each cell; board[1] == 0: no game runs
  std::array<bool, kCells + 1> ii{};        // matched marks
  // No cover is shown before the first deal, so the selection is never read before it.
  int16_t firstOpen = NO_CELL;
  int16_t secondOpen = NO_CELL;
  int16_t elapsed = 0;
  int16_t startStep = 0;
  int16_t finishStep = 0;
  // The settings: the limit in seconds (0 = none), read by the clock at every tick, and the
  // cell style.
  int16_t timeLimit = 0;
  int16_t cellShell = 0;
};

// The whole game, headless: it sees the window only through its two views.
class Game {
 public:
  Game(BoardView& board, StatusView& status, RandomSource& random);

  // Deals a new game face up and starts the opening sweep.
  void NewGame();

  // The window forwards the MouseDown of cover img_cc(cell), whatever the button.
  void CoverMouseDown(int16_t cell);
  // The window forwards every tick of an engine timer; a tick of a timer that the engine has
  // disabled is ignored.
  void TimerTick(Timer timer);
  // 0 starts the clock, any other value stops it.
  void Paused(int16_t mode);

  // The turn logic, public so that its steps can be checked one by one.
  void CellOpen(int16_t cell);
  void FirstCellVeryfi();
  void CellVerify();
  void CellOpenedClose();
  void CellWinable();

  const GameState& state() const { return state_; }
  int16_t timeLimit() const { return state_.timeLimit; }
  int16_t cellShell() const { return state_.cellShell; }
  // The settings, read at start-up and changed on the options panel; the clock reads the limit
  // at its next tick.
  void SetTimeLimit(int16_t seconds) { state_.timeLimit = seconds; }
  void SetCellShell(int16_t style) { state_.cellShell = style; }
  bool gameRunning() const { return state_.board[1] != 0; }
  bool timerEnabled(Timer timer) const;

 private:
  void SetTimer(Timer timer, bool enabled);
  int16_t DrawFreeCell();
  void SweepStep(Timer timer, int16_t& counter);
  void ClockTick();
  void Lose();
  void ShowCover(int16_t cell, bool visible);

  static bool IsCell(int16_t cell) { return cell >= 1 && cell <= kCells; }

  BoardView& view_;
  StatusView& status_;
  RandomSource& random_;
  GameState state_;
  // What the engine last told the view, so that a stale tick or a press on a hidden cover
  // cannot act on the game.
  std::array<bool, 4> timers_{};
  std::array<bool, kCells + 1> coverShown_{};
};

}  // namespace twinlark
