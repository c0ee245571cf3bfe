#include "engine/game.h"

#include <cstddef>

namespace twinlark {

Game::Game(BoardView& board, StatusView& status, RandomSource& random)
    : view_(board), status_(status), random_(random) {}

bool Game::timerEnabled(Timer timer) const {
  return timers_[static_cast<std::size_t>(timer)];
}

// Every request reaches the view, also a repeated enable: the end of the opening sweep enables
// a clock that may already run.
void Game::SetTimer(Timer timer, bool enabled) {
  timers_[static_cast<std::size_t>(timer)] = enabled;
  view_.SetTimerEnabled(timer, enabled);
}

void Game::ShowCover(int16_t cell, bool visible) {
  coverShown_[static_cast<std::size_t>(cell)] = visible;
  view_.ShowCover(cell, visible);
}

void Game::TimerTick(Timer timer) {
  if (!timerEnabled(timer)) {
    return;
  }
  switch (timer) {
    case Timer::timer:
      ClockTick();
      break;
    case Timer::wait:
      CellVerify();
      SetTimer(Timer::wait, false);
      break;
    case Timer::starting:
      SweepStep(Timer::starting, state_.startStep);
      break;
    case Timer::finishing:
      SweepStep(Timer::finishing, state_.finishStep);
      break;
  }
}

}  // namespace twinlark
