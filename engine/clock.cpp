#include <cstdint>
#include <limits>
#include <string>

#include "engine/game.h"

namespace twinlark {

void Game::ClockTick() {
  // The count stops at the 16-bit bound, but the limit is judged as if it went on, so that
  // even a limit of 32767 seconds runs out.
  const int32_t count = int32_t{state_.elapsed} + 1;
  if (count <= std::numeric_limits<int16_t>::max()) {
    state_.elapsed = static_cast<int16_t>(count);
  }
  const int32_t limit = state_.timeLimit;
  if (limit == 0) {
    status_.SetProgressWidth(status_.FullWidth());
    status_.SetTimeText(std::to_string(state_.elapsed));
    return;
  }
  if (count > limit) {
    Lose();
    return;
  }
  const int32_t full = status_.FullWidth();
  status_.SetTimeText(std::to_string(limit - count));
  const int32_t usedPercent = count * 100 / limit;
  const int32_t usedWidth = usedPercent * full / 100;
  status_.SetProgressWidth(static_cast<int16_t>(full - usedWidth));
}

// The loss also ends an opening sweep still running, so that its last step cannot start the
// clock and the menus again under the result panel and lose a second time.
void Game::Lose() {
  view_.GameOver(0);
  state_.board[1] = 0;
  state_.elapsed = 0;
  SetTimer(Timer::timer, false);
  if (timerEnabled(Timer::starting)) {
    SetTimer(Timer::starting, false);
    state_.startStep = 0;
  }
}

void Game::Paused(int16_t mode) {
  SetTimer(Timer::timer, mode == 0);
}

}  // namespace twinlark
