#include <cstddef>

#include "engine/game.h"

namespace twinlark {

void Game::CoverMouseDown(int16_t cell) {
  // Only a shown cover can be pressed; anything else would pair a cell with itself.
  if (!IsCell(cell) || !coverShown_[static_cast<std::size_t>(cell)]) {
    return;
  }
  ShowCover(cell, false);
  view_.ShowFace(cell, true);
  CellOpen(cell);
}

void Game::CellOpen(int16_t cell) {
  if (!IsCell(cell)) {
    return;
  }
  if (state_.firstOpen == NO_CELL) {
    state_.firstOpen = cell;
  } else if (state_.secondOpen == NO_CELL) {
    state_.secondOpen = cell;
    FirstCellVeryfi();
  } else {
    CellOpenedClose();
    state_.firstOpen = cell;
    state_.secondOpen = NO_CELL;
    SetTimer(Timer::wait, false);
  }
}

void Game::FirstCellVeryfi() {
  const int16_t first = state_.firstOpen;
  const int16_t second = state_.secondOpen;
  if (!IsCell(first) || !IsCell(second)) {
    return;
  }
  if (state_.board[static_cast<std::size_t>(first)] ==
      state_.board[static_cast<std::size_t>(second)]) {
    state_.ii[static_cast<std::size_t>(first)] = true;
    state_.ii[static_cast<std::size_t>(second)] = true;
    view_.MarkFound(first);
    view_.MarkFound(second);
    state_.firstOpen = NO_CELL;
    state_.secondOpen = NO_CELL;
    CellWinable();
  } else {
    SetTimer(Timer::wait, true);
  }
}

void Game::CellVerify() {
  const int16_t first = state_.firstOpen;
  const int16_t second = state_.secondOpen;
  if (!IsCell(first) || !IsCell(second)) {
    return;
  }
  if (state_.board[static_cast<std::size_t>(first)] !=
      state_.board[static_cast<std::size_t>(second)]) {
    CellOpenedClose();
  }
}

void Game::CellOpenedClose() {
  const int16_t first = state_.firstOpen;
  const int16_t second = state_.secondOpen;
  if (!IsCell(first) || !IsCell(second)) {
    return;
  }
  ShowCover(first, true);
  ShowCover(second, true);
  view_.ShowFace(first, false);
  view_.ShowFace(second, false);
  state_.firstOpen = NO_CELL;
  state_.secondOpen = NO_CELL;
  view_.PairCovered(first, second);
}

void Game::CellWinable() {
  int found = 0;
  for (int16_t i = 1; i <= kCells; ++i) {
    found += state_.ii[static_cast<std::size_t>(i)] ? 1 : 0;
  }
  if (found != kCells) {
    return;
  }
  SetTimer(Timer::finishing, true);
  SetTimer(Timer::timer, false);
  // As at a loss: a game won before the opening sweep's last step ends that sweep, so that the
  // step cannot start the clock and the menus again with no game to time.
  if (timerEnabled(Timer::starting)) {
    SetTimer(Timer::starting, false);
    state_.startStep = 0;
  }
  // As at the deal: no menu between the last pair and the sweep's first step.
  view_.DisableElements();
  state_.board[1] = 0;
  state_.ii[1] = false;
  state_.ii[2] = false;
}

}  // namespace twinlark
