#pragma once

#include <cstdint>

namespace twinlark {

class Board;

// Does what a press of a mouse button on the cover of `cell` does, if a press could reach it
// there: the cover is shown and nothing lies over it (a panel takes every press on its area).
// Returns whether the cover was pressed.
bool PressCellAsMouse(const Board& board, int16_t cell);

}  // namespace twinlark
