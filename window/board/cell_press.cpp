/*
 * Presses a cell's cover only when the window's own hit test at its centre finds that cover.
 */
#include "window/board/cell_press.h"

#include <QWidget>

#include "engine/cells.h"
#include "window/board/board.h"
#include "window/board/cover.h"

namespace twinlark {

bool PressCellAsMouse(const Board& board, int16_t cell) {
  if (cell < 1 || cell > kCells)
    return false;
  Cover* cover = board.cover(cell);
  if (!cover->shown())
    return false;
  QWidget* top = cover->window();
  const QPoint centre = cover->mapTo(top, cover->rect().center());
  // A panel lying over the centre is found instead, and the press is refused.
  if (top->childAt(centre) != cover)
    return false;
  cover->Press();
  return true;
}

}  // namespace twinlark
