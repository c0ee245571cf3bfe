#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/game.h"

namespace twinlark {

int16_t DrawnCell(double r) {
  // A source that breaks its promise of [0, 1) still draws a cell of the board.
  const double x = std::isnan(r) ? 1.0 : std::clamp(r * 55.0 + 1.0, 1.0, 56.0);
  const auto below = static_cast<int>(x);  // x >= 1, so this is the floor
  const double fraction = x - below;
  // Without branches: a random fraction would mispredict half of them.
  const int up = static_cast<int>(fraction > 0.5) | (static_cast<int>(fraction == 0.5) & below & 1);
  return static_cast<int16_t>(below + up);
}

int16_t Game::DrawFreeCell() {
  int16_t cell = DrawnCell(random_.Next());
  while (state_.board[static_cast<std::size_t>(cell)] != 0) {
    cell = DrawnCell(random_.Next());
  }
  return cell;
}

void Game::NewGame() {
  view_.Dealt();
  view_.HidePanels();
  SetTimer(Timer::wait, false);
  SetTimer(Timer::starting, false);
  SetTimer(Timer::finishing, false);
  // A sweep cut short before its end must cover the next deal from cell 1.
  state_.startStep = 0;
  state_.finishStep = 0;
  state_.elapsed = 0;
  for (int16_t i = 1; i <= kCells; ++i) {
    ShowCover(i, false);
    state_.board[static_cast<std::size_t>(i)] = 0;
    state_.ii[static_cast<std::size_t>(i)] = false;
  }
  state_.firstOpen = NO_CELL;
  state_.secondOpen = NO_CELL;
  for (int16_t pair = 1; pair <= kPairs; ++pair) {
    for (int copy = 0; copy < 2; ++copy) {
      const int16_t cell = DrawFreeCell();
      state_.board[static_cast<std::size_t>(cell)] = pair;
      view_.SetFacePicture(cell, pair);
      view_.ShowFace(cell, true);
    }
  }
  SetTimer(Timer::starting, true);
  // The sweep keeps the menus off from the deal on, not from its first step: a menu chosen in
  // between would open a panel that the sweep's end then plays behind.
  view_.DisableElements();
}

}  // namespace twinlark
